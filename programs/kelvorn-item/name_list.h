#pragma once
// Names one a line, each once, in the order first met: what --names prints for the shell's completion.

#include <set>
#include <string>
#include <string_view>

namespace kelvorn::cli {

class NameList {
 public:
  void Add(std::string_view name) {
    if (seen_.insert(std::string(name)).second) text_.append(name).push_back('\n');
  }
  const std::string& Text() const { return text_; }

 private:
  std::set<std::string> seen_;
  std::string text_;
};

}  // namespace kelvorn::cli
