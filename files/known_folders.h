#pragma once
// Windows' own folders, in UTF-8: where the program is, and the user's application data that moves
// with them (%APPDATA%) and that stays on the machine (%LOCALAPPDATA%). "" where one cannot be told.

#include <string>

namespace kelvorn {

// The folder of this program's own in either of them: "...\Kelvorn".
constexpr char WindowsProgramFolderName[] = "Kelvorn";

#ifdef _WIN32
std::string ProgramFolder();
std::string RoamingAppData();
std::string LocalAppData();
#endif

}  // namespace kelvorn
