#include "records/open_text_data.h"

#include <algorithm>
#include <string>

#include "records/job_text.h"
#include "records/open_paths.h"
#include "toolkit/core/code_page.h"
#include "toolkit/core/line_file.h"
#include "toolkit/core/text.h"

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

bool TryReader(WorkingData& data, TextLines lines, const TextReaderStep& step, const FormatSettings& settings) {
  if (!step.reader(data, lines, settings)) return false;
  data.DataMode = step.mode;
  return true;
}

// The reader that the extension of `fileName` names; nullptr for none.
const ExtensionReader* ExtensionReaderOf(std::string_view fileName, const TextReaders& readers) {
  const std::string extension = UpperCase(FileNameExtension(fileName));
  for (const ExtensionReader& named : readers.byExtension)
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
bool TryContentReaders(WorkingData& data, TextLines lines, const TextReaders& readers, const FormatSettings& settings,
                       bool jobTextRefused) {
  for (const TextReaderStep& step : readers.byContent) {
    if (jobTextRefused && step.reader == LoadJobText) continue;
    if (TryReader(data, lines, step, settings)) return true;
  }
  return false;
}

bool ReadText(WorkingData& data, TextLines lines, std::string_view fileName, const TextReaders& readers,
              const FormatSettings& settings, bool jobTextRefused) {
  if (IsDrawing(lines, fileName)) return readers.drawing && TryReader(data, lines, *readers.drawing, settings);
  const ExtensionReader* named = ExtensionReaderOf(fileName, readers);
  if (named && TryReader(data, lines, named->step, settings)) return true;
  return !(named && named->only) && TryContentReaders(data, lines, readers, settings, jobTextRefused);
}

FormatResult OpenText(WorkingData& data, TextLines lines, std::string_view fileName, const TextReaders& readers,
                      const FormatSettings& settings, bool jobTextRefused) {
  if (IsBlankText(lines)) return FormatResult::Refused("open_empty_file");
  if (!ReadText(data, lines, fileName, readers, settings, jobTextRefused)) return FormatResult::Refused("wrong_format");
  return {};
}

bool ReadWhole(const std::string& path, std::string& text) {
  std::string error;
  return ReadFileBytes(path, text, error);
}

}  // namespace

bool LoadJobText(WorkingData& data, TextLines lines, const FormatSettings&) {
  return IsRecordText(lines) && TryLoadRecordText(data, lines);
}

FormatResult OpenTextData(WorkingData& data, TextLines lines, std::string_view fileName, const RecordsEdition& edition,
                          const FormatSettings& settings) {
  return OpenText(data, lines, fileName, edition.readers, settings, false);
}

std::optional<FormatResult> OpenTextFile(WorkingData& data, const std::string& path, std::string_view fileName,
                                         const RecordsEdition& edition, const FormatSettings& settings) {
  const bool byContent = !ExtensionReaderOf(fileName, edition.readers) && !IsDrawingName(fileName);
  bool readable = true;
  if (byContent && OpenJobTextFile(data, path, readable)) return FormatResult{};
  std::string text;
  if (!readable || !ReadWhole(path, text)) return std::nullopt;
  if (IsUtf8Text(text)) text = SystemTextToCodePage936(WithoutByteOrderMark(text));
  return OpenText(data, TextLines::OfText(text), fileName, edition.readers, settings, byContent);
}

}  // namespace velmora
