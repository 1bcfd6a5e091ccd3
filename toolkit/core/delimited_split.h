#pragma once
// The field splitting of a delimited text line as the office formats use it:
// blanks (codes 1-32) also end fields, double quotes protect blanks and
// delimiters (two double quotes inside stand for one), blanks around a
// delimiter vanish, a trailing delimiter gives a trailing empty field, and an
// empty or all-blank text gives no field. Double-byte characters are stepped
// over whole when a valid trail byte follows their lead byte.

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

std::vector<std::string> DelimitedSplit(std::string_view text, char delimiter);
// The same into `fields`, whose strings are reused: a reader that splits line
// after line allocates nothing once its fields have grown. Only the first
// `maxFields` fields are split: a reader that refuses a line of more fields
// than it takes asks for one more than it takes and reads no further.
void DelimitedSplit(std::string_view text, char delimiter, std::vector<std::string>& fields,
                    std::size_t maxFields = std::numeric_limits<std::size_t>::max());

// The first field that DelimitedSplit gives, or "" when it gives none; the text
// after that field is not read.
std::string FirstDelimitedField(std::string_view text, char delimiter);

// `field` written as one field of a delimited text, so that DelimitedSplit
// reads it back whole: in double quotes, each double quote in it doubled,
// when it holds a blank or another byte of code 1 to 32, the delimiter or a
// double quote; as it stands otherwise.
std::string DelimitedFieldText(std::string_view field, char delimiter);

}  // namespace velmora
