#pragma once
// Any text as a file the user opens, in the edition the target names: every
// reader of the edition on its lines (TryEveryReader), and the file opened
// the way the open command opens it (OpenAsTheUserDoes: sniffed, then read in
// pieces as job text and whole for the other readers, or read as an
// instrument file) under one name per input, chosen by its size so that every
// route is taken across the corpus at the cost of one. A reader that refuses
// must leave every data set as it was, and a refused open too. Each target
// takes one of the two, so each runs at its own pace.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

#include "fuzz/scratch_file.h"
#include "records/open_binary_data.h"
#include "records/open_file_kind.h"
#include "records/open_text_data.h"
#include "records/formats/records_edition.h"
#include "tests/support/scripted_dialogs.h"
#include "toolkit/core/line_file.h"
#include "toolkit/core/settings_source.h"

namespace velmora::fuzz {

// One entry in every data set, so that a change shows.
inline WorkingData Sentinel() {
  WorkingData data;
  data.Records.push_back(ZeroedRecord());
  data.Records[0].type = rtNote;
  data.Coords.push_back(CoordinatePoint{"OLD", "", 1, 2, 3});
  data.Codes.push_back(FeatureCode{"OLD"});
  data.Coords3.push_back(PointWithOffsets{});
  data.RoadRows.push_back({"OLD"});
  return data;
}

inline bool Unchanged(const WorkingData& data) {
  return data.Records.size() == 1 && data.Coords.size() == 1 && data.Codes.size() == 1 &&
         data.Coords3.size() == 1 && data.RoadRows.size() == 1 && data.RoadRows[0][0] == "OLD" &&
         FieldText(data.Coords[0].name) == "OLD" && FieldText(data.Codes[0].code) == "OLD";
}

inline void Check(bool condition) {
  if (!condition) std::abort();
}

inline bool LoadConvertedLines(WorkingData& data, TextLines lines) {
  return LoadConvertedCoords(data, Lines(lines.begin(), lines.end()));
}

// A refusing reader changes nothing.
inline void TryEveryReader(TextLines lines, const RecordsEdition& edition) {
  const FormatSettings settings = FormatSettingsFrom(CurrentSettings(), edition);
  for (const FileFormat* format : edition.formats.textFormats) {
    WorkingData working = Sentinel();
    if (!format->readText(working, lines, settings)) Check(Unchanged(working));
  }
  WorkingData working = Sentinel();
  if (!LoadConvertedLines(working, lines)) Check(Unchanged(working));
}

constexpr const char* kOpenNames[] = {"a.txt", "a.csv", "a.phi", "a.sec", "a.pvi"};

// As the open command: the sniffer decides text or binary.
inline void OpenAsTheUserDoes(std::string_view bytes, const RecordsEdition& edition) {
  static ScratchFile file(kOpenNames);
  file.Write(bytes);
  const char* name = kOpenNames[bytes.size() % std::size(kOpenNames)];
  const std::string path = file.Path(name);
  WorkingData working = Sentinel();
  const Expected<FileKind, SniffFault> kind = SniffFileKind(path);
  if (!kind) return Check(bytes.empty() && kind.error() == SniffFault::Empty);
  const FormatDone opened = *kind == fkBinary
                                ? OpenBinaryData(working, path)
                                : OpenTextFile(working, path, name, edition, FormatSettingsFrom(CurrentSettings(), edition));
  Check(opened || opened.error().kind != FormatFault::Kind::Unreadable);
  if (!opened) Check(Unchanged(working));
}

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace velmora::fuzz
