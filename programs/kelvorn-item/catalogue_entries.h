#pragma once
// The catalogue entries that `show` prints beside the codes: the line the main window's box shows
// for a code, in UTF-8, exact for JSON or with its control characters escaped for a terminal.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/catalogue_lists.h"
#include "items/item_record.h"
#include "programs/kelvorn-item/command.h"

namespace kelvorn::cli {

class CatalogueEntries {
 public:
  explicit CatalogueEntries(bool printable) : printable_(printable) {}

  // Reads the catalogue into the core's Catalogue. Reports on standard error and returns false when
  // it cannot be read, or is too short for a list; the lists it cannot serve then give no entries.
  bool Load(const std::string& path);

  // The whole catalogue line of the field's code; none for a field that is no catalogue code and
  // for a code that no line of its list carries.
  std::optional<std::string> EntryOf(const RecordView& record, FieldId field);

 private:
  struct Lookup {
    bool done = false;
    std::optional<std::string> entry;
  };
  static constexpr std::size_t codesPerList = 256;

  std::optional<std::string> LookUp(CatalogueList list, std::int32_t code) const;

  const bool printable_;

  std::array<bool, ListCount> usable_{};
  // Each list's lookups by code 0..255, made on first use: a run over many items looks up the same
  // few hundred codes again and again.
  std::vector<Lookup> lookups_ = std::vector<Lookup>(ListCount * codesPerList);
};

// What a command wants of the editor's own catalogue when --catalogue names none.
enum class DefaultCatalogueUse {
  None,     // nothing: no entry is printed
  Quietly,  // its lines where there is one; codes stay digits without a word where there is none
  Told,     // the same, with a note that says where it was looked for when there is none
};

// The catalogue named by --catalogue is always read, so that a wrong name is told; else the editor's
// own as `use` says, whose absence is no failure. False when a catalogue that was read cannot serve
// every list.
bool LoadNamedOrDefault(const ProgramOptions& options, DefaultCatalogueUse use, CatalogueEntries& entries);

}  // namespace kelvorn::cli
