#pragma once
// Opening the instrument's binary files: the reader chosen by the file's
// extension turns the file into job text lines, which become records (a
// measurement file) or known points (a coordinate file) one at a time, as the
// reader makes them, so that a large file's lines are never held together.

#include <string>

#include "records/formats/format_fault.h"
#include "records/working_data.h"
#include "toolkit/core/line_file.h"

namespace velmora {

// By the file name's extension, its first four characters compared without
// case: ".mea", ".job", ".dat", ".jbf" LoadBinaryJob; ".coo", ".pts", ".cor",
// ".ptf" LoadBinaryCoords; any other is refused as WrongFormat.
FormatDone OpenBinaryData(WorkingData& data, const std::string& path);

// Replaces the records with the job read from a measurement file, under the
// job name taken from the path and the instrument "TotalStation", and sets
// DataMode dmRecords. A reader failure is refused as ReaderFailed with the
// reader's answer, and so is a file read to its end without one whole record
// (as rrEmpty); job text that does not load is refused as JobTextRefused with
// the loader's answer. On failure nothing changes, DataMode included.
FormatDone LoadBinaryJob(WorkingData& data, const std::string& path);

// Replaces the known points with those of a coordinate file and sets DataMode
// dmCoords. A reader failure, or a file without one whole record, is refused
// as ReaderFailed; lines that do not convert as WrongFormat. On failure
// nothing changes.
FormatDone LoadBinaryCoords(WorkingData& data, const std::string& path);

// Reads the job text lines of a coordinate reader: "SC" lines name the points
// of the "ENZ" and "NEZ" lines after them (name from field 1, code from field
// 3); lengths are metres, as the readers write them. Every line must have
// three fields; lines of other keys are passed over. True, after replacing
// Coords and emptying the records and codes, when at least one line was "SC",
// "ENZ" or "NEZ"; false with nothing changed otherwise, or when a coordinate
// is not a number.
bool LoadConvertedCoords(WorkingData& data, const Lines& lines);

// Removes every line that is empty or holds only bytes of code 32 or below.
void StripBlankLines(Lines& lines);

}  // namespace velmora
