#pragma once
// The built-in texts (toolkit/core/text_table.h) in one language, 0 Chinese
// or 1 English, installed as the text source for the helper's lifetime: for
// tests of texts that both editions show alike.

#include <cstdint>
#include <string>

#include "toolkit/core/ui_texts.h"

namespace velmora::test {

class BuiltinLanguage : public TextSource {
 public:
  explicit BuiltinLanguage(std::int32_t language) : language_(language), previous_(InstallTextSource(this)) {}
  ~BuiltinLanguage() override { InstallTextSource(previous_); }
  BuiltinLanguage(const BuiltinLanguage&) = delete;
  BuiltinLanguage& operator=(const BuiltinLanguage&) = delete;

  void Select(std::int32_t language) { language_ = language; }
  std::string Text(TextKey key) const override { return BuiltinText(key, language_); }

 private:
  std::int32_t language_;
  const TextSource* previous_;
};

}  // namespace velmora::test
