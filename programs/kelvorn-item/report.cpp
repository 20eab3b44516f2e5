#include "programs/kelvorn-item/report.h"

#include <cstdio>
#include <string>

namespace kelvorn::cli {

namespace {

void WriteLine(const std::string& line) { std::fwrite(line.data(), 1, line.size(), stderr); }

}  // namespace

void ReportError(std::string_view text) { WriteLine("kelvorn-item: " + std::string(text) + "\n"); }

void ReportFileError(std::string_view file, std::string_view text) {
  WriteLine("kelvorn-item: " + std::string(file) + ": " + std::string(text) + "\n");
}

}  // namespace kelvorn::cli
