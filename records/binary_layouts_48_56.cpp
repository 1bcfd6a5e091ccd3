// The two job layouts with a lead byte and small typed records. The angles are
// whole seconds in 32-bit integers; the heights are single precision.
#include "records/binary_layout.h"

namespace velmora {
namespace {

constexpr auto F32 = NumberType::Float32;
constexpr auto I32 = NumberType::Int32;
constexpr auto U32 = NumberType::UInt32;

// North at 24, east at 32, height at 40; the height of the instrument or the
// target at 20.
constexpr LineSpec kStation[] = {
    {"STA", {NameField(), LengthAt(20, F32), CodeField()}},
    {"XYZ", {LengthAt(32), LengthAt(24), LengthAt(40)}},
};
// Used by both layouts; the ENZ line writes the value at 32 before the one at 24.
constexpr LineSpec kPoint[] = {
    {"SC", {NameField(), LengthAt(20, F32), CodeField()}},
    {"ENZ", {LengthAt(32), LengthAt(24), LengthAt(40)}},
};

// Vertical angle at 24, horizontal angle at 28, slope distance at 40.
constexpr LineSpec kAnglesOnly48[] = {
    {"SA", {NameField(), LengthAt(20, F32), CodeField()}},
    {"HV", {AngleAt(28, U32), AngleAt(24, U32)}},
};
// Unlike the other 48-byte lines, the backsight has no code field, and its distance is single
// precision.
constexpr LineSpec kBacksight48[] = {
    {"BS", {NameField(), LengthAt(20, F32)}},
    {"HVD", {AngleAt(28, U32), AngleAt(24, U32), LengthAt(40, F32)}},
};
constexpr LineSpec kSlope48[] = {
    {"SD", {NameField(), LengthAt(20, F32), CodeField()}},
    {"HVD", {AngleAt(28, U32), AngleAt(24, U32), LengthAt(40, F32)}},
};
// The third field is the azimuth from the remembered station to this record's point, written in
// seconds; the second field is always "0.0000".
constexpr LineSpec kBacksightPoint48[] = {
    {"BKB", {NameField(), Literal("0.0000"), AzimuthField()}},
};

// Types 2 and 5 give the same lines, as do 6 and 7; type 13 is dropped, and types 9 to 12 and any
// other unnamed type stop the read with rrUndefinedType.
constexpr RecordRule kRules48[] = {
    {1, RecordAction::Station, kStation},
    {2, RecordAction::Write, kAnglesOnly48},
    {3, RecordAction::Write, kBacksight48},
    {4, RecordAction::BacksightPoint, kBacksightPoint48},
    {5, RecordAction::Write, kAnglesOnly48},
    {6, RecordAction::Write, kSlope48},
    {7, RecordAction::Write, kSlope48},
    {8, RecordAction::Write, kPoint},
    {13, RecordAction::Skip},
};

// The 56-byte layout reads its angles as signed: bytes FF FF FF FF give -1 here but 4294967295 in
// the 48-byte layout.
constexpr LineSpec kAnglesOnly56[] = {
    {"SA", {NameField(), LengthAt(20, F32), CodeField()}},
    {"HV", {AngleAt(28, I32), AngleAt(24, I32)}},
};
// The slope distance at 40 is a double here, where the 48-byte layout reads it as single
// precision.
constexpr LineSpec kSlope56[] = {
    {"SD", {NameField(), LengthAt(20, F32), CodeField()}},
    {"HVD", {AngleAt(28, I32), AngleAt(24, I32), LengthAt(40)}},
};

// Type 4 here is a coordinate point, not a backsight, and no rule is a Station or BacksightPoint,
// so the layout needs no east and north fields.
constexpr RecordRule kRules56[] = {
    {1, RecordAction::Write, kStation},
    {2, RecordAction::Write, kAnglesOnly56},
    {3, RecordAction::Write, kSlope56},
    {4, RecordAction::Write, kPoint},
    {5, RecordAction::Write, kAnglesOnly56},
    {6, RecordAction::Write, kSlope56},
    {7, RecordAction::Write, kSlope56},
    {8, RecordAction::Write, kPoint},
};

}  // namespace

// The type is checked first, so a last record cut short that still shows an unknown type byte
// fails the read. East and north give the plane point remembered for a station and compared for a
// backsight point.
constinit const BinaryLayout BinaryJob48 = {
    .prefixSize = 1,
    .prefixIsLeadByte = true,
    .recordSize = 48,
    .hasTypeByte = true,
    .typeReadFirst = true,
    .deletedMark = 0,
    .name = {1, 9},
    .code = {10, 10},
    .emptyName = "NONAME",
    .rules = kRules48,
    .otherTypes = RecordAction::Undefined,
    .east = LengthAt(32),
    .north = LengthAt(24),
};

// A record whose first name byte (byte 1) is 0x7F is dropped even when its type is known.
constinit const BinaryLayout BinaryJob56 = {
    .prefixSize = 1,
    .prefixIsLeadByte = true,
    .recordSize = 56,
    .hasTypeByte = true,
    .typeReadFirst = false,
    .deletedMark = 0x7F,
    .name = {1, 9},
    .code = {10, 10},
    .emptyName = "NONAME",
    .rules = kRules56,
    .otherTypes = RecordAction::Undefined,
    .east = {},
    .north = {},
};

}  // namespace velmora
