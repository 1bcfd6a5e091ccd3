#pragma once
// Texts by key from the built-in pairs, so that code shared with the full
// edition (UiText, ShowNotice, AskQuestion) answers in this edition too. The
// start-up installs one with InstallTextSource.

#include "toolkit/core/ui_texts.h"

namespace velmora {

class BuiltinTexts : public TextSource {
 public:
  // The member LanguageIndex picks of the pair of `key`; "" for a key
  // without a pair.
  std::string Text(std::string_view key) const override;
};

}  // namespace velmora
