#include "records/binary_reader_core.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string_view>

#include "records/binary_fields.h"
#include "records/binary_file.h"
#include "records/binary_readers.h"
#include "records/record_model.h"

namespace velmora {
namespace {

std::uint64_t LittleEndian(const unsigned char* bytes, int count) {
  std::uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
  return value;
}

double NumberAt(const unsigned char* record, const FieldSpec& field) {
  const unsigned char* bytes = record + field.offset;
  const auto word = static_cast<std::uint32_t>(LittleEndian(bytes, 4));
  switch (field.number) {
    case NumberType::Float32: return std::bit_cast<float>(word);
    case NumberType::Float64: return std::bit_cast<double>(LittleEndian(bytes, 8));
    case NumberType::Int32: return static_cast<std::int32_t>(word);
    case NumberType::UInt32: return word;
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

  // Built in one reused buffer, then copied out at its exact size.
  void AppendLine(const LineSpec& spec, const unsigned char* record) {
    line_.assign(spec.key);
    line_.resize(std::max(line_.size(), kLineKeyColumns), ' ');
    bool first = true;
    for (const FieldSpec& field : spec.fields) {
      if (field.kind == FieldKind::None) break;
      if (!first) line_ += ',';
      first = false;
      AppendField(field, record);
    }
    lines_.emplace_back(line_);
  }

  void AppendField(const FieldSpec& field, const unsigned char* record) {
    switch (field.kind) {
      case FieldKind::None: break;
      case FieldKind::Name: AppendBinaryNameText(line_, SpanOf(record, layout_.name), layout_.emptyName); break;
      case FieldKind::Code: AppendBinaryCodeText(line_, SpanOf(record, layout_.code)); break;
      case FieldKind::Note:
        AppendBinaryNoteText(line_, SpanOf(record, {1, static_cast<std::uint16_t>(layout_.recordSize - 1)}));
        break;
      case FieldKind::Length: AppendBinaryLengthText(line_, NumberAt(record, field)); break;
      case FieldKind::Angle: AppendBinaryAngleText(line_, NumberAt(record, field)); break;
      case FieldKind::Azimuth: AppendBinaryAngleText(line_, azimuth_ * 3600.0); break;
      case FieldKind::Literal: line_ += field.literal; break;
    }
  }

  const BinaryLayout& layout_;
  std::vector<std::string>& lines_;
  int lastWrittenType_ = 0;
  double stationEast_ = 0;
  double stationNorth_ = 0;
  double azimuth_ = 0;
  std::string line_;
};

int ReadPrefix(BinaryFile& file, const BinaryLayout& layout) {
  std::vector<unsigned char> prefix(layout.prefixSize);
  switch (file.Read(prefix.data(), prefix.size())) {
    case BinaryFile::ReadStatus::Whole: break;
    case BinaryFile::ReadStatus::EndOfFile: return rrEmpty;
    case BinaryFile::ReadStatus::Failed: return rrReadError;
  }
  if (layout.prefixIsLeadByte && prefix[0] != 1 && prefix[0] != 2) return rrWrongFormat;
  return rrOk;
}

}  // namespace

int ReadBinaryLayout(const BinaryLayout& layout, const std::string& path, std::vector<std::string>& lines) {
  BinaryFile file(path);
  if (!file.IsOpen()) return rrNotExist;
  if (const int result = ReadPrefix(file, layout); result != rrOk) return result;

  RecordWriter writer(layout, lines);
  std::vector<unsigned char> record(layout.recordSize);
  const std::size_t firstRead = layout.typeReadFirst ? 1 : layout.recordSize;
  for (;;) {
    switch (file.Read(record.data(), firstRead)) {
      case BinaryFile::ReadStatus::Whole: break;
      case BinaryFile::ReadStatus::EndOfFile: return rrOk;
      case BinaryFile::ReadStatus::Failed: return rrReadError;
    }
    const RecordRule rule = RuleFor(layout, record.data());
    if (rule.action == RecordAction::Undefined) return rrUndefinedType;
    if (firstRead < layout.recordSize) {
      switch (file.Read(record.data() + firstRead, layout.recordSize - firstRead)) {
        case BinaryFile::ReadStatus::Whole: break;
        case BinaryFile::ReadStatus::EndOfFile: return rrOk;
        case BinaryFile::ReadStatus::Failed: return rrReadError;
      }
    }
    writer.Take(rule, record.data());
  }
}

}  // namespace velmora
