/*
 * Encodes a picture as PNG bytes in memory with libpng, and writes those bytes to a file for the
 * commands that name one. A file is written only once its encoding is complete, so a failure in
 * libpng comes before the file is touched.
 */
#include "programs/kelvorn-item/png_file.h"

#include <png.h>
#include <sys/stat.h>

#include <stdexcept>

#include "files/user_error.h"
#include "files/whole_file_write.h"
#include "programs/kelvorn-item/report.h"

namespace kelvorn::cli {

namespace {

png_image ImageOf(const RgbaPicture& picture) {
  // Zeroed first, since libpng wants the fields that are not set here to be null.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGBA;
  return image;
}

}  // namespace

std::string PngBytes(const RgbaPicture& picture) {
  // libpng's simplified writer: asked once for the size, then given room for it.
  png_image image = ImageOf(picture);
  png_alloc_size_t size = 0;
  // The row stride of 0 tells libpng that rows follow each other without gaps, so rgba must hold
  // width * height * 4 bytes: 28 by 28 pixels take 3136.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, picture.rgba.data(), 0, nullptr)) {
    throw std::runtime_error(std::string("libpng: ") + image.message);
  }
  std::string bytes(size, '\0');
  // Filled in anew, so that nothing the first call left in the structure reaches the second.
  image = ImageOf(picture);
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, picture.rgba.data(), 0, nullptr)) {
    throw std::runtime_error(std::string("libpng: ") + image.message);
  }
  // The second call sets size to the number of bytes it wrote.
  bytes.resize(size);
  return bytes;
}

bool CanWritePngTo(const std::string& path) {
  struct stat status {};
  // A path that stat cannot read, such as a file not yet made, passes: the write itself then
  // reports any trouble.
  if (::stat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return true;
  ReportFileError(path, "This is a folder, not a file: -o names the PNG file to write");
  return false;
}

bool WritePngOrReport(const std::string& path, const RgbaPicture& picture) {
  try {
    WriteWholeFile(path, PngBytes(picture));
  } catch (const UserError& error) {
    ReportFileError(path, error.what());
    return false;
  }
  return true;
}

}  // namespace kelvorn::cli
