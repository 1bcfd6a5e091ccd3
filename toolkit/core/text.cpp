/*
 * Byte helpers over string views: trimming of bytes up to 0x20, case mapping of ASCII letters
 * only, case-blind comparison and splitting at one separator byte.
 */
#include "toolkit/core/text.h"

#include <algorithm>

namespace velmora {
namespace {

// Read unsigned, so bytes 0x80 and above are never blanks.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::size_t FirstNonBlank(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  return i;
}

std::size_t EndOfNonBlank(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && IsBlank(text[end - 1])) --end;
  return end;
}

}  // namespace

std::string Trim(std::string_view text) { return std::string(TrimView(text)); }

std::string_view TrimView(std::string_view text) {
  std::size_t end = EndOfNonBlank(text);
  // The front scan runs only up to `end`, so an all-blank text gives an empty view; "  ab " gives
  // end 4, begin 2 and "ab".
  std::size_t begin = FirstNonBlank(text.substr(0, end));
  return text.substr(begin, end - begin);
}

std::string_view TrimRightView(std::string_view text) { return text.substr(0, EndOfNonBlank(text)); }

std::string TrimLeft(std::string_view text) { return std::string(text.substr(FirstNonBlank(text))); }

std::string TrimRight(std::string_view text) { return std::string(TrimRightView(text)); }

std::string UpperCase(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), UpperAscii);
  return result;
}

std::string LowerCase(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), LowerAscii);
  return result;
}

bool SameText(std::string_view a, std::string_view b) {
  // The four-iterator form also compares lengths, so "ab" and "ABC" differ.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(separator, start);
    // The last piece runs to the text's end: "a,,b" gives "a", "", "b", a trailing separator gives
    // a final empty piece, and an empty text gives one empty piece.
    pieces.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

}  // namespace velmora
