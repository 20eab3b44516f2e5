#pragma once
// Catalogues of any size in the shape of the shipped one, grown the way a user extends it: the fixed
// blocks as they are, then long "Magic Stuff", power, type and unique item blocks between the markers.

#include <string>

std::string GeneratedCatalogueText(int lineCount);
