#include "settings/translation_table.h"

#include <algorithm>

#include "toolkit/core/code_page.h"
#include "toolkit/core/file_failure.h"
#include "toolkit/core/ini_file.h"
#include "toolkit/core/line_file.h"
#include "toolkit/core/program_path.h"
#include "toolkit/core/text_encoding.h"
#include "toolkit/core/text.h"
#include "toolkit/core/ui_texts.h"
#include "toolkit/core/user_dialogs.h"

namespace velmora {
namespace {

const std::string kNoText;
const std::string kCannotLoad = "The translation table cannot be loaded. ";

// Header fields are separated by runs of blanks (codes 1-32). A field that
// begins with a double quote runs to the closing quote and may hold blanks;
// two double quotes inside stand for one.
std::vector<std::string> SplitHeader(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t pos = 0;
  while (true) {
    while (pos < line.size() && IsBlankByte(line[pos])) ++pos;
    if (pos >= line.size()) return fields;
    std::string field;
    if (line[pos] == '"') {
      for (++pos; pos < line.size(); ++pos) {
        if (line[pos] != '"') {
          field += line[pos];
        } else if (pos + 1 < line.size() && line[pos + 1] == '"') {
          field += '"';
          ++pos;
        } else {
          ++pos;
          break;
        }
      }
    } else {
      std::size_t start = pos;
      while (pos < line.size() && !IsBlankByte(line[pos])) ++pos;
      field.assign(line.substr(start, pos - start));
    }
    fields.push_back(std::move(field));
  }
}

// "[name]..." opens a section named `name`; anything after the "]" is ignored.
bool IsSectionLine(const std::string& line, std::string& name) {
  std::string trimmed = Trim(line);
  if (trimmed.empty() || trimmed.front() != '[') return false;
  std::size_t close = trimmed.find(']', 1);
  if (close == std::string::npos) return false;
  name = trimmed.substr(1, close - 1);
  return true;
}

// UTF-8 text cut inside its last character: whole characters that the
// encoding rule takes for UTF-8, then the first bytes of one more. Its bytes
// may well pair up as code page 936.
bool IsUtf8CutInsideACharacter(std::string_view bytes) {
  const auto at = [&bytes](std::size_t pos) { return static_cast<unsigned char>(bytes[pos]); };
  std::size_t start = bytes.size();
  while (start > 0 && bytes.size() - start < 4) {
    --start;
    if ((at(start) & 0xC0) != 0x80) break;
  }
  if (start == bytes.size()) return false;
  const std::size_t needed = at(start) >= 0xF0 ? 4 : at(start) >= 0xE0 ? 3 : at(start) >= 0xC0 ? 2 : 1;
  return bytes.size() - start < needed && TextFileEncoding(bytes.substr(0, start)) == TextEncoding::Utf8;
}

// A translation file as code page 936 lines: code page 936 text as it is,
// and text the encoding rule takes for UTF-8 or UTF-16 converted. Text of
// neither kind, such as a UTF-8 file cut inside a character, would show
// garbled or not at all: false, with `error` naming the file.
bool LoadTranslationLines(const std::string& path, Lines& lines, std::string& error) {
  Expected<std::string, FileFault> read = ReadFileBytes(path);
  if (!read) {
    error = ReadFailureText(read.error());
    return false;
  }
  const std::string& bytes = *read;
  const TextEncoding encoding = TextFileEncoding(bytes);
  if (encoding == TextEncoding::CodePage936 && (!IsValidCodePage936(bytes) || IsUtf8CutInsideACharacter(bytes))) {
    error = "The file '" + SystemTextToCodePage936(path) + "' is not code page 936 text.";
    return false;
  }
  lines = SplitLines(TextToCodePage936(bytes, encoding));
  return true;
}

// A file of other content, or one damaged below its first line, names
// languages yet holds none of the captions and messages the program asks.
bool HoldsProgramTexts(const TranslationTable& table) {
  // The title and the help notice alone are not enough.
  const auto isProgramKey = [](const std::string& key) {
    return std::any_of(AllTextKeys().begin(), AllTextKeys().end(), [&key](TextKey programKey) {
      const TextKind kind = KindOf(programKey);
      return (kind == TextKind::Text || kind == TextKind::Notice) && programKey != TextKey::app_title &&
             programKey != TextKey::no_helptext && SameText(key, TextFileKey(programKey));
    });
  };
  return std::any_of(table.Keys.begin(), table.Keys.end(), isProgramKey);
}

}  // namespace

TranslationTable::TranslationTable() : CurrentTexts(&noTexts_) { LoadTables(); }

void TranslationTable::SelectLanguage(std::int32_t index) {
  CurrentTexts = &TextLists.at(static_cast<std::size_t>(index));
  CurrentIndex = index;
}

std::string TranslationTable::GetText(std::string_view key) const { return TextRef(key); }

const std::string& TranslationTable::TextRef(std::string_view key) const { return TextIn(*CurrentTexts, key); }

const std::string& TranslationTable::FirstLanguageText(std::string_view key) const {
  return TextLists.empty() ? kNoText : TextIn(TextLists.front(), key);
}

const std::string& TranslationTable::TextIn(const std::vector<std::string>& texts, std::string_view key) const {
  auto found = firstPosition_.find(LowerCase(key));
  if (found == firstPosition_.end() || found->second >= texts.size()) return kNoText;
  return texts[found->second];
}

void TranslationTable::AppendKey(std::string key) {
  firstPosition_.emplace(LowerCase(key), Keys.size());
  Keys.push_back(std::move(key));
}

void TranslationTable::LoadTables() {
  const std::string folder = ProgramFolder();
  LoadLanguageFile(folder + "Language.cfg");
  LoadFileTypes(folder + "FileType.cfg");
  if (LoadHelp(folder + "HELP.txt")) CurrentTexts = &TextLists.front();
}

void TranslationTable::LoadLanguageFile(const std::string& path) {
  Lines lines;
  std::string error;
  if (!LoadTranslationLines(path, lines, error)) throw TranslationTableError(kCannotLoad + error);
  if (lines.empty())
    throw TranslationTableError(kCannotLoad + "The file '" + SystemTextToCodePage936(path) + "' is empty.");

  std::vector<std::string> header = SplitHeader(lines.front());
  for (std::size_t i = 1; i < header.size(); ++i) {
    if (Trim(header[i]).empty()) continue;
    LanguageNames.push_back(header[i]);
    TextLists.emplace_back();
  }
  if (LanguageNames.empty())
    throw TranslationTableError(kCannotLoad + "The file '" + SystemTextToCodePage936(path) +
                                "' names no language in its first line.");

  for (std::size_t n = 1; n < lines.size(); ++n) {
    std::string line = Trim(lines[n]);
    if (line.find('\t') == std::string::npos) continue;
    std::vector<std::string_view> fields = SplitAt(line, '\t');
    AppendKey(std::string(fields[0]));
    for (std::size_t lang = 0; lang < TextLists.size(); ++lang)
      TextLists[lang].emplace_back(lang + 1 < fields.size() ? fields[lang + 1] : std::string_view());
  }
}

void TranslationTable::LoadFileTypes(const std::string& path) {
  TIniFile file(path);
  for (const std::string& section : file.ReadSections()) {
    AppendKey(section);
    for (std::size_t lang = 0; lang < TextLists.size(); ++lang)
      TextLists[lang].push_back(file.ReadString(section, LanguageNames[lang], ""));
  }
}

// Sections match languages by position only, and only when the section's name
// is the language's name byte for byte.
bool TranslationTable::LoadHelp(const std::string& path) {
  Lines lines;
  std::string error;
  if (!LoadTranslationLines(path, lines, error)) {
    // No language is selected yet; the first one is the table's own default,
    // and a table without the text still says what is missing.
    const std::string& notice = FirstLanguageText("no_helptext");
    Dialogs().ShowText(notice.empty() ? BuiltinText(TextKey::no_helptext, kBuiltinEnglish) : notice);
    return false;
  }
  std::vector<std::pair<std::string, std::string>> sections;
  for (const std::string& line : lines) {
    std::string name;
    if (IsSectionLine(line, name)) {
      sections.emplace_back(std::move(name), std::string());
    } else if (!sections.empty()) {
      sections.back().second += line;
      sections.back().second += '\n';
    }
  }
  AppendKey("APP_HELP_TEXT");
  for (std::size_t lang = 0; lang < TextLists.size(); ++lang) {
    bool matches = lang < sections.size() && sections[lang].first == LanguageNames[lang];
    TextLists[lang].push_back(matches ? sections[lang].second : std::string());
  }
  return true;
}

std::int32_t StartLanguageIndex(const TranslationTable& table, std::int32_t storedIndex) {
  const auto count = static_cast<std::int64_t>(table.LanguageNames.size());
  if (storedIndex >= 0 && storedIndex < count) return storedIndex;
  return count >= 2 ? 1 : 0;
}

std::unique_ptr<TranslationTable> CreateLanguageTable() {
  try {
    auto table = std::make_unique<TranslationTable>();
    if (!HoldsProgramTexts(*table))
      throw TranslationTableError(kCannotLoad + "The file '" + SystemTextToCodePage936(ProgramFolder() + "Language.cfg") +
                                  "' holds none of the program's texts.");
    return table;
  } catch (const TranslationTableError& failure) {
    Dialogs().ShowText(failure.what());
    return nullptr;
  }
}

}  // namespace velmora
