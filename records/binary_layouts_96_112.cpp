// The two job layouts with a header and all values as doubles. Types 6 and 7
// swap roles between them: in the 96-byte layout 6 carries the observation, in
// the 112-byte layout 7 does; type 11 follows the coordinates-only type.
#include "records/binary_layout.h"

namespace velmora {
namespace {

constexpr LineSpec kNote[] = {{"NOTE", {NoteField()}}};

// Slope distance at 32, H at 40, V at 48, north, east, height at 56, 64, 72,
// instrument height at 80, target height at 88.
constexpr LineSpec kStation96[] = {
    {"STA", {NameField(), LengthAt(80), CodeField()}},
    {"XYZ", {LengthAt(64), LengthAt(56), LengthAt(72)}},
};
constexpr LineSpec kBacksight96[] = {
    {"BS", {NameField(), LengthAt(88)}},
    {"HVD", {AngleAt(40), AngleAt(48), LengthAt(32)}},
};
constexpr LineSpec kAnglesOnly96[] = {
    {"SA", {NameField(), LengthAt(88), CodeField()}},
    {"HV", {AngleAt(40), AngleAt(48)}},
};
constexpr LineSpec kSlope96[] = {
    {"SD", {NameField(), LengthAt(88), CodeField()}},
    {"HVD", {AngleAt(40), AngleAt(48), LengthAt(32)}},
};
constexpr LineSpec kBacksightAngles96[] = {
    {"BKB", {NameField(), AngleAt(40), AngleAt(48)}},
};
constexpr LineSpec kObservedPoint96[] = {
    {"SC", {NameField(), LengthAt(88), CodeField()}},
    {"HVD", {AngleAt(40), AngleAt(48), LengthAt(32)}},
    {"ENZ", {LengthAt(64), LengthAt(56), LengthAt(72)}},
};
constexpr LineSpec kPoint96[] = {
    {"SC", {NameField(), LengthAt(88), CodeField()}},
    {"ENZ", {LengthAt(64), LengthAt(56), LengthAt(72)}},
};

constexpr RecordRule kRules96[] = {
    {1, RecordAction::Write, kStation96},
    {2, RecordAction::Write, kBacksight96},
    {3, RecordAction::Write, kAnglesOnly96},
    {4, RecordAction::Write, kSlope96},
    {5, RecordAction::Write, kBacksightAngles96},
    {6, RecordAction::Write, kObservedPoint96},
    {7, RecordAction::Write, kPoint96},
    {8, RecordAction::Write, kNote},
    {10, RecordAction::Skip},
    {11, RecordAction::Write, kPoint96},
};

// North, east, height at 48, 56, 64, H at 72, V at 80, slope distance at 88,
// instrument height at 96, target height at 104.
constexpr LineSpec kStation112[] = {
    {"STA", {NameField(), LengthAt(96), CodeField()}},
    {"XYZ", {LengthAt(56), LengthAt(48), LengthAt(64)}},
};
constexpr LineSpec kBacksight112[] = {
    {"BS", {NameField(), LengthAt(104)}},
    {"HVD", {AngleAt(72), AngleAt(80), LengthAt(88)}},
};
constexpr LineSpec kBacksightAngles112[] = {
    {"BKB", {NameField(), AngleAt(72), AngleAt(80)}},
};
constexpr LineSpec kAnglesOnly112[] = {
    {"SA", {NameField(), LengthAt(104), CodeField()}},
    {"HV", {AngleAt(72), AngleAt(80)}},
};
constexpr LineSpec kSlope112[] = {
    {"SD", {NameField(), LengthAt(104), CodeField()}},
    {"HVD", {AngleAt(72), AngleAt(80), LengthAt(88)}},
};
constexpr LineSpec kPoint112[] = {
    {"SC", {NameField(), LengthAt(104), CodeField()}},
    {"ENZ", {LengthAt(56), LengthAt(48), LengthAt(64)}},
};
constexpr LineSpec kObservedPoint112[] = {
    {"SC", {NameField(), LengthAt(104), CodeField()}},
    {"HVD", {AngleAt(72), AngleAt(80), LengthAt(88)}},
    {"ENZ", {LengthAt(56), LengthAt(48), LengthAt(64)}},
};

constexpr RecordRule kRules112[] = {
    {1, RecordAction::Write, kStation112},
    // A backsight without a slope distance (exactly 0) is one given by angles.
    {2, RecordAction::Write, kBacksight112, RecordTest::Float64IsZero, 88, kBacksightAngles112},
    {3, RecordAction::Write, kAnglesOnly112},
    {4, RecordAction::Write, kSlope112},
    {5, RecordAction::Skip},
    {6, RecordAction::Write, kPoint112},
    {7, RecordAction::Write, kObservedPoint112},
    {8, RecordAction::Write, kNote},
    {9, RecordAction::Skip},
    {10, RecordAction::Skip},
    {11, RecordAction::Write, kPoint112},
};

}  // namespace

constinit const BinaryLayout BinaryJob96 = {
    .prefixSize = 96,
    .prefixIsLeadByte = false,
    .recordSize = 96,
    .hasTypeByte = true,
    .typeReadFirst = false,
    .deletedMark = 0,
    .name = {1, 9},
    .code = {10, 22},
    .emptyName = "",
    .rules = kRules96,
    .otherTypes = RecordAction::Undefined,
    .east = {},
    .north = {},
};

constinit const BinaryLayout BinaryJob112 = {
    .prefixSize = 112,
    .prefixIsLeadByte = false,
    .recordSize = 112,
    .hasTypeByte = true,
    .typeReadFirst = false,
    .deletedMark = 0,
    .name = {1, 30},
    .code = {31, 17},
    .emptyName = "",
    .rules = kRules112,
    .otherTypes = RecordAction::Undefined,
    .east = {},
    .north = {},
};

}  // namespace velmora
