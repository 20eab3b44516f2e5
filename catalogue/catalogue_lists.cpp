/*
 * Ties each field that holds a catalogue code to the catalogue lines that name its codes, and
 * reads those lines. The table stores bounds, not text: ListEntries and LookupEntry resolve them
 * against SectionMarks on each call and then read Catalogue. Both globals must therefore be filled
 * first, by LoadCatalogue and then ScanSectionMarks, and must belong to the same catalogue. When a
 * range runs past the last line, both throw an error that carries what was found up to there.
 */
#include "catalogue/catalogue_lists.h"

#include "items/encodings.h"

namespace kelvorn {

namespace {

constexpr LineBound Line(int number) { return {std::nullopt, number}; }
constexpr LineBound At(SectionMarker marker, int offset) { return {marker, offset}; }
constexpr LineRange Lines(int first, int last) { return {Line(first), Line(last)}; }

constexpr auto percent = SectionMarker::Percent;
constexpr auto hash = SectionMarker::Hash;
constexpr auto dollar = SectionMarker::Dollar;
constexpr auto star = SectionMarker::Star;
constexpr auto ampersand = SectionMarker::Ampersand;

constexpr std::array<ListDefinition, ListCount> listTable{{
    {CatalogueList::EquipPlace, FieldId::EquipPlace, Lines(2, 8), Lines(2, 8), Lines(2, 8), false},
    {CatalogueList::ItemClass, FieldId::ItemClass, Lines(10, 15), Lines(10, 15), Lines(10, 15), false},
    {CatalogueList::MagicSpec1, FieldId::MagicSpec1, Lines(17, 22), Lines(17, 22), Lines(17, 22), true},
    {CatalogueList::MagicSpec2, FieldId::MagicSpec2, Lines(24, 32), Lines(24, 32), Lines(24, 32), false},
    {CatalogueList::CombatSpec, FieldId::CombatSpec, Lines(34, 42), Lines(34, 42), Lines(34, 42), false},
    {CatalogueList::AddDamageKind, FieldId::AddDamageKind, Lines(44, 51), Lines(44, 51), Lines(44, 51), false},
    {CatalogueList::Graphic, FieldId::Graphic, Lines(53, 279), Lines(53, 220), Lines(53, 278), false},
    {CatalogueList::Spell, FieldId::Spell, Lines(280, 332), Lines(280, 317), Lines(280, 331), false},
    {CatalogueList::MagicStuff,
     FieldId::MagicStuff,
     {At(percent, 1), At(hash, -1)},
     {At(percent, 1), At(hash, -20)},
     {At(percent, 1), At(hash, 0)},
     false},
    {CatalogueList::Prefix,
     FieldId::Prefix,
     {At(hash, 1), At(dollar, -1)},
     {At(hash, 1), At(dollar, -11)},
     {At(hash, 1), At(dollar, 0)},
     false},
    {CatalogueList::Suffix,
     FieldId::Suffix,
     {At(hash, 1), At(dollar, -1)},
     {At(hash, 1), At(dollar, -11)},
     {At(hash, 1), At(dollar, 0)},
     false},
    {CatalogueList::ItemType,
     FieldId::ItemType,
     {At(dollar, 1), At(star, -1)},
     {At(dollar, 1), At(star, -1)},
     {At(dollar, 1), At(star, 0)},
     false},
    {CatalogueList::UniqueNumber,
     FieldId::UniqueNumber,
     {At(star, 1), At(ampersand, -1)},
     {At(star, 1), At(ampersand, -24)},
     {At(star, 1), At(ampersand, 0)},
     false},
}};

// DefinitionOf uses the enum value as the row index without searching, so a row out of place would
// hand out another list's ranges. The check runs at compile time.
constexpr bool RowsFollowListOrder() {
  for (std::size_t row = 0; row < listTable.size(); ++row) {
    if (static_cast<std::size_t>(listTable[row].list) != row) return false;
  }
  return true;
}
static_assert(RowsFollowListOrder(), "list table rows must follow the order of CatalogueList");

}  // namespace

const std::array<ListDefinition, ListCount>& CatalogueLists() { return listTable; }

const ListDefinition& DefinitionOf(CatalogueList list) { return listTable[static_cast<std::size_t>(list)]; }

std::optional<CatalogueList> ListOfField(FieldId field) {
  for (const ListDefinition& definition : listTable) {
    if (definition.field == field) return definition.list;
  }
  return std::nullopt;
}

// The line number goes only into the message; the entries are kept apart so that a handler can
// still use the part of the list that was read.
IncompleteListError::IncompleteListError(int missingLine, std::vector<std::string> entriesBefore)
    : UserError(ListIndexError(missingLine)), entriesBefore_(std::move(entriesBefore)) {}

IncompleteLookupError::IncompleteLookupError(int missingLine, std::optional<std::string> matchBefore)
    : UserError(ListIndexError(missingLine)), matchBefore_(std::move(matchBefore)) {}

std::vector<std::string> ListEntries(CatalogueList list, ItemFormat format) {
  const ListDefinition& definition = DefinitionOf(list);
  const LineRange& range = format == ItemFormat::Hif ? definition.hifEntries : definition.itmEntries;
  const int first = range.first.Resolve(SectionMarks);
  const int last = range.last.Resolve(SectionMarks);

  std::vector<std::string> entries;
  // Markers that were never found stay at 0, which makes MagicStuff run from 1 to -1. Such a list
  // is empty, and returning here keeps the negative count from becoming a huge size in reserve.
  if (last < first) return entries;
  entries.reserve(static_cast<std::size_t>(last - first + 1));
  for (int line = first; line <= last; ++line) {
    if (static_cast<std::size_t>(line) >= Catalogue.size()) throw IncompleteListError(line, std::move(entries));
    entries.push_back(Catalogue[static_cast<std::size_t>(line)]);
  }
  if (format == ItemFormat::Itm && definition.blanksSecondItmEntry && entries.size() > 1) entries[1].clear();
  return entries;
}

std::string LookupEntry(CatalogueList list, std::int32_t code) {
  const LineRange& range = DefinitionOf(list).lookup;
  const std::string wanted = HexCodeText(code);
  const int first = range.first.Resolve(SectionMarks);
  const int last = range.last.Resolve(SectionMarks);
  // A block between two markers is searched only when its end marker comes after its start.
  if (range.first.marker && last <= SectionMarks.LineOf(*range.first.marker)) return wanted;

  std::optional<std::string> match;
  for (int line = first; line <= last; ++line) {
    // A match does not end the search, so a catalogue that stops inside the range throws even when
    // the code was already found; the match travels in the error.
    if (line < 0 || static_cast<std::size_t>(line) >= Catalogue.size()) throw IncompleteLookupError(line, match);
    const std::string& text = Catalogue[static_cast<std::size_t>(line)];
    if (text.compare(0, 2, wanted) == 0) match = text;
  }
  return match.value_or(wanted);
}

std::int32_t CodeOfEntryText(std::string_view text) { return ParseHexCode(text); }

}  // namespace kelvorn
