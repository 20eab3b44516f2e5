#pragma once
// StormLib, loaded by its name when the first archive is opened rather than linked: it brings four
// libraries of its own (libtomcrypt with libgmp and libtommath, libbz2) that every start of the
// editor and of kelvorn-item would load otherwise, where only a picture needs them. Included by
// mpq_archive.cpp and heroes/sector_compression.cpp alone, as StormLib's header is.

#include <StormLib.h>

namespace kelvorn {

// The calls of StormLib that the archives are read with.
struct StormLibrary {
  decltype(&::SFileOpenArchive) openArchive;
  decltype(&::SFileCloseArchive) closeArchive;
  decltype(&::SFileOpenFileEx) openFile;
  decltype(&::SFileCloseFile) closeFile;
  decltype(&::SFileGetFileSize) fileSize;
  decltype(&::SFileReadFile) readFile;
  decltype(&::GetLastError) lastError;
  // PKWARE DCL, for the sectors of the game's saves.
  decltype(&::SCompExplode) explode;
  decltype(&::SCompImplode) implode;
};

// Loaded at the first call and kept. Throws GameFileError, whose text follows an archive's path,
// when StormLib cannot be loaded.
const StormLibrary& Storm();

}  // namespace kelvorn
