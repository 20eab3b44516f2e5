#pragma once
// The hashing and table encryption of the game's MPQ archives: names are found by three hashes of
// their upper-cased characters, and the two tables are encrypted with keys hashed from their names.

#include <cstdint>
#include <string_view>

namespace kelvorn {

enum class NameHashKind : std::uint32_t { Start = 0, CheckA = 1, CheckB = 2, Key = 3 };

std::uint32_t NameHash(std::string_view name, NameHashKind kind);

// Encrypts or decrypts `count` words in place with `key`.
void EncryptWords(std::uint32_t* words, std::size_t count, std::uint32_t key);
void DecryptWords(std::uint32_t* words, std::size_t count, std::uint32_t key);

}  // namespace kelvorn
