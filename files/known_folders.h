#pragma once
// Windows' own folders, in UTF-8: where the program is, the user's application data that moves with
// them (%APPDATA%) and that stays on the machine (%LOCALAPPDATA%), the folders programs are
// installed to, the Windows folder (%WINDIR%) and the drive of the system ("C:"). "" where one cannot
// be told.

#include <string>

namespace kelvorn {

// The folder of this program's own in either of them: "...\Kelvorn".
constexpr char WindowsProgramFolderName[] = "Kelvorn";

#ifdef _WIN32
std::string ProgramFolder();
std::string RoamingAppData();
std::string LocalAppData();
std::string ProgramFiles();
std::string ProgramFilesX86();
std::string WindowsFolder();
std::string SystemDrive();
#endif

}  // namespace kelvorn
