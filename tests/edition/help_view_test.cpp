/*
 * Checks how a help text is split into sections at runs of '=' and how ShowBuiltinHelp shows one
 * of them. It reads HELP.txt from the program's folder and puts the section for the language index
 * in a memo. A missing file, or a missing or blank section, is reported in a notice. The fixture
 * points the program path into a temporary folder and installs built-in texts, and puts both back
 * after each test. The delivered help file must hold exactly a Chinese and an English section.
 */
#include "edition/help_view.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "edition/builtin_texts.h"
#include "tests/support/gbk.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"
#include "toolkit/core/program_path.h"
#include "toolkit/core/ui_texts.h"
#include "toolkit/ui/form.h"
#include "toolkit/ui/memo.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(HelpSectionsTest, SeparatorsSplitTheTextIntoTrimmedSections) {
  struct Case {
    const char* name;
    const char* text;
    std::vector<std::string> sections;
  };
  const Case cases[] = {
      {"no separator", "  ==Hilfe\r\nzwei\r\n\r\n", {"Hilfe\r\nzwei"}},
      {"separator line", "zh\r\n========\r\nen\r\n", {"zh", "en"}},
      {"twelve =", "zh\r\n============\r\nen\r\n", {"zh", "en"}},
      {"leading separator", "========\r\nzh\r\n========\r\nen\r\n", {"zh", "en"}},
      {"blank lines after it", "zh\r\n========\r\n\r\n \t\r\nen one\r\n\r\nen two\r\n", {"zh", "en one\r\n\r\nen two"}},
      {"inside a line", "zh ========= en", {"zh", "en"}},
      {"empty part between", "zh\r\n========\r\n\r\n========\r\nen", {"zh", "en"}},
      {"ends with a separator", "zh\r\n========\r\nen\r\n========\r\n", {"zh", "en", ""}},
      {"seven = are text", "zh\r\n=======\r\nen", {"zh\r\n=======\r\nen"}},
      {"empty file", "", {""}},
  };
  // The cases show that eight or more '=' separate sections, even inside a line, while seven are
  // text. Each section is trimmed of blanks, which leaves "==Hilfe" its marks. Empty sections are
  // dropped except a last one after a final separator, and an empty text gives one empty section.
  for (const Case& c : cases) EXPECT_EQ(SplitHelpSections(c.text), c.sections) << c.name;
}

TEST(HelpSectionsTest, PickingASectionTheListLacksIsAListIndexError) {
  // An index past the end throws std::out_of_range instead of giving an empty text.
  EXPECT_THROW(PickHelpSection({"zh"}, 1), std::out_of_range);
  EXPECT_EQ(PickHelpSection({"zh", "en"}, 1), "en");
  EXPECT_EQ(PickHelpSection({"zh", "en"}, 0), "zh");
}

// A HELP.txt beside the program, a text view and the scratch lines.
class HelpViewTest : public ::testing::Test {
 protected:
  // InstallTextSource returns the source it replaced, which the destructor puts back along with
  // the old program path.
  HelpViewTest() : previousPath_(ProgramPath()), previousTexts_(InstallTextSource(&texts_)) {
    // HELP.txt is then looked for in the temporary folder, which dir.Write fills.
    SetProgramPath(dir.File("velmora-transfer"));
  }
  ~HelpViewTest() override {
    InstallTextSource(previousTexts_);
    SetProgramPath(previousPath_);
  }

  // The notices speak the language of the help.
  void Show(int languageIndex) {
    texts_.SelectLanguage(languageIndex);
    ShowBuiltinHelp(memo1, measText, languageIndex);
  }

  test::TempDir dir;
  ScriptedDialogs dialogs;
  TForm form;
  TMemo measText{&form};
  // The single line here must be replaced by the file's lines when a file is found.
  Lines memo1{"earlier line"};

 private:
  std::string previousPath_;
  BuiltinTexts texts_;
  const TextSource* previousTexts_;
};

TEST_F(HelpViewTest, ShowsTheSectionOfTheCurrentLanguage) {
  const std::string chinese = test::Gbk("全站仪传输软件\r\n接收: 按仪器上的导出");
  dir.Write("HELP.txt", chinese + "\r\n========\r\n\r\nReceive\r\n  Send\r\n");
  Show(0);
  EXPECT_THAT(measText.Lines().ToVector(), ElementsAre(test::Gbk("全站仪传输软件"), test::Gbk("接收: 按仪器上的导出")));
  Show(1);
  // The blank line after the separator and the final CR LF are trimmed away, but the indent inside
  // the section is kept.
  EXPECT_THAT(measText.Lines().ToVector(), ElementsAre("Receive", "  Send"));
  // The six lines are two Chinese lines, the separator, a blank line, "Receive" and "  Send".
  EXPECT_EQ(memo1.size(), 6u) << "the file's lines replace the scratch lines";
  EXPECT_THAT(dialogs.Notices(), IsEmpty());
}

TEST_F(HelpViewTest, AMissingFileIsToldAndLeavesTheViewAsItWas) {
  measText.Lines().Assign({"data view"});
  Show(1);
  EXPECT_THAT(dialogs.Notices(), ElementsAre("No HELP file can be found."));
  EXPECT_THAT(measText.Lines().ToVector(), ElementsAre("data view"));
  // A missing file leaves the view as it was but empties the scratch lines.
  EXPECT_THAT(memo1, IsEmpty());
}

TEST_F(HelpViewTest, AMissingOrBlankSectionIsToldAsDamage) {
  struct Case { const char* file; int index; std::vector<std::string> shown; };
  // One section asked for index 1, or a second section that is only blank, counts as damage. A
  // final separator leaves an empty third section, but index 1 still finds "en".
  const Case cases[] = {
      {"only one text\r\n", 0, {"only one text"}},
      {"only one text\r\n", 1, {}},
      {"zh\r\n========\r\nen\r\n========\r\n", 1, {"en"}},
      {"zh\r\n========\r\n \r\n", 1, {}},
  };
  for (const Case& c : cases) {
    dir.Write("HELP.txt", c.file);
    measText.Lines().Assign({"data view"});
    dialogs.shown.clear();
    Show(c.index);
    // When the section is missing or blank the view is emptied, unlike a missing file, which
    // leaves it untouched.
    EXPECT_EQ(measText.Lines().ToVector(), c.shown) << c.file << " index " << c.index;
    std::vector<std::string> notices;
    if (c.shown.empty()) notices.push_back("The HELP file has been damaged.");
    EXPECT_EQ(dialogs.Notices(), notices) << c.file << " index " << c.index;
  }
}

TEST(DeliveredHelpTest, HoldsAChineseAndAnEnglishSection) {
  // The delivered file is read from the source tree, found relative to VELMORA_TEST_SOURCE_DIR.
  const Expected<std::string, FileFault> read = ReadFileBytes(VELMORA_TEST_SOURCE_DIR "/../../data/transfer/HELP.txt");
  ASSERT_TRUE(read.has_value());
  const std::string& text = *read;
  std::vector<std::string> sections = SplitHelpSections(text);
  ASSERT_EQ(sections.size(), 2u);
  // rfind with position 0 finds a match only at the start, so comparing the result with 0 checks
  // that the section starts with the title.
  EXPECT_EQ(sections[0].rfind(test::Gbk("全站仪传输软件 使用帮助"), 0), 0u);
  EXPECT_EQ(sections[1].rfind("Velmora II Help", 0), 0u);
}

}  // namespace
}  // namespace velmora
