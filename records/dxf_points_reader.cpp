#include "records/dxf_points.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "records/units.h"
#include "toolkit/core/code_page.h"
#include "toolkit/core/convert.h"
#include "toolkit/core/text.h"
#include "toolkit/core/text_encoding.h"

namespace velmora {
namespace {

constexpr std::size_t kLeadLines = 5;

// The walk over the line pairs of a drawing; every line is trimmed.
class DxfPairs {
 public:
  explicit DxfPairs(TextLines lines) : lines_(lines), next_(lines_.begin()) {}

  enum Step { kPair, kEnd, kLoneLine, kDamaged };

  // Reads the next pair, skipping blank lines where its group code stands.
  // kEnd when only blank lines remain; kLoneLine when one line remains where
  // a pair should start; kDamaged when the group code is not a number.
  Step Next() {
    while (next_ != lines_.end() && TrimView(*next_).empty()) ++next_;
    if (next_ == lines_.end()) return kEnd;
    const std::string_view codeLine = TrimView(*next_);
    if (++next_ == lines_.end()) return kLoneLine;
    if (!TryStrToInt(codeLine, code_)) return kDamaged;
    value_ = TrimView(*next_);
    ++next_;
    return kPair;
  }

  int code() const { return code_; }
  std::string_view value() const { return value_; }

 private:
  TextLines lines_;
  TextLines::iterator next_;
  int code_ = 0;
  std::string_view value_;
};

bool StartsLikeDxf(TextLines lines) {
  std::size_t looked = 0;
  for (auto line = lines.begin(); line != lines.end() && looked < kLeadLines; ++line, ++looked) {
    const std::string_view text = TrimView(*line);
    if (!text.empty()) return text == "0" || text == "999";
  }
  return false;
}

// A character that the drawing's code page cannot hold, as CAD programs write
// it in a text: "\U+" and four hexadecimal digits of its UTF-16 code unit
// (a character beyond U+FFFF as the two of its surrogate pair).
constexpr std::string_view kUnicodeEscape = "\\U+";
constexpr std::size_t kUnicodeEscapeSize = kUnicodeEscape.size() + 4;

// The code unit of the escape at `pos`, if one stands there.
std::optional<char16_t> UnicodeEscapeAt(std::string_view text, std::size_t pos) {
  if (text.substr(pos, kUnicodeEscape.size()) != kUnicodeEscape || pos + kUnicodeEscapeSize > text.size())
    return std::nullopt;
  const char* digits = text.data() + pos + kUnicodeEscape.size();
  const char* end = text.data() + pos + kUnicodeEscapeSize;
  std::uint16_t unit = 0;
  const auto [stop, error] = std::from_chars(digits, end, unit, 16);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return static_cast<char16_t>(unit);
}

// `text` with its escapes turned into their characters in code page 936; a
// character code page 936 cannot hold becomes "_". The text around them is
// walked by its characters, since a trail byte of a double-byte character
// can be a backslash.
std::string WithUnicodeEscapes(std::string_view text) {
  if (text.find(kUnicodeEscape) == std::string_view::npos) return std::string(text);
  std::string decoded;
  std::string units;  // UTF-16 big endian: a run of escapes
  const auto endRun = [&] {
    decoded += TextToCodePage936(units, TextEncoding::Utf16BigEndian);
    units.clear();
  };
  for (std::size_t pos = 0; pos < text.size();) {
    if (const std::optional<char16_t> unit = UnicodeEscapeAt(text, pos)) {
      units += static_cast<char>(*unit >> 8);
      units += static_cast<char>(*unit & 0xFF);
      pos += kUnicodeEscapeSize;
      continue;
    }
    if (!units.empty()) endRun();
    const std::size_t length = CharLengthAt(text, pos);
    decoded.append(text.substr(pos, length));
    pos += length;
  }
  if (!units.empty()) endRun();
  return decoded;
}

// The groups of one POINT or TEXT entity that the reader keeps.
struct DxfEntity {
  bool isPoint = false;
  double c1 = 0.0;
  double c2 = 0.0;
  double z = 0.0;
  std::string_view layer;
  std::string_view text;
};

// Turns the entities into points in drawing order: a point takes the name of
// the last "PNTNO" text and the code of the last "PNTDESC" text before it.
class PointCollector {
 public:
  PointCollector(int unit, bool eastFirst) : unit_(unit), eastFirst_(eastFirst) {}

  // Throws EConvertError for a coordinate that is not a number.
  void ApplyGroup(DxfEntity& entity, int code, std::string_view value) const {
    switch (code) {
      case 10: entity.c1 = ParseLength(value, unit_); break;
      case 20: entity.c2 = ParseLength(value, unit_); break;
      case 30: entity.z = ParseLength(value, unit_); break;
      case 1: if (!entity.isPoint) entity.text = value; break;
      case 8: if (!entity.isPoint) entity.layer = value; break;
      default: break;
    }
  }

  void Keep(const DxfEntity& entity) {
    if (entity.isPoint) {
      points_.push_back(MakeCoord(pendingName_, pendingCode_, eastFirst_ ? entity.c2 : entity.c1,
                                  eastFirst_ ? entity.c1 : entity.c2, entity.z));
    } else if (entity.layer == "PNTNO") {
      pendingName_ = WithUnicodeEscapes(entity.text);
    } else if (entity.layer == "PNTDESC") {
      pendingCode_ = WithUnicodeEscapes(entity.text);
    }
  }

  std::vector<CoordinatePoint>& points() { return points_; }

 private:
  int unit_;
  bool eastFirst_;
  std::string pendingName_;
  std::string pendingCode_;
  std::vector<CoordinatePoint> points_;
};

bool IsKeptEntity(const DxfPairs& pairs) {
  return pairs.code() == 0 && (pairs.value() == "POINT" || pairs.value() == "TEXT");
}

// Reads from the pair after (2, "ENTITIES") to the pair whose value is
// "ENDSEC"; false when the file ends first, a lone last line included.
bool ReadEntitySection(DxfPairs& pairs, PointCollector& collector) {
  DxfPairs::Step step = pairs.Next();
  while (step == DxfPairs::kPair && pairs.value() != "ENDSEC") {
    if (!IsKeptEntity(pairs)) {
      step = pairs.Next();
      continue;
    }
    DxfEntity entity;
    entity.isPoint = pairs.value() == "POINT";
    while ((step = pairs.Next()) == DxfPairs::kPair && pairs.code() != 0)
      collector.ApplyGroup(entity, pairs.code(), pairs.value());
    if (step != DxfPairs::kPair) return false;
    collector.Keep(entity);
  }
  return step == DxfPairs::kPair;
}

// A lone line where the next pair would start ends the walk.
bool ReadDrawing(TextLines lines, PointCollector& collector) {
  DxfPairs pairs(lines);
  for (;;) {
    switch (pairs.Next()) {
      case DxfPairs::kEnd:
      case DxfPairs::kLoneLine: return true;
      case DxfPairs::kDamaged: return false;
      case DxfPairs::kPair:
        if (pairs.code() == 2 && pairs.value() == "ENTITIES" && !ReadEntitySection(pairs, collector))
          return false;
        break;
    }
  }
}

}  // namespace

bool LoadDxfPoints(WorkingData& data, TextLines lines, const FormatSettings& settings) {
  if (!StartsLikeDxf(lines)) return false;
  PointCollector collector(settings.distUnit, IsEastFirst(settings.coordOrder));
  try {
    if (!ReadDrawing(lines, collector)) return false;
  } catch (const EConvertError&) {
    return false;
  }
  data.ClearRecordsCoordsAndCodes();
  data.Coords = std::move(collector.points());
  return true;
}

}  // namespace velmora
