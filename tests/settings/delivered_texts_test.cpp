#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "edition/builtin_pairs.h"
#include "settings/lang_keys.h"
#include "settings/translation_table.h"
#include "tests/support/gbk.h"
#include "tests/support/scripted_dialogs.h"
#include "toolkit/core/code_page.h"
#include "toolkit/core/program_path.h"

// The translation files delivered in data/, as the program reads them.

namespace velmora {
namespace {

using test::Gbk;

// Every key the program asks of the table.
std::vector<std::string> AskedKeys() {
  std::vector<std::string> keys = {"app_title", "no_helptext", "APP_HELP_TEXT", "if_overwrite_desc",
                                   "if_overwrite_title"};
#define VELMORA_KEY(key) keys.push_back(#key);
#define VELMORA_KEY_TEXT(key) keys.push_back(key);
#define VELMORA_STEM(stem) keys.push_back(#stem "_desc"), keys.push_back(#stem "_title");
  VELMORA_FILTER_KEYS(VELMORA_KEY)
  VELMORA_TEXT_KEYS(VELMORA_KEY)
  VELMORA_NOTICE_KEYS(VELMORA_KEY)
  VELMORA_QUESTION_STEMS(VELMORA_STEM)
  VELMORA_ANGLE_UNIT_KEYS(VELMORA_KEY_TEXT)
  VELMORA_DIST_UNIT_KEYS(VELMORA_KEY_TEXT)
#undef VELMORA_KEY
#undef VELMORA_KEY_TEXT
#undef VELMORA_STEM
  return keys;
}

class DeliveredTextsTest : public ::testing::Test {
 protected:
  DeliveredTextsTest() : previous_(ProgramPath()) {
    SetProgramPath(VELMORA_TEST_SOURCE_DIR "/../../data/velmora");
    table_ = CreateLanguageTable();
  }
  ~DeliveredTextsTest() override { SetProgramPath(previous_); }

  std::string Text(int language, const std::string& key) {
    table_->SelectLanguage(language);
    return table_->GetText(key);
  }

  ScriptedDialogs dialogs_;
  std::string previous_;
  std::unique_ptr<TLanguage> table_;
};

TEST_F(DeliveredTextsTest, LoadWithoutAMessageAndNameChineseThenEnglish) {
  ASSERT_NE(table_, nullptr);
  EXPECT_TRUE(dialogs_.shown.empty());
  EXPECT_THAT(table_->LanguageNames, ::testing::ElementsAre(Gbk("中文"), "English"));
}

TEST_F(DeliveredTextsTest, WithoutAStoredLanguageTheProgramStartsInEnglish) {
  ASSERT_NE(table_, nullptr);
  EXPECT_EQ(table_->LanguageNames.at(StartLanguageIndex(*table_, -1)), "English");
}

TEST_F(DeliveredTextsTest, EveryAskedKeyHasATextInBothLanguages) {
  ASSERT_NE(table_, nullptr);
  for (const std::string& key : AskedKeys()) {
    EXPECT_NE(Text(0, key), "") << key;
    EXPECT_NE(Text(1, key), "") << key;
  }
  for (const auto& texts : table_->TextLists) {
    for (std::size_t i = 0; i < texts.size(); ++i)
      EXPECT_TRUE(IsValidCodePage936(texts[i])) << table_->Keys[i];
  }
}

// The built-in pairs are checked against the reference texts in the edition's
// tests; the delivered files must say the same, byte for byte.
TEST_F(DeliveredTextsTest, SharedKeysHoldTheBuiltInTextsByteForByte) {
  ASSERT_NE(table_, nullptr);
  for (const builtin::KeyedPair& shared : builtin::KEYED_PAIRS) {
    const std::string key(shared.key);
    EXPECT_EQ(Text(0, key), SourceText(shared.pair[0])) << key;
    EXPECT_EQ(Text(1, key), SourceText(shared.pair[1])) << key;
  }
#define VELMORA_KEY_ITEM(key) key,
  const char* angleKeys[] = {VELMORA_ANGLE_UNIT_KEYS(VELMORA_KEY_ITEM)};
  const char* distKeys[] = {VELMORA_DIST_UNIT_KEYS(VELMORA_KEY_ITEM)};
#undef VELMORA_KEY_ITEM
  for (std::size_t i = 0; i < builtin::ANGLE_UNITS.size(); ++i) {
    EXPECT_EQ(Text(0, angleKeys[i]), SourceText(builtin::ANGLE_UNITS[i][0])) << angleKeys[i];
    EXPECT_EQ(Text(1, angleKeys[i]), SourceText(builtin::ANGLE_UNITS[i][1])) << angleKeys[i];
  }
  for (std::size_t i = 0; i < builtin::DIST_UNITS.size(); ++i) {
    EXPECT_EQ(Text(0, distKeys[i]), SourceText(builtin::DIST_UNITS[i][0])) << distKeys[i];
    EXPECT_EQ(Text(1, distKeys[i]), SourceText(builtin::DIST_UNITS[i][1])) << distKeys[i];
  }
}

TEST_F(DeliveredTextsTest, HelpTextsStartWithTheirTitle) {
  ASSERT_NE(table_, nullptr);
  EXPECT_EQ(Text(0, "APP_HELP_TEXT").rfind(Gbk("全站仪传输软件 使用帮助\n"), 0), 0u);
  EXPECT_EQ(Text(1, "APP_HELP_TEXT").rfind("Velmora II Help\n", 0), 0u);
}

}  // namespace
}  // namespace velmora
