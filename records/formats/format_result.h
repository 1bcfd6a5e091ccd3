#pragma once
// What became of a file read or written by a format: whether it was done, and
// what the open or save command is to tell the user. The formats show
// nothing themselves.

#include <optional>
#include <string>

#include "toolkit/core/ui_texts.h"

namespace velmora {

struct FormatResult {
  bool done = true;
  // The notice to show, if any.
  std::optional<TextKey> notice;
  // A reader's own answer, shown in a box of its own before the notice; ""
  // for none.
  std::string detail;

  static FormatResult Refused(std::optional<TextKey> notice) { return {false, notice, {}}; }
};

}  // namespace velmora
