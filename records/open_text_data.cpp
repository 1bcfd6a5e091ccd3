#include "records/open_text_data.h"

#include <algorithm>
#include <string>
#include <utility>

#include "records/code_texts.h"
#include "records/dxf_points.h"
#include "records/job_text.h"
#include "records/open_paths.h"
#include "records/point_texts.h"
#include "records/road_rows.h"
#include "toolkit/core/line_file.h"
#include "toolkit/core/text.h"
#include "toolkit/core/ui_texts.h"

namespace velmora {
namespace {

using TextReader = bool (*)(WorkingData&, TextLines);

struct ReaderStep {
  TextReader reader;
  DataMode mode;
};

bool IsBlankText(TextLines lines) {
  return std::all_of(lines.begin(), lines.end(), [](std::string_view line) { return TrimView(line).empty(); });
}

// A text that only looks like job text goes on to the other readers.
bool LoadJobText(WorkingData& data, TextLines lines) {
  return IsRecordText(lines) && TryLoadRecordText(data, lines);
}

bool AlreadyRefused(WorkingData&, TextLines) { return false; }

// Job text, the one text that runs to millions of lines, is tried on the file
// read in pieces before the file is read whole for the other readers. Apart
// from the road tables and the station list, which go by the file's name, no
// reader before it takes a text that looks like job text: its first line is
// longer than 8 bytes, so the text is not blank and does not start as a DXF
// drawing does ("0" or "999").
// False with `readable` set when the file was refused as job text, false with
// it clear when the file could not be read.
bool OpenJobTextFile(WorkingData& data, const std::string& path, bool& readable) {
  std::string error;
  const JobTextFileResult result = TryLoadRecordFile(data, path, error);
  readable = result != jfUnreadable;
  if (result != jfAccepted) return false;
  data.DataMode = dmRecords;
  return true;
}

bool TryReaders(WorkingData& data, TextLines lines, std::initializer_list<ReaderStep> steps) {
  for (const ReaderStep& step : steps) {
    if (step.reader(data, lines)) {
      data.DataMode = step.mode;
      return true;
    }
  }
  return false;
}

#ifndef VELMORA_TRANSFER_EDITION
// The road tables, opened by their extension alone; nullptr for any other.
const ReaderStep* RoadTableStep(const std::string& extension) {
  static const std::pair<const char*, ReaderStep> kTables[] = {
      {".PHI", {LoadPhiRows, dmPhiRows}},
      {".SEC", {LoadSecRows, dmSecRows}},
      {".PVI", {LoadPviRows, dmPviRows}},
  };
  for (const auto& [tableExtension, step] : kTables)
    if (extension == tableExtension) return &step;
  return nullptr;
}
#endif

#ifdef VELMORA_TRANSFER_EDITION
void OpenText(WorkingData& data, TextLines lines, bool jobTextRefused) {
  if (IsBlankText(lines)) return ShowNotice("open_empty_file");
  const bool accepted = TryReaders(data, lines,
                                   {{jobTextRefused ? AlreadyRefused : LoadJobText, dmRecords},
                                    {LoadCassCoords, dmCoords},
                                    {LoadGts7Coords, dmCoords},
                                    {LoadPlainCodeList, dmCodes},
                                    {LoadColonCodeList, dmCodes}});
  if (!accepted) ShowNotice("wrong_format");
}
#else
void OpenText(WorkingData& data, TextLines lines, std::string_view fileName, bool jobTextRefused) {
  if (IsBlankText(lines)) return ShowNotice("open_empty_file");
  const std::string extension = UpperCase(FileNameExtension(fileName));
  bool accepted = false;
  if (const ReaderStep* road = RoadTableStep(extension)) {
    accepted = TryReaders(data, lines, {*road});
  } else {
    // Only the road designer's station lists are ".csv"; tried on other texts
    // it would take a code list or a one-word DXF for stations.
    accepted = extension == ".CSV" && TryReaders(data, lines, {{LoadStationList, dmStations}});
    accepted = accepted || TryReaders(data, lines,
                                      {{LoadDxfPoints, dmCoords},
                                       {jobTextRefused ? AlreadyRefused : LoadJobText, dmRecords},
                                       {LoadCassCoords, dmCoords},
                                       {LoadGts7Coords, dmCoords},
                                       {LoadCoord3Text, dmCoords3},
                                       {LoadPlainCodeList, dmCodes},
                                       {LoadColonCodeList, dmCodes}});
  }
  if (!accepted) ShowNotice("wrong_format");
}
#endif

bool ReadWhole(const std::string& path, std::string& text) {
  std::string error;
  return ReadFileBytes(path, text, error);
}

}  // namespace

#ifdef VELMORA_TRANSFER_EDITION
void OpenTextData(WorkingData& data, TextLines lines) { OpenText(data, lines, false); }

bool OpenTextFile(WorkingData& data, const std::string& path) {
  bool readable = true;
  if (OpenJobTextFile(data, path, readable)) return true;
  std::string text;
  if (!readable || !ReadWhole(path, text)) return false;
  OpenText(data, TextLines::OfText(text), true);
  return true;
}
#else
void OpenTextData(WorkingData& data, TextLines lines, std::string_view fileName) {
  OpenText(data, lines, fileName, false);
}

bool OpenTextFile(WorkingData& data, const std::string& path, std::string_view fileName) {
  const std::string extension = UpperCase(FileNameExtension(fileName));
  const bool byContent = !RoadTableStep(extension) && extension != ".CSV";
  bool readable = true;
  if (byContent && OpenJobTextFile(data, path, readable)) return true;
  std::string text;
  if (!readable || !ReadWhole(path, text)) return false;
  OpenText(data, TextLines::OfText(text), fileName, byContent);
  return true;
}
#endif

}  // namespace velmora
