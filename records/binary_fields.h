#pragma once
// How the values of an instrument file record become job text fields.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// An angle in seconds of arc as whole seconds, halves rounded away from zero
// as the job text writes them, exact over the whole 32-bit range. NaN and the
// infinities give "NAN", "INF" and "-INF", which the job text parser refuses,
// so such a file fails to load.
std::string BinaryAngleText(double seconds);

// A length in metres with 4 decimals, as "%.4f" writes it.
std::string BinaryLengthText(double metres);

// The text of a field's bytes: up to its first zero byte or the end of its
// span, with every CR and LF made a blank so a field never breaks its line,
// and every "," made ";" so it never splits into two fields (the job text
// does the same to a note). An empty name gives `emptyName` ("NONAME" in the
// 48- and 56-byte job files, "" elsewhere).
std::string BinaryNameText(std::string_view span, std::string_view emptyName);
std::string BinaryCodeText(std::string_view span);

// The same texts written at `out`, which has room for kMaxNumberText bytes
// or the span's size; each answers the end of what it wrote, so a line is
// built in one buffer.
constexpr std::size_t kMaxNumberText = 400;
char* WriteBinaryAngleText(char* out, double seconds);
char* WriteBinaryLengthText(char* out, double metres);
char* WriteBinaryNameText(char* out, std::string_view span, std::string_view emptyName);
char* WriteBinaryCodeText(char* out, std::string_view span);
// A note is the rest of its line, so its "," stay.
char* WriteBinaryNoteText(char* out, std::string_view span);

// Azimuth in degrees, [0, 360), from (x1, y1) to (x2, y2), with x east and y
// north: clockwise from north; nothing when the two points are the same.
std::optional<double> AzimuthOf(double x1, double y1, double x2, double y2);

}  // namespace velmora
