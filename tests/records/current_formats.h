#pragma once
// The formats' settings as the installed settings stub shows them, with the
// rules of the full edition unless another is named, and the opens as the
// open command runs them.

#include <string>
#include <string_view>

#include "app/file_commands.h"
#include "records/formats/format_settings.h"
#include "records/formats/records_edition.h"
#include "records/open_binary_data.h"
#include "records/open_text_data.h"
#include "toolkit/core/settings_source.h"

namespace velmora::test {

inline FormatSettings CurrentFormats(const RecordsEdition& edition = kFullRecordsEdition) {
  return FormatSettingsFrom(CurrentSettings(), edition);
}

// Shows what a format answered, as the open and save commands do.
inline void ShowFormatDone(const FormatDone& done) {
  if (!done) ShowFormatFault(done.error());
}

// Open as the open command does, showing what the reader answered.
inline void OpenTextShown(WorkingData& data, TextLines lines, std::string_view fileName,
                          const RecordsEdition& edition = kFullRecordsEdition) {
  ShowFormatDone(OpenTextData(data, lines, fileName, edition, CurrentFormats(edition)));
}

// False, with nothing shown, when the file cannot be read.
inline bool OpenTextFileShown(WorkingData& data, const std::string& path, std::string_view fileName,
                              const RecordsEdition& edition = kFullRecordsEdition) {
  const FormatDone opened = OpenTextFile(data, path, fileName, edition, CurrentFormats(edition));
  if (!opened && opened.error().kind == FormatFault::Kind::Unreadable) return false;
  ShowFormatDone(opened);
  return true;
}

inline void OpenBinaryShown(WorkingData& data, const std::string& path) {
  ShowFormatDone(OpenBinaryData(data, path));
}

}  // namespace velmora::test
