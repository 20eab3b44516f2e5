#pragma once
// The game's encoding of the files inside a save (hero, game and the levels): a stream cipher whose
// key is made from a password, fed by a variant of SHA-1's block function, with an 8-byte trailer
// that checks the password and every byte.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvorn {

// The block function's state: five words.
using CodecState = std::array<std::uint32_t, 5>;

// The game's block function: SHA-1's compression of one 64-byte block without the rotate in the
// message schedule and with its two rotations done on signed words, so that the high bits of a
// negative word fill with ones. No padding, no length.
CodecState CodecBlock(CodecState state, const std::uint8_t* block);
// SHA-1's start state.
CodecState CodecStartState();
// The state a password's files start from.
CodecState CodecKeyState(std::string_view password);

// The encoded file: the bytes in 64-byte blocks (the last one filled up with zeros) and the trailer.
std::string EncodeSaveFile(std::string_view plain, std::string_view password);
// The plain bytes, or none when the file does not decode with this password: a length the encoder
// never makes, a trailer that marks an error or whose check fails (another password, a changed byte).
std::optional<std::string> DecodeSaveFile(std::string_view encoded, std::string_view password);

}  // namespace kelvorn
