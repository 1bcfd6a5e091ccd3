#pragma once
// Readers of the instrument's binary job and point files. Each reader turns one
// file into job text lines (angles in whole seconds, lengths in metres) and
// hands them to a LineSink (binary_reader_core.h) one at a time, or appends
// them to `lines`; it never clears or inserts, and takes back only the lines
// of a failed trial of the ".mea" rule. Lines handed over before a failure
// stay; callers drop them all unless the answer is rrOk.

#include <string>
#include <string_view>
#include <vector>

#include "records/binary_file.h"
#include "records/binary_reader_core.h"

namespace velmora {

enum ReaderResult {
  rrOk = 0,
  rrNotExist = -1,       // the file cannot be opened for reading
  rrEmpty = -2,          // the file ends before its lead byte or header
  rrReadError = -3,      // a read failed short of the end of the file
  rrUndefinedType = -4,  // a record's type byte is unknown to its layout
  rrBadData = -5,        // no reader answers it
  rrWrongFormat = -6,    // a wrong lead byte, or a path no reader is chosen for
};

// Choose the reader by the file name (the path after its last "/" or "\"),
// compared without case; a folder name never decides.
//   measurement: ".mea" (48-byte records, else 56-byte records), ".dat",
//   ".job", ".jbf"; a name carrying none of them gives rrWrongFormat without
//   opening the file.
//   coordinates: ".cor", ".pts", ".ptf"; any other name as ".mea".
int ReadMeasurementFile(const std::string& path, LineSink& sink);
int ReadCoordinateFile(const std::string& path, LineSink& sink);
int ReadMeasurementFile(const std::string& path, std::vector<std::string>& lines);
int ReadCoordinateFile(const std::string& path, std::vector<std::string>& lines);

// The ".mea" rule: 48-byte records, else, with the lines of the first trial
// taken back, 56-byte records, whose answer stands when they read the file to
// its end or found a record line; otherwise the 48-byte reader's answer
// stands.
int ReadMeaBytes(ByteSource& source, LineSink& sink);
int ReadMeaBytes(std::string_view bytes, std::vector<std::string>& lines);

int ReadBinaryJob48(const std::string& path, std::vector<std::string>& lines);
int ReadBinaryJob56(const std::string& path, std::vector<std::string>& lines);
int ReadBinaryJob96(const std::string& path, std::vector<std::string>& lines);
int ReadBinaryJob112(const std::string& path, std::vector<std::string>& lines);
int ReadBinaryJob136(const std::string& path, std::vector<std::string>& lines);
int ReadBinaryPoints56(const std::string& path, std::vector<std::string>& lines);
int ReadBinaryPoints40(const std::string& path, std::vector<std::string>& lines);

}  // namespace velmora
