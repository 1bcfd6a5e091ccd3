#pragma once
// Text to number and back, independent of the C locale: "." is always the
// decimal point.

#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora {

// Thrown when a text is not a number; its message names the text, as in
// "'1,5' is not a valid floating point value".
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Optional blanks around, optional sign, digits with an optional ".", optional
// exponent. Empty text, hex, "inf", "nan", trailing garbage and overflow throw.
double StrToFloat(std::string_view text);
bool TryStrToFloat(std::string_view text, double& value);

// 32-bit signed decimal integer with optional blanks around and sign.
int StrToInt(std::string_view text);
bool TryStrToInt(std::string_view text, int& value);

// printf's "%.4f" of `value` without its cost or its locale: the exact
// binary value rounded to 4 decimals, halves to even; "-" for any value with
// its sign bit set, "-0.0000" included.
std::string FormatFixed4(double value);

// General form: 15 significant digits, no trailing zeros or point, exponent
// form ("1.5E-7", "1E20") for values >= 1e15 or < 1e-5 in magnitude.
std::string FloatToStr(double value);

}  // namespace velmora
