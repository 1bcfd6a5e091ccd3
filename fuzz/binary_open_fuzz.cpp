// Instrument files opened as the user opens them, to records or known points,
// under one extension per input (chosen by its size, so every route is taken
// across the corpus at the cost of one): a refused file changes no data set,
// and what opens is exactly what the reader's lines give, read from memory
// and loaded as job text or converted points.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/scratch_file.h"
#include "records/binary_layout.h"
#include "records/binary_reader_core.h"
#include "records/binary_readers.h"
#include "records/job_text.h"
#include "records/open_binary_data.h"
#include "tests/support/scripted_dialogs.h"

namespace {

using Lines = std::vector<std::string>;
using velmora::WorkingData;

void Check(bool condition) {
  if (!condition) std::abort();
}

// One entry in every data set, so that a change shows.
WorkingData Sentinel() {
  WorkingData data;
  data.Records.push_back(velmora::ZeroedRecord());
  data.Records[0].type = velmora::rtNote;
  data.Coords.push_back(velmora::CoordinatePoint{"OLD", "", 1, 2, 3});
  data.Codes.push_back(velmora::FeatureCode{"OLD"});
  return data;
}

bool Unchanged(const WorkingData& data) {
  return data.Records.size() == 1 && data.Coords.size() == 1 && data.Codes.size() == 1 &&
         velmora::FieldText(data.Coords[0].name) == "OLD" && velmora::FieldText(data.Codes[0].code) == "OLD";
}

template <class Item>
bool SameItems(const std::vector<Item>& a, const std::vector<Item>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Item)) == 0);
}

// The names the bytes are opened under, and the reader each name chooses.
struct Route {
  const char* name;
  const velmora::BinaryLayout* layout;  // nullptr: the ".mea" rule
  bool measurement;
};
constexpr Route kRoutes[] = {
    {"a.mea", nullptr, true},
    {"a.dat", &velmora::BinaryJob96, true},
    {"a.job", &velmora::BinaryJob112, true},
    {"a.jbf", &velmora::BinaryJob136, true},
    {"a.coo", nullptr, false},
    {"a.pts", &velmora::BinaryPoints56, false},
    {"a.cor", &velmora::BinaryJob96, false},
    {"a.ptf", &velmora::BinaryPoints40, false},
};

constexpr std::size_t kJobHeaderLines = 2;

// What the reader's lines give, read from memory and loaded the way the open
// loads them.
WorkingData ThroughLines(std::string_view bytes, const Route& route) {
  WorkingData data = Sentinel();
  Lines lines;
  if (route.measurement) lines = {"JOB     a", "INST    TotalStation"};
  const velmora::ReaderDone read = route.layout ? velmora::ReadBinaryLayout(*route.layout, bytes, lines)
                                                : velmora::ReadMeaBytes(bytes, lines);
  if (!read) return data;
  // A file without a single record line holds nothing to open.
  if (route.measurement) {
    if (lines.size() == kJobHeaderLines) return data;
    static_cast<void>(velmora::LoadRecordText(data, lines));
  } else {
    velmora::StripBlankLines(lines);
    velmora::LoadConvertedCoords(data, lines);
  }
  return data;
}

std::vector<std::string_view> RouteNames() {
  std::vector<std::string_view> names;
  for (const Route& route : kRoutes) names.push_back(route.name);
  return names;
}

void OpenAsTheUserDoes(std::string_view bytes) {
  static velmora::fuzz::ScratchFile file(RouteNames());
  file.Write(bytes);
  const Route& route = kRoutes[bytes.size() % std::size(kRoutes)];
  const std::string path = file.Path(route.name);

  WorkingData opened = Sentinel();
  if (!velmora::OpenBinaryData(opened, path)) Check(Unchanged(opened));

  const WorkingData expected = ThroughLines(bytes, route);
  Check(SameItems(opened.Records, expected.Records));
  Check(SameItems(opened.Coords, expected.Coords));
  Check(opened.JobName == expected.JobName && opened.InstName == expected.InstName);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  OpenAsTheUserDoes(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
