#pragma once
// Feature codes as text.
//
//   PlainCodeList  one code per line, the line as it stands
//   ColonCodeList  the code and nine more fields, all separated by ":"

#include <string>

#include "records/working_data.h"
#include "toolkit/core/line_file.h"
#include "toolkit/core/text_lines.h"

namespace velmora {

// Both readers answer true after replacing Codes (the records and known points
// are emptied), or false with every data set unchanged.

// A line is refused when, without its trailing blanks, it holds ".", ",", ":"
// or a blank; an empty line gives an empty code, trailing blanks are kept.
bool LoadPlainCodeList(WorkingData& data, TextLines lines);
// Every line must split (DelimitedSplit at ":") into exactly 10 fields; the
// code is the line's text before its first ":".
bool LoadColonCodeList(WorkingData& data, TextLines lines);

// Appends each code of data.Codes as one line followed by CR LF (an empty
// code, an empty line).
void WriteCodeList(const WorkingData& data, std::string& text);

}  // namespace velmora
