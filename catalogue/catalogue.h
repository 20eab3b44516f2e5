#pragma once
// The catalogue "Data.txt": its lines, numbered from 0, and the lines of its five section markers.

#include <string>
#include <string_view>
#include <vector>

namespace kelvorn {

extern std::vector<std::string> Catalogue;

// The marker characters that open the blocks after the fixed part of the catalogue.
enum class SectionMarker { Percent, Hash, Dollar, Star, Ampersand };

// The line of each marker; a marker that no line carries keeps its previous line (0 at start).
struct SectionMarkLines {
  int percent = 0;    // "%": "Magic Stuff"
  int hash = 0;       // "#": prefix and suffix powers
  int dollar = 0;     // "$": item types
  int star = 0;       // "*": unique items
  int ampersand = 0;  // "&": the end of the unique items
  int LineOf(SectionMarker marker) const;
};
extern SectionMarkLines SectionMarks;

// Lines end at CR, LF or CR LF; a NUL byte ends the text; a last line without a break counts.
std::vector<std::string> SplitCatalogueText(std::string_view text);
// Throws CannotOpenFileError naming `path` when the file cannot be read.
std::vector<std::string> ReadCatalogueFile(const std::string& path);

// Reads "Data.txt" into Catalogue, from the folder FindDataFiles picks. On failure Catalogue is left
// empty and the error is thrown.
void LoadCatalogue();

// Updates SectionMarks from Catalogue: for each marker, the last line that begins with it.
void ScanSectionMarks();

}  // namespace kelvorn
