#pragma once
// Pictures written as PNG files, through libpng.

#include <string>

#include "pictures/palette.h"

namespace kelvorn::cli {

// The bytes of a PNG file of the picture: 8-bit RGBA, transparent where the picture is.
std::string PngBytes(const RgbaPicture& picture);

// Whether a PNG file may be written by that name: false after reporting a name that is a folder.
bool CanWritePngTo(const std::string& path);

// Writes the file through the safe writer; false after reporting why it could not be written.
bool WritePngOrReport(const std::string& path, const RgbaPicture& picture);

}  // namespace kelvorn::cli
