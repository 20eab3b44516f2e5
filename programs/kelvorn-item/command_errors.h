#pragma once
// The texts of the failures the user can meet in the command line's requests: naming fields, giving
// texts, files and options, and apply's document. They live here and nowhere else.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/user_error.h"

namespace kelvorn::cli {

// Naming fields and giving texts on the command line.
UserError UnknownFieldError(std::string_view name);                               // "'%s' is not a field of an item"
UserError FieldNotInFormatError(std::string_view name, std::string_view format);  // "... of an ITM item"
UserError NotAnAssignmentError(std::string_view text);                            // "'%s' is not FIELD=TEXT"
UserError SameFormatError(std::string_view format);  // "Cannot convert a HIF item into a HIF item"
// "Cannot write a HIF item as b.itm, an ITM file; kelvorn-item convert changes an item's format"
UserError OtherFormatOutputError(std::string_view itemFormat, std::string_view output, std::string_view outputFormat);
UserError EmptyOutputError();                             // "--output names no file"
UserError StandardInputFormatError();                     // "An item on standard input (-) needs --format itm or hif"
UserError EmptyArgumentError(std::string_view argument);  // "An empty FILE names nothing"
UserError SameFileError(std::string_view input, std::string_view output);          // "'a' and 'b' are the same file"
UserError OptionNotTakenError(std::string_view option, std::string_view command);  // "card takes no --catalogue"
// "'bogus' is not a command; the commands are show, card, ..."
UserError UnknownCommandError(std::string_view word, const std::vector<std::string>& commands);

// apply's document, the JSON that show --json prints.
UserError NotJsonError(std::string_view reason);  // "Not a JSON document: %s"
UserError NotItemArrayError();                    // "Not a JSON array of items, as show --json prints"
UserError DocumentItemError(std::size_t item);    // "Item 3 is not an object with a "file" string and ..."
UserError NulInFileNameError(std::size_t item);   // "Item 3 names a file with a NUL byte, ..."
UserError NulInTextError();                       // "The text holds a NUL byte, ..."
// "Price, Armor changed since the document was made; --force applies its edits over them"
UserError ChangedSinceDocumentError(const std::vector<std::string_view>& fields);
UserError MemberTypeError(std::string_view member, std::string_view wanted);  // ""text" must be a string or null"
UserError RawBytesError(std::string_view raw, std::size_t size);              // "'%s' is not 4 bytes in hexadecimal"
UserError OutputExistsError();                                                // a new item's file is there already

UserError NoAffixesError(std::string_view base);  // "The game puts no prefix or suffix on Ring of Truth"

// A name that several choices have, of which one is taken by preference: "'Short Sword' is #114
// Short Sword; also of that name: #5 Short Sword (never dropped)".
std::string ChoiceTakenNote(std::string_view typed, std::string_view taken, const std::vector<std::string>& others);

// Why a file would not: "the file holds 401 bytes; a save writes 400".
std::string FileSizeChangeText(std::uint64_t size);

}  // namespace kelvorn::cli
