#pragma once
// What the two editions' record formats differ in, as data: the formats each
// opens and the rules they write by. The program's edition picks one of the
// two values below, and the open and save commands pass it on. The
// transfer-only edition writes point texts east first and drawings in metres
// with group 10 north and the texts below the point, and opens texts by
// content alone, without road tables, drawings or coord3 points.

#include <span>

#include "records/formats/file_format.h"
#include "records/formats/format_settings.h"
#include "toolkit/core/settings_source.h"

namespace velmora {

// The formats an edition opens.
struct FormatRegistry {
  // Text formats, in the order their readers try a text that no extension
  // decided; those chosen by their extension stand among them.
  std::span<const FileFormat* const> textFormats{};
  // Formats the edition knows but does not open: a file that one of them
  // claims is refused with `wrong_format` rather than left to another reader.
  std::span<const FileFormat* const> refusedFormats{};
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
  FormatRegistry formats;
};

extern const RecordsEdition kFullRecordsEdition;
extern const RecordsEdition kTransferOnlyRecordsEdition;

// The values the formats work by, as `settings` holds them now, with what
// `edition` fixes in their place.
FormatSettings FormatSettingsFrom(const SettingsSource& settings, const RecordsEdition& edition);

}  // namespace velmora
