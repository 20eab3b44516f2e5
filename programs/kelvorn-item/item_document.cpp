#include "programs/kelvorn-item/item_document.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "files/file_errors.h"
#include "items/user_errors.h"
#include "programs/kelvorn-item/command_errors.h"
#include "programs/kelvorn-item/input_text.h"
#include "programs/kelvorn-item/json_stream.h"
#include "programs/kelvorn-item/json_text.h"

namespace kelvorn::cli {

namespace {

using Json = nlohmann::ordered_json;

// The parser's words without its "[json.exception.parse_error.101] " prefix.
std::string ReasonOf(const Json::exception& error) {
  const std::string what = error.what();
  const std::size_t end = what.find("] ");
  return end == std::string::npos ? what : what.substr(end + 2);
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The document open for reading from its start as often as needed: the file itself where it can be
// read again, else (a pipe) all of it copied to an unnamed file first, on disk and not in memory.
File OpenDocument(const std::string& path) {
  const bool standardInput = path == StandardInputName;
#ifdef _WIN32
  const int descriptor = standardInput ? ::_dup(STDIN_FILENO) : ::open(path.c_str(), O_RDONLY | O_BINARY);
#else
  const int descriptor =
      standardInput ? ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0) : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
#endif
  const std::string shown = standardInput ? StandardInputShown : path;
  if (descriptor < 0) throw FileError(errno, shown);
  if (::lseek(descriptor, 0, SEEK_CUR) >= 0) {
    File file(::fdopen(descriptor, "rb"));
    if (!file) ::close(descriptor);
    if (!file) throw FileError(errno, shown);
    return file;
  }
  File copy(std::tmpfile());
  if (!copy) {
    ::close(descriptor);
    throw FileError(errno, shown);
  }
  char block[1 << 16];
  for (;;) {
    const ssize_t count = ::read(descriptor, block, sizeof block);
    if (count == 0) break;
    if (count < 0 && errno == EINTR) continue;
    if (count < 0 ||
        std::fwrite(block, 1, static_cast<std::size_t>(count), copy.get()) != static_cast<std::size_t>(count)) {
      const int error = count < 0 ? errno : EIO;
      ::close(descriptor);
      throw FileError(error, shown);
    }
  }
  ::close(descriptor);
  if (std::fflush(copy.get()) != 0) throw FileError(errno, shown);
  std::rewind(copy.get());
  return copy;
}

// Where the JSON begins: past a byte-order mark, which editors on Windows start a UTF-8 text with
// and JSON does not take.
long StartOfJson(std::FILE* file) {
  const long start = std::ftell(file);
  unsigned char mark[3] = {};
  const bool marked = std::fread(mark, 1, 3, file) == 3 && mark[0] == 0xEF && mark[1] == 0xBB && mark[2] == 0xBF;
  return marked ? start + 3 : start;
}

// Why the text is not JSON, in the words of nlohmann's parser, which takes exactly the texts that
// JsonStream takes.
UserError WhyNotJson(std::FILE* file, long start) {
  std::fseek(file, start, SEEK_SET);
  try {
    // Builds nothing: every value is dropped as it is read.
    const Json nothing = Json::parse(file, [](int, Json::parse_event_t, Json&) { return false; });
  } catch (const Json::exception& error) {
    return NotJsonError(ReasonOf(error));
  }
  return NotJsonError("unreadable");
}

void ReadValue(JsonStream& in, DocumentValue& value) {
  value.text.clear();
  switch (in.Next()) {
    case '"':
      value.kind = DocumentValue::Kind::String;
      in.ReadString(value.text);
      break;
    case 'n':
      value.kind = DocumentValue::Kind::Null;
      in.TakeNull();
      break;
    default: value.kind = DocumentValue::Kind::Other; in.SkipValue();
  }
}

// The members of an object, each name into `name`, handed to `member` to read its value.
template <typename Member>
void ReadMembers(JsonStream& in, std::string& name, const Member& member) {
  in.Take('{');
  if (in.TakeIf('}')) return;
  do {
    in.ReadString(name);
    in.Take(':');
    member();
  } while (in.TakeIf(','));
  in.Take('}');
}

class ItemReader {
 public:
  explicit ItemReader(JsonStream& in) : in_(in) {}

  void Read(DocumentItem& item) {
    // Each member on its own, so that the fields keep the room the last item's took.
    item.isObject = false;
    item.file = {};
    item.fileRaw = {};
    item.record = {};
    item.fieldsObject = false;
    item.fields.clear();
    if (in_.Next() != '{') {
      in_.SkipValue();
      return;
    }
    item.isObject = true;
    ReadMembers(in_, name_, [&] {
      if (name_ == "file") {
        ReadValue(in_, item.file);
      } else if (name_ == FileBytesMember) {
        ReadValue(in_, item.fileRaw);
      } else if (name_ == "record") {
        ReadValue(in_, item.record);
      } else if (name_ == "fields") {
        ReadFields(item);
      } else {
        in_.SkipValue();
      }
    });
  }

 private:
  void ReadFields(DocumentItem& item) {
    item.fields.clear();
    places_.clear();
    item.fieldsObject = in_.Next() == '{';
    if (!item.fieldsObject) {
      in_.SkipValue();
      return;
    }
    ReadMembers(in_, fieldName_, [&] {
      const auto [place, added] = places_.try_emplace(fieldName_, item.fields.size());
      if (added) item.fields.emplace_back().name = fieldName_;
      ReadField(item.fields[place->second]);
    });
  }

  void ReadField(DocumentField& field) {
    field.text = {};
    field.raw = {};
    field.isObject = in_.Next() == '{';
    if (!field.isObject) {
      in_.SkipValue();
      return;
    }
    ReadMembers(in_, name_, [&] {
      if (name_ == "text") {
        ReadValue(in_, field.text);
      } else if (name_ == "raw") {
        ReadValue(in_, field.raw);
      } else {
        in_.SkipValue();
      }
    });
  }

  JsonStream& in_;
  std::string name_;
  std::string fieldName_;
  std::unordered_map<std::string, std::size_t> places_;  // where each field's name stands in "fields"
};

}  // namespace

void ForEachDocumentItem(const std::string& path,
                         const std::function<void(std::size_t number, const DocumentItem& item)>& take) {
  const File document = OpenDocument(path);
  std::FILE* file = document.get();
  const long start = StartOfJson(file);
  // A first pass builds nothing and only finds whether the whole text is JSON.
  std::fseek(file, start, SEEK_SET);
  try {
    JsonStream whole(file);
    whole.SkipByteOrderMark();
    whole.SkipValue();
    if (!whole.AtEnd()) throw JsonStream::Broken{};
  } catch (const JsonStream::Broken&) {
    throw WhyNotJson(file, start);
  }

  // Then each element of the array is handed over as it is read.
  std::fseek(file, start, SEEK_SET);
  JsonStream in(file);
  try {
    if (in.Next() != '[') throw NotItemArrayError();
    in.Take('[');
    if (in.TakeIf(']')) return;
    ItemReader reader(in);
    DocumentItem item;
    std::size_t number = 0;
    do {
      reader.Read(item);
      take(++number, item);
    } while (in.TakeIf(','));
    in.Take(']');
  } catch (const JsonStream::Broken&) {
    // Changed since the first pass found it whole.
    throw WhyNotJson(file, start);
  }
}

}  // namespace kelvorn::cli
