#pragma once
// The MPQ format's hashing of names and its encryption of tables and sectors.

#include <cstdint>
#include <string_view>
#include <vector>

namespace kelvorn {

enum class NameHash : std::uint32_t { TableIndex = 0, NameA = 1, NameB = 2, FileKey = 3 };

// The hash of a name, upper-cased ASCII as the format does.
std::uint32_t HashName(std::string_view name, NameHash kind);

// Decrypts 32-bit little-endian words in place with the key.
void DecryptWords(std::vector<std::uint32_t>& words, std::uint32_t key);
// Encrypts them, as the game does its saves' tables.
void EncryptWords(std::vector<std::uint32_t>& words, std::uint32_t key);

}  // namespace kelvorn
