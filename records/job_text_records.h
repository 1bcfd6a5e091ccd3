#pragma once
// Records to job-text lines and back. The converters are parameters, so the
// same formatters write a job text (whole seconds, metres) and a measured file
// in the user's units.
//
// Lines of each type, as written:
//   STA   "STA" name, inst height, code / "XYZ" x (east), y (north), z
//   BS    "BS" name, target height / "HVD" h, v, slope dist
//         and with coordinates: "SC" name, target height, "BSS" / "ENZ" e, n, z
//   BKB   "BKB" name, angle1, angle2
//   SA    "SA" name, target height, code / "HV" h, v
//   SD    "SD" name, target height, code / "HVD" h, v, slope dist
//   SC    "SC" name, target height, code / ["HVD" h, v, slope dist] / "ENZ" e, n, z
//   NOTE  "NOTE" text
// A backsight with coordinates is written as two records; FixupRecords joins
// them again. The reader also takes "NEZ" n, e, z in place of "ENZ".

#include <span>
#include <string>
#include <string_view>

#include "records/job_text_lines.h"
#include "records/record_model.h"
#include "toolkit/core/line_file.h"

namespace velmora {

using ValueFormatter = std::string (*)(double value);
using ValueParser = double (*)(std::string_view text);

// Fixed-unit converters.
std::string FmtAngleSec(double degrees);
std::string FmtAngleDms(double degrees);
std::string FmtAngleGon(double degrees);
std::string FmtLenMetre(double metres);
std::string FmtLenUsFoot(double metres);
std::string FmtLenIntlFoot(double metres);
double ParseAngleSec(std::string_view text);
double ParseLenMetre(std::string_view text);

// Appends the record's lines to `lines`: names through PointNameText, codes
// through CodeText, the note through NoteText. A type outside 1 to 7 gives the
// one line "wrong type in record item".
void AppendRecordLines(const SurveyRecord& record, ValueFormatter formatAngle,
                       ValueFormatter formatLength, Lines& lines);
// The same into one text, each line trimmed and followed by CR LF.
void AppendRecordText(const SurveyRecord& record, ValueFormatter formatAngle, ValueFormatter formatLength,
                      std::string& text);
Lines FormatRecord(const SurveyRecord& record, ValueFormatter formatAngle,
                   ValueFormatter formatLength);
// Angles in whole seconds, lengths in metres.
Lines FormatRecordFixedUnits(const SurveyRecord& record);

// Fills `record` from the lines of one record, or answers why not.
// rpNotRecord leaves `record` untouched; any other answer has set its type, and
// on a failure its payload is unchanged. Names pass through PointNameText, so
// an empty name is stored as "NONAME"; names and codes are cut to 15 bytes. A
// note is cut to 255 bytes and its "," become ";". A number that does not
// convert answers rpBadNumber (its message goes to standard output).
RecordParsed ParseRecord(std::span<const std::string_view> lines, ValueParser parseAngle, ValueParser parseLength,
                         SurveyRecord& record);
RecordParsed ParseRecordFixedUnits(std::span<const std::string_view> lines, SurveyRecord& record);

}  // namespace velmora
