// Road table files as the user may open them in the road window: every table
// reader on the lines, and what a reader accepted written out and read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "road/road_table_files.h"
#include "toolkit/core/line_file.h"

namespace {

using velmora::Cells;
using velmora::Lines;

const Cells kHeaders = {"header"};

// Writing what was read and reading it again gives as many records.
template <class Record, class Read, class Write>
void ReadWriteRead(const Lines& lines, Read read, Write write) {
  std::vector<Record> records;
  if (!read(lines, records) || records.empty()) return;
  std::vector<Record> again;
  if (!read(write(kHeaders, records), again) || again.size() != records.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Lines lines = velmora::SplitLines(std::string_view(reinterpret_cast<const char*>(data), size));

  ReadWriteRead<velmora::IntersectionPointInfo>(lines, velmora::ReadIntersectionLines,
                                                velmora::IntersectionFileLines);
  ReadWriteRead<velmora::LongSlopesInfo>(lines, velmora::ReadSlopeLines, velmora::SlopeFileLines);
  ReadWriteRead<velmora::Pile>(lines, velmora::ReadPileLines, velmora::PileFileLines);

  std::vector<velmora::PlaneInfo> elements;
  int skipped = 0;
  velmora::ReadMainPileLines(lines, elements, skipped);
  if (!elements.empty()) velmora::MainPileFileLines(kHeaders, elements);
  return 0;
}
