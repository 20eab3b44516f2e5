/*
 * Finds the catalogue line for a field's code. Load fills the shared Catalogue and marks the lists
 * it can serve, and EntryOf answers for those alone, so before a Load it returns nothing. Codes
 * from 0 to 255 are looked up once per list and then remembered. LoadNamedOrDefault decides which
 * catalogue is loaded, if any.
 */
#include "programs/kelvorn-item/catalogue_entries.h"

#include "catalogue/catalogue.h"
#include "items/code_pages.h"
#include "items/encodings.h"
#include "programs/kelvorn-item/default_catalogue.h"
#include "programs/kelvorn-item/report.h"
#include "programs/kelvorn-item/terminal_text.h"

namespace kelvorn::cli {

std::optional<std::string> CatalogueEntries::LookUp(CatalogueList list, std::int32_t code) const {
  std::string line = LookupEntry(list, code);
  // A code that no line carries shows as its digits alone.
  if (line == HexCodeText(code)) return std::nullopt;
  const CodePage codePage = FieldOf(DefinitionOf(list).field).editing.codePage;
  return printable_ ? PrintableRecordText(line, codePage) : DecodeToUtf8(line, codePage);
}

bool CatalogueEntries::Load(const std::string& path) {
  try {
    Catalogue = ReadCatalogueFile(path);
  } catch (const UserError& error) {
    ReportError(error.what());
    return false;
  }
  ScanSectionMarks();
  bool complete = true;
  for (const ListDefinition& definition : CatalogueLists()) {
    try {
      // A trial lookup whose result is dropped: it throws if the list cannot be served. The try is
      // inside the loop so that one failing list leaves the others usable.
      LookupEntry(definition.list, 0);
      usable_[static_cast<std::size_t>(definition.list)] = true;
    } catch (const UserError& error) {
      ReportFileError(path, error.what());
      complete = false;
    }
  }
  return complete;
}

std::optional<std::string> CatalogueEntries::EntryOf(const RecordView& record, FieldId field) {
  const auto list = ListOfField(field);
  if (!list || !usable_[static_cast<std::size_t>(*list)]) return std::nullopt;
  const std::int32_t code = record.Value(field);
  // Codes outside the table skip it, as their slot would belong to another list: code 256 of list
  // 2 is slot 768, which is code 0 of list 3.
  if (code < 0 || code >= static_cast<std::int32_t>(codesPerList)) return LookUp(*list, code);
  Lookup& lookup = lookups_[static_cast<std::size_t>(*list) * codesPerList + static_cast<std::size_t>(code)];
  // "done" lets a code without an entry be remembered too.
  if (!lookup.done) lookup = {true, LookUp(*list, code)};
  return lookup.entry;
}

bool LoadNamedOrDefault(const ProgramOptions& options, DefaultCatalogueUse use, CatalogueEntries& entries) {
  if (options.catalogue) return entries.Load(*options.catalogue);
  if (use == DefaultCatalogueUse::None) return true;
  const std::optional<std::string> found = DefaultCatalogue(use == DefaultCatalogueUse::Told);
  return !found || entries.Load(*found);
}

}  // namespace kelvorn::cli
