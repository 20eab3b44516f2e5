#pragma once

#include <string>

// The catalogue read when --catalogue names none.
std::string DefaultCataloguePath();
