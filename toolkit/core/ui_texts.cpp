#include "toolkit/core/ui_texts.h"

#include "toolkit/core/user_dialogs.h"

namespace velmora {
namespace {

const TextSource* installed = nullptr;

}  // namespace

const TextSource* InstallTextSource(const TextSource* source) {
  const TextSource* previous = installed;
  installed = source;
  return previous;
}

std::string UiText(std::string_view key) { return installed ? installed->Text(key) : std::string(); }

void ShowNotice(std::string_view key) { Dialogs().ShowText(UiText(key)); }

int AskQuestion(std::string_view stem) {
  std::string key(stem);
  return Dialogs().AskText(UiText(key + "_desc"), UiText(key + "_title"));
}

}  // namespace velmora
