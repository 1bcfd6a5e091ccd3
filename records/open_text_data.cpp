#include "records/open_text_data.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "records/formats/job_text_file.h"
#include "records/job_text.h"
#include "records/open_file_kind.h"
#include "records/open_paths.h"
#include "toolkit/core/line_file.h"
#include "toolkit/core/text.h"
#include "toolkit/core/text_encoding.h"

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
// True when the file was loaded as job text, false when it was refused as
// job text, and the file's fault when it could not be read.
Expected<bool, FileFault> OpenJobTextFile(WorkingData& data, const std::string& path) {
  const Expected<bool, FileFault> loaded = TryLoadRecordFile(data, path);
  if (loaded && *loaded) data.DataMode = dmRecords;
  return loaded;
}

bool TryReader(WorkingData& data, TextLines lines, const FileFormat& format, const FormatSettings& settings) {
  if (!format.readText(data, lines, settings)) return false;
  data.DataMode = format.mode;
  return true;
}

bool ClaimsFile(const FileFormat& format, TextLines lines, std::string_view extension) {
  const bool byExtension = format.extensionDecides && HasExtension(format, extension);
  return byExtension || (format.claimsText && format.claimsText(lines));
}

// The format that alone may read the file, and whether the edition opens it.
struct Claim {
  const FileFormat* format;
  bool opened;
};

Claim ClaimOf(TextLines lines, std::string_view extension, const FormatRegistry& formats) {
  for (const FileFormat* format : formats.refusedFormats)
    if (ClaimsFile(*format, lines, extension)) return {format, false};
  for (const FileFormat* format : formats.textFormats)
    if (ClaimsFile(*format, lines, extension)) return {format, true};
  return {nullptr, false};
}

// The first of `formats` that `extension` names; nullptr for none.
const FileFormat* NamedFormat(std::string_view extension, std::span<const FileFormat* const> formats) {
  const auto names = [&](const FileFormat* format) { return HasExtension(*format, extension); };
  const auto named = std::find_if(formats.begin(), formats.end(), names);
  return named == formats.end() ? nullptr : *named;
}

// Whether a format the edition knows, opened or refused, is named by
// `extension`.
bool IsNamed(std::string_view extension, const FormatRegistry& formats) {
  return NamedFormat(extension, formats.textFormats) || NamedFormat(extension, formats.refusedFormats);
}

// The reader that the extension names, if any, then those that content alone
// chooses, in order; job text is passed over when the file was already
// refused as job text.
bool TryContentReaders(WorkingData& data, TextLines lines, std::string_view extension, const FormatRegistry& formats,
                       const FormatSettings& settings, bool jobTextRefused) {
  const FileFormat* named = NamedFormat(extension, formats.textFormats);
  if (named && TryReader(data, lines, *named, settings)) return true;
  for (const FileFormat* format : formats.textFormats) {
    if (!format->readByContent || (jobTextRefused && format == &kJobTextFile)) continue;
    if (TryReader(data, lines, *format, settings)) return true;
  }
  return false;
}

bool ReadText(WorkingData& data, TextLines lines, std::string_view fileName, const FormatRegistry& formats,
              const FormatSettings& settings, bool jobTextRefused) {
  const std::string extension = FileNameExtension(fileName);
  if (const Claim claim = ClaimOf(lines, extension, formats); claim.format)
    return claim.opened && TryReader(data, lines, *claim.format, settings);
  return TryContentReaders(data, lines, extension, formats, settings, jobTextRefused);
}

FormatDone OpenText(WorkingData& data, TextLines lines, std::string_view fileName, const FormatRegistry& formats,
                    const FormatSettings& settings, bool jobTextRefused) {
  if (IsBlankText(lines)) return Refused(FormatFault::Kind::BlankText);
  if (!ReadText(data, lines, fileName, formats, settings, jobTextRefused)) return Refused(FormatFault::Kind::WrongFormat);
  return {};
}

}  // namespace

FormatDone OpenTextData(WorkingData& data, TextLines lines, std::string_view fileName, const RecordsEdition& edition,
                        const FormatSettings& settings) {
  return OpenText(data, lines, fileName, edition.formats, settings, false);
}

FormatDone OpenTextFile(WorkingData& data, const std::string& path, std::string_view fileName,
                        const RecordsEdition& edition, const FormatSettings& settings) {
  if (IsUnmarkedUtf16File(path)) return Refused(FormatFault::Kind::WrongFormat);
  const bool byContent = !IsNamed(FileNameExtension(fileName), edition.formats);
  if (byContent) {
    const Expected<bool, FileFault> loaded = OpenJobTextFile(data, path);
    if (!loaded) return Refused(FormatFault::Kind::Unreadable);
    if (*loaded) return {};
  }
  Expected<std::string, FileFault> bytes = ReadFileBytes(path);
  if (!bytes) return Refused(FormatFault::Kind::Unreadable);
  const std::string text = TextFileToCodePage936(std::move(*bytes));
  return OpenText(data, TextLines::OfText(text), fileName, edition.formats, settings, byContent);
}

}  // namespace velmora
