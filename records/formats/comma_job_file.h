#pragma once
// The comma measured file (comma_job.h), written only.

#include "records/formats/file_format.h"

namespace velmora {

extern const FileFormat kCommaJobFile;

}  // namespace velmora
