// apply's document reader: what it keeps of each item, and that it takes exactly the texts that
// nlohmann's parser takes, whose words tell why a text is not JSON.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "files/user_error.h"
#include "programs/kelvorn-item/item_document.h"
#include "support/random_items.h"
#include "support/temp_folder.h"

using namespace kelvorn;
using namespace kelvorn::cli;

namespace {

std::string Shown(const DocumentValue& value) {
  switch (value.kind) {
    case DocumentValue::Kind::Absent: return "-";
    case DocumentValue::Kind::Null: return "null";
    case DocumentValue::Kind::Other: return "other";
    case DocumentValue::Kind::String: break;
  }
  return "'" + value.text + "'";
}

// Each item on a line: file, fileRaw, record, then the fields with their text and raw.
std::string Shown(const DocumentItem& item) {
  if (!item.isObject) return "not an object";
  std::string shown = Shown(item.file) + " " + Shown(item.fileRaw) + " " + Shown(item.record);
  if (!item.fieldsObject) return shown + " no fields";
  for (const DocumentField& field : item.fields) {
    shown += " " + field.name + (field.isObject ? "=" + Shown(field.text) + "/" + Shown(field.raw) : "=not an object");
  }
  return shown;
}

class DocumentReading : public ::testing::Test {
 protected:
  // The items read, a line each, or the error.
  std::string Read(const std::string& text) {
    const std::string path = folder.WriteText("document.json", text);
    std::string read;
    try {
      ForEachDocumentItem(path, [&](std::size_t number, const DocumentItem& item) {
        read += std::to_string(number) + ": " + Shown(item) + "\n";
      });
    } catch (const UserError& error) {
      return std::string("error: ") + error.what();
    }
    return read;
  }

  TempFolder folder;
};

TEST_F(DocumentReading, KeepsWhatApplyReadsOfEachItemInAnyOrder) {
  struct Case {
    std::string document;
    std::string read;
  };
  for (const Case& c : std::vector<Case>{
           {"[]", ""},
           {" \t\r\n[ \n] \n", ""},
           {R"([{"file":"a.hif","record":"00","fields":{"Price":{"raw":"01","text":"1"}}}])",
            "1: 'a.hif' - '00' Price='1'/'01'\n"},
           // The fields before the file, the record after it.
           {R"([{"fields":{"Price":{"text":"2"}},"file":"b","record":"ff"}])", "1: 'b' - 'ff' Price='2'/-\n"},
           // Members apply does not read, also nested ones that hold what looks like JSON's marks.
           {R"([{"format":"HIF","x":{"a":[1,{"b":"}]"}],"c":[[],{}]},"file":"c","fields":{"Name":{"offset":8,)"
            R"("entry":{"t":[null,true,false,-1.5e3]},"text":null,"raw":7}}}])",
            "1: 'c' - - Name=null/other\n"},
           {R"([7, "s", null, [{"file":"a"}], {"file":"a"}, {"file":"a","fields":[]}])",
            "1: not an object\n2: not an object\n3: not an object\n4: not an object\n5: 'a' - - no fields\n"
            "6: 'a' - - no fields\n"},
           {R"([{"file":7,"fileRaw":"6100","record":{},"fields":{"Price":"1","Armor":{"text":{"a":1}}}}])",
            "1: other '6100' other Price=not an object Armor=other/-\n"},
           // A name given twice: its first place, its last value, as JSON objects keep one.
           {R"([{"file":"a","file":"b","fields":{"Price":{"text":"1"},"Armor":{"text":"2"},"Price":{"raw":"03"}}}])",
            "1: 'b' - - Price=-/'03' Armor='2'/-\n"},
           {R"([{"file":"a","fields":{"Price":{"text":"1"}},"fields":{"Armor":{"text":"2","text":"3"}}}])",
            "1: 'a' - - Armor='3'/-\n"},
           {R"([{"file":"a","fields":{"Price":{"text":"1"}},"fields":0}])", "1: 'a' - - no fields\n"},
           // Escapes decoded, a NUL among them, and characters of every length.
           {R"([{"file":"\u0000\"\\\/\b\f\n\r\t\u00e9\u20ac\ud83d\ude00","fields":{"N\u0061me":{"text":"é€😀"}}}])",
            "1: '" + std::string(1, '\0') + "\"\\/\b\f\n\r\t\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80' - - Name='é€😀'/-\n"},
           {R"({"file":"a","fields":{}})", "error: Not a JSON array of items, as show --json prints"},
           {"\"[\"", "error: Not a JSON array of items, as show --json prints"},
           {R"([{"file":"a","fields":{}},])",
            "error: Not a JSON document: parse error at line 1, column 27: syntax error while parsing value - "
            "unexpected ']'; expected '[', '{', or a literal"},
       }) {
    EXPECT_EQ(Read(c.document), c.read) << c.document;
  }
}

// A text longer than the blocks the document is read in comes whole, whatever falls on their edges.
TEST_F(DocumentReading, TextsAcrossBlocksComeWhole) {
  std::string text;
  for (int i = 0; i < 70000; ++i) text += i % 7 == 0 ? "\xE2\x82\xAC" : i % 5 == 0 ? "\\n" : "a";
  std::string decoded = text;
  for (std::size_t at; (at = decoded.find("\\n")) != std::string::npos;) decoded.replace(at, 2, "\n");
  EXPECT_EQ(Read("[{\"file\":\"" + text + "\",\"fields\":{}}]"), "1: '" + decoded + "' - -\n");
}

// Whether a text is JSON at all is the reader's to tell, nlohmann's parser only says why not: they
// must agree on every text, among them those that are nearly JSON, and a table's texts changed at
// random.
TEST_F(DocumentReading, TakesExactlyWhatNlohmannsParserTakes) {
  std::vector<std::string> texts{
      "",
      " ",
      "[",
      "]",
      "[1,]",
      "[,1]",
      "[1 2]",
      "[01]",
      "[-]",
      "[-0]",
      "[1.]",
      "[.5]",
      "[1e]",
      "[1e+]",
      "[1E-2]",
      "[1e308]",
      "[1e309]",
      "[-1e400]",
      "[1e-400]",
      "[" + std::string(400, '9') + "]",
      "[0.5e-2]",
      "[+1]",
      "[tru]",
      "[true]",
      "[nul]",
      "[null ]",
      "[falsey]",
      "[\"\\x\"]",
      "[\"\\u12\"]",
      "[\"\\uD800\"]",
      "[\"\\uDC00\"]",
      "[\"\\uD800\\u0041\"]",
      "[\"\\uD800\\uDC00\"]",
      "[\"\t\"]",
      "[\"\x7F\"]",
      "[\"\xC0\x80\"]",
      "[\"\xC2\x80\"]",
      "[\"\xE0\x9F\x80\"]",
      "[\"\xE0\xA0\x80\"]",
      "[\"\xED\xA0\x80\"]",
      "[\"\xEF\xBF\xBF\"]",
      "[\"\xF0\x8F\xBF\xBF\"]",
      "[\"\xF0\x90\x80\x80\"]",
      "[\"\xF4\x90\x80\x80\"]",
      "[\"\xF5\x80\x80\x80\"]",
      "[\"\x80\"]",
      "[\"\xC3\"]",
      "[{}]",
      "[{\"a\"}]",
      "[{\"a\":}]",
      "[{\"a\":1,}]",
      "[{1:2}]",
      "[{\"a\":1}}",
      "[[[[[]]]]]",
      "[[[[[]]]]",
      "[] []",
      "[]x",
      "[]\x00",
      "\xEF\xBB[]",
      "[\"a\"\x00]",
      std::string(100000, '[') + std::string(100000, ']'),
      std::string(100000, '[') + std::string(99999, ']'),
      "[{\"a\":[{\"b\":null}],\"c\":\"}\"}]",
      R"([{"file":"a.hif","fields":{"Price":{"offset":228,"raw":"e8030000","text":"1000","entry":null}}}])"};
  std::mt19937 random(SeedOfThisRun());
  SCOPED_TRACE("KELVORN_SEED=" + std::to_string(SeedOfThisRun()));
  const std::string marks = "[]{}\",:\\ 0123456789.-+eEtrufalsn\x80\xC3\xE2\xF0\xBF\x1F";
  const std::string base = texts.back();
  for (int i = 0; i < 3000; ++i) {
    std::string text = base;
    for (int change = 0, changes = 1 + static_cast<int>(random() % 3); change < changes; ++change) {
      const std::size_t at = random() % text.size();
      const char mark = marks[random() % marks.size()];
      switch (random() % 3) {
        case 0: text[at] = mark; break;
        case 1: text.insert(at, 1, mark); break;
        default: text.erase(at, 1);
      }
    }
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    const bool json = nlohmann::json::accept(text);
    const std::string read = Read(text);
    const std::string notJson = "error: Not a JSON document: ";
    EXPECT_EQ(read.compare(0, notJson.size(), notJson) != 0, json) << text.substr(0, 200) << "\n" << read;
  }
}

}  // namespace
