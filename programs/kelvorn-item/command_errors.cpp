/*
 * Builds the wording of the command line's failures from the names and sizes the caller hands in.
 * The functions neither print nor throw the error themselves: a UserError comes back for the
 * caller to throw, to report, or to wrap in a UsageError as Command::Run does. Two of them return
 * plain text instead, for a note and for a line of check's output. Arguments are joined into a new
 * string, so the views need to live only through the call.
 */
#include "programs/kelvorn-item/command_errors.h"

#include "items/item_record.h"

namespace kelvorn::cli {

namespace {

// "a HIF", "an ITM": the formats are said as words.
std::string WithArticle(std::string_view format) {
  // The emptiness test comes first because front() on an empty view is undefined. Only a capital
  // first letter counts: "ITM" gives "an ITM", "HIF" gives "a HIF".
  const bool vowel = !format.empty() && std::string_view("AEIOU").find(format.front()) != std::string_view::npos;
  return (vowel ? "an " : "a ") + std::string(format);
}

std::string ItemOfFormat(std::string_view format) { return WithArticle(format) + " item"; }

}  // namespace

UserError UnknownFieldError(std::string_view name) {
  return UserError("'" + std::string(name) + "' is not a field of an item");
}

UserError FieldNotInFormatError(std::string_view name, std::string_view format) {
  return UserError("'" + std::string(name) + "' is not a field of " + ItemOfFormat(format));
}

UserError NotAnAssignmentError(std::string_view text) {
  return UserError("'" + std::string(text) + "' is not FIELD=TEXT");
}

// One format fills both halves of the sentence, since the item already has the format asked for.
UserError SameFormatError(std::string_view format) {
  return UserError("Cannot convert " + ItemOfFormat(format) + " into " + ItemOfFormat(format));
}

UserError OtherFormatOutputError(std::string_view itemFormat, std::string_view output, std::string_view outputFormat) {
  return UserError("Cannot write " + ItemOfFormat(itemFormat) + " as " + std::string(output) + ", " +
                   WithArticle(outputFormat) + " file; kelvorn-item convert changes an item's format");
}

UserError StandardInputFormatError() { return UserError("An item on standard input (-) needs --format itm or hif"); }

UserError EmptyArgumentError(std::string_view argument) {
  return UserError("An empty " + std::string(argument) + " names nothing");
}

UserError EmptyOutputError() { return UserError("--output names no file"); }

UserError SameFileError(std::string_view input, std::string_view output) {
  return UserError("'" + std::string(input) + "' and '" + std::string(output) + "' are the same file");
}

UserError OptionNotTakenError(std::string_view option, std::string_view command) {
  return UserError(std::string(command) + " takes no " + std::string(option));
}

UserError UnknownCommandError(std::string_view word, const std::vector<std::string>& commands) {
  std::string message = "'" + std::string(word) + "' is not a command; the commands are ";
  // Empty before the first name and a comma after it, so the list neither starts nor ends with
  // one.
  const char* separator = "";
  for (const std::string& command : commands) {
    message.append(separator).append(command);
    separator = ", ";
  }
  return UserError(message);
}

UserError NotJsonError(std::string_view reason) { return UserError("Not a JSON document: " + std::string(reason)); }

UserError NotItemArrayError() { return UserError("Not a JSON array of items, as show --json prints"); }

// The number is printed as handed in, so the caller decides where counting starts.
UserError DocumentItemError(std::size_t item) {
  return UserError("Item " + std::to_string(item) + " is not an object with a \"file\" string and a \"fields\" object");
}

UserError NulInFileNameError(std::size_t item) {
  return UserError("Item " + std::to_string(item) + " names a file with a NUL byte, which no file name can hold");
}

UserError NulInTextError() { return UserError("The text holds a NUL byte, which no text of a field can hold"); }

UserError ChangedSinceDocumentError(const std::vector<std::string_view>& fields) {
  std::string names;
  // The comma depends on names being empty so far: Price and Armor give "Price, Armor", and two
  // fields make the sentence end in "them".
  for (const std::string_view field : fields) names += (names.empty() ? "" : ", ") + std::string(field);
  return UserError(names + " changed since the document was made; --force applies its edits over " +
                   (fields.size() == 1 ? "it" : "them"));
}

// The wanted type comes with its article, such as "a string or null", because it follows "must be"
// directly.
UserError MemberTypeError(std::string_view member, std::string_view wanted) {
  return UserError("\"" + std::string(member) + "\" must be " + std::string(wanted));
}

// The size is the number of bytes expected, not the length of the text given; 1 gives "1 byte", 4
// gives "4 bytes".
UserError RawBytesError(std::string_view raw, std::size_t size) {
  return UserError("'" + std::string(raw) + "' is not " + std::to_string(size) + (size == 1 ? " byte" : " bytes") +
                   " in hexadecimal");
}

UserError OutputExistsError() { return UserError("The file is there already; --force replaces it"); }

UserError NoAffixesError(std::string_view base) {
  return UserError("The game puts no prefix or suffix on " + std::string(base));
}

// OneOf calls this only when there are others to name; an empty list would end the text at the
// colon.
std::string ChoiceTakenNote(std::string_view typed, std::string_view taken, const std::vector<std::string>& others) {
  std::string text = "'" + std::string(typed) + "' is " + std::string(taken) + "; also of that name:";
  for (std::size_t i = 0; i < others.size(); ++i) text += (i == 0 ? " " : ", ") + others[i];
  return text;
}

// RecordSize is the same constant that CheckTrip compares the file's size with, and it asks for
// this text only when the two differ.
std::string FileSizeChangeText(std::uint64_t size) {
  return "the file holds " + std::to_string(size) + " bytes; a save writes " + std::to_string(RecordSize);
}

}  // namespace kelvorn::cli
