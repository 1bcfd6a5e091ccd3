#pragma once
// The instrument's binary measurement file (open_binary_data.h), opened as
// records.

#include "records/formats/file_format.h"

namespace velmora {

extern const FileFormat kInstrumentJobFile;

}  // namespace velmora
