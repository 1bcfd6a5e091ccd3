#pragma once
// What the two editions' record formats differ in, as data: the program's
// edition picks one of the two values below, and the open and save commands
// pass it on. The transfer-only edition writes point texts east first and
// drawings in metres with group 10 north and the texts below the point, and
// opens texts by content alone, without road tables, drawings or coord3
// points.

#include <span>
#include <string_view>

#include "records/formats/format_settings.h"
#include "records/working_data.h"
#include "toolkit/core/settings_source.h"
#include "toolkit/core/text_lines.h"

namespace velmora {

using TextReader = bool (*)(WorkingData&, TextLines, const FormatSettings&);

// A reader and the data set it fills.
struct TextReaderStep {
  TextReader reader;
  DataMode mode;
};

// A reader chosen by the file name's extension (upper case, with the dot).
// With `only`, a file of that extension goes to it alone; otherwise the
// content readers follow when it refuses the file.
struct ExtensionReader {
  std::string_view extension;
  TextReaderStep step;
  bool only;
};

// The readers a text file is opened with: a drawing goes to the drawing
// reader alone (none in an edition that reads no drawings); any other text
// first to the reader its extension names, if any, then to the content
// readers in order.
struct TextReaders {
  std::span<const ExtensionReader> byExtension;
  std::span<const TextReaderStep> byContent;
  const TextReaderStep* drawing;
};

struct RecordsEdition {
  // Point texts in the user's coordinate order; otherwise always east first.
  bool pointTextsFollowOrder;
  // Drawings written in the user's unit and order; otherwise in metres,
  // group 10 north.
  bool drawingsFollowSettings;
  DxfTextOffset nameText;
  DxfTextOffset heightText;
  DxfTextOffset codeText;
  TextReaders readers;
};

extern const RecordsEdition kFullRecordsEdition;
extern const RecordsEdition kTransferOnlyRecordsEdition;

// The values the formats work by, as `settings` holds them now, with what
// `edition` fixes in their place.
FormatSettings FormatSettingsFrom(const SettingsSource& settings, const RecordsEdition& edition);

// Job text's content reader. A text that only looks like job text goes on to
// the other readers.
bool LoadJobText(WorkingData& data, TextLines lines, const FormatSettings& settings);

}  // namespace velmora
