#pragma once
// A text source whose text of every key is the key itself, so a test can see
// which notice or question was shown. Installs itself for its lifetime.

#include <string>

#include "toolkit/core/ui_texts.h"

namespace velmora::test {

class KeyTexts : public TextSource {
 public:
  KeyTexts() : previous_(InstallTextSource(this)) {}
  ~KeyTexts() override { InstallTextSource(previous_); }
  KeyTexts(const KeyTexts&) = delete;
  KeyTexts& operator=(const KeyTexts&) = delete;

  std::string Text(TextKey key) const override { return std::string(TextFileKey(key)); }

 private:
  const TextSource* previous_;
};

}  // namespace velmora::test
