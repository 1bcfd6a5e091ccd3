#include "toolkit/core/text_lines.h"

namespace velmora {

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
  // Lines are short (a DXF line is a few bytes), so a plain scan beats a
  // library search per line.
  const char* const data = text.data();
  std::size_t end = next_;
  while (end < text.size() && data[end] != '\n' && data[end] != '\r') ++end;
  line_ = text.substr(next_, end - next_);
  next_ = end;
  if (end < text.size()) next_ += data[end] == '\r' && end + 1 < text.size() && data[end + 1] == '\n' ? 2 : 1;
}

std::size_t TextLines::SizeHint() const { return list_ ? list_->size() : text_.size(); }

}  // namespace velmora
