#pragma once
// The translation table of the full edition: every caption, message, question,
// list item, file-dialog filter and the help text, by key, in every language
// that Language.cfg beside the program names. Texts are code page 936 bytes,
// kept exactly as the files hold them.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velmora {

// Language.cfg cannot serve the program: missing, unreadable, empty, or its
// header names no language. The message names the file and the reason.
class TranslationTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TranslationTable {
 public:
  // Loads Language.cfg, FileType.cfg and HELP.txt from ProgramFolder().
  // Throws TranslationTableError when Language.cfg cannot serve; a missing
  // FileType.cfg or HELP.txt is no failure. No language is selected yet:
  // lookups answer in the first language, or give "" when HELP.txt could not
  // be read, until the caller selects one.
  TranslationTable();
  TranslationTable(const TranslationTable&) = delete;
  TranslationTable& operator=(const TranslationTable&) = delete;

  // 0 <= index < LanguageNames.size(); the caller checks (StartLanguageIndex).
  void SelectLanguage(std::int32_t index);

  // The selected language's text of `key` (compared without case, the first
  // entry of a key wins), or "" when there is none.
  std::string GetText(std::string_view key) const;
  // The same text, owned by the table and valid while it lives.
  const std::string& TextRef(std::string_view key) const;
  // The first language's text, for use before any language is selected.
  const std::string& FirstLanguageText(std::string_view key) const;

  std::int32_t CurrentIndex = -1;  // -1 until SelectLanguage
  std::vector<std::string> LanguageNames;  // in the order of Language.cfg's header
  // One list per language; entry i is that language's text of Keys[i].
  std::vector<std::vector<std::string>> TextLists;
  const std::vector<std::string>* CurrentTexts;  // one of TextLists, or an empty list
  // Language.cfg's keys in line order, FileType.cfg's sections, APP_HELP_TEXT.
  std::vector<std::string> Keys;

 private:
  void LoadTables();
  void LoadLanguageFile(const std::string& path);
  void LoadFileTypes(const std::string& path);
  // False when HELP.txt cannot be read (after telling the user).
  bool LoadHelp(const std::string& path);
  void AppendKey(std::string key);
  const std::string& TextIn(const std::vector<std::string>& texts, std::string_view key) const;

  std::vector<std::string> noTexts_;
  // Lower-case key -> position of its first entry in Keys.
  std::unordered_map<std::string, std::size_t> firstPosition_;
};

// The language index to select at start for the index stored in the
// initialisation file (pass -1 when the key is missing): the stored index when
// the table has that language, else 1 when the table has two languages or
// more, else 0.
std::int32_t StartLanguageIndex(const TranslationTable& table, std::int32_t storedIndex);

// Builds the table. When Language.cfg cannot serve, shows one message naming
// the file and the reason and returns nullptr; the caller then ends the
// program with kLanguageTableExitCode.
std::unique_ptr<TranslationTable> CreateLanguageTable();
constexpr int kLanguageTableExitCode = 2;

}  // namespace velmora
