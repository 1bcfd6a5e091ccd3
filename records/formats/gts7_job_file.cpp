/*
 * Defines three write-only GTS-7 job descriptors that share one writer template. The template
 * fixes the record selection and whether distances are reduced to horizontal. All three share one
 * saved extension, so the save command appends it to a name that lacks it.
 */
#include "records/formats/gts7_job_file.h"

#include "records/gts7_job.h"

namespace velmora {
namespace {

template <int Selection, bool ReduceToHorizontal>
FormatDone Write(const WorkingData& data, std::string& text, const std::string& fileName,
                   const FormatSettings& settings) {
  // Unlike most writers here, this one can refuse: ExportGts7Job rejects a name that does not end
  // in the GTS-7 extension, and it rejects mil angles.
  return ExportGts7Job(data, text, fileName, Selection, ReduceToHorizontal, settings);
}

}  // namespace

constinit const FileFormat kGts7JobWithHdFile{
    .mode = dmRecords,
    .write = Write<gsObservations, true>,
    .savedExtension = kGts7Extension,
};

constinit const FileFormat kGts7JobWithSdFile{
    .mode = dmRecords,
    .write = Write<gsObservations, false>,
    .savedExtension = kGts7Extension,
};

constinit const FileFormat kGts7JobAllDataFile{
    .mode = dmRecords,
    .write = Write<gsAllData, false>,
    .savedExtension = kGts7Extension,
};

}  // namespace velmora
