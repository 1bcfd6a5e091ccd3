#pragma once
// The one reader of every instrument file layout (binary_layout.h).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "records/binary_file.h"
#include "records/binary_layout.h"
#include "records/reader_result.h"

namespace velmora {

// Takes the job text lines of a file one at a time, as they are made, so that
// the lines of a large file are never held together.
class LineSink {
 public:
  virtual ~LineSink() = default;
  // Before the first record: at most `lines` lines will follow, a bound for
  // reserving room.
  virtual void Expect(std::size_t lines) { static_cast<void>(lines); }
  // One line; the view is valid only during the call.
  virtual void Take(std::string_view line) = 0;
  // Drops every line taken so far: the file is read again by another layout.
  virtual void Restart() = 0;
};

// Appends to a line list; Restart takes back what it appended.
class LineListSink final : public LineSink {
 public:
  explicit LineListSink(std::vector<std::string>& lines) : lines_(lines), before_(lines.size()) {}
  void Expect(std::size_t lines) override { lines_.reserve(lines_.size() + lines); }
  void Take(std::string_view line) override { lines_.emplace_back(line); }
  void Restart() override { lines_.resize(before_); }

 private:
  std::vector<std::string>& lines_;
  std::size_t before_;
};

// Hands `sink` the job text lines of the bytes of `source` read by `layout`,
// from the source's first byte. Records are decoded little-endian a piece of
// the file at a time; a last record cut short is dropped. On a failure the
// lines of the records before it have been taken.
ReaderDone ReadBinaryLayout(const BinaryLayout& layout, ByteSource& source, LineSink& sink);
ReaderDone ReadBinaryLayout(const BinaryLayout& layout, std::string_view bytes, std::vector<std::string>& lines);

}  // namespace velmora
