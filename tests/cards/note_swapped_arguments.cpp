// Built on its own by a test, which expects it not to compile: the note gives its field's words and
// its value's in each other's places.

#include "cards/note_wordings.h"

namespace kelvorn {

CardNote NoteWithItsArgumentsSwapped() {
  return MakeNote<NoteKind::EmptySlot>({FieldId::ItemType}, place::value(Words({Field(FieldId::ItemType)})),
                                       place::field(Words({Value(FieldId::ItemType, -1)})));
}

}  // namespace kelvorn
