// The 136-byte job layout, whose values stand by record type, and the two
// point lists. None of them has a code the reader writes except the 56-byte
// point list; the others leave the code field of their lines empty.
#include "records/binary_layout.h"

namespace velmora {
namespace {

constexpr auto F32 = NumberType::Float32;
// An empty literal still gives the line its separating comma and an empty third field, whereas a
// None field would end the line after two fields.
constexpr FieldSpec kNoCode = Literal("");

constexpr LineSpec kStation136[] = {
    {"STA", {NameField(), LengthAt(28, F32), kNoCode}},
    {"XYZ", {LengthAt(48), LengthAt(56), LengthAt(64)}},
};
// A known point writes a fixed "0.0000" as its second field, and its coordinates come from 56, 64
// and 72.
constexpr LineSpec kKnownPoint136[] = {
    {"SC", {NameField(), Literal("0.0000"), kNoCode}},
    {"NEZ", {LengthAt(56), LengthAt(64), LengthAt(72)}},
};
// The HVD line writes the angle at 64 before the one at 56, and the coordinates of this type come
// from 96 onwards, not from 56.
constexpr LineSpec kObservedPoint136[] = {
    {"SC", {NameField(), LengthAt(48, F32), kNoCode}},
    {"HVD", {AngleAt(64), AngleAt(56), LengthAt(72)}},
    {"NEZ", {LengthAt(96), LengthAt(104), LengthAt(112)}},
};
constexpr LineSpec kPoint136[] = {
    {"SC", {NameField(), LengthAt(48, F32), kNoCode}},
    {"NEZ", {LengthAt(56), LengthAt(64), LengthAt(72)}},
};
// The backsight lines have only two fields after the key, so they carry no empty code field.
constexpr LineSpec kBacksight136[] = {
    {"BS", {NameField(), LengthAt(48, F32)}},
    {"HVD", {AngleAt(64), AngleAt(56), LengthAt(72)}},
};
// The BS and HVD lines repeat kBacksight136 in full, then an SC line with the same name gives the
// point's coordinates from 96, 104 and 112.
constexpr LineSpec kBacksightWithPoint136[] = {
    {"BS", {NameField(), LengthAt(48, F32)}},
    {"HVD", {AngleAt(64), AngleAt(56), LengthAt(72)}},
    {"SC", {NameField(), LengthAt(48, F32), kNoCode}},
    {"NEZ", {LengthAt(96), LengthAt(104), LengthAt(112)}},
};

// Type 4 and every type above 6 fall to the layout's otherTypes, Skip, so those records are read
// and dropped rather than stopping the read.
constexpr RecordRule kRules136[] = {
    {1, RecordAction::Write, kStation136},
    {2, RecordAction::Write, kKnownPoint136},
    {3, RecordAction::Write, kObservedPoint136},
    {5, RecordAction::Write, kPoint136},
    // Byte 27 tells whether the backsight point's coordinates are present.
    {6, RecordAction::Write, kBacksight136, RecordTest::ByteIsNonZero, 27, kBacksightWithPoint136},
};

// The ENZ line writes the value at 40 before the one at 32.
constexpr LineSpec kPoint56[] = {
    {"SC", {NameField(), Literal("0.0000"), CodeField()}},
    {"ENZ", {LengthAt(40), LengthAt(32), LengthAt(48)}},
};
// Type 10 is read and dropped; any type other than 10 or 11 stops the read with rrUndefinedType.
constexpr RecordRule kRules56[] = {
    {10, RecordAction::Skip},
    {11, RecordAction::Write, kPoint56},
};

// The second field is "0" with no decimals, unlike the "0.0000" of the other layouts.
constexpr LineSpec kPoint40[] = {
    {"SC", {NameField(), Literal("0"), kNoCode}},
    {"NEZ", {LengthAt(16), LengthAt(24), LengthAt(32)}},
};
// With no type byte every record follows this one rule, so its type 0 is never compared with
// anything.
constexpr RecordRule kRules40[] = {
    {0, RecordAction::Write, kPoint40},
};

}  // namespace

// The 48-byte header is skipped unread. The name starts at byte 16 because bytes before it are not
// used for text.
constinit const BinaryLayout BinaryJob136 = {
    .prefixSize = 48,
    .prefixIsLeadByte = false,
    .recordSize = 136,
    .hasTypeByte = true,
    .typeReadFirst = false,
    .deletedMark = 0,
    .name = {16, 10},
    .code = {},
    .emptyName = "",
    .rules = kRules136,
    .otherTypes = RecordAction::Skip,
    .east = {},
    .north = {},
};

// There is no prefix, so records start at the first byte; byte 0 is the type, so the name starts
// at 1.
constinit const BinaryLayout BinaryPoints56 = {
    .prefixSize = 0,
    .prefixIsLeadByte = false,
    .recordSize = 56,
    .hasTypeByte = true,
    .typeReadFirst = false,
    .deletedMark = 0,
    .name = {1, 15},
    .code = {16, 16},
    .emptyName = "",
    .rules = kRules56,
    .otherTypes = RecordAction::Undefined,
    .east = {},
    .north = {},
};

// The name starts at byte 0 because this layout has no type byte.
constinit const BinaryLayout BinaryPoints40 = {
    .prefixSize = 0,
    .prefixIsLeadByte = false,
    .recordSize = 40,
    .hasTypeByte = false,
    .typeReadFirst = false,
    .deletedMark = 0,
    .name = {0, 16},
    .code = {},
    .emptyName = "",
    .rules = kRules40,
    .otherTypes = RecordAction::Undefined,
    .east = {},
    .north = {},
};

}  // namespace velmora
