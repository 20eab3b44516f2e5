#pragma once
// The kinds of field, one line each: how a field is shown and how a text is stored into it. Each
// kind's ways are its file in items/kinds/ (kinds.h includes them), and FieldKind is made from this
// list. A new kind is its file, its line here and its include in kinds.h.
//   KIND(Name, file's codec): Name is the FieldKind, the codec the kind's KindCodec
#define KELVORN_FIELD_KINDS(KIND)                                                               \
  KIND(Name, nameKind)                   /* a zero-terminated text of single-byte characters */ \
  KIND(Number, numberKind)               /* a plain number in a box of the main window */       \
  KIND(CatalogueCode, catalogueCodeKind) /* a code shown as its catalogue entry */              \
  KIND(TransferCode, transferCodeKind)   /* a code shown as its hexadecimal digits alone */     \
  KIND(Fixed, fixedKind)                 /* mana and life, an amount in 64ths */                \
  KIND(SpellLevel, spellLevelKind)       /* the spell level bonus, biased into one byte */      \
  KIND(Quality, qualityKind)             /* Normal, Magic or Unique */                          \
  KIND(Flag, flagKind)                   /* a check box: 0 or 1 */                              \
  KIND(Raw, rawKind)                     /* a field the editor gives no meaning, in "Unknown values" */
