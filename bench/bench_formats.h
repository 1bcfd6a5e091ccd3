#pragma once
// The settings the benchmarks read and write files by: the settings' defaults
// with the full edition's rules.

#include "records/formats/records_edition.h"
#include "toolkit/core/settings_source.h"

namespace velmora::bench {

inline FormatSettings Formats() { return FormatSettingsFrom(CurrentSettings(), kFullRecordsEdition); }

}  // namespace velmora::bench
