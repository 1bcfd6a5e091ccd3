#pragma once
// The shape of one instrument file layout as a table: what stands before the
// records, the record size, where the name and code lie, and for each type
// byte what the record becomes. One reader core (binary_reader_core.h) reads
// every layout from its table. Offsets count from the start of the record.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace velmora {

enum class NumberType : std::uint8_t { Float32, Float64, Int32, UInt32 };

enum class FieldKind : std::uint8_t {
  None,     // no field: the line has fewer than three
  Name,     // the layout's name span
  Code,     // the layout's code span
  Note,     // the text from byte 1 to the end of the record
  Length,   // a number in metres at `offset`
  Angle,    // a number in seconds of arc at `offset`
  Azimuth,  // the azimuth from the remembered station to this record's point
  Literal,  // `literal` as it stands
};

struct FieldSpec {
  FieldKind kind = FieldKind::None;
  std::uint16_t offset = 0;
  NumberType number = NumberType::Float64;
  std::string_view literal = {};
};

constexpr FieldSpec NameField() { return {FieldKind::Name}; }
constexpr FieldSpec CodeField() { return {FieldKind::Code}; }
constexpr FieldSpec NoteField() { return {FieldKind::Note}; }
constexpr FieldSpec AzimuthField() { return {FieldKind::Azimuth}; }
constexpr FieldSpec LengthAt(std::uint16_t offset, NumberType type = NumberType::Float64) {
  return {FieldKind::Length, offset, type};
}
constexpr FieldSpec AngleAt(std::uint16_t offset, NumberType type = NumberType::Float64) {
  return {FieldKind::Angle, offset, type};
}
constexpr FieldSpec Literal(std::string_view text) { return {FieldKind::Literal, 0, NumberType::Float64, text}; }

// One job text line: the key padded with blanks to 8 columns, then the fields
// separated by ",".
struct LineSpec {
  std::string_view key;
  std::array<FieldSpec, 3> fields;
};

enum class RecordAction : std::uint8_t {
  Write,           // append the lines
  Skip,            // read the record, write nothing
  Undefined,       // stop with rrUndefinedType
  Station,         // append the lines and remember the point as the station
  BacksightPoint,  // append the lines only right after a station's lines,
                   // and only when the point is not the station itself
};

// Picks `linesWhen` in place of `lines` when the record passes the test.
enum class RecordTest : std::uint8_t { None, Float64IsZero, ByteIsNonZero };

struct RecordRule {
  int type;
  RecordAction action;
  std::span<const LineSpec> lines = {};
  RecordTest test = RecordTest::None;
  std::uint16_t testOffset = 0;
  std::span<const LineSpec> linesWhen = {};
};

struct TextSpan {
  std::uint16_t offset = 0;
  std::uint16_t width = 0;
};

struct BinaryLayout {
  // Bytes before the first record: a lead byte that must be 1 or 2, or a
  // header that is not looked into. A file shorter than this is empty.
  std::size_t prefixSize;
  bool prefixIsLeadByte;
  std::size_t recordSize;
  // Without a type byte every record follows rules[0].
  bool hasTypeByte;
  // An unknown type byte stops the read even in a last record cut short,
  // which is otherwise dropped unread.
  bool typeReadFirst;
  // A first name byte that marks a record of a known type as deleted; 0: none.
  unsigned char deletedMark;
  TextSpan name;
  TextSpan code;
  std::string_view emptyName;
  std::span<const RecordRule> rules;
  // What a type byte that no rule names gives.
  RecordAction otherTypes;
  // The plane point of a Station or BacksightPoint record.
  FieldSpec east;
  FieldSpec north;
};

// The seven layouts.
extern const BinaryLayout BinaryJob48;
extern const BinaryLayout BinaryJob56;
extern const BinaryLayout BinaryJob96;
extern const BinaryLayout BinaryJob112;
extern const BinaryLayout BinaryJob136;
extern const BinaryLayout BinaryPoints56;
extern const BinaryLayout BinaryPoints40;

}  // namespace velmora
