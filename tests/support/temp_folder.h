#pragma once
// A fresh folder for one test, removed with everything in it afterwards.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

class TempFolder {
 public:
  // Made only where no folder has the name, closed to others, as mkdtemp makes one; this way also on
  // Windows.
  TempFolder() {
    namespace fs = std::filesystem;
    std::random_device random;
    for (;;) {
      path_ = fs::temp_directory_path() / ("kelvorn-test-" + std::to_string(random()));
      if (fs::create_directory(path_)) break;
    }
    fs::permissions(path_, fs::perms::owner_all);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    namespace fs = std::filesystem;
    std::error_code ignored;
    // A folder that a test closed keeps its files from a user who is not root.
    fs::permissions(path_, fs::perms::owner_all, ignored);
    for (auto entry = fs::recursive_directory_iterator(path_, fs::directory_options::skip_permission_denied, ignored);
         entry != fs::recursive_directory_iterator(); entry.increment(ignored)) {
      if (!entry->is_symlink(ignored) && entry->is_directory(ignored)) {
        fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
      }
    }
    fs::remove_all(path_, ignored);
  }

  std::string Path() const { return path_.u8string(); }
  std::string File(const std::string& name) const { return (path_ / std::filesystem::u8path(name)).u8string(); }

  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream(std::filesystem::u8path(File(name)), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return File(name);
  }
  std::string WriteText(const std::string& name, const std::string& text) const {
    std::ofstream(std::filesystem::u8path(File(name)), std::ios::binary) << text;
    return File(name);
  }
  // A file of `size` bytes that takes no room on disk.
  std::string WriteSparse(const std::string& name, std::uintmax_t size) const {
    std::filesystem::resize_file(std::filesystem::u8path(WriteText(name, "")), size);
    return File(name);
  }
  static std::vector<std::uint8_t> Read(const std::string& path) {
    std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
      names.push_back(entry.path().filename().u8string());
    return names;
  }

 private:
  std::filesystem::path path_;
};

// Runs the test's body in the current directory `folder`, and goes back afterwards.
class InFolder {
 public:
  explicit InFolder(const std::string& folder) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(std::filesystem::u8path(folder));
  }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;
  ~InFolder() { std::filesystem::current_path(previous_); }

 private:
  std::filesystem::path previous_;
};
