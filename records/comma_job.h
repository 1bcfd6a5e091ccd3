#pragma once
// Measurement records as a comma-separated measured file: one line per record,
// no header, fields joined by "," with nothing around them. Angles and lengths
// are written in the settings' units.
//
//   STA       "STA", name, inst height, code, x (east), y (north), z        (7)
//   BS        "SC", name, target height, "", h, v, slope dist, e, n, z      (10)
//   SA        "SC", name, target height, code, h, v, "", "", "", ""         (10)
//   SD        "SC", name, target height, code, h, v, slope dist, "", "", "" (10)
//   SC        "SC", name, target height, code, h, v, slope dist, e, n, z    (10)
//   BKB, NOTE an empty line
//
// A BS without coordinates and an SC without observation leave those three
// fields empty. Every other type also gives an empty line. A name or code
// with a blank, a comma or a double quote in it is written in double quotes
// (DelimitedFieldText), as the comma readers take such a field.

#include <string>

#include "records/formats/format_settings.h"
#include "records/record_model.h"
#include "records/working_data.h"
#include "toolkit/core/line_file.h"

namespace velmora {

// Appends the record's line, in the given unit codes, to `line`.
void AppendCommaRecord(const SurveyRecord& record, int angUnitCode, int distUnitCode, std::string& line);
std::string FormatCommaRecord(const SurveyRecord& record, const FormatSettings& settings);

// Appends one FormatCommaRecord line per record of data.Records, in order,
// each followed by CR LF.
void WriteCommaJob(const WorkingData& data, std::string& text, const FormatSettings& settings);

}  // namespace velmora
