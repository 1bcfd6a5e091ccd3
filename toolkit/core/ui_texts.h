#pragma once
// Texts by key for code that must not know which edition it runs in: the full
// edition installs its translation table, the transfer-only edition its
// built-in texts. Until something is installed every key gives "".

#include <string>
#include <string_view>

namespace velmora {

class TextSource {
 public:
  virtual ~TextSource() = default;
  // The current language's text of `key`, or "" when there is none.
  virtual std::string Text(std::string_view key) const = 0;
};

// Installs `source` (not owned; nullptr restores the empty default) and
// returns the one it replaces.
const TextSource* InstallTextSource(const TextSource* source);

std::string UiText(std::string_view key);

// Shows the text of `key` as a notice.
void ShowNotice(std::string_view key);
// Asks the question of `stem`: the text of stem + "_desc" under the caption of
// stem + "_title". Returns AnswerConfirm or AnswerCancel.
int AskQuestion(std::string_view stem);

}  // namespace velmora
