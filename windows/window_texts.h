#pragma once
// Texts that more than one window uses.

#include <string>

#include "items/item_record.h"
#include "items/user_errors.h"

namespace window_texts {

constexpr const char* notAnItemFile = kelvorn::NotAnItemFileText;
// Shown when more than one file, or something that is no file, is dropped on the main window.
constexpr char dropOneItemFile[] = "Drop one item file (HIF or ITM) on the window to load it.";
// What a list box shows where the field shows None, as ComboBox13 for an item that is not unique.
constexpr char noneEntry[] = "00 - None";
// Asked before a save replaces the file loaded or saved last when another program wrote it since.
constexpr char changedOnDisk[] = "The file has changed on disk since it was loaded. Replace it?";
// Asked before the item is replaced or the editor closes while the item has unsaved changes.
inline std::string SaveChangesText(const std::string& name) { return "Save changes to " + name + "?"; }

constexpr char openFilter[] =
    "HellFire/Diablo Item Files (HIF/ITM)|*.hif;*.itm|Diablo Item Files (ITM)|*.itm|HellFire Item Files (HIF)|*.hif";
constexpr char firstSaveFilter[] = "HellFire Item File (HIF)|*.hif|Diablo Item File (ITM)|*.itm";

// The save dialog's filter for an item of one format.
inline const char* SaveFilterFor(kelvorn::ItemFormat format) {
  return format == kelvorn::ItemFormat::Hif ? "HellFire Item File (HIF)|*.hif" : "Diablo Item File (ITM)|*.itm";
}

}  // namespace window_texts
