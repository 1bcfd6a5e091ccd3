#include "records/binary_reader_core.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "records/binary_fields.h"
#include "records/binary_readers.h"
#include "records/record_model.h"

namespace velmora {
namespace {

template <std::size_t Count>
std::uint64_t LittleEndian(const unsigned char* bytes) {
  std::uint64_t value = 0;
  for (std::size_t i = Count; i-- > 0;) value = value << 8 | bytes[i];
  return value;
}

double NumberAt(const unsigned char* record, const FieldSpec& field) {
  const unsigned char* bytes = record + field.offset;
  switch (field.number) {
    case NumberType::Float32: return std::bit_cast<float>(static_cast<std::uint32_t>(LittleEndian<4>(bytes)));
    case NumberType::Float64: return std::bit_cast<double>(LittleEndian<8>(bytes));
    case NumberType::Int32: return static_cast<std::int32_t>(LittleEndian<4>(bytes));
    case NumberType::UInt32: return static_cast<std::uint32_t>(LittleEndian<4>(bytes));
  }
  return 0;
}

std::string_view SpanOf(const unsigned char* record, TextSpan span) {
  return {reinterpret_cast<const char*>(record) + span.offset, span.width};
}

RecordRule RuleFor(const BinaryLayout& layout, const unsigned char* record) {
  if (!layout.hasTypeByte) return layout.rules.front();
  const int type = static_cast<signed char>(record[0]);
  const auto rule = std::ranges::find(layout.rules, type, &RecordRule::type);
  if (rule == layout.rules.end()) return {type, layout.otherTypes};
  return *rule;
}

bool Passes(const RecordRule& rule, const unsigned char* record) {
  switch (rule.test) {
    case RecordTest::None: return false;
    case RecordTest::Float64IsZero: return NumberAt(record, LengthAt(rule.testOffset)) == 0.0;
    case RecordTest::ByteIsNonZero: return record[rule.testOffset] != 0;
  }
  return false;
}

// Turns records into lines, carrying from one record to the next the type of
// the last record that wrote lines and the last station's plane point.
class RecordWriter {
 public:
  RecordWriter(const BinaryLayout& layout, std::vector<std::string>& lines) : layout_(layout), lines_(lines) {}

  // Appends the lines of a record of a type that the layout defines.
  void Take(const RecordRule& rule, const unsigned char* record) {
    if (rule.action == RecordAction::Skip || IsDeleted(record)) return;
    if (rule.action == RecordAction::Station) {
      stationEast_ = NumberAt(record, layout_.east);
      stationNorth_ = NumberAt(record, layout_.north);
    }
    if (rule.action == RecordAction::BacksightPoint && !TakeBacksightAzimuth(record)) return;
    const auto& specs = Passes(rule, record) ? rule.linesWhen : rule.lines;
    for (const LineSpec& spec : specs) AppendLine(spec, record);
    if (!specs.empty()) lastWrittenType_ = rule.type;
  }

 private:
  bool IsDeleted(const unsigned char* record) const {
    return layout_.deletedMark != 0 && record[layout_.name.offset] == layout_.deletedMark;
  }

  // A backsight point counts only right after a station's lines and when it
  // is not the station itself.
  bool TakeBacksightAzimuth(const unsigned char* record) {
    return lastWrittenType_ == 1 && AzimuthOf(stationEast_, stationNorth_, NumberAt(record, layout_.east),
                                              NumberAt(record, layout_.north), azimuth_) == 0;
  }

  // Built in one buffer, then copied out at its exact size.
  void AppendLine(const LineSpec& spec, const unsigned char* record) {
    char* out = line_.data();
    std::memcpy(out, spec.key.data(), spec.key.size());
    std::memset(out + spec.key.size(), ' ', kLineKeyColumns - std::min(spec.key.size(), kLineKeyColumns));
    out += std::max(spec.key.size(), kLineKeyColumns);
    for (const FieldSpec& field : spec.fields) {
      if (field.kind == FieldKind::None) break;
      if (&field != spec.fields.data()) *out++ = ',';
      out = WriteField(out, field, record);
    }
    lines_.emplace_back(line_.data(), out);
  }

  char* WriteField(char* out, const FieldSpec& field, const unsigned char* record) {
    switch (field.kind) {
      case FieldKind::None: return out;
      case FieldKind::Name: return WriteBinaryNameText(out, SpanOf(record, layout_.name), layout_.emptyName);
      case FieldKind::Code: return WriteBinaryCodeText(out, SpanOf(record, layout_.code));
      case FieldKind::Note:
        return WriteBinaryNoteText(out, SpanOf(record, {1, static_cast<std::uint16_t>(layout_.recordSize - 1)}));
      case FieldKind::Length: return WriteBinaryLengthText(out, NumberAt(record, field));
      case FieldKind::Angle: return WriteBinaryAngleText(out, NumberAt(record, field));
      case FieldKind::Azimuth: return WriteBinaryAngleText(out, azimuth_ * 3600.0);
      case FieldKind::Literal:
        std::memcpy(out, field.literal.data(), field.literal.size());
        return out + field.literal.size();
    }
    return out;
  }

  const BinaryLayout& layout_;
  std::vector<std::string>& lines_;
  int lastWrittenType_ = 0;
  double stationEast_ = 0;
  double stationNorth_ = 0;
  double azimuth_ = 0;
  // A key and three fields; no text field (a span of a record, a literal) is
  // longer than the longest number.
  std::array<char, kLineKeyColumns + 3 * (1 + kMaxNumberText)> line_;
};

// The most lines one record of the layout gives. Room reserved for that many
// per record and left unused is never touched, so it takes no memory.
std::size_t MostLinesPerRecord(const BinaryLayout& layout) {
  std::size_t most = 0;
  for (const RecordRule& rule : layout.rules) most = std::max({most, rule.lines.size(), rule.linesWhen.size()});
  return most;
}

}  // namespace

int ReadBinaryLayout(const BinaryLayout& layout, std::string_view bytes, std::vector<std::string>& lines) {
  if (bytes.size() < layout.prefixSize) return rrEmpty;
  const auto* next = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* end = next + bytes.size();
  if (layout.prefixIsLeadByte && next[0] != 1 && next[0] != 2) return rrWrongFormat;
  next += layout.prefixSize;
  const auto records = static_cast<std::size_t>(end - next) / layout.recordSize;
  lines.reserve(lines.size() + records * MostLinesPerRecord(layout));

  RecordWriter writer(layout, lines);
  for (; next != end; next += layout.recordSize) {
    if (static_cast<std::size_t>(end - next) < layout.recordSize) {
      const bool undefined = layout.typeReadFirst && RuleFor(layout, next).action == RecordAction::Undefined;
      return undefined ? rrUndefinedType : rrOk;
    }
    const RecordRule rule = RuleFor(layout, next);
    if (rule.action == RecordAction::Undefined) return rrUndefinedType;
    writer.Take(rule, next);
  }
  return rrOk;
}

}  // namespace velmora
