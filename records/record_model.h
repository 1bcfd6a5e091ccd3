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

struct sta_data {
  char name[kFieldSize];
  char code[kFieldSize];
  double inst_height;
  double x;  // east
  double y;  // north
  double z;
};

// `n`, `e`, `z` are defined only when `has_coords` is 1.
struct bs_data {
  char name[kFieldSize];
  double target_height;
  double h;
  double v;
  double slope_dist;
  std::uint32_t has_coords;
  double n;
  double e;
  double z;
};

struct bkb_data {
  char name[kFieldSize];
  double angle1;
  double angle2;
};

struct sa_data {
  char name[kFieldSize];
  char code[kFieldSize];
  double target_height;
  double h;
  double v;
};

struct sd_data {
  char name[kFieldSize];
  char code[kFieldSize];
  double target_height;
  double h;
  double v;
  double slope_dist;
};

// `h`, `v`, `slope_dist` are defined only when `has_hvd` is 1.
struct sc_data {
  char name[kFieldSize];
  char code[kFieldSize];
  double target_height;
  double n;
  double e;
  double z;
  std::uint32_t has_hvd;
  double h;
  double v;
  double slope_dist;
};

struct note_data {
  char text[kNoteSize];
};

// `h` is the horizontal and `v` the zenith angle of an observation. Payload
// bytes that the record's type does not use are not defined.
struct record_item {
  RecordType type;
  union {
    sta_data sta;
    bs_data bs;
    bkb_data bkb;
    sa_data sa;
    sd_data sd;
    sc_data sc;
    note_data note;
  };
};

struct coord_item {
  char name[kFieldSize];
  char code[kFieldSize];
  double n;
  double e;
  double z;
};

// The three extra values are lengths that are read, shown and sent unchanged.
struct coord3_item {
  char name[kFieldSize];
  char code[kFieldSize];
  double n;
  double e;
  double z;
  double extra_dh;
  double extra_do;
  double extra_dv;
};

struct code_item {
  char code[kFieldSize];
};

static_assert(std::is_trivially_copyable_v<record_item> && std::is_standard_layout_v<record_item>);
static_assert(std::is_trivially_copyable_v<coord_item> && std::is_trivially_copyable_v<coord3_item>);
static_assert(std::is_trivially_copyable_v<code_item>);

// A record with every byte zero (type 0, empty fields).
inline record_item ZeroedRecord() {
  record_item item;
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
coord_item MakeCoord(std::string_view name, std::string_view code, double n, double e, double z);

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
