#pragma once
// The GTS-7 measured file (gts7_job.h), written only, in its three variants:
// the observations with horizontal distances (HD), the observations with
// slope distances (SD), and all data.

#include "records/formats/file_format.h"

namespace velmora {

extern const FileFormat kGts7JobWithHdFile;
extern const FileFormat kGts7JobWithSdFile;
extern const FileFormat kGts7JobAllDataFile;

}  // namespace velmora
