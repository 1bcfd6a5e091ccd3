#pragma once
// The instrument's binary coordinate file (open_binary_data.h), opened as
// known points.

#include "records/formats/file_format.h"

namespace velmora {

extern const FileFormat kInstrumentPointsFile;

}  // namespace velmora
