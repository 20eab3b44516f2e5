#pragma once
// What goes wrong on the way to a picture, in words for the user. A GameFileError says what is
// wrong with one file of the game ("is not an MPQ archive", "is damaged: frame 15 lies outside the
// file"), so that its text follows the file's name; a PictureError is the whole sentence the user
// sees, which always names the Graphic ("The game files have no picture for Graphic E5: ...").

#include <cstdint>
#include <stdexcept>
#include <string>

namespace kelvorn {

class GameFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PictureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "The game files have no picture for Graphic E5", and ": " and the reason when there is one. The
// code is written as the editor shows codes: two upper-case hexadecimal digits for 0..255, else a
// "$" number of all 32 bits ("$FFFFFFFF" for -1).
PictureError NoPictureError(std::int32_t graphic, const std::string& reason = "");

}  // namespace kelvorn
