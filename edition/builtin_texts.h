#pragma once
// The transfer-only edition's texts: the built-in texts of the text table
// (toolkit/core/text_table.h) in the language LanguageIndex selects, 0
// Chinese, 1 English; any other index gives "" and no selector items. The
// start-up installs one with InstallTextSource.

#include "toolkit/core/ui_texts.h"

namespace velmora {

class BuiltinTexts : public TextSource {
 public:
  std::string Text(TextKey key) const override;
  // Only the items that have a built-in text.
  bool HasItem(TextKey key) const override;
};

}  // namespace velmora
