/*
 * Builds the JSON document for one item from its finished card. CardJson sets the order of the
 * top-level keys and takes each value from a helper that returns a JSON value of its own, null
 * where a box is absent. The card's texts stay in the game's one-byte encoding until they are
 * stored, and become UTF-8 only then.
 */
#include "programs/kelvorn-item/card_json.h"

#include <nlohmann/json.hpp>

#include "cards/note_words.h"
#include "items/code_pages.h"
#include "programs/kelvorn-item/json_text.h"

namespace kelvorn::cli {

namespace {

using Json = nlohmann::ordered_json;

std::string Utf8(const std::string& text) { return DecodeToUtf8(text, CodePage::Western1252); }

// White leaves the switch, so a value outside the enumeration also comes out as "white".
const char* ColourName(CardColour colour) {
  switch (colour) {
    case CardColour::Blue: return "blue";
    case CardColour::Gold: return "gold";
    case CardColour::White: break;
  }
  return "white";
}

// "drawn": what the game draws of the line, which is all of "text" unless the line is too wide for
// its box; nothing of a line the box never shows.
Json LineJson(const CardLine& line) {
  // The cut comes before the conversion because drawnLength counts one-byte characters: é is one
  // byte here but two in UTF-8, so cutting afterwards could split it.
  const std::string drawn = line.shown ? line.text.substr(0, line.drawnLength) : std::string();
  return {{"text", Utf8(line.text)}, {"drawn", Utf8(drawn)}, {"colour", ColourName(line.colour)}};
}

// Only these lines carry "shown"; the name, title and powers come from LineJson without it.
Json LinesJson(const std::vector<CardLine>& lines) {
  Json list = Json::array();
  for (const CardLine& line : lines) {
    Json value = LineJson(line);
    value["shown"] = line.shown;
    list.push_back(std::move(value));
  }
  return list;
}

Json UniqueJson(const std::optional<UniqueItemBox>& box) {
  if (!box) return nullptr;
  Json powers = Json::array();
  for (const CardLine& power : box->powers) powers.push_back(LineJson(power));
  return {{"title", LineJson(box->title)}, {"powers", std::move(powers)}};
}

// A note that names no fields gets an empty array, not null.
Json NotesJson(const std::vector<CardNote>& notes, ItemFormat format) {
  Json list = Json::array();
  for (const CardNote& note : notes) {
    Json fields = Json::array();
    for (FieldId field : note.fields) fields.push_back(std::string(FieldOf(field).name));
    list.push_back({{"text", Utf8(NoteText(note, format))}, {"fields", std::move(fields)}});
  }
  return list;
}

}  // namespace

std::string CardJson(const ItemFile& item, const ItemCard& card) {
  const Json document = {{"file", item.path},
                         {"format", std::string(FormatName(item.format))},
                         {"name", card.boxShown ? LineJson(card.name) : Json(nullptr)},
                         {"lines", LinesJson(card.lines)},
                         {"unique", UniqueJson(card.unique)},
                         {"notes", NotesJson(card.notes, item.format)}};
  return ItemDocumentText(document, item.path);
}

}  // namespace kelvorn::cli
