#pragma once
// Texts by key (the rows of toolkit/core/text_table.h) for code that must not
// know which edition it runs in. The source is installed by its owner for the
// owner's life, and in the programs the main window alone installs one: its
// translation table's texts in the full edition, its built-in texts in the
// transfer-only edition; it also selects their language. Every call looks its
// text up at that moment, in the language selected then; until a source is
// installed every text is "".

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/core/text_table.h"
#include "toolkit/core/user_dialogs.h"

namespace velmora {

enum class TextKind { Text, Notice, Question, Caption, Filter, AngleUnit, DistUnit, Own };

enum class TextKey {
#define VELMORA_TEXT_KEY(kind, key, chinese, english) key,
  VELMORA_TEXT_ROWS(VELMORA_TEXT_KEY)
#undef VELMORA_TEXT_KEY
};

// Every key, in table order.
std::span<const TextKey> AllTextKeys();
TextKind KindOf(TextKey key);
// The key in the translation file.
std::string_view TextFileKey(TextKey key);
// The built-in text of `key` in code page 936: for `language` 0 the Chinese,
// 1 the English text; an Own row gives the Chinese text for any language but
// 1, and for 1 too when it has no English text; any other language, or a row
// without a built-in text, gives "".
std::string BuiltinText(TextKey key, std::int32_t language);
inline constexpr std::int32_t kBuiltinChinese = 0;
inline constexpr std::int32_t kBuiltinEnglish = 1;

class TextSource {
 public:
  virtual ~TextSource() = default;
  // The current language's text of `key`, or "" when there is none.
  virtual std::string Text(TextKey key) const = 0;
  // Whether a selector's item list holds `key` (AppendItems).
  virtual bool HasItem(TextKey key) const {
    static_cast<void>(key);
    return true;
  }
};

// Installs `source` (not owned; nullptr restores the empty default) and
// returns the one it replaces.
const TextSource* InstallTextSource(const TextSource* source);

// Installs `source` for as long as it lives, then puts back the source it
// replaced.
class InstalledTexts {
 public:
  explicit InstalledTexts(const TextSource& source) : previous_(InstallTextSource(&source)) {}
  ~InstalledTexts() { InstallTextSource(previous_); }
  InstalledTexts(const InstalledTexts&) = delete;
  InstalledTexts& operator=(const InstalledTexts&) = delete;

 private:
  const TextSource* previous_;
};

std::string UiText(TextKey key);
// Shows the text of `key` as a notice, under the application's title.
void ShowNotice(TextKey key);
// Asks the Question `question` under the caption of the row after it in the
// confirmation dialog. Returns AnswerConfirm or AnswerCancel.
int Ask(TextKey question);
// Appends the texts of the rows of `kind` that the source has items for, in
// table order; the list is not cleared.
void AppendItems(TextKind kind, std::vector<std::string>& list);

}  // namespace velmora
