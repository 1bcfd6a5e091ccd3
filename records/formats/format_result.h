#pragma once
// What became of a file read or written by a format: whether it was done, and
// what the open or save command is to tell the user. The formats show
// nothing themselves.

#include <string>
#include <string_view>

namespace velmora {

struct FormatResult {
  bool done = true;
  // The key of the notice to show; "" for none.
  std::string_view notice;
  // A reader's own answer, shown in a box of its own before the notice; ""
  // for none.
  std::string detail;

  static FormatResult Refused(std::string_view notice) { return {false, notice, {}}; }
};

}  // namespace velmora
