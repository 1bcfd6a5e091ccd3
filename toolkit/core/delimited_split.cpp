/*
 * Splits a delimited line into fields and writes one field so that it splits back whole.
 * FieldReader keeps one position in one text: Split and First pick the quoted or plain reader by
 * the byte there, each reader leaves the position past its field, and blanks and one delimiter are
 * skipped before the next.
 */
#include "toolkit/core/delimited_split.h"

#include <algorithm>
#include <limits>

#include "toolkit/core/code_page.h"
#include "toolkit/core/text.h"

namespace velmora {
namespace {

constexpr char kQuote = '"';

class FieldReader {
 public:
  // The text ends at its first NUL byte, as the platform's null-terminated
  // strings did; reading on would find an endless run of empty fields there.
  FieldReader(std::string_view text, char delimiter)
      : text_(text.substr(0, text.find('\0'))), delimiter_(delimiter) {}

  // Strings already in `fields` are cleared and reused in order; the final resize drops any that a
  // longer earlier line left. With ',', "a,,b" gives "a", "" and "b", as the plain reader stops at
  // once on the second delimiter; "a," gives "a" and "", the empty field added only when the
  // delimiter is the last byte.
  void Split(std::vector<std::string>& fields, std::size_t maxFields) {
    std::size_t count = 0;
    auto next = [&]() -> std::string& {
      if (count == fields.size()) fields.emplace_back();
      std::string& field = fields[count++];
      field.clear();
      return field;
    };
    SkipBlanks();
    while (pos_ < text_.size() && count < maxFields) {
      if (text_[pos_] == kQuote) {
        QuotedField(next());
      } else {
        PlainField(next());
      }
      SkipBlanks();
      if (pos_ < text_.size() && text_[pos_] == delimiter_) {
        if (pos_ + 1 == text_.size() && count < maxFields) next();
        ++pos_;
        SkipBlanks();
      }
    }
    fields.resize(count);
  }

  std::string First() {
    SkipBlanks();
    std::string field;
    if (pos_ >= text_.size()) return field;
    if (text_[pos_] == kQuote) {
      QuotedField(field);
    } else {
      PlainField(field);
    }
    return field;
  }

 private:
  void SkipBlanks() {
    while (pos_ < text_.size() && IsBlankByte(text_[pos_])) ++pos_;
  }

  // Up to the next lone quote, two quotes standing for one; an unclosed quote
  // takes the rest of the text.
  void QuotedField(std::string& field) {
    // Steps over the opening quote; `"a""b"` then gives a"b.
    ++pos_;
    while (pos_ < text_.size()) {
      std::size_t quote = text_.find(kQuote, pos_);
      if (quote == std::string_view::npos) quote = text_.size();
      field.append(text_.substr(pos_, quote - pos_));
      pos_ = quote + 1;
      if (pos_ >= text_.size() || text_[pos_] != kQuote) break;
      field += kQuote;
      ++pos_;
    }
    // An unclosed quote left the position one past the end.
    pos_ = std::min(pos_, text_.size());
  }

  void PlainField(std::string& field) {
    std::size_t start = pos_;
    // Bytes of code 32 or less and the delimiter end the field only where a character starts, so a
    // double-byte character's trail byte never does.
    while (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) > 0x20 && text_[pos_] != delimiter_) {
      pos_ += CharLengthAt(text_, pos_);
    }
    field.assign(text_.substr(start, pos_ - start));
  }

  std::string_view text_;
  char delimiter_;
  std::size_t pos_ = 0;
};

}  // namespace

std::vector<std::string> DelimitedSplit(std::string_view text, char delimiter) {
  std::vector<std::string> fields;
  FieldReader(text, delimiter).Split(fields, std::numeric_limits<std::size_t>::max());
  return fields;
}

void DelimitedSplit(std::string_view text, char delimiter, std::vector<std::string>& fields, std::size_t maxFields) {
  FieldReader(text, delimiter).Split(fields, maxFields);
}

std::string FirstDelimitedField(std::string_view text, char delimiter) {
  return FieldReader(text, delimiter).First();
}

std::string DelimitedFieldText(std::string_view field, char delimiter) {
  // The second byte of a double-byte character may be the delimiter.
  bool splits = false;
  // Only single-byte characters are tested; an empty field comes back empty.
  for (std::size_t pos = 0; pos < field.size() && !splits; pos += CharLengthAt(field, pos)) {
    const char c = field[pos];
    splits = CharLengthAt(field, pos) == 1 && (IsBlankByte(c) || c == delimiter || c == kQuote);
  }
  if (!splits) return std::string(field);
  std::string quoted(1, kQuote);
  for (const char c : field) {
    if (c == kQuote) quoted += kQuote;
    quoted += c;
  }
  quoted += kQuote;
  return quoted;
}

}  // namespace velmora
