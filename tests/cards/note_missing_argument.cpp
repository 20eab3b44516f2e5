// Built on its own by a test, which expects it not to compile: the note leaves out the value its
// wording names.

#include "cards/note_wordings.h"

namespace kelvorn {

CardNote NoteWithoutItsValue() {
  return MakeNote<NoteKind::EmptySlot>({FieldId::ItemType}, place::field(Words({Field(FieldId::ItemType)})));
}

}  // namespace kelvorn
