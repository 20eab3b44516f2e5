// Any bytes as the catalogue text, then the marker scan, every list and every lookup in both
// layouts. A too-short catalogue ends a list or lookup with UserError, which is what the user sees;
// anything else is a finding.

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_lists.h"
#include "items/encodings.h"
#include "fuzz_check.h"

using namespace kelvorn;

namespace {

void CheckLines() {
  for (const std::string& line : Catalogue) {
    Require(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos,
            "no catalogue line holds a line break or a NUL byte");
  }
}

// Each marker's line is the last one that begins with its character, or 0 as before the scan.
void CheckSectionMarks() {
  const char characters[] = {'%', '#', '$', '*', '&'};
  for (int marker = 0; marker < 5; ++marker) {
    int last = 0;
    for (std::size_t line = 0; line < Catalogue.size(); ++line) {
      if (!Catalogue[line].empty() && Catalogue[line].front() == characters[marker]) last = static_cast<int>(line);
    }
    Require(SectionMarks.LineOf(static_cast<SectionMarker>(marker)) == last, "a marker's line is the last to carry it");
  }
}

std::vector<std::string> EntriesOrNone(CatalogueList list, ItemFormat format, bool& complete) {
  try {
    complete = true;
    return ListEntries(list, format);
  } catch (const IncompleteListError& error) {
    complete = false;
    return error.EntriesBefore();
  }
}

// An ITM list is the HIF list cut short, but for the blanked second "Magic Spec 1" entry.
void CheckLists(CatalogueList list) {
  bool hifComplete = false;
  bool itmComplete = false;
  const auto hif = EntriesOrNone(list, ItemFormat::Hif, hifComplete);
  const auto itm = EntriesOrNone(list, ItemFormat::Itm, itmComplete);
  if (!hifComplete || !itmComplete) return;
  Require(itm.size() <= hif.size(), "an ITM list is no longer than the HIF list");
  for (std::size_t i = 0; i < itm.size(); ++i) {
    if (i == 1 && DefinitionOf(list).blanksSecondItmEntry) {
      Require(itm[i].empty(), "the second ITM entry of the list is blank");
    } else {
      Require(itm[i] == hif[i], "an ITM entry is the HIF entry at its place");
    }
  }
}

// What a lookup shows begins with the code's own text: the line that carries it, or the text alone.
void CheckLookup(CatalogueList list, std::int32_t code) {
  std::string shown;
  try {
    shown = LookupEntry(list, code);
  } catch (const UserError&) {
    return;
  }
  const std::string wanted = HexCodeText(code);
  Require(shown.compare(0, wanted.size(), wanted) == 0, "a lookup shows a line that begins with the code");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Catalogue = SplitCatalogueText(std::string_view(reinterpret_cast<const char*>(data), size));
  SectionMarks = {};
  ScanSectionMarks();
  CheckLines();
  CheckSectionMarks();

  for (const ListDefinition& definition : CatalogueLists()) {
    CheckLists(definition.list);
    for (const std::int32_t code : {0, 1, 0x7F, 0xFF, 0x100, -1, 0x7FFFFFFF}) CheckLookup(definition.list, code);
    // The code of each entry, as choosing it stores it; two characters give few distinct codes.
    bool complete = false;
    std::set<std::int32_t> codes;
    for (const std::string& entry : EntriesOrNone(definition.list, ItemFormat::Hif, complete)) {
      codes.insert(CodeOfEntryText(entry));
    }
    for (const std::int32_t code : codes) CheckLookup(definition.list, code);
  }
  return 0;
}
