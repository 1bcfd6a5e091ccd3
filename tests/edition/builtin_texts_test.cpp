/*
 * Checks the built-in Chinese and English texts. Every single-text row must be whole in both
 * languages and valid code page 936. Texts must come out for the selected language index as code
 * page 936 bytes. Notices and questions reach the scripted dialogs in the current language. Filter
 * strings and unit lists must keep their entries in order, and any index other than 0 or 1 must
 * give empty text. The fixture installs the texts and a dialog script for each test.
 */
#include "edition/builtin_texts.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "settings/app_title.h"
#include "tests/support/gbk.h"
#include "tests/support/scripted_dialogs.h"
#include "toolkit/core/code_page.h"
#include "toolkit/core/ui_texts.h"
#include "toolkit/core/user_dialogs.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using test::Gbk;

// The built-in texts, Chinese until a test selects another language,
// installed for one test.
class BuiltinTest : public ::testing::Test {
 protected:
  ScriptedDialogs dialogs;
  BuiltinTexts texts;
  // Members are built in the order they are declared, so texts exists before installed takes it
  // and outlives it.
  InstalledTexts installed{texts};
};

// The rows of one text each; filters and unit lists are checked below.
bool IsSingleText(TextKey key) {
  const TextKind kind = KindOf(key);
  return kind != TextKind::Filter && kind != TextKind::AngleUnit && kind != TextKind::DistUnit &&
         kind != TextKind::Own;
}

// What the edition shows must be whole in either language: a row with a
// Chinese text has an English one, both are code page 936 text, and a
// question with a text has a caption.
TEST_F(BuiltinTest, EveryTextIsWholeInBothLanguages) {
  for (TextKey key : AllTextKeys()) {
    if (!IsSingleText(key)) continue;
    SCOPED_TRACE(std::string(TextFileKey(key)));
    const std::string chinese = BuiltinText(key, kBuiltinChinese);
    const std::string english = BuiltinText(key, kBuiltinEnglish);
    // A row that is empty in one language must be empty in the other as well.
    EXPECT_EQ(chinese.empty(), english.empty());
    EXPECT_TRUE(IsValidCodePage936(chinese));
    EXPECT_TRUE(IsValidCodePage936(english));
    if (KindOf(key) == TextKind::Question && !chinese.empty()) {
      // A question's caption is the key right after it in AllTextKeys, so moving a question away
      // from its caption in that list breaks the dialog.
      const auto caption = std::next(std::find(AllTextKeys().begin(), AllTextKeys().end(), key));
      // A question with a text must not be the last key, or it would have no caption.
      ASSERT_NE(caption, AllTextKeys().end());
      EXPECT_FALSE(BuiltinText(*caption, kBuiltinChinese).empty());
      EXPECT_FALSE(BuiltinText(*caption, kBuiltinEnglish).empty());
    }
  }
}

// The program writes its texts in UTF-8; they reach the user as code page
// 936 bytes, full-width marks and quotes included. Written independently of
// the program's table.
TEST_F(BuiltinTest, TextsComeOutAsTheirCodePage936Bytes) {
  const struct {
    TextKey key;
    const char* chinese;  // UTF-8
    const char* english;
  } cases[] = {
      {TextKey::app_title, "全站仪传输软件", "Velmora II"},
      {TextKey::receiving_data, "发送中，如果你想停止, 请按停止按钮", "Sending，If you want to stop, press the stop button"},
      {TextKey::hint_receivebtn, "接收数据: 单击界面中的 \"接收\" 按钮后,20秒内按下仪器上的 \"导出\" 按钮",
       "Receive data:Click \"Receive\" button within 20 seconds after the instrument click the \"Export\" button"},
      {TextKey::strgrid_ptno, "点号(Pt)", "Point name"},
      {TextKey::if_delete_file, "确定要删除该数据？", "Are you sure you want to delete the data?"},
      {TextKey::Failure, " 失败！", " failed."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(TextFileKey(c.key)));
    // Index 0 selects Chinese and index 1 English.
    texts.SelectLanguage(0);
    EXPECT_EQ(texts.Text(c.key), Gbk(c.chinese));
    texts.SelectLanguage(1);
    // The English text of receiving_data holds a full-width comma, so the English side also goes
    // through Gbk instead of being taken as ASCII.
    EXPECT_EQ(texts.Text(c.key), Gbk(c.english));
  }
}

TEST_F(BuiltinTest, TextsPickTheMemberOfTheSelectedLanguage) {
  struct Case { int index; const char* comportgroup; const char* title; const char* delete_; };
  // For indices 2 and -1 every text is empty, and the title shrinks to " v1.5". This shows that
  // AppTitle is the app_title text followed by " v1.5".
  const Case cases[] = {
      {0, "串口设置", "全站仪传输软件 v1.5", "删除"},
      {1, "ComPort Setup", "Velmora II v1.5", "Delete"},
      {2, "", " v1.5", ""},
      {-1, "", " v1.5", ""},
  };
  for (const Case& c : cases) {
    texts.SelectLanguage(c.index);
    EXPECT_EQ(UiText(TextKey::comportgroup), Gbk(c.comportgroup)) << c.index;
    EXPECT_EQ(AppTitle(), Gbk(c.title)) << c.index;
    EXPECT_EQ(UiText(TextKey::delete_), Gbk(c.delete_)) << c.index;
  }
}

TEST_F(BuiltinTest, NoticesShowTheTextOfTheCurrentLanguage) {
  texts.SelectLanguage(1);
  ShowNotice(TextKey::no_comport);
  ShowNotice(TextKey::input_wrong_data);
  texts.SelectLanguage(0);
  ShowNotice(TextKey::wrong_format);
  // Each notice takes the language selected when it is shown: the first two are English, and the
  // third is Chinese in code page 936 bytes.
  EXPECT_THAT(dialogs.Notices(), ElementsAre("No any Comport found!", "Please input the number between 0.9 and 1.1.",
                                             Gbk("错误的文件格式.")));
}

TEST_F(BuiltinTest, QuestionsAnswerOkAsConfirmAndAnythingElseAsCancel) {
  texts.SelectLanguage(1);
  // Four answers for five questions: the fifth finds no answer, which stands for a box closed
  // without one, and must not count as confirm.
  dialogs.askAnswers = {AnswerConfirm, AnswerCancel, AnswerConfirm, AnswerCancel};
  EXPECT_EQ(Ask(TextKey::if_change_record_mode_desc), AnswerConfirm);
  EXPECT_EQ(Ask(TextKey::if_job_to_coord_desc), AnswerCancel);
  EXPECT_EQ(Ask(TextKey::if_overwrite_desc), AnswerConfirm);
  EXPECT_NE(Ask(TextKey::if_overwrite_desc), AnswerConfirm);
  EXPECT_NE(Ask(TextKey::if_overwrite_desc), AnswerConfirm) << "a box closed without an answer";

  // All five questions are shown. Each caption is the text of the key following the question, as
  // in "Warning" for the first and "File replace" for the third.
  ASSERT_EQ(dialogs.shown.size(), 5u);
  EXPECT_EQ(dialogs.shown[0].text, "This operation will clear all data. Sure to continue?");
  EXPECT_EQ(dialogs.shown[0].caption, "Warning");
  EXPECT_EQ(dialogs.shown[2].text, "Are you sure you want to replace the current file?");
  EXPECT_EQ(dialogs.shown[2].caption, "File replace");
}

std::vector<std::string> Fields(const std::string& filter) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  // Splits at every '|', so an empty field between two bars or after a final bar is kept: "a|"
  // gives "a" and "".
  for (std::size_t bar = filter.find('|'); bar != std::string::npos; bar = filter.find('|', start)) {
    fields.push_back(filter.substr(start, bar - start));
    start = bar + 1;
  }
  fields.push_back(filter.substr(start));
  return fields;
}

TEST_F(BuiltinTest, FilterListsKeepTheirEntriesInOrder) {
  texts.SelectLanguage(0);
  EXPECT_EQ(UiText(TextKey::OPEN_FILTER),
            Gbk("所有文件(*.*)|*.*|CASS格式已知点文件(*.dat;*.csv;*.txt)|*.dat;*.csv;*.txt|"
                "二进制已知点文件(*.coo;*.pts;*.cor)|*.coo;*.pts;*.cor|二进制测量文件(*.mea;*.job;*.dat)|*.mea;*.job;*.dat|"
                "GTS-7格式已知点文件(*.csv;*.txt)|*.csv;*.txt|工作文件(*.vqj)|*.vqj|编码文件(*.txt)|*.txt"));
  EXPECT_EQ(UiText(TextKey::SAVE_JOB_FILTER),
            Gbk("逗号分隔测量文件(*.csv)|*.csv|逗号分隔测量文件(*.txt)|*.txt|CASS格式已知点文件(*.dat)|*.dat|"
                "DXF已知点文件(*.dxf)|*.dxf|GTS-7边角测量数据文件 平距(*.gt7)|*.gt7|"
                "GTS-7边角测量数据文件 斜距(*.gt7)|*.gt7|GTS-7所有测量数据文件(*.gt7)|*.gt7|"
                "GTS-7格式已知点文件(*.gt7)|*.gt7|工作文件(*.vqj)|*.vqj"));
  EXPECT_EQ(UiText(TextKey::SAVE_COORD_FILTER),
            Gbk("CASS格式已知点文件(*.dat)|*.dat|DXF已知点文件(*.dxf)|*.dxf|CASS格式已知点文件(*.txt)|*.txt|"
                "CASS格式已知点文件(*.csv)|*.csv|GTS-7格式已知点文件(*.txt)|*.txt"));
  EXPECT_EQ(UiText(TextKey::SAVE_CODE_FILTER), Gbk("编码文件(*.txt)|*.txt|所有文件(*.*)|*.*"));

  texts.SelectLanguage(1);
  // 14 fields make seven name and pattern pairs, as many as the Chinese list. Field 6 is the name
  // of the fourth entry.
  EXPECT_EQ(Fields(UiText(TextKey::OPEN_FILTER)).size(), 14u);
  EXPECT_EQ(Fields(UiText(TextKey::OPEN_FILTER))[6], "Binary measured File(*.mea;*.job)");
  EXPECT_EQ(Fields(UiText(TextKey::OPEN_FILTER))[7], "*.mea;*.job");
  EXPECT_EQ(Fields(UiText(TextKey::SAVE_JOB_FILTER)).size(), 19u) << "one further | after the last pattern";
  EXPECT_EQ(Fields(UiText(TextKey::SAVE_JOB_FILTER))[14], "GTS-7 coordinate File(*.txt)");
  EXPECT_EQ(Fields(UiText(TextKey::SAVE_JOB_FILTER))[17], "*.vqj");
  // 10 fields make five pairs, matching the five Chinese entries.
  EXPECT_EQ(Fields(UiText(TextKey::SAVE_COORD_FILTER)).size(), 10u);
  EXPECT_EQ(UiText(TextKey::SAVE_CODE_FILTER), "Code file(*.txt)|*.txt|Any file(*.*)|*.*");

  texts.SelectLanguage(2);
  // A language index without texts gives an empty filter string.
  EXPECT_EQ(UiText(TextKey::OPEN_FILTER), "");
}

TEST_F(BuiltinTest, UnitListsAppendThreeNamesOfTheCurrentLanguage) {
  std::vector<std::string> list{"kept"};
  texts.SelectLanguage(0);
  AppendItems(TextKind::AngleUnit, list);
  AppendItems(TextKind::DistUnit, list);
  // Appending keeps what the list already held. Three angle names come first, then three distance
  // names; "GOM" and "MIL" read the same in both languages.
  EXPECT_THAT(list, ElementsAre("kept", Gbk("度分秒"), "GOM", "MIL", Gbk("米"), Gbk("美国英尺"), Gbk("国际英尺")));

  list.clear();
  texts.SelectLanguage(1);
  AppendItems(TextKind::AngleUnit, list);
  AppendItems(TextKind::DistUnit, list);
  EXPECT_THAT(list, ElementsAre("DMS", "GOM", "MIL", "Meter", "US-Ft", "INT-Ft"));

  list.clear();
  texts.SelectLanguage(2);
  AppendItems(TextKind::AngleUnit, list);
  AppendItems(TextKind::DistUnit, list);
  // Index 2 has no unit names, so nothing is appended.
  EXPECT_TRUE(list.empty());
}

TEST_F(BuiltinTest, AKeyWithoutABuiltInTextGivesNothing) {
  texts.SelectLanguage(1);
  // A key with no row in the built-in table gives an empty string.
  EXPECT_EQ(UiText(TextKey::cancelbtn), "");
  EXPECT_EQ(UiText(TextKey::Mileage), "");
}

}  // namespace
}  // namespace velmora
