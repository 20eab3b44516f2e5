/*
 * Saves one whole file per call, finished or failed by the return.
 */
#include "files/whole_file_write.h"

#include "files/save_steps.h"

namespace kelvorn {

void WriteWholeFile(const std::string& path, std::string_view bytes, const FileSeen* seen) {
  Save save;
  // False, as nothing here would call FinishWaiting for a waiting save.
  StartSave(save, path, bytes, false, nullptr, seen);
}

bool WriteNewFile(const std::string& path, std::string_view bytes) { return SaveNewFile(path, bytes); }

}  // namespace kelvorn
