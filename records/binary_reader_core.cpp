/*
 * Reads any instrument layout from its table. The prefix is read and checked first and the sink
 * told an upper bound of lines; then whole records are read a piece at a time into one buffer,
 * each record's type byte picks a RecordRule, and a RecordWriter turns the rule's line specs into
 * job text lines handed to the sink. The writer keeps the last written type, the station point and
 * the azimuth from one record and one piece to the next, so backsight-point records depend on
 * record order. The in-memory overload runs the same path over bytes and a line list.
 */
#include "records/binary_reader_core.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <memory>
#include <string_view>

#include "records/binary_fields.h"
#include "records/binary_readers.h"
#include "records/record_model.h"

namespace velmora {
namespace {

// Records read from the file at once: about a megabyte of the largest layout.
constexpr std::size_t kRecordsPerPiece = 8192;

// Builds from the highest byte down, so bytes[0] ends lowest: 01 02 00 00 with Count 4 gives
// 0x0201 = 513 on any host byte order.
template <std::size_t Count>
std::uint64_t LittleEndian(const unsigned char* bytes) {
  std::uint64_t value = 0;
  for (std::size_t i = Count; i-- > 0;) value = value << 8 | bytes[i];
  return value;
}

double NumberAt(const unsigned char* record, const FieldSpec& field) {
  const unsigned char* bytes = record + field.offset;
  switch (field.number) {
    // The floating types reinterpret the assembled bits; Int32 keeps the sign, so FF FF FF FF
    // gives -1, while UInt32 gives 4294967295.
    case NumberType::Float32: return std::bit_cast<float>(static_cast<std::uint32_t>(LittleEndian<4>(bytes)));
    case NumberType::Float64: return std::bit_cast<double>(LittleEndian<8>(bytes));
    case NumberType::Int32: return static_cast<std::int32_t>(LittleEndian<4>(bytes));
    case NumberType::UInt32: return static_cast<std::uint32_t>(LittleEndian<4>(bytes));
  }
  return 0;
}

std::string_view SpanOf(const unsigned char* record, TextSpan span) {
  // A view into the piece buffer, not zero-terminated, valid only until the next piece is read
  // over it.
  return {reinterpret_cast<const char*>(record) + span.offset, span.width};
}

RecordRule RuleFor(const BinaryLayout& layout, const unsigned char* record) {
  if (!layout.hasTypeByte) return layout.rules.front();
  // Read as signed, so a type byte of 0x80 or above gives a negative type that no rule names.
  const int type = static_cast<signed char>(record[0]);
  const auto rule = std::ranges::find(layout.rules, type, &RecordRule::type);
  // A type no rule names gets a rule with no lines and the layout's otherTypes action.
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
  RecordWriter(const BinaryLayout& layout, LineSink& sink) : layout_(layout), sink_(sink) {}

  // Hands over the lines of a record of a type that the layout defines.
  void Take(const RecordRule& rule, const unsigned char* record) {
    // The deleted check comes before the station is remembered, so a deleted station neither
    // writes nor moves the station point.
    if (rule.action == RecordAction::Skip || IsDeleted(record)) return;
    if (rule.action == RecordAction::Station) {
      stationEast_ = NumberAt(record, layout_.east);
      stationNorth_ = NumberAt(record, layout_.north);
    }
    // A refused backsight point writes nothing and leaves lastWrittenType_ as it was.
    if (rule.action == RecordAction::BacksightPoint && !TakeBacksightAzimuth(record)) return;
    const auto& specs = Passes(rule, record) ? rule.linesWhen : rule.lines;
    for (const LineSpec& spec : specs) WriteLine(spec, record);
    // After a station and one backsight point lastWrittenType_ is 4, so a second backsight point
    // in a row is refused.
    if (!specs.empty()) lastWrittenType_ = rule.type;
  }

 private:
  bool IsDeleted(const unsigned char* record) const {
    return layout_.deletedMark != 0 && record[layout_.name.offset] == layout_.deletedMark;
  }

  // A backsight point counts only right after a station's lines and when it
  // is not the station itself.
  bool TakeBacksightAzimuth(const unsigned char* record) {
    // Type 1 is the Station rule of the 48-byte layout, the only one with BacksightPoint records.
    if (lastWrittenType_ != 1) return false;
    const std::optional<double> azimuth =
        AzimuthOf(stationEast_, stationNorth_, NumberAt(record, layout_.east), NumberAt(record, layout_.north));
    if (azimuth) azimuth_ = *azimuth;
    return azimuth.has_value();
  }

  void WriteLine(const LineSpec& spec, const unsigned char* record) {
    char* out = line_.data();
    std::memcpy(out, spec.key.data(), spec.key.size());
    // A key shorter than 8 columns is padded, "NOTE" with 4 blanks; a longer key is written whole
    // and gets no blanks.
    std::memset(out + spec.key.size(), ' ', kLineKeyColumns - std::min(spec.key.size(), kLineKeyColumns));
    out += std::max(spec.key.size(), kLineKeyColumns);
    for (const FieldSpec& field : spec.fields) {
      if (field.kind == FieldKind::None) break;
      // A comma goes before every field but the first, told apart by address.
      if (&field != spec.fields.data()) *out++ = ',';
      out = WriteField(out, field, record);
    }
    // line_ is reused for each line, so the sink must copy the view during Take.
    sink_.Take(std::string_view(line_.data(), static_cast<std::size_t>(out - line_.data())));
  }

  char* WriteField(char* out, const FieldSpec& field, const unsigned char* record) {
    switch (field.kind) {
      case FieldKind::None: return out;
      case FieldKind::Name: return WriteBinaryNameText(out, SpanOf(record, layout_.name), layout_.emptyName);
      case FieldKind::Code: return WriteBinaryCodeText(out, SpanOf(record, layout_.code));
      case FieldKind::Note:
        // The note spans byte 1 to the end of the record: 95 bytes in a 96-byte record.
        return WriteBinaryNoteText(out, SpanOf(record, {1, static_cast<std::uint16_t>(layout_.recordSize - 1)}));
      case FieldKind::Length: return WriteBinaryLengthText(out, NumberAt(record, field));
      case FieldKind::Angle: return WriteBinaryAngleText(out, NumberAt(record, field));
      // The azimuth is kept in degrees; times 3600 gives seconds, so 90 degrees is written as
      // 324000.
      case FieldKind::Azimuth: return WriteBinaryAngleText(out, azimuth_ * 3600.0);
      case FieldKind::Literal:
        std::memcpy(out, field.literal.data(), field.literal.size());
        return out + field.literal.size();
    }
    return out;
  }

  const BinaryLayout& layout_;
  LineSink& sink_;
  // Starting at 0, matching no station type, makes a backsight point before any station be
  // refused.
  int lastWrittenType_ = 0;
  double stationEast_ = 0;
  double stationNorth_ = 0;
  double azimuth_ = 0;
  // A key and three fields; no text field (a span of a record, a literal) is
  // longer than the longest number.
  std::array<char, kLineKeyColumns + 3 * (1 + kMaxNumberText)> line_;
};

// The most lines one record of the layout gives.
std::size_t MostLinesPerRecord(const BinaryLayout& layout) {
  std::size_t most = 0;
  // Serves only the bound given to the sink's Expect.
  for (const RecordRule& rule : layout.rules) most = std::max({most, rule.lines.size(), rule.linesWhen.size()});
  return most;
}

// Room for a piece of records, or for the whole file when it is smaller.
std::size_t PieceRecords(const BinaryLayout& layout, const ByteSource& source) {
  const std::size_t size = source.SizeHint();
  if (size == ByteSource::kUnknownSize) return kRecordsPerPiece;
  // The +1 makes room above the file size: 960 bytes of 96-byte records give 11 records of room,
  // so one read comes back short and marks the end.
  return std::min(size / layout.recordSize + 1, kRecordsPerPiece);
}

// rrUndefinedType at the first record of the piece of an unknown type.
ReaderDone TakeRecords(const BinaryLayout& layout, const unsigned char* next, std::size_t count,
                       RecordWriter& writer) {
  // Records before an undefined one in the same piece have already been handed to the sink.
  for (const unsigned char* end = next + count * layout.recordSize; next != end; next += layout.recordSize) {
    const RecordRule rule = RuleFor(layout, next);
    if (rule.action == RecordAction::Undefined) return Unexpected{rrUndefinedType};
    writer.Take(rule, next);
  }
  return {};
}

}  // namespace

ReaderDone ReadBinaryLayout(const BinaryLayout& layout, ByteSource& source, LineSink& sink) {
  const std::size_t pieceSize = PieceRecords(layout, source) * layout.recordSize;
  // The prefix is read into the same buffer, so it must hold the prefix as well as a piece.
  const auto buffer = std::make_unique_for_overwrite<unsigned char[]>(std::max(pieceSize, layout.prefixSize));
  char* const room = reinterpret_cast<char*>(buffer.get());
  const long prefix = source.ReadFully(room, layout.prefixSize);
  if (prefix < 0) return Unexpected{rrReadError};
  // A file shorter than the prefix is empty; one exactly as long as the prefix has no records and
  // succeeds with no lines.
  if (static_cast<std::size_t>(prefix) < layout.prefixSize) return Unexpected{rrEmpty};
  if (layout.prefixIsLeadByte && buffer[0] != 1 && buffer[0] != 2) return Unexpected{rrWrongFormat};
  // Whole records after the prefix times the most lines per record: 1 + 480 bytes in the 48-byte
  // layout give 10 records times 2 = 20 lines.
  if (source.SizeHint() != ByteSource::kUnknownSize && source.SizeHint() > layout.prefixSize)
    sink.Expect((source.SizeHint() - layout.prefixSize) / layout.recordSize * MostLinesPerRecord(layout));

  RecordWriter writer(layout, sink);
  for (;;) {
    const long read = source.ReadFully(room, pieceSize);
    if (read < 0) return Unexpected{rrReadError};
    const auto filled = static_cast<std::size_t>(read);
    const std::size_t whole = filled / layout.recordSize;
    if (ReaderDone taken = TakeRecords(layout, buffer.get(), whole, writer); !taken) return taken;
    // A full piece may not be the end, so another read follows; when the file ends exactly at a
    // piece boundary that read gives 0 bytes and ends the loop.
    if (filled == pieceSize) continue;
    const bool cutShort = filled % layout.recordSize != 0;
    const unsigned char* last = buffer.get() + whole * layout.recordSize;
    // The leftover bytes of a cut-short record are dropped, except that a layout reading its type
    // first refuses them when their type byte is unknown.
    const bool undefined =
        cutShort && layout.typeReadFirst && RuleFor(layout, last).action == RecordAction::Undefined;
    if (undefined) return Unexpected{rrUndefinedType};
    return {};
  }
}

ReaderDone ReadBinaryLayout(const BinaryLayout& layout, std::string_view bytes, std::vector<std::string>& lines) {
  // Lines are appended after whatever the list already holds.
  MemoryBytes source(bytes);
  LineListSink sink(lines);
  return ReadBinaryLayout(layout, source, sink);
}

}  // namespace velmora
