/*
 * Points the program path at the delivered data folder so that CreateLanguageTable reads the real
 * translation files, then checks the table it builds: the order and default of the languages, a
 * text in both languages for every key the program asks for, valid code page 936 text, agreement
 * with the built-in texts, and the help titles. The earlier program path is put back after each
 * test.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "settings/translation_table.h"
#include "tests/support/gbk.h"
#include "toolkit/core/code_page.h"
#include "toolkit/core/program_path.h"
#include "tests/support/scripted_dialogs.h"
#include "toolkit/core/ui_texts.h"

// The translation files delivered in data/, as the program reads them.

namespace velmora {
namespace {

using test::Gbk;

// Every key the program asks of the table.
std::vector<std::string> AskedKeys() {
  // APP_HELP_TEXT is added by name, next to the file key of every text that is not Own.
  std::vector<std::string> keys = {"APP_HELP_TEXT"};
  for (TextKey key : AllTextKeys()) {
    if (KindOf(key) != TextKind::Own) keys.emplace_back(TextFileKey(key));
  }
  return keys;
}

class DeliveredTextsTest : public ::testing::Test {
 protected:
  DeliveredTextsTest() : previous_(ProgramPath()) {
    // The table reads the files found from this path while it is built.
    SetProgramPath(VELMORA_TEST_SOURCE_DIR "/../../data/velmora");
    table_ = CreateLanguageTable();
  }
  ~DeliveredTextsTest() override { SetProgramPath(previous_); }

  std::string Text(int language, const std::string& key) {
    table_->SelectLanguage(language);
    return table_->GetText(key);
  }

  // Built before the table, so any message shown while loading is recorded.
  ScriptedDialogs dialogs_;
  std::string previous_;
  std::unique_ptr<TranslationTable> table_;
};

TEST_F(DeliveredTextsTest, LoadWithoutAMessageAndNameChineseThenEnglish) {
  ASSERT_NE(table_, nullptr);
  EXPECT_TRUE(dialogs_.shown.empty());
  EXPECT_THAT(table_->LanguageNames, ::testing::ElementsAre(Gbk("中文"), "English"));
}

TEST_F(DeliveredTextsTest, WithoutAStoredLanguageTheProgramStartsInEnglish) {
  ASSERT_NE(table_, nullptr);
  // -1 stands for no stored language.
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

// The built-in texts are checked against the reference texts in the edition's
// tests; the delivered files must say the same, byte for byte.
TEST_F(DeliveredTextsTest, SharedKeysHoldTheBuiltInTextsByteForByte) {
  ASSERT_NE(table_, nullptr);
  for (TextKey key : AllTextKeys()) {
    // Keys without a built-in Chinese text have nothing to compare against.
    if (KindOf(key) == TextKind::Own || BuiltinText(key, kBuiltinChinese).empty()) continue;
    const std::string name(TextFileKey(key));
    EXPECT_EQ(Text(0, name), BuiltinText(key, kBuiltinChinese)) << name;
    EXPECT_EQ(Text(1, name), BuiltinText(key, kBuiltinEnglish)) << name;
  }
}

TEST_F(DeliveredTextsTest, HelpTextsStartWithTheirTitle) {
  ASSERT_NE(table_, nullptr);
  // rfind from position 0 returning 0 means the text starts with the title.
  EXPECT_EQ(Text(0, "APP_HELP_TEXT").rfind(Gbk("全站仪传输软件 使用帮助\n"), 0), 0u);
  EXPECT_EQ(Text(1, "APP_HELP_TEXT").rfind("Velmora II Help\n", 0), 0u);
}

}  // namespace
}  // namespace velmora
