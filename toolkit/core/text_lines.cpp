#include "toolkit/core/text_lines.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace velmora {
namespace {

constexpr std::uint64_t kEveryByte(unsigned char byte) { return 0x0101010101010101ULL * byte; }

// Marks the bytes of `word` that are zero with their top bit, exactly: no
// carry crosses from one byte into the next.
constexpr std::uint64_t ZeroBytes(std::uint64_t word) {
  const std::uint64_t low = kEveryByte(0x7F);
  return ~(((word & low) + low) | word | low);
}

// How many bytes ZeroBytes marked: the marks, moved to the bottom bit of
// their bytes, summed into the top byte by one multiplication.
constexpr std::size_t MarkCount(std::uint64_t marks) {
  return static_cast<std::size_t>(((marks >> 7) * kEveryByte(1)) >> 56);
}

// The first CR or LF at or after `from`, or the text's size. Lines are short
// and files long, so the text is scanned eight bytes at a time.
std::size_t FindLineBreak(std::string_view text, std::size_t from) {
  const char* const data = text.data();
  const std::size_t size = text.size();
  for (; from + sizeof(std::uint64_t) <= size; from += sizeof(std::uint64_t)) {
    std::uint64_t word;
    std::memcpy(&word, data + from, sizeof word);
    const std::uint64_t breaks = ZeroBytes(word ^ kEveryByte('\n')) | ZeroBytes(word ^ kEveryByte('\r'));
    if (breaks == 0) continue;
    const int bit = std::endian::native == std::endian::little ? std::countr_zero(breaks) : std::countl_zero(breaks);
    return from + static_cast<std::size_t>(bit) / 8;
  }
  while (from < size && data[from] != '\n' && data[from] != '\r') ++from;
  return from;
}

// The line breaks of `text`: every LF and every CR that no LF follows.
std::size_t CountLineBreaks(std::string_view text) {
  const char* const data = text.data();
  const std::size_t size = text.size();
  std::size_t breaks = 0;
  std::size_t i = 0;
  if constexpr (std::endian::native == std::endian::little) {
    // Eight bytes at a time; byte k of a word is bits 8k to 8k + 7.
    bool carriedReturn = false;  // the byte before the word is a CR
    for (; i + sizeof(std::uint64_t) <= size; i += sizeof(std::uint64_t)) {
      std::uint64_t word;
      std::memcpy(&word, data + i, sizeof word);
      const std::uint64_t feeds = ZeroBytes(word ^ kEveryByte('\n'));
      const std::uint64_t returns = ZeroBytes(word ^ kEveryByte('\r'));
      breaks += MarkCount(feeds | (returns & ~(feeds >> 8)));
      if (carriedReturn && (feeds & 0x80) != 0) --breaks;
      carriedReturn = (returns >> 63) != 0;
    }
    if (carriedReturn && i < size && data[i] == '\n') --breaks;
  }
  for (; i < size; ++i) breaks += data[i] == '\n' || (data[i] == '\r' && (i + 1 == size || data[i + 1] != '\n'));
  return breaks;
}

}  // namespace

TextLines::iterator::iterator(const TextLines* owner, bool atEnd) : owner_(owner), atEnd_(atEnd) {
  if (!atEnd) Advance();
}

void TextLines::iterator::Advance() {
  if (const Lines* list = owner_->list_) {
    atEnd_ = next_ == list->size();
    if (!atEnd_) line_ = (*list)[next_++];
    return;
  }
  const std::string_view text = owner_->text_;
  atEnd_ = next_ >= text.size();
  if (atEnd_) return;
  const std::size_t end = FindLineBreak(text, next_);
  line_ = text.substr(next_, end - next_);
  next_ = end;
  if (end < text.size()) next_ += text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1;
}

std::size_t TextLines::Count() const {
  if (list_) return list_->size();
  if (text_.empty()) return 0;
  const bool endsInBreak = text_.back() == '\n' || text_.back() == '\r';
  return CountLineBreaks(text_) + (endsInBreak ? 0 : 1);
}

std::size_t TextLines::SizeHint() const { return list_ ? list_->size() : text_.size(); }

}  // namespace velmora
