#pragma once
// apply's document: the JSON array of items that show --json prints, perhaps changed by a user or
// by jq, read as a stream and handed over one item at a time, and of each item only the members that
// apply reads, so that only one item's texts are held at once, whatever the size of the document.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace kelvorn::cli {

// A member's value as apply tells them apart.
struct DocumentValue {
  enum class Kind { Absent, String, Null, Other };
  Kind kind = Kind::Absent;
  std::string text;  // a string's bytes, its escapes decoded
};

// A member of "fields": "text" and "raw" where it is an object.
struct DocumentField {
  std::string name;
  bool isObject = false;
  DocumentValue text;
  DocumentValue raw;
};

// An element of the array. A member named twice is what JSON objects make of it: the first place,
// the last value.
struct DocumentItem {
  bool isObject = false;
  DocumentValue file;
  DocumentValue fileRaw;
  DocumentValue record;
  bool fieldsObject = false;  // whether "fields" is there and an object
  std::vector<DocumentField> fields;
};

// Reads the document at `path`, or standard input for "-"; `number` counts the items from 1, and a
// byte-order mark before the JSON is skipped. Throws UserError (the file error, NotJsonError,
// NotItemArrayError) before any item is handed over, so that a document broken anywhere changes no
// file.
void ForEachDocumentItem(const std::string& path,
                         const std::function<void(std::size_t number, const DocumentItem& item)>& take);

}  // namespace kelvorn::cli
