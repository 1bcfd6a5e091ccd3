#pragma once
// Angle and length texts in the user's units, and the units and coordinate
// order the settings dialog currently shows. Values are decimal degrees and
// metres; factors and products are formed in long double and rounded to double
// once. Formatting never depends on the C locale.
//
// A non-finite value is written as "NAN", "INF" or "-INF", which no parser
// here accepts, so a damaged value fails to load instead of passing as a
// number.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Unit codes 1 to 3 are the user's choices; 4 is the job text's own. Any other
// code is read as auDms by every angle converter.
enum AngUnitCode : int { auDms = 1, auGon = 2, auMil = 3, auSeconds = 4 };
// Any other code is read as duMetre by every length converter.
enum DistUnitCode : int { duMetre = 1, duUsFoot = 2, duIntlFoot = 3 };
// The order of the plane coordinates in known-point texts and the grid; the
// height always comes third. Any value other than coNez counts as east first.
enum CoordOrder : int { coNez = 0, coEnz = 1 };

// d.mmss: degrees, two digits of minutes, two of seconds, rounded to whole
// seconds (halves away from zero); the sign comes from the value, so -0.0001
// gives "-0.0000".
std::string FormatDmsText(double degrees);
std::string FormatGonText(double degrees);  // "%.4f"
std::string FormatMilText(double degrees);  // "%.4f"
// Whole seconds: sign times the integer part of |value| * 3600 + 0.5.
std::string FormatSecondsText(double degrees);

// The text of a count of whole seconds (`whole`, not negative, already
// rounded by the caller): "-" when `negative` and the count is not 0, then its
// digits. `out` has room for kWholeSecondsTextRoom bytes; answers the end of
// what was written.
constexpr std::size_t kWholeSecondsTextRoom = 400;
char* WriteWholeSecondsText(char* out, long double whole, bool negative);

// The parsers throw EConvertError for a text that is not a number (an empty
// DMS text included).
// d.mmss, more digits after the seconds being fractions of a second; a text
// without "." is plain degrees. Minutes and seconds are not range-checked.
double ParseDmsText(std::string_view text);
double ParseGonText(std::string_view text);
double ParseMilText(std::string_view text);
double ParseSecondsText(std::string_view text);

// Length texts always have 4 decimals.
std::string FormatMetreText(double metres);
std::string FormatUsFootText(double metres);
std::string FormatIntlFootText(double metres);
double ParseMetreText(std::string_view text);
double ParseUsFootText(std::string_view text);
double ParseIntlFootText(std::string_view text);

std::string FormatAngle(double degrees, int angUnitCode);
double ParseAngle(std::string_view text, int angUnitCode);
std::string FormatLength(double metres, int distUnitCode);
double ParseLength(std::string_view text, int distUnitCode);
// ParseLength without the throw: nothing for a text that is not a number.
std::optional<double> TryParseLength(std::string_view text, int distUnitCode);

// The unit code of a unit selector's item index: an index outside its
// offered items (none chosen, or the list's fourth item) gives 0, a code that
// every converter takes as its default.
int UnitCodeOfIndex(int selectorIndex);

// Read from the settings dialog on every call, for the main window's views;
// the file formats are given theirs (FormatSettings).
int CurrentAngUnit();
int CurrentDistUnit();
// The selector's index as it stands; test it with IsEastFirst.
int CurrentCoordOrder();
inline bool IsEastFirst(int coordOrder) { return coordOrder != coNez; }

}  // namespace velmora
