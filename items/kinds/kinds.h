#pragma once
// Every kind's file, for the table of codecs by FieldKind (field_texts.cpp), which kind_list.h lists.

#include "items/kinds/code.h"
#include "items/kinds/fixed.h"
#include "items/kinds/flag.h"
#include "items/kinds/name.h"
#include "items/kinds/number.h"
#include "items/kinds/quality.h"
#include "items/kinds/spell_level.h"
