#pragma once
// Readers of the instrument's binary job and point files. Each reader turns one
// file into job text lines (angles in whole seconds, lengths in metres) and
// hands them to a LineSink (binary_reader_core.h) one at a time, or appends
// them to `lines`; it never clears or inserts, and takes back only the lines
// of a failed trial of the ".mea" rule. Lines handed over before a failure
// stay; callers drop them all unless the file was read.

#include <string>
#include <string_view>
#include <vector>

#include "records/binary_file.h"
#include "records/binary_reader_core.h"
#include "records/reader_result.h"

namespace velmora {

// Choose the reader by the file name (the path after its last "/" or "\"),
// compared without case; a folder name never decides.
//   measurement: ".mea" (48-byte records, else 56-byte records), ".dat",
//   ".job", ".jbf"; a name carrying none of them gives rrWrongFormat without
//   opening the file.
//   coordinates: ".cor", ".pts", ".ptf"; any other name as ".mea".
ReaderDone ReadMeasurementFile(const std::string& path, LineSink& sink);
ReaderDone ReadCoordinateFile(const std::string& path, LineSink& sink);
ReaderDone ReadMeasurementFile(const std::string& path, std::vector<std::string>& lines);
ReaderDone ReadCoordinateFile(const std::string& path, std::vector<std::string>& lines);

// The ".mea" rule: 48-byte records, else, with the lines of the first trial
// taken back, 56-byte records, whose answer stands when they read the file to
// its end or found a record line; otherwise the 48-byte reader's answer
// stands.
ReaderDone ReadMeaBytes(ByteSource& source, LineSink& sink);
ReaderDone ReadMeaBytes(std::string_view bytes, std::vector<std::string>& lines);

ReaderDone ReadBinaryJob48(const std::string& path, std::vector<std::string>& lines);
ReaderDone ReadBinaryJob56(const std::string& path, std::vector<std::string>& lines);
ReaderDone ReadBinaryJob96(const std::string& path, std::vector<std::string>& lines);
ReaderDone ReadBinaryJob112(const std::string& path, std::vector<std::string>& lines);
ReaderDone ReadBinaryJob136(const std::string& path, std::vector<std::string>& lines);
ReaderDone ReadBinaryPoints56(const std::string& path, std::vector<std::string>& lines);
ReaderDone ReadBinaryPoints40(const std::string& path, std::vector<std::string>& lines);

}  // namespace velmora
