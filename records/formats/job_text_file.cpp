#include "records/formats/job_text_file.h"

#include "records/job_text.h"

namespace velmora {
namespace {

// A text that only looks like job text goes on to the other readers.
bool ReadJobText(WorkingData& data, TextLines lines, const FormatSettings&) {
  return IsRecordText(lines) && TryLoadRecordText(data, lines);
}

FormatDone Write(const WorkingData& data, std::string& text, const std::string&, const FormatSettings&) {
  WriteJobText(data, text);
  return {};
}

}  // namespace

constinit const FileFormat kJobTextFile{
    .readByContent = true,
    .mode = dmRecords,
    .readText = ReadJobText,
    .write = Write,
};

}  // namespace velmora
