#include "programs/kelvorn-item/card_text.h"

#include <string_view>

#include "cards/note_words.h"
#include "programs/kelvorn-item/terminal_text.h"

namespace kelvorn::cli {

namespace {

// The lost lines' caption and the notes' bullet (U+2022) are the item card window's.
constexpr char noteMark[] = "\xE2\x80\xA2 ";
constexpr char uniqueCaption[] = "Unique item box:";
constexpr char notesCaption[] = "Notes:";
constexpr char indent[] = "  ";
constexpr char listIndent[] = "    ";

// The SGR parameter of a colour of the game's. Its white is its plain colour, and stays the
// terminal's own, readable on a light ground as on a dark one; its blue is light, so the bright one.
std::string_view ColourCode(CardColour colour) {
  switch (colour) {
    case CardColour::Blue: return "94";
    case CardColour::Gold: return "33";
    case CardColour::White: break;
  }
  return "";
}

// The lines are left-aligned, not centred as in the game: its centring is by pixels of a
// proportional font, which a terminal's character cells cannot show, and lines that start in one
// column are easy to read, grep and compare.
class CardPrinter {
 public:
  CardPrinter(bool coloured, Output& out) : coloured_(coloured), out_(out) {}

  void Print(const ItemFile& item, const ItemCard& card) {
    out_ << PrintableUtf8Text(item.path) << ": " << FormatName(item.format) << " item\n";
    if (card.boxShown) {
      DrawnLine(card.name);
      for (const CardLine& line : card.lines) {
        if (line.shown) DrawnLine(line);
      }
      LostLines(card.lines);
    }
    if (card.unique) {
      out_ << uniqueCaption << '\n';
      DrawnLine(card.unique->title);
      for (const CardLine& power : card.unique->powers) DrawnLine(power);
    }
    if (!card.notes.empty()) {
      out_ << notesCaption << '\n';
      for (const CardNote& note : card.notes) {
        // A list's lines stand under the note's words, past its mark.
        const std::vector<std::string> lines = NoteTextLines(NoteText(note, item.format), listIndent);
        out_ << indent << noteMark << PrintableRecordText(lines.front()) << '\n';
        for (std::size_t i = 1; i < lines.size(); ++i) out_ << indent << PrintableRecordText(lines[i]) << '\n';
      }
    }
  }

 private:
  // What the game draws of a line: one too wide for its box loses its end, as the line's note says.
  void DrawnLine(const CardLine& line) { GameLine(line.text.substr(0, line.drawnLength), line.colour, false); }

  // All of each: the game draws none of it, so no part of it is cut off.
  void LostLines(const std::vector<CardLine>& lines) {
    bool captioned = false;
    for (const CardLine& line : lines) {
      if (line.shown) continue;
      if (!captioned) out_ << LostLinesCaption << '\n';
      captioned = true;
      GameLine(line.text, line.colour, true);
    }
  }

  // A lost line is faint and struck out, as the window draws it.
  void GameLine(std::string_view text, CardColour colour, bool lost) {
    out_ << indent;
    std::string style = lost ? "2;9" : "";
    const std::string_view code = ColourCode(colour);
    if (!style.empty() && !code.empty()) style += ';';
    style += code;
    if (coloured_ && !style.empty()) {
      out_ << "\x1B[" << style << 'm' << PrintableRecordText(text) << "\x1B[0m\n";
    } else {
      out_ << PrintableRecordText(text) << '\n';
    }
  }

  const bool coloured_;
  Output& out_;
};

}  // namespace

void PrintCardText(const ItemFile& item, const ItemCard& card, bool coloured, Output& out) {
  CardPrinter(coloured, out).Print(item, card);
}

}  // namespace kelvorn::cli
