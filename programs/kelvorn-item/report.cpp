/*
 * Builds every message as a line with the program's name in front and its variable parts escaped,
 * and passes it to WriteLine. That either writes to standard error or, between HoldMessages and
 * TakeHeldMessages, appends to one string shared by the whole process.
 */
#include "programs/kelvorn-item/report.h"

#include <cstdio>
#include <string>
#include <utility>

#include "files/file_errors.h"
#include "programs/kelvorn-item/terminal_text.h"

namespace kelvorn::cli {

namespace {

constexpr char program[] = "kelvorn-item: ";

bool holding = false;
std::string held;

void WriteLine(const std::string& line) {
  if (holding) {
    held += line;
  } else {
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
}

// The program's one switch for notes, so that every command that tells one heeds --quiet alike.
bool notesSilenced = false;

}  // namespace

void ReportError(std::string_view text) { WriteLine(program + PrintableMessageText(text) + "\n"); }

void ReportFileError(std::string_view file, std::string_view text) {
  WriteLine(program + PrintableUtf8Text(file) + ": " + PrintableMessageText(text) + "\n");
}

void ReportNote(std::string_view text) {
  // Silenced notes are dropped before WriteLine, so they are not among held messages either. The
  // std::string is needed because two character arrays cannot be added.
  if (!notesSilenced) WriteLine(program + std::string("note: ") + PrintableMessageText(text) + "\n");
}

void ReportFileNote(std::string_view file, std::string_view text) {
  if (!notesSilenced) WriteLine(program + PrintableUtf8Text(file) + ": note: " + PrintableMessageText(text) + "\n");
}

void SilenceNotes(bool silenced) { notesSilenced = silenced; }

void HoldMessages() { holding = true; }

std::string TakeHeldMessages() {
  holding = false;
  // Leaves held empty, so the next hold does not repeat these lines.
  return std::exchange(held, {});
}

// The lines already have their prefix and escapes, so they pass unchanged.
void PrintHeldMessages(const std::string& messages) { WriteLine(messages); }

void ReportOutputFailure(const Output& out) {
  ReportError("standard output: " + std::string(FileError(out.ErrorNumber(), "").what()));
}

}  // namespace kelvorn::cli
