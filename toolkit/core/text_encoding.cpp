/*
 * Decides how a text file is encoded and turns its bytes into code page 936. TextEncodingRule
 * takes a file piece by piece: a byte order mark at the start of the first piece settles the
 * answer; otherwise it notes whether every piece is valid UTF-8 past its ASCII prefix, whether any
 * holds a character of three or four bytes, and whether IsHeldInCodePage936 accepts every such
 * piece. Only when all three hold is the text read as UTF-8; anything else is taken as code page
 * 936 already. UTF-16 is made UTF-8 before SystemTextToCodePage936 converts it, and
 * IsUnmarkedUtf16Text judges from a file's head whether it reads as UTF-16 without a mark.
 */
#include "toolkit/core/text_encoding.h"

#include "toolkit/core/code_page.h"

namespace velmora {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

bool IsTextCharacter(char32_t code) { return (code >= 0x09 && code <= 0x0D) || (code >= 0x20 && code <= 0x7E); }

bool HasWideUtf8Character(std::string_view utf8) {
  for (const char c : utf8)
    if (static_cast<unsigned char>(c) >= 0xE0) return true;
  return false;
}

// U+4E2D, for one, becomes E4 B8 AD.
void AppendUtf8(char32_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The code unit of the two bytes at `pos`.
char32_t Utf16UnitAt(std::string_view bytes, std::size_t pos, bool bigEndian) {
  const auto first = static_cast<unsigned char>(bytes[pos]);
  const auto second = static_cast<unsigned char>(bytes[pos + 1]);
  // Little-endian bytes 41 00 give 0x0041.
  return static_cast<char32_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
}

// UTF-16 code units as UTF-8. A surrogate without its partner, and a last
// byte without its pair, become U+FFFD, which code page 936 cannot hold.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto unitAt = [&](std::size_t pos) { return Utf16UnitAt(bytes, pos, bigEndian); };
  const auto isHigh = [](char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; };
  const auto isLow = [](char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; };
  std::string out;
  out.reserve(bytes.size());
  std::size_t pos = 0;
  for (; pos + 1 < bytes.size(); pos += 2) {
    const char32_t unit = unitAt(pos);
    // A high unit pairs only when two more bytes follow and hold a low unit: D83D DE00 gives
    // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    if (isHigh(unit) && pos + 3 < bytes.size() && isLow(unitAt(pos + 2))) {
      AppendUtf8(0x10000 + ((unit - 0xD800) << 10) + (unitAt(pos + 2) - 0xDC00), out);
      // Skips the low unit; the loop adds two more.
      pos += 2;
    } else {
      AppendUtf8(isHigh(unit) || isLow(unit) ? kReplacement : unit, out);
    }
  }
  // An odd byte count leaves one byte here.
  if (pos < bytes.size()) AppendUtf8(kReplacement, out);
  return out;
}

}  // namespace

void TextEncodingRule::Take(std::string_view piece) {
  // The mark is looked for in the first piece only; once found, every later piece is ignored.
  if (!started_) {
    started_ = true;
    for (const auto& [mark, encoding] : {std::pair{kUtf8Mark, TextEncoding::Utf8},
                                         std::pair{kUtf16LittleEndianMark, TextEncoding::Utf16LittleEndian},
                                         std::pair{kUtf16BigEndianMark, TextEncoding::Utf16BigEndian}}) {
      if (piece.starts_with(mark)) {
        hasMark_ = true;
        marked_ = encoding;
        return;
      }
    }
  }
  if (hasMark_ || !validUtf8_) return;
  // Most files are ASCII throughout; their bytes are passed over a word at a
  // time.
  piece.remove_prefix(AsciiPrefixLength(piece));
  if (piece.empty()) return;
  // A piece that is not valid UTF-8 ends all further checks, since the early return above then
  // stops every later piece.
  validUtf8_ = IsValidUtf8(piece);
  if (!validUtf8_ || !HasWideUtf8Character(piece)) return;
  wideUtf8_ = true;
  // The && keeps it false once one piece falls outside code page 936, and skips the check from
  // then on.
  heldInCodePage936_ = heldInCodePage936_ && IsHeldInCodePage936(piece);
}

TextEncoding TextEncodingRule::Encoding() const {
  if (hasMark_) return marked_;
  // An all-ASCII file has no wide character and so answers CodePage936, whose conversion leaves
  // the bytes as they are.
  return validUtf8_ && wideUtf8_ && heldInCodePage936_ ? TextEncoding::Utf8 : TextEncoding::CodePage936;
}

TextEncoding TextFileEncoding(std::string_view bytes) {
  TextEncodingRule rule;
  rule.Take(bytes);
  return rule.Encoding();
}

std::string TextToCodePage936(std::string_view bytes, TextEncoding encoding) {
  const auto withoutMark = [&](std::string_view mark) {
    // A missing mark is no error, so an encoding chosen without one converts too.
    return bytes.starts_with(mark) ? bytes.substr(mark.size()) : bytes;
  };
  switch (encoding) {
    case TextEncoding::Utf8: return SystemTextToCodePage936(withoutMark(kUtf8Mark));
    case TextEncoding::Utf16LittleEndian:
      return SystemTextToCodePage936(Utf16ToUtf8(withoutMark(kUtf16LittleEndianMark), false));
    case TextEncoding::Utf16BigEndian:
      return SystemTextToCodePage936(Utf16ToUtf8(withoutMark(kUtf16BigEndianMark), true));
    case TextEncoding::CodePage936: break;
  }
  return std::string(bytes);
}

std::string TextFileToCodePage936(std::string bytes) {
  const TextEncoding encoding = TextFileEncoding(bytes);
  // Text needing no conversion is moved back out, not copied.
  return encoding == TextEncoding::CodePage936 ? std::move(bytes) : TextToCodePage936(bytes, encoding);
}

bool HasUtf16Mark(std::string_view bytes) {
  return bytes.starts_with(kUtf16LittleEndianMark) || bytes.starts_with(kUtf16BigEndianMark);
}

bool IsUnmarkedUtf16Text(std::string_view head) {
  const std::size_t units = head.size() / 2;
  // `units` counts whole byte pairs; a head of under two bytes, or one with a mark, is not
  // unmarked UTF-16.
  if (units == 0 || HasUtf16Mark(head)) return false;
  const auto readsAs = [&](bool bigEndian) {
    std::size_t ascii = 0;
    for (std::size_t pos = 0; pos + 1 < head.size(); pos += 2) {
      const char32_t unit = Utf16UnitAt(head, pos, bigEndian);
      if (unit < 0x80) {
        if (!IsTextCharacter(unit)) return false;
        ++ascii;
      } else if (unit < 0xA0 || unit >= 0xFFFE) {
        return false;
      }
    }
    // At least a quarter of the units must be ASCII text: a 100-byte head has 50 units and needs
    // 13, as 13 * 4 = 52 >= 50 while 12 * 4 = 48 is not.
    return ascii * 4 >= units;
  };
  return readsAs(false) || readsAs(true);
}

}  // namespace velmora
