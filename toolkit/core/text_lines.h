#pragma once
// The lines of a file as its readers walk them: either a text, cut into lines
// as they are reached (at CR LF, CR or LF, exactly as SplitLines cuts it), or
// a list of lines already cut (the scratch list of a transfer or of a binary
// file's job text). Nothing is copied: each line is a view into the text or
// the list, which must outlive the walk.

#include <cstddef>
#include <iterator>
#include <string_view>

#include "toolkit/core/line_file.h"

namespace velmora {

class TextLines {
 public:
  // A text; a final line break adds no line, and every other byte (NUL
  // included) belongs to a line.
  static TextLines OfText(std::string_view text) { return TextLines(text); }
  TextLines(const Lines& lines) : list_(&lines) {}  // NOLINT: a line list is its own lines

  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = const std::string_view*;
    using reference = const std::string_view&;

    iterator() = default;
    reference operator*() const { return line_; }
    pointer operator->() const { return &line_; }
    iterator& operator++() {
      Advance();
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      Advance();
      return before;
    }
    bool operator==(const iterator& other) const {
      return atEnd_ == other.atEnd_ && (atEnd_ || next_ == other.next_);
    }

   private:
    friend class TextLines;
    iterator(const TextLines* owner, bool atEnd);
    void Advance();

    const TextLines* owner_ = nullptr;
    std::size_t next_ = 0;  // where the line after this one starts (text) or its index (list)
    bool atEnd_ = true;
    std::string_view line_;
  };

  iterator begin() const { return iterator(this, false); }
  iterator end() const { return iterator(this, true); }
  bool empty() const { return begin() == end(); }
  // The text's size in bytes, or the number of lines in a list; only a
  // measure for reserving room.
  std::size_t SizeHint() const;
  // The number of lines, found without cutting them.
  std::size_t Count() const;

 private:
  explicit TextLines(std::string_view text) : text_(text) {}

  const Lines* list_ = nullptr;
  std::string_view text_;
};

}  // namespace velmora
