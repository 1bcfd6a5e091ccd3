/*
 * Describes the binary job file. Its four extensions identify it, LoadBinaryJob reads it from a
 * path into records, and it is never written.
 */
#include "records/formats/instrument_job_file.h"

#include "records/open_binary_data.h"

namespace velmora {
namespace {

constexpr std::string_view kExtensions[] = {".MEA", ".JOB", ".DAT", ".JBF"};

}  // namespace

constinit const FileFormat kInstrumentJobFile{
    .extensions = kExtensions,
    .mode = dmRecords,
    .readFile = LoadBinaryJob,
};

}  // namespace velmora
