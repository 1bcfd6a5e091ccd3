// Instrument files as a damaged card or a wrong file may give them: every
// layout and the ".mea" rule on the bytes, handed over as a file that grew to
// three times its size while it was read, so the readers take it in several
// pieces and small inputs meet the joins between pieces. Each line must be
// one line, and the caller's lines stay in front.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "records/binary_file.h"
#include "records/binary_layout.h"
#include "records/binary_reader_core.h"
#include "records/binary_readers.h"

namespace {

using Lines = std::vector<std::string>;

void Check(bool condition) {
  if (!condition) std::abort();
}

// Bytes in memory that report a third of their size as the file's size.
class GrowingFile final : public velmora::ByteSource {
 public:
  explicit GrowingFile(std::string_view bytes) : bytes_(bytes) {}
  long ReadFully(char* out, std::size_t size) override { return bytes_.ReadFully(out, size); }
  bool Rewind() override { return bytes_.Rewind(); }
  std::size_t SizeHint() const override { return bytes_.SizeHint() / 3; }

 private:
  velmora::MemoryBytes bytes_;
};

void CheckLines(const velmora::ReaderDone& read, const Lines& lines) {
  Check(read || (read.error() <= velmora::rrNotExist && read.error() >= velmora::rrWrongFormat));
  Check(!lines.empty() && lines.front() == "kept");
  // One search per line break byte: a search for either byte at once tries
  // both at every position, which the sanitizers make costly.
  for (const std::string& line : lines) {
    Check(line.find('\r') == std::string::npos && line.find('\n') == std::string::npos);
  }
}

void ReadEveryLayout(std::string_view bytes) {
  {
    GrowingFile file(bytes);
    Lines lines = {"kept"};
    velmora::LineListSink sink(lines);
    CheckLines(velmora::ReadMeaBytes(file, sink), lines);
  }
  const velmora::BinaryLayout* const layouts[] = {&velmora::BinaryJob96, &velmora::BinaryJob112,
                                                  &velmora::BinaryJob136, &velmora::BinaryPoints56,
                                                  &velmora::BinaryPoints40};
  for (const velmora::BinaryLayout* layout : layouts) {
    GrowingFile file(bytes);
    Lines lines = {"kept"};
    velmora::LineListSink sink(lines);
    CheckLines(velmora::ReadBinaryLayout(*layout, file, sink), lines);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ReadEveryLayout(bytes);
  return 0;
}
