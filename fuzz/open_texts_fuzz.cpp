// Any text as a file the user opens: every text reader on its lines, the open
// dispatch under several names, and the sniffer on the bytes. A reader that
// refuses must leave every data set as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

#include "records/code_texts.h"
#include "records/dxf_points.h"
#include "records/open_binary_data.h"
#include "records/open_file_kind.h"
#include "records/open_text_data.h"
#include "records/point_texts.h"
#include "records/road_rows.h"
#include "toolkit/core/line_file.h"
#include "toolkit/core/scripted_dialogs.h"

namespace {

using velmora::Lines;
using velmora::WorkingData;

// One entry in every data set, so that a change shows.
WorkingData Sentinel() {
  WorkingData data;
  data.Records.push_back(velmora::ZeroedRecord());
  data.Records[0].type = velmora::rtNote;
  data.Coords.push_back(velmora::coord_item{"OLD", "", 1, 2, 3});
  data.Codes.push_back(velmora::code_item{"OLD"});
  data.Coords3.push_back(velmora::coord3_item{});
  data.RoadRows.push_back({"OLD"});
  return data;
}

bool Unchanged(const WorkingData& data) {
  return data.Records.size() == 1 && data.Coords.size() == 1 && data.Codes.size() == 1 &&
         data.Coords3.size() == 1 && data.RoadRows.size() == 1 && data.RoadRows[0][0] == "OLD" &&
         velmora::FieldText(data.Coords[0].name) == "OLD" && velmora::FieldText(data.Codes[0].code) == "OLD";
}

using Reader = bool (*)(WorkingData&, velmora::TextLines);

bool LoadConvertedLines(WorkingData& data, velmora::TextLines lines) {
  const Lines list(lines.begin(), lines.end());
  return velmora::LoadConvertedCoords(data, list);
}

constexpr Reader kReaders[] = {
    velmora::LoadCassCoords,  velmora::LoadGts7Coords,    velmora::LoadCoord3Text,
    velmora::LoadPlainCodeList, velmora::LoadColonCodeList, velmora::LoadDxfPoints,
    velmora::LoadPhiRows,     velmora::LoadSecRows,       velmora::LoadPviRows,
    velmora::LoadStationList, LoadConvertedLines,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const velmora::TextLines lines = velmora::TextLines::OfText(bytes);
  velmora::ScriptedDialogs dialogs;

  for (const Reader reader : kReaders) {
    WorkingData working = Sentinel();
    if (!reader(working, lines) && !Unchanged(working)) std::abort();
  }
  // One name per input, chosen by its size, so that every dispatch route is
  // taken across the corpus at the cost of one.
  constexpr const char* kNames[] = {"a.txt", "a.csv", "a.phi", "a.sec", "a.pvi"};
  WorkingData working = Sentinel();
  velmora::OpenTextData(working, lines, kNames[size % std::size(kNames)]);
  if (!dialogs.shown.empty() && !Unchanged(working)) std::abort();

  const velmora::FileKind kind = velmora::SniffHeadKind(bytes.substr(0, 101));
  if (size == 0 ? kind != velmora::fkEmpty : kind != velmora::fkText && kind != velmora::fkBinary) std::abort();
  return 0;
}
