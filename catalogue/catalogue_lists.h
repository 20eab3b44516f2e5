#pragma once
// The thirteen drop-down lists drawn from the catalogue, per record layout, and the lookup that
// turns a field's code into the entry shown for it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "items/item_record.h"
#include "items/user_errors.h"

namespace kelvorn {

enum class CatalogueList {
  EquipPlace,
  ItemClass,
  MagicSpec1,
  MagicSpec2,
  CombatSpec,
  AddDamageKind,
  Graphic,
  Spell,
  MagicStuff,
  Prefix,
  Suffix,
  ItemType,
  UniqueNumber,
};
constexpr std::size_t ListCount = static_cast<std::size_t>(CatalogueList::UniqueNumber) + 1;

// A catalogue line: a fixed line number, or a section marker's line plus an offset.
struct LineBound {
  std::optional<SectionMarker> marker;
  int offset;
  int Resolve(const SectionMarkLines& marks) const { return (marker ? marks.LineOf(*marker) : 0) + offset; }
};

struct LineRange {
  LineBound first;
  LineBound last;  // inclusive
};

struct ListDefinition {
  CatalogueList list;
  FieldId field;
  LineRange hifEntries;
  LineRange itmEntries;
  LineRange lookup;           // searched for a code, whatever the layout
  bool blanksSecondItmEntry;  // ITM items have no use for the second entry
};

const std::array<ListDefinition, ListCount>& CatalogueLists();
const ListDefinition& DefinitionOf(CatalogueList list);
// The list whose entries name the field's codes; none for a field that is no catalogue code.
std::optional<CatalogueList> ListOfField(FieldId field);

// A list that ran past the end of the catalogue: the error the user sees, with the entries that
// were found before it.
class IncompleteListError : public UserError {
 public:
  IncompleteListError(int missingLine, std::vector<std::string> entriesBefore);
  const std::vector<std::string>& EntriesBefore() const { return entriesBefore_; }

 private:
  std::vector<std::string> entriesBefore_;
};

// A lookup that ran past the end of the catalogue: the error the user sees, with the last line that
// matched before it, if any.
class IncompleteLookupError : public UserError {
 public:
  IncompleteLookupError(int missingLine, std::optional<std::string> matchBefore);
  const std::optional<std::string>& MatchBefore() const { return matchBefore_; }

 private:
  std::optional<std::string> matchBefore_;
};

// The entries of a list for a layout, from Catalogue and SectionMarks, in line order. Throws
// IncompleteListError ("List index out of bounds (%d)") when the catalogue is too short.
std::vector<std::string> ListEntries(CatalogueList list, ItemFormat format);

// The whole line of the lookup range whose first two characters are the code's HexCodeText (the
// last such line), or that text alone when none is. Throws IncompleteLookupError when the range
// runs past the end of the catalogue.
std::string LookupEntry(CatalogueList list, std::int32_t code);

// The code an entry stands for: its first two characters (see ParseHexCode).
std::int32_t CodeOfEntryText(std::string_view text);

}  // namespace kelvorn
