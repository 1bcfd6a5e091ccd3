/*
 * Tests the Lang_ accessors and UiText lookup against a TLanguage table read from translation
 * files written into a fresh folder. The fixture writes Language.cfg with a KEY header naming two
 * language columns, FileType.cfg with an OPEN_FILTER section and an empty HELP.txt. It then builds
 * the table and registers it with SetLanguageTable, and its destructor unregisters it. Each test
 * picks a column with SelectLanguage and checks that texts, notices, questions and unit lists read
 * that column at the moment of the call. ScriptedDialogs records what is shown and hands back
 * scripted answers.
 */
#include "settings/lang_accessors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "settings/translation_table.h"
#include "tests/settings/translation_files.h"
#include "tests/support/scripted_dialogs.h"
#include "toolkit/core/ui_texts.h"
#include "toolkit/core/user_dialogs.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;

class AccessorsTest : public ::testing::Test {
 protected:
  AccessorsTest() {
    // The files are written before the table is made, so anything it reads from the program path
    // already exists. Each question has a _desc row and a _title row, which the LangAsk_ functions
    // show as text and caption.
    folder.Write("Language.cfg",
                 "KEY\tA\tB\n"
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
    table = std::make_unique<TLanguage>();
    SetLanguageTable(table.get());
  }
  // Clears the global registration before the members are destroyed, so no accessor used after the
  // fixture can reach the freed table.
  ~AccessorsTest() override { SetLanguageTable(nullptr); }

  // Declared first, so it is built first and points the program path at its folder before the
  // table reads anything. It is destroyed last, which restores the path after the table is gone.
  test::TranslationFolder folder;
  ScriptedDialogs dialogs;
  std::unique_ptr<TLanguage> table;
};

TEST_F(AccessorsTest, TextsFollowTheSelectedLanguageAtEachCall) {
  table->SelectLanguage(0);
  EXPECT_EQ(Lang_comportgroup(), "Port A");
  // The title is the app_title text with a version suffix appended.
  EXPECT_EQ(Lang_app_title(), "Title A v1.5");
  EXPECT_STREQ(Lang_OPEN_FILTER(), "All A|*.*");
  EXPECT_EQ(UiText("comportgroup"), "Port A");
  table->SelectLanguage(1);
  EXPECT_EQ(Lang_comportgroup(), "Port B");
  EXPECT_STREQ(Lang_OPEN_FILTER(), "All B|*.*");
  // UiText matches keys regardless of case: the upper-case key finds the lower-case row.
  EXPECT_EQ(UiText("COMPORTGROUP"), "Port B");
}

TEST_F(AccessorsTest, AbsentKeysAndAMissingTableGiveEmptyTexts) {
  table->SelectLanguage(0);
  // With a table set, a key missing from Language.cfg, or a filter section missing from
  // FileType.cfg, gives empty text.
  EXPECT_EQ(Lang_receivebtn(), "");
  EXPECT_STREQ(Lang_SAVE_JOB_FILTER(), "");
  SetLanguageTable(nullptr);
  EXPECT_EQ(Lang_comportgroup(), "");
  // Without a table only the appended suffix remains.
  EXPECT_EQ(Lang_app_title(), " v1.5");
  EXPECT_STREQ(Lang_OPEN_FILTER(), "");
  EXPECT_EQ(UiText("comportgroup"), "");
  LangShow_input_wrong_data();
  // The notice is still shown, with empty text.
  EXPECT_THAT(dialogs.Notices(), ElementsAre(""));
}

TEST_F(AccessorsTest, NoticesShowTheirTextInTheCurrentLanguage) {
  table->SelectLanguage(1);
  LangShow_input_wrong_data();
  ShowNotice("input_wrong_data");
  EXPECT_THAT(dialogs.Notices(), ElementsAre("Wrong B", "Wrong B"));
}

TEST_F(AccessorsTest, QuestionsAskTheDescUnderTheTitleAndReturnTheAnswer) {
  struct Case { int answer; int asked; bool overwrite; };
  // Each case scripts the same answer for both questions. LangAsk_if_delete_data returns the
  // answer as given, while LangAsk_if_overwrite turns it into true only for AnswerConfirm.
  const Case cases[] = {{AnswerConfirm, AnswerConfirm, true}, {AnswerCancel, AnswerCancel, false}};
  table->SelectLanguage(0);
  for (const Case& c : cases) {
    dialogs.shown.clear();
    dialogs.askAnswers = {c.answer, c.answer};
    EXPECT_EQ(LangAsk_if_delete_data(), c.asked);
    EXPECT_EQ(LangAsk_if_overwrite(), c.overwrite);
    // One dialog per question, each with the desc as its text and the title as its caption.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text, "Delete A?");
    EXPECT_EQ(dialogs.shown[0].caption, "Delete A");
    EXPECT_EQ(dialogs.shown[1].text, "Replace A?");
  }
  // A dialog closed without either button answers cancel.
  EXPECT_EQ(LangAsk_if_delete_data(), AnswerCancel);
  EXPECT_FALSE(LangAsk_if_overwrite());

  table->SelectLanguage(1);
  dialogs.shown.clear();
  LangAsk_if_delete_data();
  EXPECT_EQ(dialogs.shown.at(0).text, "Delete B?");
  EXPECT_EQ(dialogs.shown.at(0).caption, "Delete B");
}

TEST_F(AccessorsTest, FillersAppendAllFourItemsWithoutClearing) {
  table->SelectLanguage(1);
  std::vector<std::string> angles;
  LangFill_ANGLE_UNIT(angles);
  // Four items per call: three from the ANGLE_UNIT rows, and a fourth that comes back empty
  // because this Language.cfg has only three angle rows.
  EXPECT_THAT(angles, ElementsAre("DMS", "GON", "MIL", ""));
  LangFill_ANGLE_UNIT(angles);
  // A second call appends four more, so the vector is never cleared first.
  EXPECT_EQ(angles.size(), 8u);

  std::vector<std::string> distances = {"kept"};
  LangFill_DIST_UNIT(distances);
  // Existing items stay in front of the appended ones.
  EXPECT_THAT(distances, ElementsAre("kept", "Meter", "US-Ft", "INT-Ft", "None"));
}

// LanguageIndex is a global shared by all tests. Setting it back to 0 at the end keeps the
// starting value the first expectation relies on.
TEST(LanguageIndexTest, SetLanguageIndexStoresTheIndex) {
  EXPECT_EQ(LanguageIndex, 0);
  SetLanguageIndex(1);
  EXPECT_EQ(LanguageIndex, 1);
  SetLanguageIndex(0);
}

}  // namespace
}  // namespace velmora
