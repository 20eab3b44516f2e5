// The item as a document: unsaved changes, undo and redo, and whether the file on disk is still
// what the item was loaded from.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "item_bytes.h"
#include "items/item_differences.h"
#include "items/item_document.h"
#include "support/temp_folder.h"

using namespace kelvorn;

namespace {

// Sets the access and modification times to a whole second. The status change time cannot be set
// this way; the system moves it to the present.
void SetTimes(const std::string& path, long long seconds) {
  const timespec times[2] = {{seconds, 0}, {seconds, 0}};
  ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// Fractions of a second are dropped, so putting this time back restores the modification time only
// to the second.
long long WrittenSeconds(const std::string& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_mtim.tv_sec;
}

// The status change time in nanoseconds, which moves with writes and with SetTimes alike.
long long ChangeTime(const std::string& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_ctim.tv_sec * 1'000'000'000LL + status.st_ctim.tv_nsec;
}

// Waits until a change made now gets a status time other than the file's, whose clock may be coarse.
void AfterTheClockMoves(const TempFolder& folder, const std::string& path) {
  // The probe is written anew in each round to read the file system's own clock. The loop ends
  // once that clock has passed the file's last change.
  while (ChangeTime(folder.WriteText("probe", "")) <= ChangeTime(path)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Writes bytes into the file in place, as an editor that rewrites a file does.
void WriteInPlace(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  // Opening for both reading and writing does not truncate, so the file keeps its identity and its
  // length if the bytes are no more than it holds. The file must already exist.
  std::fstream(path, std::ios::in | std::ios::out | std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// One way a file can change after the load. The change gets the folder and the path of the loaded
// file, and asks is the answer expected from ChangedOnDisk.
struct DiskCase {
  const char* name;
  std::function<void(const TempFolder&, const std::string& path)> change;
  bool asks;
};

TEST(ChangedOnDisk, OnlyOtherBytesInTheSameFileAsk) {
  const auto loaded = Pattern(400, 5);
  const auto other = Pattern(400, 6);
  // Neither a new time nor a new file under the name matters as long as the bytes are alike. A
  // removed file does not ask either, as there are no other bytes to lose.
  const DiskCase cases[] = {
      {"no change", [](const TempFolder&, const std::string&) {}, false},
      {"touched", [](const TempFolder&, const std::string& path) { SetTimes(path, 1'000'000'000); }, false},
      {"the same bytes written again", [&](const TempFolder&, const std::string& path) { WriteInPlace(path, loaded); },
       false},
      {"a change in place, its time put back",
       [&](const TempFolder&, const std::string& path) {
         // The time must be read before the write, which would move it.
         const long long seconds = WrittenSeconds(path);
         WriteInPlace(path, other);
         SetTimes(path, seconds);
       },
       true},
      {"the same bytes renamed over it",
       [&](const TempFolder& folder, const std::string& path) {
         // The rename puts a different file under the same name, so its identity changes while the
         // bytes do not.
         std::filesystem::rename(folder.Write("new", loaded), path);
       },
       false},
      {"other bytes renamed over it",
       [&](const TempFolder& folder, const std::string& path) {
         std::filesystem::rename(folder.Write("new", other), path);
       },
       true},
      {"truncated and filled again alike",
       [&](const TempFolder& folder, const std::string&) { folder.Write("a.hif", loaded); }, false},
      {"truncated and filled otherwise",
       [&](const TempFolder& folder, const std::string&) { folder.Write("a.hif", other); }, true},
      {"grown by a byte",
       [&](const TempFolder& folder, const std::string&) {
         // The first 400 bytes, which are all that a load takes into the record, stay the same.
         // The extra byte alone must be enough to ask.
         auto longer = loaded;
         longer.push_back(0);
         folder.Write("a.hif", longer);
       },
       true},
      {"removed", [](const TempFolder&, const std::string& path) { std::filesystem::remove(path); }, false},
  };
  for (const DiskCase& c : cases) {
    // A fresh folder and document for each case, so that no change carries over to the next.
    TempFolder folder;
    const std::string path = folder.Write("a.hif", loaded);
    ItemDocument document;
    document.LoadFile(path);
    // Without the wait a change could get the same status time as the load saw and could not be
    // told from none.
    AfterTheClockMoves(folder, path);
    c.change(folder, path);
    EXPECT_EQ(document.ChangedOnDisk(path), c.asks) << c.name;
  }
}

TEST(ChangedOnDisk, AnotherFileNeverAsksAndAnotherNameOfTheSameFileDoes) {
  TempFolder folder;
  const std::string path = folder.Write("a.hif", Pattern(400, 5));
  // A hard link is a second name for the same file, so a write through either name shows under
  // both.
  std::filesystem::create_hard_link(path, folder.File("link.hif"));
  const std::string other = folder.Write("b.hif", Pattern(400, 8));
  ItemDocument document;
  document.LoadFile(path);
  AfterTheClockMoves(folder, path);
  WriteInPlace(path, Pattern(400, 9));
  // The loaded file has changed, but a save to this other path would not overwrite it.
  EXPECT_FALSE(document.ChangedOnDisk(other));
  EXPECT_TRUE(document.ChangedOnDisk(folder.File("link.hif")));
  // Its own save is no other program's change.
  document.SaveTo(path);
  EXPECT_FALSE(document.ChangedOnDisk(path));
}

TEST(ChangedOnDisk, ARelativeNameIsTheFileOfTheFolderAtTheLoad) {
  TempFolder folder;
  TempFolder elsewhere;
  folder.Write("x.itm", Pattern(400, 1));
  const std::string sameName = elsewhere.Write("x.itm", Pattern(400, 2));
  ItemDocument document;
  {
    // The bare name is resolved against this folder while it is loaded, and the document must keep
    // the full path from then on.
    const InFolder inside(folder.Path());
    document.LoadFile("x.itm");
  }
  EXPECT_EQ(document.Origin().saveName, folder.File("x.itm"));
  EXPECT_EQ(document.Origin().shownName, folder.File("x.itm"));
  const InFolder inside(elsewhere.Path());
  // The working folder now holds another x.itm. Saving by the bare name would overwrite that one,
  // which the two reads below would reveal.
  document.Edit([](RecordView& record) { record.SetValue(FieldId::Price, 7); });
  document.SaveTo(document.Origin().saveName);
  EXPECT_EQ(TempFolder::Read(sameName), Pattern(400, 2));
  // Words are little-endian, so the price 7 stands in the first byte of the field.
  EXPECT_EQ(TempFolder::Read(folder.File("x.itm")).at(*OffsetOf(FieldId::Price, ItemFormat::Itm)), 7);
}

ItemRecord PriceRecord(std::int32_t price) {
  ItemRecord bytes{};
  // The temporary view writes through to the record it was made on, so the price stays after the
  // view is gone.
  RecordView(bytes, ItemFormat::Hif).SetValue(FieldId::Price, price);
  return bytes;
}

// Edits with the same key join into one undo step; without a key each change becomes its own step.
void SetPrice(ItemDocument& document, std::int32_t price, std::optional<int> key = std::nullopt) {
  document.Edit([price](RecordView& record) { record.SetValue(FieldId::Price, price); }, key);
}

std::int32_t Price(const ItemDocument& document) { return document.Current().Value(FieldId::Price); }

// The prices go 1, 2, 3, and setting 2 a second time must leave neither a step nor a notification.
// Modified compares with the saved state, so undoing back to 1 clears it without a save.
TEST(ItemDocumentHistory, UndoAndRedoWalkTheStepsAndTheSavedStateIsUnmodified) {
  TempFolder folder;
  ItemDocument document;
  std::vector<DocumentChange> told;
  document.AddListener([&](DocumentChange change) { told.push_back(change); });
  document.LoadFile(folder.Write("a.hif", BytesOf(PriceRecord(1))));
  EXPECT_FALSE(document.Modified());
  SetPrice(document, 2);
  SetPrice(document, 2);  // no change, no step
  SetPrice(document, 3);
  EXPECT_TRUE(document.Modified());
  // The last redo has nothing left to do: the price stays 3 and no listener is told.
  const std::pair<void (ItemDocument::*)(), std::pair<std::int32_t, bool>> walk[] = {
      {&ItemDocument::Undo, {2, true}}, {&ItemDocument::Undo, {1, false}}, {&ItemDocument::Redo, {2, true}},
      {&ItemDocument::Redo, {3, true}}, {&ItemDocument::Redo, {3, true}},
  };
  for (const auto& [step, expected] : walk) {
    (document.*step)();
    EXPECT_EQ(std::pair(Price(document), document.Modified()), expected);
  }
  document.SaveTo(folder.File("a.hif"));
  EXPECT_FALSE(document.Modified());
  // Saving moved the saved state to price 3 but kept the history, so going back to 2 is now a
  // modification.
  document.Undo();
  EXPECT_TRUE(document.Modified()) << "the file holds the price of 3 now";
  // One call for the load, two for the real edits, four for the undo and redo steps that moved,
  // then the save and the last undo.
  EXPECT_EQ(told,
            (std::vector<DocumentChange>{DocumentChange::Replaced, DocumentChange::Edited, DocumentChange::Edited,
                                         DocumentChange::Replaced, DocumentChange::Replaced, DocumentChange::Replaced,
                                         DocumentChange::Replaced, DocumentChange::Saved, DocumentChange::Replaced}));
}

TEST(ItemDocumentHistory, EditsWithOneKeyAreOneStepUntilTheStepIsClosed) {
  ItemDocument document;
  document.LoadRecord(ItemFormat::Hif, PriceRecord(0), MadeOrigin("ring"));
  // The three edits imitate typing 123 digit by digit and are undone together.
  for (const std::int32_t price : {1, 12, 123}) SetPrice(document, price, 30);
  document.CloseStep();
  // The key is the same as before, but the closed step no longer takes in edits, so this starts a
  // new one.
  SetPrice(document, 1234, 30);
  SetPrice(document, 5, 31);
  // The steps lead from 0 to 123, 1234 and 5, so three undos pass through these values in reverse.
  const std::int32_t expected[] = {1234, 123, 0};
  for (const std::int32_t price : expected) {
    document.Undo();
    EXPECT_EQ(Price(document), price);
  }
  // The first item took the place of the start's empty one.
  EXPECT_FALSE(document.CanUndo());
  EXPECT_EQ(document.Format(), ItemFormat::Hif);
  // A new edit after an undo drops what could have been redone.
  document.Redo();
  document.Redo();
  // After two redos the price is 1234 with the step to 5 still ahead. This edit replaces that
  // step.
  SetPrice(document, 9);
  EXPECT_FALSE(document.CanRedo());
}

TEST(ItemDocumentHistory, AConversionIsAStepThatRenamesTheFileToSave) {
  TempFolder folder;
  ItemDocument document;
  ItemRecord itm{};
  // Unknown253 in the ITM layout and Unknown392 in the HIF layout share a box, so the value 7 must
  // move from one to the other.
  RecordView(itm, ItemFormat::Itm).SetValue(FieldId::Unknown253, 7);
  document.LoadFile(folder.Write("ring.itm", BytesOf(itm)));
  document.Convert(ItemFormat::Hif);
  EXPECT_EQ(document.Format(), ItemFormat::Hif);
  EXPECT_EQ(document.Current().Value(FieldId::Unknown392), 7);
  EXPECT_EQ(document.Origin().saveName, folder.File("ring.Hif"));
  EXPECT_TRUE(document.Modified());
  // One undo brings back the format, the file name and the unmodified state together.
  document.Undo();
  EXPECT_EQ(document.Format(), ItemFormat::Itm);
  EXPECT_EQ(document.Origin().saveName, folder.File("ring.itm"));
  EXPECT_FALSE(document.Modified());
}

TEST(ItemDocumentHistory, AFileOfNoFormatKeepsTheRecordsAndIsNeverModified) {
  TempFolder folder;
  ItemDocument document;
  document.LoadFile(folder.Write("a.hif", BytesOf(PriceRecord(4))));
  SetPrice(document, 5);
  // One byte is too short for a record, yet the load succeeds: a name of no known format is not
  // read as an item.
  document.LoadFile(folder.WriteText("ITEM.TXT", "x"));
  EXPECT_EQ(document.Format(), ItemFormat::None);
  EXPECT_FALSE(document.Modified());
  // The shown name remains that of the item loaded before, while the name to save becomes the new
  // one.
  EXPECT_EQ(document.Origin().shownName, folder.File("a.hif"));
  EXPECT_EQ(document.Origin().saveName, folder.File("ITEM.TXT"));
  // RecordView wants a record it may change, hence the cast; here it only reads.
  EXPECT_EQ(
      RecordView(const_cast<ItemRecord&>(document.Record(ItemFormat::Hif)), ItemFormat::Hif).Value(FieldId::Price), 5);
  // An edit does not give the document a format again.
  SetPrice(document, 6);
  EXPECT_EQ(document.Format(), ItemFormat::None);
  document.Undo();
  EXPECT_EQ(Price(document), 5);
}

}  // namespace

namespace {

TEST(ItemDifferences, FieldsAreComparedByNameAcrossLayoutsAndPutBack) {
  ItemRecord itm{};
  RecordView before(itm, ItemFormat::Itm);
  before.SetValue(FieldId::Price, 5);
  // This field has no place in the HIF layout, so it must not appear among the differences
  // although it is not zero.
  before.SetValue(FieldId::ItmOnly28, 9);
  ItemRecord hif{};
  RecordView now(hif, ItemFormat::Hif);
  now.SetValue(FieldId::Price, 6);
  now.SetValue(FieldId::HifOnly396, 1);
  // A field that only the new layout has is compared with 0, so HifOnly396 differs and is put back
  // to 0.
  EXPECT_EQ(DifferingFields(before, now), (std::vector<FieldId>{FieldId::Price, FieldId::HifOnly396}));
  RevertField(before, now, FieldId::Price);
  RevertField(before, now, FieldId::HifOnly396);
  EXPECT_TRUE(DifferingFields(before, now).empty());
  EXPECT_EQ(now.Value(FieldId::Price), 5);
  EXPECT_EQ(now.Value(FieldId::HifOnly396), 0);
}

TEST(ItemDifferences, RevertAllIsAStepBackToWhatWasSaved) {
  TempFolder folder;
  ItemDocument document;
  document.LoadFile(folder.Write("a.itm", BytesOf(RecordOfPattern(3))));
  document.Convert(ItemFormat::Hif);
  document.Edit([](RecordView& record) { record.SetValue(FieldId::Price, 1); });
  // Reverting crosses the conversion as well as the edit and is a step of its own, so a single
  // undo returns to the HIF with price 1.
  document.RevertAll();
  EXPECT_EQ(document.Format(), ItemFormat::Itm);
  EXPECT_FALSE(document.Modified());
  EXPECT_EQ(document.Record(ItemFormat::Itm), RecordOfPattern(3));
  document.Undo();
  EXPECT_EQ(document.Format(), ItemFormat::Hif);
  EXPECT_EQ(document.Current().Value(FieldId::Price), 1);
}

}  // namespace
