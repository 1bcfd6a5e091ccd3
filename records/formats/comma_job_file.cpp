/*
 * Describes the comma measured file as a records format that is only written; its writer always
 * succeeds and ignores the file name.
 */
#include "records/formats/comma_job_file.h"

#include "records/comma_job.h"

namespace velmora {
namespace {

FormatDone Write(const WorkingData& data, std::string& text, const std::string&, const FormatSettings& settings) {
  WriteCommaJob(data, text, settings);
  return {};
}

}  // namespace

constinit const FileFormat kCommaJobFile{
    .mode = dmRecords,
    .write = Write,
};

}  // namespace velmora
