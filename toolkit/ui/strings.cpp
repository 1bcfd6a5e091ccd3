/*
 * Derives copying, searching and joining from the virtual Count, Strings and Assign alone, so any
 * subclass gets them by supplying those.
 */
#include "toolkit/ui/strings.h"

#include "toolkit/core/line_file.h"

namespace velmora {

std::vector<std::string> TStrings::ToVector() const {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(Count()));
  for (int i = 0; i < Count(); ++i) lines.push_back(Strings(i));
  return lines;
}

int TStrings::IndexOf(std::string_view line) const {
  for (int i = 0; i < Count(); ++i)
    if (Strings(i) == line) return i;
  return -1;
}

std::string TStrings::Text() const {
  std::string text;
  for (int i = 0; i < Count(); ++i) {
    text += Strings(i);
    // The last line gets CR LF too: lines "a" and "b" give "a\r\nb\r\n".
    text += "\r\n";
  }
  return text;
}

void TStrings::SetText(std::string_view text) { Assign(SplitLines(text)); }

}  // namespace velmora
