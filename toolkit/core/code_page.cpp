#include "toolkit/core/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>

namespace velmora {

bool IsLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

bool IsTrailByte(unsigned char byte) { return byte >= 0x40 && byte <= 0xFE && byte != 0x7F; }

std::size_t CharLengthAt(std::string_view text, std::size_t pos) {
  if (pos + 1 < text.size() && IsLeadByte(static_cast<unsigned char>(text[pos])) &&
      IsTrailByte(static_cast<unsigned char>(text[pos + 1]))) {
    return 2;
  }
  return 1;
}

std::string CutAtCharBoundary(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return std::string(text);
  // Characters are only known walking from the start: a byte in 0x81-0xFE may
  // be a trail byte as well as a lead byte.
  std::size_t end = 0;
  while (end < text.size()) {
    std::size_t next = end + CharLengthAt(text, end);
    if (next > maxBytes) break;
    end = next;
  }
  return std::string(text.substr(0, end));
}

bool IsValidCodePage936(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size(); pos += CharLengthAt(text, pos)) {
    if (static_cast<unsigned char>(text[pos]) >= 0x80 && CharLengthAt(text, pos) != 2) return false;
  }
  return true;
}

std::size_t Utf8SequenceAt(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return 0;
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(pos);
  std::size_t length = 0;
  unsigned char low = 0x80;  // the range of the byte after the lead byte
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;  // shorter forms
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;  // shorter forms
    if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
  } else {
    return 0;
  }
  if (pos + length > text.size() || byte(pos + 1) < low || byte(pos + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if ((byte(pos + i) & 0xC0) != 0x80) return 0;
  return length;
}

std::size_t AsciiPrefixLength(std::string_view text) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  std::size_t pos = 0;
  for (std::uint64_t word = 0; pos + sizeof word <= text.size(); pos += sizeof word) {
    std::memcpy(&word, text.data() + pos, sizeof word);
    if (word & kHighBits) break;
  }
  while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80) ++pos;
  return pos;
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      ++pos;
    } else if (const std::size_t length = Utf8SequenceAt(text, pos); length > 0) {
      pos += length;
    } else {
      return false;
    }
  }
  return true;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

namespace {

constexpr char kUnheld = '_';

// The bytes of the UTF-8 character that starts with `text[0]`: its lead byte
// and the continuation bytes that follow it, at most as many as the lead
// byte announces.
std::size_t Utf8CharLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t expected = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  std::size_t length = 1;
  while (length < expected && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
    ++length;
  return length;
}

// The converter's single bytes above 0x7F (0x80 for the euro sign) are no
// characters of code page 936 as this program reads it.
std::string WithoutSingleHighBytes(std::string text) {
  for (std::size_t pos = 0; pos < text.size(); pos += CharLengthAt(text, pos))
    if (static_cast<unsigned char>(text[pos]) >= 0x80 && CharLengthAt(text, pos) == 1) text[pos] = kUnheld;
  return text;
}

class Utf8ToGbk {
 public:
  Utf8ToGbk() : cd_(::iconv_open("GBK", "UTF-8")) {}
  ~Utf8ToGbk() {
    if (Usable()) ::iconv_close(cd_);
  }
  Utf8ToGbk(const Utf8ToGbk&) = delete;
  Utf8ToGbk& operator=(const Utf8ToGbk&) = delete;

  bool Usable() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts what it can of `text` onto `out`; stops at the end, or at a
  // character it cannot convert, which is left at the front of `text`.
  void ConvertSome(std::string_view& text, std::string& out) {
    char buffer[1024];
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    for (;;) {
      char* next = buffer;
      std::size_t room = sizeof buffer;
      const std::size_t result = ::iconv(cd_, &in, &inLeft, &next, &room);
      out.append(buffer, static_cast<std::size_t>(next - buffer));
      if (result != static_cast<std::size_t>(-1) || errno != E2BIG) break;
    }
    text.remove_prefix(text.size() - inLeft);
  }

 private:
  iconv_t cd_;
};

bool HasSingleHighByte(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size(); pos += CharLengthAt(text, pos))
    if (static_cast<unsigned char>(text[pos]) >= 0x80 && CharLengthAt(text, pos) == 1) return true;
  return false;
}

bool IsAscii(std::string_view text) { return AsciiPrefixLength(text) == text.size(); }

}  // namespace

bool IsHeldInCodePage936(std::string_view utf8) {
  if (IsAscii(utf8)) return true;
  Utf8ToGbk converter;
  if (!converter.Usable()) return false;
  std::string out;
  out.reserve(utf8.size());
  converter.ConvertSome(utf8, out);
  return utf8.empty() && !HasSingleHighByte(out);
}

std::string SystemTextToCodePage936(std::string_view text) {
  if (IsAscii(text)) return std::string(text);
  Utf8ToGbk converter;
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    if (converter.Usable()) converter.ConvertSome(text, out);
    if (text.empty()) break;
    if (static_cast<unsigned char>(text[0]) < 0x80) {
      out += text[0];
      text.remove_prefix(1);
    } else {
      out += kUnheld;
      text.remove_prefix(Utf8CharLength(text));
    }
  }
  return WithoutSingleHighBytes(std::move(out));
}

const std::string& SourceText(std::string_view utf8) {
  static std::mutex guard;
  // Nodes of a map never move, so the texts handed out stay where they are.
  static std::map<std::string, std::string, std::less<>> converted;
  const std::lock_guard<std::mutex> lock(guard);
  auto found = converted.find(utf8);
  if (found == converted.end())
    found = converted.emplace(std::string(utf8), SystemTextToCodePage936(utf8)).first;
  return found->second;
}

}  // namespace velmora
