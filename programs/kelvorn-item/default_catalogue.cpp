#include "default_catalogue.h"

// A user's own "Data.txt" in the current folder, as the editor reads it.
std::string DefaultCataloguePath() { return "Data.txt"; }
