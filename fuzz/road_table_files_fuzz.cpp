// Road table files as the user may open them in the road window: every table
// reader on the text, what a reader accepted written out and read again, and
// the elements read completed into a chain and staked as the road window
// does, every misfit start point computed on the user's word.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "road/alignment.h"
#include "road/element_chain.h"
#include "road/road_table_files.h"
#include "toolkit/core/text_lines.h"

namespace {

using velmora::Cells;
using velmora::TextLines;

const Cells kHeaders = {"header"};

// What is written of a table: a head of what was read meets every kind of row
// that the input holds and keeps each input cheap however many rows it has.
constexpr std::size_t kWrittenRecords = 16;

template <class Record>
void KeepHead(std::vector<Record>& records) {
  if (records.size() > kWrittenRecords) records.resize(kWrittenRecords);
}

// Writing what was read and reading it again gives as many records.
template <class Record, class Read, class Write>
void ReadWriteRead(TextLines lines, Read read, Write write) {
  auto records = read(lines);
  if (!records || records->empty()) return;
  KeepHead(*records);
  const std::string written = write(kHeaders, *records);
  const auto again = read(TextLines::OfText(written));
  if (!again || again->size() != records->size()) std::abort();
}

// The chain's ends and middle staked at an offset.
void Stake(std::vector<velmora::Element> chain) {
  // One answer of the user's computes every start point from the misfit on;
  // only an earlier one could misfit after that.
  for (std::size_t answers = 0;; ++answers) {
    const velmora::Expected<void, velmora::RoadRefusal> completed = velmora::CompleteElementChain(chain);
    if (completed) break;
    if (completed.error().Kind != velmora::RefusalKind::kStartPointOff) return;
    if (answers == chain.size()) std::abort();
    velmora::ForgetStartPoints(chain, static_cast<std::size_t>(completed.error().Element - 1));
  }
  velmora::Alignment axis;
  static_cast<void>(axis.SetElements(chain));
  const double first = chain.front().StartMileage;
  const double last = chain.back().StartMileage;
  for (double m : {first, 0.5 * (first + last), last}) axis.Calculate(m, 2.5);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const TextLines lines = TextLines::OfText(std::string_view(reinterpret_cast<const char*>(data), size));

  ReadWriteRead<velmora::IntersectionPoint>(lines, velmora::ReadIntersectionLines,
                                                velmora::IntersectionFileText);
  ReadWriteRead<velmora::GradeBreak>(lines, velmora::ReadGradeBreakLines, velmora::GradeBreakFileText);
  ReadWriteRead<velmora::Station>(lines, velmora::ReadStationLines, velmora::StationFileText);

  velmora::Expected<velmora::ElementLines, velmora::TableRefusal> read = velmora::ReadElementLines(lines);
  if (!read) return 0;
  std::vector<velmora::Element>& elements = read->elements;
  KeepHead(elements);
  velmora::ElementFileText(kHeaders, elements);
  Stake(elements);
  return 0;
}
