#ifndef VELMORA_TRANSFER_EDITION

#include "records/dxf_points.h"

#include <string>
#include <vector>

#include "records/units.h"
#include "toolkit/core/convert.h"
#include "toolkit/core/text.h"

namespace velmora {
namespace {

constexpr std::size_t kLeadLines = 5;

// The walk over the line pairs of a drawing; every line is trimmed.
class DxfPairs {
 public:
  explicit DxfPairs(const Lines& lines) : lines_(lines) {}

  enum Step { kPair, kEnd, kDamaged };

  // Reads the next pair, skipping blank lines where its group code stands.
  // kEnd when only blank lines remain; kDamaged when the group code is not a
  // number or has no value line after it.
  Step Next() {
    while (next_ < lines_.size() && Trim(lines_[next_]).empty()) ++next_;
    if (next_ == lines_.size()) return kEnd;
    if (next_ + 1 == lines_.size() || !TryStrToInt(Trim(lines_[next_]), code_)) return kDamaged;
    value_ = Trim(lines_[next_ + 1]);
    next_ += 2;
    return kPair;
  }

  int code() const { return code_; }
  const std::string& value() const { return value_; }

 private:
  const Lines& lines_;
  std::size_t next_ = 0;
  int code_ = 0;
  std::string value_;
};

bool StartsLikeDxf(const Lines& lines) {
  for (std::size_t i = 0; i < lines.size() && i < kLeadLines; ++i) {
    const std::string line = Trim(lines[i]);
    if (!line.empty()) return line == "0" || line == "999";
  }
  return false;
}

// The groups of one POINT or TEXT entity that the reader keeps.
struct DxfEntity {
  bool isPoint = false;
  double c1 = 0.0;
  double c2 = 0.0;
  double z = 0.0;
  std::string layer;
  std::string text;
};

// Turns the entities into points in drawing order: a point takes the name of
// the last "PNTNO" text and the code of the last "PNTDESC" text before it.
class PointCollector {
 public:
  PointCollector(int unit, bool eastFirst) : unit_(unit), eastFirst_(eastFirst) {}

  // Throws EConvertError for a coordinate that is not a number.
  void ApplyGroup(DxfEntity& entity, int code, const std::string& value) const {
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
      pendingName_ = entity.text;
    } else if (entity.layer == "PNTDESC") {
      pendingCode_ = entity.text;
    }
  }

  std::vector<coord_item>& points() { return points_; }

 private:
  int unit_;
  bool eastFirst_;
  std::string pendingName_;
  std::string pendingCode_;
  std::vector<coord_item> points_;
};

bool IsKeptEntity(const DxfPairs& pairs) {
  return pairs.code() == 0 && (pairs.value() == "POINT" || pairs.value() == "TEXT");
}

// Reads from the pair after (2, "ENTITIES") to the pair whose value is
// "ENDSEC"; false when the file ends first.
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

bool ReadDrawing(const Lines& lines, PointCollector& collector) {
  DxfPairs pairs(lines);
  for (;;) {
    switch (pairs.Next()) {
      case DxfPairs::kEnd: return true;
      case DxfPairs::kDamaged: return false;
      case DxfPairs::kPair:
        if (pairs.code() == 2 && pairs.value() == "ENTITIES" && !ReadEntitySection(pairs, collector))
          return false;
        break;
    }
  }
}

}  // namespace

bool LoadDxfPoints(WorkingData& data, const Lines& lines) {
  if (!StartsLikeDxf(lines)) return false;
  PointCollector collector(CurrentDistUnit(), IsEastFirst(CurrentCoordOrder()));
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

#endif  // VELMORA_TRANSFER_EDITION
