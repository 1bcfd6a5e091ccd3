/*
 * Tests TableTexts, which answers UiText, AppTitle, ShowNotice, Ask and AppendItems from a
 * TranslationTable while an InstalledTableTexts registers it. The fixture's Language.cfg names
 * three language columns in its header, but the data rows fill only two, so index 2 selects a
 * column that has no texts. Lookups happen at each call, so a new SelectLanguage changes the next
 * result without reinstalling. Resetting `texts` unregisters the table and leaves every lookup
 * empty. Keys the file lacks give empty text, except keys with built-in texts, which come from the
 * program itself.
 */
#include "settings/table_texts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "settings/app_title.h"
#include "settings/translation_table.h"
#include "tests/settings/translation_files.h"
#include "tests/support/scripted_dialogs.h"
#include "toolkit/core/ui_texts.h"
#include "toolkit/core/user_dialogs.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;

class TableTextsTest : public ::testing::Test {
 protected:
  TableTextsTest() {
    // Column C is named in the header, but every row stops after B.
    folder.Write("Language.cfg",
                 "KEY\tA\tB\tC\n"
                 "app_title\tTitle A\tTitle B\n"
                 "comportgroup\tPort A\tPort B\n"
                 "input_wrong_data\tWrong A\tWrong B\n"
                 "if_overwrite_desc\tReplace A?\tReplace B?\n"
                 "if_overwrite_title\tReplace A\tReplace B\n"
                 "if_delete_data_desc\tDelete A?\tDelete B?\n"
                 "if_delete_data_title\tDelete A\tDelete B\n"
                 "ANGLE_UNIT_DMS\tdms\tDMS\n"
                 "ANGLE_UNIT_GOM\tgon\tGON\n"
                 "ANGLE_UNIT_MIL\tmil\tMIL\n"
                 "DIST_UNIT_Meter\tm\tMeter\n"
                 "DIST_UNIT_US-Ft\tus\tUS-Ft\n"
                 "DIST_UNIT_INT-Ft\tint\tINT-Ft\n"
                 "DIST_UNIT_NULL\tnone\tNone\n");
    folder.Write("FileType.cfg", "[OPEN_FILTER]\nA=All A|*.*\nB=All B|*.*\n");
    folder.Write("HELP.txt", "");
    table = std::make_unique<TranslationTable>();
    // Declared and built after the table, so it is destroyed before the table.
    texts = std::make_unique<test::InstalledTableTexts>(*table);
  }

  test::TranslationFolder folder;
  ScriptedDialogs dialogs;
  std::unique_ptr<TranslationTable> table;
  std::unique_ptr<test::InstalledTableTexts> texts;
};

TEST_F(TableTextsTest, TextsFollowTheSelectedLanguageAtEachCall) {
  table->SelectLanguage(0);
  EXPECT_EQ(UiText(TextKey::comportgroup), "Port A");
  // The title is the app_title text with a version suffix appended.
  EXPECT_EQ(AppTitle(), "Title A v1.5");
  EXPECT_EQ(UiText(TextKey::OPEN_FILTER), "All A|*.*");
  table->SelectLanguage(1);
  EXPECT_EQ(UiText(TextKey::comportgroup), "Port B");
  EXPECT_EQ(UiText(TextKey::OPEN_FILTER), "All B|*.*");
  // TextRef matches keys regardless of case.
  EXPECT_EQ(table->TextRef("COMPORTGROUP"), "Port B") << "keys match in any case";
}

TEST_F(TableTextsTest, AbsentKeysAndAMissingTableGiveEmptyTexts) {
  table->SelectLanguage(0);
  EXPECT_EQ(UiText(TextKey::receivebtn), "");
  EXPECT_EQ(UiText(TextKey::SAVE_JOB_FILTER), "");
  // This uninstalls the texts while the table still exists. Every lookup then gives empty text,
  // and only the title's suffix remains.
  texts.reset();
  EXPECT_EQ(UiText(TextKey::comportgroup), "");
  EXPECT_EQ(AppTitle(), " v1.5");
  EXPECT_EQ(UiText(TextKey::OPEN_FILTER), "");
  ShowNotice(TextKey::input_wrong_data);
  EXPECT_THAT(dialogs.Notices(), ElementsAre(""));
}

TEST_F(TableTextsTest, NoticesShowTheirTextInTheCurrentLanguage) {
  table->SelectLanguage(1);
  ShowNotice(TextKey::input_wrong_data);
  EXPECT_THAT(dialogs.Notices(), ElementsAre("Wrong B"));
}

// A file without a notice's key still says what happened, in the program's
// own words: the table's language where the program has it, else English.
TEST_F(TableTextsTest, ANoticeTheFileLacksShowsItsBuiltInText) {
  // Index 0 gets the Chinese built-in text, while 1 and the text-less column 2 both get English.
  for (const std::int32_t language : {0, 1, 2}) {
    table->SelectLanguage(language);
    ShowNotice(TextKey::no_comport);
  }
  EXPECT_THAT(dialogs.Notices(),
              ElementsAre(BuiltinText(TextKey::no_comport, kBuiltinChinese),
                          BuiltinText(TextKey::no_comport, kBuiltinEnglish),
                          BuiltinText(TextKey::no_comport, kBuiltinEnglish)));
  // The first expected text is not empty, so the match above is not simply between empty strings.
  EXPECT_FALSE(dialogs.Notices().front().empty());
}

TEST_F(TableTextsTest, QuestionsAskTheDescUnderTheTitleAndReturnTheAnswer) {
  struct Case { int answer; int asked; bool overwrite; };
  const Case cases[] = {{AnswerConfirm, AnswerConfirm, true}, {AnswerCancel, AnswerCancel, false}};
  table->SelectLanguage(0);
  for (const Case& c : cases) {
    dialogs.shown.clear();
    dialogs.askAnswers = {c.answer, c.answer};
    EXPECT_EQ(Ask(TextKey::if_delete_data_desc), c.asked);
    // Ask returns the raw answer, and the overwrite question counts as yes only for AnswerConfirm.
    EXPECT_EQ(Ask(TextKey::if_overwrite_desc) == AnswerConfirm, c.overwrite);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text, "Delete A?");
    EXPECT_EQ(dialogs.shown[0].caption, "Delete A");
    EXPECT_EQ(dialogs.shown[1].text, "Replace A?");
  }
  // A dialog closed without either button answers cancel.
  EXPECT_EQ(Ask(TextKey::if_delete_data_desc), AnswerCancel);
  // With no answer scripted, the closed dialog's cancel is not AnswerConfirm.
  EXPECT_NE(Ask(TextKey::if_overwrite_desc), AnswerConfirm);

  table->SelectLanguage(1);
  dialogs.shown.clear();
  Ask(TextKey::if_delete_data_desc);
  EXPECT_EQ(dialogs.shown.at(0).text, "Delete B?");
  EXPECT_EQ(dialogs.shown.at(0).caption, "Delete B");
}

TEST_F(TableTextsTest, FillersAppendAllFourItemsWithoutClearing) {
  table->SelectLanguage(1);
  std::vector<std::string> angles;
  AppendItems(TextKind::AngleUnit, angles);
  // Three rows give texts, and the fourth angle item is empty because no such row exists.
  EXPECT_THAT(angles, ElementsAre("DMS", "GON", "MIL", ""));
  AppendItems(TextKind::AngleUnit, angles);
  EXPECT_EQ(angles.size(), 8u);

  std::vector<std::string> distances = {"kept"};
  // Items are appended after the existing "kept", not in place of it.
  AppendItems(TextKind::DistUnit, distances);
  EXPECT_THAT(distances, ElementsAre("kept", "Meter", "US-Ft", "INT-Ft", "None"));
}

// The texts the file has no key for are built in; these are the code page 936
// bytes the program has always shown, kept here byte for byte.
TEST_F(TableTextsTest, TextsTheFileHasNoKeyForComeOutAsTheBytesTheyAlwaysHad) {
  struct Delivered {
    TextKey key;
    const char* chinese;
    const char* english;  // nullptr: the Chinese bytes in English too
  };
  // The bytes are compared exactly, with no conversion of code pages.
  const Delivered delivered[] = {
      {TextKey::negative_value,
       "\xCA\xFD\xBE\xDD\xB2\xBB\xC4\xDC\xCE\xAA\xB8\xBA\xCA\xFD\xA3\xAC\xC7\xEB\xD6\xD8\xD0\xC2\xCA\xE4\xC8\xEB\xA3\xA1",
       "Negative value. Please enter 0 or more!"},
      {TextKey::comma_in_name, "\xC3\xFB\xB3\xC6\xD6\xD0\xB2\xBB\xC4\xDC\xBA\xAC\xD3\xD0\xB6\xBA\xBA\xC5\xA3\xA1",
       "The name must not contain a comma!"},
      {TextKey::no_elevation,
       "%d\xB8\xF6\xD7\xAE\xBA\xC5\xB3\xAC\xB3\xF6\xD7\xDD\xB6\xCF\xC3\xE6\xB7\xB6\xCE\xA7\xA3\xAC\xCE\xDE\xB7\xA8\xBC\xC6"
       "\xCB\xE3\xB8\xDF\xB3\xCC\xA3\xA1",
       "%d stations lie outside the profile and have no elevation!"},
      {TextKey::compute_start_points,
       "\xCA\xC7\xB7\xF1\xD3\xC9\xC7\xB0\xC3\xE6\xB5\xC4\xCF\xDF\xD4\xAA\xBC\xC6\xCB\xE3\xB5\xDA%d\xB8\xF6\xCF\xDF\xD4\xAA"
       "\xBC\xB0\xC6\xE4\xBA\xF3\xCB\xF9\xD3\xD0\xCF\xDF\xD4\xAA\xB5\xC4\xC6\xF0\xB5\xE3\xA3\xBF",
       "Compute the start points of element %d and of every element after it from the elements before them?"},
      {TextKey::compute_start_points_title, "\xBC\xC6\xCB\xE3\xCF\xDF\xD4\xAA\xC6\xF0\xB5\xE3", "Compute start points"},
      {TextKey::plane_refused, "\xCA\xE4\xC8\xEB\xB5\xC4\xC6\xBD\xC3\xE6\xB2\xCE\xCA\xFD\xD3\xD0\xCE\xF3", nullptr},
      {TextKey::slopes_refused, "\xCA\xE4\xC8\xEB\xB5\xC4\xD7\xDD\xC6\xC2\xB2\xCE\xCA\xFD\xD3\xD0\xCE\xF3", nullptr},
  };
  for (const Delivered& d : delivered) {
    // For these keys both index 0 and index 2 give the Chinese bytes.
    for (int index : {0, 2}) {
      table->SelectLanguage(index);
      EXPECT_EQ(UiText(d.key), d.chinese) << TextFileKey(d.key) << " in language " << index;
    }
    table->SelectLanguage(1);
    // Index 1 gives the English text, or the Chinese bytes when no English text is listed.
    EXPECT_EQ(UiText(d.key), d.english ? d.english : d.chinese) << TextFileKey(d.key);
  }
}

}  // namespace
}  // namespace velmora
