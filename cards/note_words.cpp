#include "cards/note_words.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "catalogue/catalogue_lists.h"
#include "items/code_pages.h"
#include "items/encodings.h"
#include "items/field_texts.h"

namespace kelvorn {

namespace {

struct NoteWording {
  NoteKind kind;
  // "{n}" is the note's argument n, "{n:lines}" its phrases one a line. No final ".": NoteText ends
  // the sentence, where no lines end it.
  std::string_view text;
};

constexpr std::array<NoteWording, NoteKindCount> wordings{{
    {NoteKind::EmptySlot, "{0} is {1}, which the game takes for an empty place: it shows no box for it"},
    {NoteKind::QualityOutsideButtons,
     "{0} is {1}, none of {2}: the editor's buttons cannot show it, and the game shows the item as a normal one, "
     "in white"},
    {NoteKind::IdentifiedOtherwise,
     "{0} is {1}, which the editor's check box cannot show: it keeps its last state, while the game takes any "
     "value but 0 for identified"},
    {NoteKind::NameRunsOn,
     "{0} has no zero byte to end it: the game reads on through {1} and prints what it finds there as part of the "
     "name"},
    {NoteKind::LostLines, "The game's box holds {0} lines under the name, so it never shows {1}"},
    {NoteKind::WideLine,
     "The line {0} is {1} pixels wide in the game's font, more than the box's {2}: the game draws only {3}"},
    {NoteKind::UpperMiscBytes,
     "The game's misc id takes {0} as its upper bytes, which makes it {1}, not {2}: the game leaves out {3}"},
    {NoteKind::UpperSpellBytes,
     "The game's spell id takes {0} as its upper bytes, which makes it {1}, not {2}: the game's spell table has "
     "no name that far, and the game prints whatever lies past its end in place of {3}"},
    {NoteKind::UnnamedSpell,
     "{0} has no name in {1}'s spell table: the game prints whatever it finds there, which the card leaves out "
     "of {2}"},
    {NoteKind::ZeroPowerByte,
     "{0} on a normal item is still a power to the game: it prints {1}. The code for no power is {2}"},
    {NoteKind::CatchAllPower, "{0} has no text of its own in {1}: the game prints {2}"},
    {NoteKind::ZeroNumbers, "{0} prints {1} as 0: {2}"},
    {NoteKind::PreviousText,
     "{0} writes no text of its own with this {1}, so the game repeats the text it wrote before: {2}"},
    {NoteKind::UnknownPreviousText,
     "{0} writes no text of its own with this {1}, so the game repeats the text it wrote before, which the card "
     "cannot know"},
    {NoteKind::UniquePastTable,
     "{0} is past the end of {1}'s {2} unique items: the game reads beyond its table for the unique item box, "
     "and the card shows none"},
    {NoteKind::RequirementsCancel,
     "The game adds up the requirements, and {0} make 0: it prints no \"Required:\" line"},
    {NoteKind::GameReadsOtherwise, "{0} shows {1}, but the game reads {2}, which makes {3}"},
    {NoteKind::LiteralSign, "{0} writes a {1} of its own before the number, so {2} at {3} prints {4}"},
    {NoteKind::ReadsOnlyOne, "{0} prints {1} from {2} alone and leaves out {3}"},
    {NoteKind::SpellLevelSlip,
     "{0} prints {1} for {2} at {3}: Diablo says so for 0 and for every amount below 0, a known slip of the "
     "game"},
    {NoteKind::BlankPowerLine,
     "{0} prints a line holding one blank: it shows nothing, yet takes one of the box's {1} lines"},
    {NoteKind::HellfireMiscLines, "{0} has lines in Hellfire only: Diablo prints none of {1}"},
    {NoteKind::StrengthStillRequired, "{0} prints {1}, yet {2} is {3}: the requirement line still reads {4}"},
    {NoteKind::ChargesWithoutMax,
     "{0} is 0, so the game prints no charges line for this staff, whatever {1} holds ({2})"},
    {NoteKind::RebuiltDifferently,
     "A multiplayer game, or a new single-player game, rebuilds this item from its seed:{0:lines}"},
    {NoteKind::NotRebuiltHere,
     "A multiplayer game, or a new single-player game, rebuilds this item from its seed; this kind is not rebuilt "
     "here ({0})"},
    {NoteKind::UnstorableText, "{0}: {1}"},
    {NoteKind::EmptyBoxes, "Empty, so the save stops at the first of them with {0}: {1}"},
    {NoteKind::UnheldCharacters, "{0}: {1} not in the game's code page (Windows-1252); the save stores {2} as \"?\""},
    {NoteKind::LoadedValueKept,
     "{0} cannot show the loaded item's {1} and keeps its last state, {2}: the card and a save take that"},
    {NoteKind::LoadedValueReadOtherwise,
     "{0} shows {1} for the loaded item, which holds {2} there: the game reads that as {3}, while the card and "
     "a save take {1}"},
    {NoteKind::NoPicture, "{0}"},
    {NoteKind::NoGameDrawing, "The game's drawing of the box cannot be shown, so the card shows its plain text: {0}"},
}};

constexpr bool RowsFollowKinds() {
  for (std::size_t i = 0; i < wordings.size(); ++i) {
    if (static_cast<std::size_t>(wordings[i].kind) != i) return false;
  }
  return true;
}
static_assert(RowsFollowKinds(), "one wording per note kind, in the order of NoteKind");

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string PhraseText(const NotePhrase& phrase, const NoteWords& words) {
  std::string text;
  for (const NoteWord& word : phrase) {
    switch (word.kind) {
      case NoteWord::Kind::Plain: text += word.text; break;
      case NoteWord::Kind::Quote: text += Quoted(word.text); break;
      case NoteWord::Kind::Field: text += words.FieldWord(word.field); break;
      case NoteWord::Kind::Value: text += words.ValueWord(word.field, word.value); break;
    }
  }
  return text;
}

// "A", "A and B", "A, B and C".
std::string ArgumentText(const NoteArgument& argument, const NoteWords& words) {
  std::string listed;
  for (std::size_t i = 0; i < argument.size(); ++i) {
    if (i > 0) listed += i + 1 == argument.size() ? " and " : ", ";
    listed += PhraseText(argument[i], words);
  }
  return listed;
}

std::string CatalogueLineInGameCodePage(CatalogueList list, std::int32_t code) {
  const CodePage listPage = FieldOf(DefinitionOf(list).field).editing.codePage;
  const std::string line = LookupEntry(list, code);
  if (listPage == CodePage::Western1252) return line;
  return EncodeFromUtf8(DecodeToUtf8(line, listPage), CodePage::Western1252);
}

}  // namespace

std::string NoteWords::FieldWord(FieldId field) const { return std::string(FieldOf(field).name); }

std::string NoteWords::ValueWord(FieldId field, std::int32_t value) const {
  ItemRecord bytes{};
  RecordView record(bytes, format_);
  record.SetValue(field, value);
  if (const auto list = ListOfField(field)) {
    // A catalogue too short for the list gives the code's digits, as a box that no entry names.
    try {
      return CatalogueLineInGameCodePage(*list, record.Value(field));
    } catch (const IncompleteLookupError&) {
    }
  }
  return ShownText(record, field).value_or(NumberText(record.Value(field)));
}

std::string NoteText(const CardNote& note, const NoteWords& words) {
  const std::string_view wording = wordings[static_cast<std::size_t>(note.kind)].text;
  std::string text;
  for (std::size_t at = 0; at < wording.size();) {
    const std::size_t open = wording.find('{', at);
    text += wording.substr(at, open == std::string_view::npos ? std::string_view::npos : open - at);
    if (open == std::string_view::npos) break;
    const std::size_t close = wording.find('}', open);
    const std::string_view inside = wording.substr(open + 1, close - open - 1);
    const bool lines = inside.find(':') != std::string_view::npos;
    const auto place = static_cast<std::size_t>(std::stoul(std::string(inside.substr(0, inside.find(':')))));
    if (place >= note.arguments.size()) throw std::logic_error("a note has fewer words than its wording asks for");
    if (lines) {
      for (const NotePhrase& phrase : note.arguments[place]) text += "\n" + PhraseText(phrase, words);
    } else {
      text += ArgumentText(note.arguments[place], words);
    }
    at = close + 1;
  }
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  if (note.uncertain) text += std::string("; ") + UncertainWords;
  return wording.back() == '}' && wording.find(":lines}") != std::string_view::npos ? text : text + ".";
}

std::string NoteText(const CardNote& note, ItemFormat format) { return NoteText(note, NoteWords(format)); }

std::vector<std::string> NoteTextLines(const std::string& text, std::string_view indent) {
  std::vector<std::string> lines;
  for (std::size_t from = 0;;) {
    const std::size_t end = text.find('\n', from);
    lines.push_back((lines.empty() ? "" : std::string(indent)) + text.substr(from, end - from));
    if (end == std::string::npos) return lines;
    from = end + 1;
  }
}

}  // namespace kelvorn
