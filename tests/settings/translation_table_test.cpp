/*
 * Tests how TranslationTable loads its texts from Language.cfg, FileType.cfg and HELP.txt, and
 * tests CreateLanguageTable and StartLanguageIndex. Each test writes files into a translation
 * folder, builds a table, then selects a language by index and reads texts by key. Building the
 * table reads the files at once, and the fixture's ScriptedDialogs records every notice shown
 * during the load. The expected key orders show that data rows of Language.cfg come first, then
 * FileType.cfg sections in file order, then APP_HELP_TEXT last. A failed load either throws
 * TranslationTableError or, through CreateLanguageTable, gives nullptr and one notice.
 */
#include "settings/translation_table.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/settings/translation_files.h"
#include "tests/support/scripted_dialogs.h"
#include "toolkit/ui/text_codec.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The fixture's folder is where each table built in a test reads its files. The dialogs member
// catches the notices a load shows, so a test can check that none appeared.
struct LanguageTableTest : ::testing::Test {
  test::TranslationFolder folder;
  ScriptedDialogs dialogs;

  // An empty HELP.txt is written up front so a test that does not care about help still has a
  // readable help file. The unreadable-help test replaces this file with a folder.
  LanguageTableTest() { folder.Write("HELP.txt", ""); }

  // The selection stays on the table after the call, so a later bare GetText reads the language
  // chosen here.
  std::string TextIn(TranslationTable& table, int language, const std::string& key) {
    table.SelectLanguage(language);
    return table.GetText(key);
  }
};

TEST_F(LanguageTableTest, DataLinesGiveEachLanguageItsColumn) {
  // This file mixes CR LF, LF and a lone CR ("end   \r" directly before "extra"), and all of them
  // end a line here. "no tab at all" and the blank lines give no key. Leading blanks are trimmed
  // from the key "  blanks". A missing column reads as "", a fifth column is dropped, and quotes
  // in data cells are kept as they are.
  folder.Write("Language.cfg",
               "KEY\tA\tB\tC\r\n"
               "both_gaps\tone\t\tthree\r\n"
               "short\tonly\n"
               "no tab at all\n"
               "\n"
               "   \t  \r\n"
               "  blanks\t mid dle \tend   \r"
               "extra\ta\tb\tc\td\n"
               "quoted\t\"q\"\t\t\n");
  TranslationTable table;
  EXPECT_THAT(table.LanguageNames, ElementsAre("A", "B", "C"));
  // APP_HELP_TEXT is appended after the data rows even though HELP.txt is empty.
  EXPECT_THAT(table.Keys, ElementsAre("both_gaps", "short", "blanks", "extra", "quoted", "APP_HELP_TEXT"));

  struct Case { const char* key; std::string a, b, c; };
  const Case cases[] = {
      {"both_gaps", "one", "", "three"},
      {"short", "only", "", ""},
      {"blanks", " mid dle ", "end", ""},  // a middle column keeps its blanks, the line end loses them
      {"extra", "a", "b", "c"},
      {"quoted", "\"q\"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextIn(table, 0, c.key), c.a) << c.key;
    EXPECT_EQ(TextIn(table, 1, c.key), c.b) << c.key;
    EXPECT_EQ(TextIn(table, 2, c.key), c.c) << c.key;
  }
  // Each language's list is as long as Keys, so an index found in Keys is valid in every language.
  for (const auto& texts : table.TextLists) EXPECT_EQ(texts.size(), table.Keys.size());
}

// The header is split at runs of tabs or blanks, and the first field (the key column) is
// discarded. A double-quoted field may hold blanks, and "" inside it stands for one quote. Empty
// fields between runs of tabs give no name, as the third case shows. A quoted key column is still
// skipped as one field.
TEST_F(LanguageTableTest, HeaderNamesLanguagesBetweenRunsOfBlanks) {
  struct Case { const char* header; std::vector<std::string> names; };
  const Case cases[] = {
      {"KEY\t\xD6\xD0\xCE\xC4\tEnglish", {"\xD6\xD0\xCE\xC4", "English"}},
      {"KEY  \xD6\xD0\xCE\xC4   English  ", {"\xD6\xD0\xCE\xC4", "English"}},
      {"KEY\t\t\tEnglish\t\t", {"English"}},
      {"KEY \"Old English\"\t\"Say \"\"hi\"\"\"", {"Old English", "Say \"hi\""}},
      {"\"KEY COLUMN\" German", {"German"}},
  };
  for (const Case& c : cases) {
    folder.Write("Language.cfg", std::string(c.header) + "\nk\tv\n");
    TranslationTable table;
    EXPECT_EQ(table.LanguageNames, c.names) << c.header;
    // The table holds one text list per language name.
    EXPECT_EQ(table.TextLists.size(), c.names.size()) << c.header;
  }
}

// Key lookup ignores case. The second "App_Title" row is ignored because the first entry of a key
// wins. Rows of Language.cfg also win over FileType.cfg and HELP.txt for OPEN_FILTER and
// APP_HELP_TEXT. An absent key reads as "".
TEST_F(LanguageTableTest, LookupIgnoresCaseAndTheFirstEntryOfAKeyWins) {
  folder.Write("Language.cfg",
               "KEY\tA\tB\n"
               "app_title\tTitle A\tTitle B\n"
               "App_Title\tsecond\tsecond\n"
               "OPEN_FILTER\tfrom table\tfrom table\n"
               "APP_HELP_TEXT\tnot help\tnot help\n");
  folder.Write("FileType.cfg", "[OPEN_FILTER]\nA=from file\nB=from file\n");
  folder.Write("HELP.txt", "[A]\nhelp\n[B]\nhelp\n");
  TranslationTable table;
  EXPECT_EQ(TextIn(table, 1, "APP_TITLE"), "Title B");
  EXPECT_EQ(TextIn(table, 0, "app_TITLE"), "Title A");
  EXPECT_EQ(TextIn(table, 0, "open_filter"), "from table");
  EXPECT_EQ(TextIn(table, 0, "APP_HELP_TEXT"), "not help");
  EXPECT_EQ(TextIn(table, 0, "absent"), "");
}

// Each [SECTION] of FileType.cfg becomes a key after the table's rows. Its entries are matched to
// languages by name regardless of case, so "a =" serves language A. Blanks around the name and the
// value are trimmed, and a language with no entry gets "".
TEST_F(LanguageTableTest, FileTypeSectionsGiveEveryLanguageItsEntry) {
  folder.Write("Language.cfg", "KEY\tA\tB\nk\ta\tb\n");
  folder.Write("FileType.cfg",
               "[OPEN_FILTER]\n"
               "a =  Any file(*.*)|*.*|  \n"
               "B=All(*.*)|*.*\n"
               "[SAVE_CODE_FILTER]\n"
               "A=Code(*.txt)|*.txt\n");
  TranslationTable table;
  EXPECT_THAT(table.Keys, ElementsAre("k", "OPEN_FILTER", "SAVE_CODE_FILTER", "APP_HELP_TEXT"));
  EXPECT_EQ(TextIn(table, 0, "OPEN_FILTER"), "Any file(*.*)|*.*|");
  EXPECT_EQ(TextIn(table, 1, "OPEN_FILTER"), "All(*.*)|*.*");
  EXPECT_EQ(TextIn(table, 1, "SAVE_CODE_FILTER"), "");
}

// Without FileType.cfg, OPEN_FILTER reads as "" and the load shows no notice. The help text keeps
// its line end, giving "help\n".
TEST_F(LanguageTableTest, MissingFileTypeFileLeavesTheFiltersEmptyAndTheRestWorking) {
  folder.Write("Language.cfg", "KEY\tA\nk\ttext\n");
  folder.Write("HELP.txt", "[A]\nhelp\n");
  TranslationTable table;
  EXPECT_EQ(TextIn(table, 0, "OPEN_FILTER"), "");
  EXPECT_EQ(TextIn(table, 0, "k"), "text");
  EXPECT_EQ(TextIn(table, 0, "APP_HELP_TEXT"), "help\n");
  EXPECT_TRUE(dialogs.shown.empty());
}

// The i-th help section serves language i only when its bracketed name equals that language's name
// exactly, case included. Text before the first section is lost, words after "]" on a section line
// are ignored, and blanks around "[A]" are allowed. CR LF becomes LF, and a section with no lines
// gives "".
TEST_F(LanguageTableTest, HelpSectionsMatchLanguagesByPositionAndExactName) {
  struct Case { const char* name; const char* help; std::string a, b; };
  const Case cases[] = {
      {"in order", "lost before any section\n[A]\nline 1\n\n  indented\n[B] trailing words\nb\n", "line 1\n\n  indented\n",
       "b\n"},
      {"swapped", "[B]\nb\n[A]\na\n", "", ""},
      {"other case", "[a]\na\n[B]\nb\n", "", "b\n"},
      {"fewer sections", "  [A]  \na\n", "a\n", ""},
      {"no sections", "just text\n", "", ""},
      {"crlf and empty section", "[A]\r\n[B]\r\nb\r\n", "", "b\n"},
  };
  folder.Write("Language.cfg", "KEY\tA\tB\nk\ta\tb\n");
  for (const Case& c : cases) {
    folder.Write("HELP.txt", c.help);
    TranslationTable table;
    EXPECT_EQ(TextIn(table, 0, "APP_HELP_TEXT"), c.a) << c.name;
    EXPECT_EQ(TextIn(table, 1, "APP_HELP_TEXT"), c.b) << c.name;
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

// A folder named HELP.txt exists but cannot be read. The load then shows the first language's
// no_helptext as a notice, adds no APP_HELP_TEXT key and selects no language. The rows and the
// filters still load.
TEST_F(LanguageTableTest, UnreadableHelpShowsTheFirstLanguagesNoticeAndKeepsTheOtherTexts) {
  folder.Write("Language.cfg", "KEY\tA\tB\nno_helptext\tNo help A\tNo help B\nk\ta\tb\n");
  folder.Write("FileType.cfg", "[OPEN_FILTER]\nA=fa\nB=fb\n");
  std::filesystem::remove(folder.Dir().File("HELP.txt"));
  std::filesystem::create_directory(folder.Dir().File("HELP.txt"));  // exists but cannot be read
  TranslationTable table;
  EXPECT_THAT(dialogs.Notices(), ElementsAre("No help A"));
  EXPECT_EQ(table.GetText("k"), "") << "no language is selected yet";
  EXPECT_THAT(table.Keys, ElementsAre("no_helptext", "k", "OPEN_FILTER"));
  EXPECT_EQ(TextIn(table, 1, "k"), "b");
  EXPECT_EQ(TextIn(table, 1, "OPEN_FILTER"), "fb");
  EXPECT_EQ(TextIn(table, 1, "APP_HELP_TEXT"), "");
}

// After a load without trouble the first language is selected, so GetText works with no
// SelectLanguage call. One help section for A is enough.
TEST_F(LanguageTableTest, FirstLanguageIsCurrentAfterACompleteLoad) {
  folder.Write("Language.cfg", "KEY\tA\tB\nk\ta\tb\n");
  folder.Write("HELP.txt", "[A]\n");
  TranslationTable table;
  EXPECT_EQ(table.GetText("k"), "a");
}

// A file that names languages but holds none of the program's texts loads as
// a table; the program refuses it as it refuses a missing one.
TEST_F(LanguageTableTest, LanguageFileThatCannotServeIsReportedOnceAndGivesNoTable) {
  // Cases below compare c.reason against this pointer. That works because the case stores this
  // very pointer, not a copy of the text.
  const char* const kNoProgramTexts = "holds none of the program's texts";
  struct Case { const char* name; const char* content; const char* reason; };
  const Case cases[] = {
      {"missing", nullptr, "No such file"},
      {"unreadable", "", "Cannot read"},
      {"empty", "", "is empty"},
      {"header only blanks", " \t \nk\ta\n", "names no language"},
      {"key column only", "KEY\nk\ta\n", "names no language"},
      {"none of the program's keys", "KEY\tA\tB\nk\ta\tb\n", kNoProgramTexts},
      {"random bytes", "\x8f\x01" "C\t\xfe\xa0\x7f\r\x13\tq\x80\n\xff" "x\ty", "is not code page 936 text"},
  };
  for (const Case& c : cases) {
    // Each case writes its files into a fresh folder of its own, so nothing from an earlier case
    // is left behind.
    test::TranslationFolder local;
    local.Write("HELP.txt", "");
    // A folder named Language.cfg exists but cannot be read as a file.
    if (std::string(c.name) == "unreadable")
      std::filesystem::create_directory(local.Dir().File("Language.cfg"));
    else if (c.content)
      local.Write("Language.cfg", c.content);
    // A new ScriptedDialogs per case means Notices() holds only this case's notices.
    ScriptedDialogs shown;
    EXPECT_EQ(CreateLanguageTable(), nullptr) << c.name;
    ASSERT_EQ(shown.Notices().size(), 1u) << c.name;
    EXPECT_THAT(shown.Notices()[0], HasSubstr(local.Dir().File("Language.cfg"))) << c.name;
    EXPECT_THAT(shown.Notices()[0], HasSubstr(c.reason)) << c.name;
    // Every refusal except kNoProgramTexts also makes the constructor throw. A file with none of
    // the program's keys still builds a table; only CreateLanguageTable refuses it.
    if (c.reason != kNoProgramTexts) {
      EXPECT_THROW(TranslationTable(), TranslationTableError) << c.name;
    }
  }
}

// The delivered files saved as UTF-8 by an editor: whole, they read as the
// delivered ones; cut inside a character, Language.cfg is refused naming the
// file and HELP.txt is missed with the help notice, never an empty one.
TEST_F(LanguageTableTest, TranslationFilesInUtf8ReadWholeAndAreRefusedCutInsideACharacter) {
  // Reads a delivered data file from the source tree as raw bytes.
  const auto delivered = [](const char* name) {
    std::ifstream in(std::string(VELMORA_TEST_SOURCE_DIR "/../../data/") + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  // Turns code page 936 bytes into display text through ToDisplay, then into UTF-8 bytes.
  const auto utf8 = [](const std::string& codePage936) {
    const QByteArray bytes = ToDisplay(codePage936).toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  };
  // The text up to the first byte of its last character of three bytes.
  const auto cutInsideACharacter = [](const std::string& text) {
    // Steps back over every byte below 0xE0 and stops just after the last lead byte of a
    // three-byte character. For "ab" + E4 + two continuation bytes + "c", pos stops at 3 and the
    // result is "ab" + E4. With no such byte, pos reaches 0 and the result is empty.
    std::size_t pos = text.size();
    while (pos > 0 && static_cast<unsigned char>(text[pos - 1]) < 0xE0) --pos;
    return text.substr(0, pos);
  };
  test::TranslationFolder reference;
  reference.WriteDelivered();
  // The table built from the delivered code page 936 files gives the expected texts.
  TranslationTable codePage936;
  codePage936.SelectLanguage(1);

  test::TranslationFolder whole;
  // All three files are converted to UTF-8 whole, with no character cut.
  for (const char* name : {"Language.cfg", "FileType.cfg", "HELP.txt"}) whole.Write(name, utf8(delivered(name)));
  {
    ScriptedDialogs shown;
    std::unique_ptr<TranslationTable> table = CreateLanguageTable();
    ASSERT_NE(table, nullptr);
    EXPECT_THAT(shown.Notices(), ::testing::IsEmpty());
    table->SelectLanguage(1);
    // A UTF-8 table gives the same bytes for each key as the delivered table does, in both
    // languages checked.
    for (const char* key : {"road_calculate", "Exit", "APP_HELP_TEXT", "if_overwrite_desc"})
      EXPECT_EQ(table->GetText(key), codePage936.GetText(key)) << key;
    table->SelectLanguage(0);
    codePage936.SelectLanguage(0);
    EXPECT_EQ(table->GetText("RoadWinName"), codePage936.GetText("RoadWinName"));
  }

  test::TranslationFolder cut;
  // Only Language.cfg is cut; HELP.txt stays as delivered, so the one notice can only come from
  // Language.cfg.
  cut.Write("Language.cfg", cutInsideACharacter(utf8(delivered("Language.cfg"))));
  cut.Write("HELP.txt", delivered("HELP.txt"));
  {
    ScriptedDialogs shown;
    EXPECT_EQ(CreateLanguageTable(), nullptr);
    ASSERT_EQ(shown.Notices().size(), 1u);
    EXPECT_THAT(shown.Notices()[0], HasSubstr(cut.Dir().File("Language.cfg")));
    EXPECT_THAT(shown.Notices()[0], HasSubstr("is not code page 936 text"));
  }

  // The help file is cut under two language files, one with a no_helptext row and one without.
  // Each must show exactly one notice and leave the help text empty.
  for (const char* language : {"KEY\tA\tB\nno_helptext\tNo help A\tNo help B\nk\ta\tb\n", "KEY\tA\tB\nk\ta\tb\n"}) {
    test::TranslationFolder helpCut;
    helpCut.Write("Language.cfg", language);
    helpCut.Write("HELP.txt", cutInsideACharacter(utf8(delivered("HELP.txt"))));
    ScriptedDialogs shown;
    TranslationTable table;
    ASSERT_EQ(shown.Notices().size(), 1u);
    EXPECT_FALSE(shown.Notices()[0].empty());
    table.SelectLanguage(0);
    EXPECT_EQ(table.GetText("APP_HELP_TEXT"), "");
  }
}

// A stored index the table has is kept. Out of range, 2 and -1 give 1 with two languages, and any
// value gives 0 with one language. A header with no data rows still builds a table here.
TEST_F(LanguageTableTest, StartLanguageIndexFallsBackOnlyToALanguageTheTableHas) {
  struct Case { const char* header; int stored; int expected; };
  const Case cases[] = {
      {"KEY\tA\tB", 0, 0},  {"KEY\tA\tB", 1, 1},  {"KEY\tA\tB", 2, 1},  {"KEY\tA\tB", -1, 1},
      {"KEY\tA\tB\tC", 2, 2}, {"KEY\tA", 1, 0},     {"KEY\tA", -5, 0},    {"KEY\tA", 0, 0},
  };
  for (const Case& c : cases) {
    folder.Write("Language.cfg", std::string(c.header) + "\n");
    TranslationTable table;
    EXPECT_EQ(StartLanguageIndex(table, c.stored), c.expected) << c.header << " stored " << c.stored;
  }
}

}  // namespace
}  // namespace velmora
