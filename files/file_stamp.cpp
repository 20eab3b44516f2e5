#include "files/file_stamp.h"

namespace kelvorn {

bool FileStamp::operator==(const FileStamp& other) const {
  return device == other.device && inode == other.inode && size == other.size &&
         writtenSeconds == other.writtenSeconds && writtenNanoseconds == other.writtenNanoseconds &&
         changedSeconds == other.changedSeconds && changedNanoseconds == other.changedNanoseconds;
}

}  // namespace kelvorn
