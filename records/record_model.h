#pragma once
// The survey record model: plain fixed-size value types, copied byte for byte
// and built field by field by their readers. Lengths are metres and angles
// decimal degrees whatever unit the user has chosen; units apply only when text
// is made or read.
//
// Plane coordinates: a station stores east in `x` and north in `y` (the order
// of its "XYZ" line); every other record and point stores north in `n` and
// east in `e`.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace velmora {

enum RecordType : std::uint32_t {
  rtSta = 1,
  rtBs = 2,
  rtBkb = 3,
  rtSa = 4,
  rtSd = 5,
  rtSc = 6,
  rtNote = 7,
  rtUnknown = 8,  // answer for a key that opens no record; no stored record carries it
};

// Name and code fields hold a zero-ended text of at most 15 bytes; an empty
// field means "no name" or "no code".
constexpr std::size_t kFieldSize = 16;
constexpr std::size_t kNoteSize = 257;

struct InstrumentStation {
  char name[kFieldSize];
  char code[kFieldSize];
  double instrumentHeight;
  double x;  // east
  double y;  // north
  double z;
};

// `n`, `e`, `z` are defined only when `hasCoords` is 1.
struct Backsight {
  char name[kFieldSize];
  double targetHeight;
  double h;
  double v;
  double slopeDistance;
  std::uint32_t hasCoords;
  double n;
  double e;
  double z;
};

struct BacksightBearing {
  char name[kFieldSize];
  double angle1;
  double angle2;
};

struct AngleObservation {
  char name[kFieldSize];
  char code[kFieldSize];
  double targetHeight;
  double h;
  double v;
};

struct DistanceObservation {
  char name[kFieldSize];
  char code[kFieldSize];
  double targetHeight;
  double h;
  double v;
  double slopeDistance;
};

// `h`, `v`, `slopeDistance` are defined only when `hasHvd` is 1.
struct CoordinateObservation {
  char name[kFieldSize];
  char code[kFieldSize];
  double targetHeight;
  double n;
  double e;
  double z;
  std::uint32_t hasHvd;
  double h;
  double v;
  double slopeDistance;
};

struct JobNote {
  char text[kNoteSize];
};

// `h` is the horizontal and `v` the zenith angle of an observation. Payload
// bytes that the record's type does not use are not defined.
struct SurveyRecord {
  RecordType type;
  union {
    InstrumentStation sta;
    Backsight bs;
    BacksightBearing bkb;
    AngleObservation sa;
    DistanceObservation sd;
    CoordinateObservation sc;
    JobNote note;
  };
};

struct CoordinatePoint {
  char name[kFieldSize];
  char code[kFieldSize];
  double n;
  double e;
  double z;
};

// The three extra values are lengths that are read, shown and sent unchanged.
struct PointWithOffsets {
  char name[kFieldSize];
  char code[kFieldSize];
  double n;
  double e;
  double z;
  double extraDh;
  double extraDo;
  double extraDv;
};

struct FeatureCode {
  char code[kFieldSize];
};

static_assert(std::is_trivially_copyable_v<SurveyRecord> && std::is_standard_layout_v<SurveyRecord>);
static_assert(std::is_trivially_copyable_v<CoordinatePoint> && std::is_trivially_copyable_v<PointWithOffsets>);
static_assert(std::is_trivially_copyable_v<FeatureCode>);

// A record with every byte zero (type 0, empty fields).
inline SurveyRecord ZeroedRecord() {
  SurveyRecord item;
  std::memset(&item, 0, sizeof item);
  return item;
}

// Stores `text` zero-ended into a fixed field, cut to at most N - 1 bytes at a
// character boundary; the rest of the field is zeroed.
void StoreFieldText(char* field, std::size_t fieldSize, std::string_view text);
template <std::size_t N>
void StoreFieldText(char (&field)[N], std::string_view text) {
  StoreFieldText(field, N, text);
}

// A known point; the name and code are stored as StoreFieldText does.
CoordinatePoint MakeCoord(std::string_view name, std::string_view code, double n, double e, double z);

// The text of a fixed field: up to its first zero, never past its end.
template <std::size_t N>
std::string_view FieldText(const char (&field)[N]) {
  return std::string_view(field, ::strnlen(field, N));
}

// "NONAME" for an empty name.
std::string PointNameText(const char (&name)[kFieldSize]);
std::string CodeText(const char (&code)[kFieldSize]);
std::string NoteText(const char (&text)[kNoteSize]);

// Key tables of the job text.
inline constexpr std::array<std::string_view, 15> JobTextKeys = {
    "JOB", "INST", "BKB", "NOTE", "STA", "BS",  "SA", "SD",
    "SC",  "XYZ",  "HVD", "HV",   "HVD", "ENZ", "NEZ"};
inline constexpr std::array<std::string_view, 4> OneLineKeys = {"JOB", "INST", "BKB", "NOTE"};
inline constexpr std::array<std::string_view, 5> RecordStartKeys = {"STA", "BS", "SA", "SD", "SC"};

// A job-text line holds its key in its first 8 columns, its fields from
// column 9 on.
inline constexpr std::size_t kLineKeyColumns = 8;

// The key of a job-text line: its first 8 bytes with trailing bytes of code 32
// or below removed (leading blanks stay).
inline std::string_view LineKey(std::string_view line) {
  std::string_view key = line.substr(0, kLineKeyColumns);
  while (!key.empty() && static_cast<unsigned char>(key.back()) <= 32) key.remove_suffix(1);
  return key;
}

// The type named by the key of `line` (exact, case-sensitive); rtUnknown for
// any other key.
RecordType RecordTypeOfKey(std::string_view line);

// Where a key stands in the tables: in OneLineKeys, in RecordStartKeys, in
// JobTextKeys only (it continues a record), or in none.
enum JobTextKeyKind { jkNone, jkOneLine, jkRecordStart, jkContinuation };
JobTextKeyKind KindOfJobTextKey(std::string_view key);

}  // namespace velmora
