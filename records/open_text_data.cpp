#include "records/open_text_data.h"

#include <algorithm>
#include <string>

#include "records/job_text.h"
#include "records/open_paths.h"
#include "records/records_edition.h"
#include "toolkit/core/code_page.h"
#include "toolkit/core/line_file.h"
#include "toolkit/core/text.h"
#include "toolkit/core/ui_texts.h"

namespace velmora {
namespace {

bool IsBlankText(TextLines lines) {
  return std::all_of(lines.begin(), lines.end(), [](std::string_view line) { return TrimView(line).empty(); });
}

// Job text, the one text that runs to millions of lines, is tried on the file
// read in pieces before the file is read whole for the other readers. Apart
// from the readers chosen by the file's extension, no reader before it takes
// a text that looks like job text: its first line is longer than 8 bytes, so
// the text is not blank and does not start as a DXF drawing does ("0" or
// "999").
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

bool TryReader(WorkingData& data, TextLines lines, const TextReaderStep& step) {
  if (!step.reader(data, lines)) return false;
  data.DataMode = step.mode;
  return true;
}

// The reader that the extension of `fileName` names; nullptr for none.
const ExtensionReader* ExtensionReaderOf(std::string_view fileName) {
  const std::string extension = UpperCase(FileNameExtension(fileName));
  for (const ExtensionReader& named : kTextReaders.byExtension)
    if (extension == named.extension) return &named;
  return nullptr;
}

// A file named ".dxf", or whose first two lines are "0" and "SECTION", is a
// drawing: cut short or damaged, its lines would still pass for a code list.
bool IsDrawingName(std::string_view fileName) { return UpperCase(FileNameExtension(fileName)) == ".DXF"; }

bool IsDrawing(TextLines lines, std::string_view fileName) {
  if (IsDrawingName(fileName)) return true;
  auto line = lines.begin();
  if (line == lines.end() || TrimView(*line) != "0") return false;
  return ++line != lines.end() && TrimView(*line) == "SECTION";
}

// The content readers in order; job text is passed over when the file was
// already refused as job text.
bool TryContentReaders(WorkingData& data, TextLines lines, bool jobTextRefused) {
  for (const TextReaderStep& step : kTextReaders.byContent) {
    if (jobTextRefused && step.reader == LoadJobText) continue;
    if (TryReader(data, lines, step)) return true;
  }
  return false;
}

void OpenText(WorkingData& data, TextLines lines, std::string_view fileName, bool jobTextRefused) {
  if (IsBlankText(lines)) return ShowNotice("open_empty_file");
  if (IsDrawing(lines, fileName)) {
    const TextReaderStep* drawing = kTextReaders.drawing;
    if (!drawing || !TryReader(data, lines, *drawing)) ShowNotice("wrong_format");
    return;
  }
  const ExtensionReader* named = ExtensionReaderOf(fileName);
  bool accepted = named && TryReader(data, lines, named->step);
  if (!accepted && !(named && named->only)) accepted = TryContentReaders(data, lines, jobTextRefused);
  if (!accepted) ShowNotice("wrong_format");
}

bool ReadWhole(const std::string& path, std::string& text) {
  std::string error;
  return ReadFileBytes(path, text, error);
}

}  // namespace

bool LoadJobText(WorkingData& data, TextLines lines) { return IsRecordText(lines) && TryLoadRecordText(data, lines); }

void OpenTextData(WorkingData& data, TextLines lines, std::string_view fileName) {
  OpenText(data, lines, fileName, false);
}

bool OpenTextFile(WorkingData& data, const std::string& path, std::string_view fileName) {
  const bool byContent = !ExtensionReaderOf(fileName) && !IsDrawingName(fileName);
  bool readable = true;
  if (byContent && OpenJobTextFile(data, path, readable)) return true;
  std::string text;
  if (!readable || !ReadWhole(path, text)) return false;
  if (IsUtf8Text(text)) text = SystemTextToCodePage936(WithoutByteOrderMark(text));
  OpenText(data, TextLines::OfText(text), fileName, byContent);
  return true;
}

}  // namespace velmora
