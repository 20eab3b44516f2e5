/*
 * Builds the sentence shown for a missing picture; an empty reason leaves out the colon too.
 */
#include "pictures/picture_error.h"

#include "items/encodings.h"

namespace kelvorn {

PictureError NoPictureError(std::int32_t graphic, const std::string& reason) {
  std::string text = "The game files have no picture for Graphic " + HexCodeText(graphic);
  if (!reason.empty()) text += ": " + reason;
  return PictureError(text);
}

}  // namespace kelvorn
