/*
 * Writes a job's records as GTS-7 measured text. ExportGts7Job checks the file name and angle
 * unit, then parses the refraction and grid scale texts before WriteGts7Job appends anything.
 * WriteGts7Job writes the JOB, INST and UNITS header, then filters each record through
 * SelectRecord. It makes each record's lines either as reduced HD lines (FormatGts7Record) or as
 * job-text lines given GTS-7 keys (JobLineToGts7). Finally it trims every line and ends it with CR
 * LF.
 */
#include "records/gts7_job.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "records/job_text_lines.h"
#include "records/units.h"
#include "toolkit/core/convert.h"
#include "toolkit/core/format.h"
#include "toolkit/core/text.h"

namespace velmora {
namespace {

// The angle and length formatters plus the tokens for the UNITS line, chosen once per export from
// the settings.
struct Gts7Units {
  ValueFormatter angle;
  ValueFormatter length;
  const char* angleToken;
  const char* distanceToken;
};

// The export refuses mil before this; any angle unit
// but gon is written as DMS.
Gts7Units Gts7UnitsOf(const FormatSettings& settings) {
  Gts7Units units{FmtAngleDms, FmtLenMetre, "D", "M"};
  if (settings.angUnit == auGon) {
    units.angle = FmtAngleGon;
    units.angleToken = "G";
  }
  // US feet and international feet both write the token "F". Any other code, including 0, keeps
  // metres and "M".
  switch (settings.distUnit) {
    case duUsFoot: units.length = FmtLenUsFoot; units.distanceToken = "F"; break;
    case duIntlFoot: units.length = FmtLenIntlFoot; units.distanceToken = "F"; break;
    default: break;
  }
  return units;
}

// Each key is left-aligned in eight columns. For metres and DMS the last line reads "UNITS   M,D",
// and the JOB line ends with a comma after the name.
void AppendHeader(const WorkingData& data, const Gts7Units& units, std::string& text) {
  AppendSprintf(text, "%-8s%s,\r\n", "JOB", data.JobName.c_str());
  AppendSprintf(text, "%-8s%s\r\n", "INST", data.InstName.c_str());
  AppendSprintf(text, "%-8s%s,%s\r\n", "UNITS", units.distanceToken, units.angleToken);
}

// The record as the selection writes it; false when it is left out.
bool SelectRecord(const SurveyRecord& stored, int selection, SurveyRecord& record) {
  // Copying first means a kept record is written as stored, apart from the changes below.
  record = stored;
  if (stored.type == rtNote) return false;
  if (selection != gsObservations) return true;
  if (stored.type == rtBs) {
    // For the observations selection, a backsight is written without its coordinates.
    record.bs.hasCoords = 0;
  } else if (stored.type == rtSc) {
    if (stored.sc.hasHvd == 0) return false;
    // An SC record with angles and distance is rebuilt from a zeroed record as an SD record. It
    // keeps the name, code, target height, both angles and the slope distance, and drops its
    // coordinates.
    record = ZeroedRecord();
    record.type = rtSd;
    StoreFieldText(record.sd.name, FieldText(stored.sc.name));
    StoreFieldText(record.sd.code, FieldText(stored.sc.code));
    record.sd.targetHeight = stored.sc.targetHeight;
    record.sd.h = stored.sc.h;
    record.sd.v = stored.sc.v;
    record.sd.slopeDistance = stored.sc.slopeDistance;
  }
  return true;
}

struct KeyChange {
  std::string_view from;
  std::string_view to;
};

struct RecordKeys {
  std::string_view key;
  std::string_view newKey;
  std::span<const KeyChange> following;
};

// For each line after the first, these tables give the key it takes under a first-line key; only
// the first matching change applies to a line.
constexpr KeyChange kBsFollowing[] = {{"HVD", "SD"}, {"SC", "SS"}, {"ENZ", "XYZ"}};
constexpr KeyChange kSdFollowing[] = {{"HVD", "SD"}};
constexpr KeyChange kScFollowing[] = {{"HVD", "SD"}, {"ENZ", "XYZ"}};
// Example: in an SD record, the first line's "SD" becomes "SS" and a following "HVD" line becomes
// "SD". A BS record keeps "BS" but renames its following lines.
constexpr RecordKeys kRecordKeys[] = {
    {"STA", "STN", {}},
    {"SA", "SS", {}},
    {"BS", "BS", kBsFollowing},
    {"SD", "SS", kSdFollowing},
    {"SC", "SS", kScFollowing},
};

// The key is padded to kLineKeyColumns, and at most that many characters are replaced. A line
// shorter than the key field is replaced whole and grows to the full key width.
void ReplaceLineKey(std::string& line, std::string_view key) {
  std::string padded(key);
  padded.resize(kLineKeyColumns, ' ');
  line.replace(0, std::min(line.size(), kLineKeyColumns), padded);
}

// The station's y goes in as north and its x as east, so with FormatGts7XyzLine's order the XYZ
// line reads x, y, z.
void FormatGts7StaRecord(const InstrumentStation& sta, ValueFormatter formatLength, Lines& lines) {
  lines.push_back(RecordLine("STN", {PointNameText(sta.name), formatLength(sta.instrumentHeight), CodeText(sta.code)}));
  lines.push_back(FormatGts7XyzLine(sta.y, sta.x, sta.z, formatLength));
}

void FormatGts7BsRecord(const Backsight& bs, ValueFormatter formatAngle, ValueFormatter formatLength,
                        const Gts7ReductionSettings& reduction, Lines& lines) {
  // The name line carries the target height, and the HD line that follows holds the reduced
  // distances.
  lines.push_back(RecordLine("BS", {PointNameText(bs.name), formatLength(bs.targetHeight)}));
  lines.push_back(FormatGts7DistanceLine(bs.h, bs.v, bs.slopeDistance, formatAngle, formatLength, reduction));
}

void FormatGts7BkbRecord(const BacksightBearing& bkb, ValueFormatter formatAngle, Lines& lines) {
  lines.push_back(RecordLine("BKB", {PointNameText(bkb.name), formatAngle(bkb.angle1), formatAngle(bkb.angle2)}));
}

void FormatGts7SaRecord(const AngleObservation& sa, ValueFormatter formatAngle, ValueFormatter formatLength, Lines& lines) {
  // Angle-only records keep their angles unreduced on an HV line.
  lines.push_back(RecordLine("SS", {PointNameText(sa.name), formatLength(sa.targetHeight), CodeText(sa.code)}));
  lines.push_back(RecordLine("HV", {formatAngle(sa.h), formatAngle(sa.v)}));
}

void FormatGts7SdRecord(const DistanceObservation& sd, ValueFormatter formatAngle, ValueFormatter formatLength,
                        const Gts7ReductionSettings& reduction, Lines& lines) {
  lines.push_back(RecordLine("SS", {PointNameText(sd.name), formatLength(sd.targetHeight), CodeText(sd.code)}));
  lines.push_back(FormatGts7DistanceLine(sd.h, sd.v, sd.slopeDistance, formatAngle, formatLength, reduction));
}

}  // namespace

FormatDone ExportGts7Job(const WorkingData& data, std::string& text, const std::string& fileName, int selection,
                         bool reduceToHorizontal, const FormatSettings& settings) {
  // A name of five characters or fewer is refused even if it ends in the extension; the comparison
  // ignores case.
  if (fileName.size() <= 5 || !LowerCase(fileName).ends_with(kGts7Extension))
    return Refused(FormatFault::Kind::WrongFormat);
  // Mil is refused here, so Gts7UnitsOf never sees it.
  if (settings.angUnit == auMil) return Refused(FormatFault::Kind::MilAngles);
  // StrToFloat throws on text that is not a number, and this happens before anything is appended.
  const double refraction = StrToFloat(settings.refractionText);
  const double gridScale = StrToFloat(settings.gridScaleText);
  WriteGts7Job(data, text, selection, gridScale, refraction, reduceToHorizontal, settings);
  return {};
}

void WriteGts7Job(const WorkingData& data, std::string& text, int selection, double gridScale, double refraction,
                  bool reduceToHorizontal, const FormatSettings& settings) {
  // The reserve is an estimate of 128 bytes of header plus 80 per record; longer output still
  // grows the string.
  constexpr std::size_t kBytesPerRecord = 80;
  const Gts7Units units = Gts7UnitsOf(settings);
  const Gts7ReductionSettings reduction{refraction, kGts7EarthRadius, gridScale};
  text.reserve(text.size() + 128 + data.Records.size() * kBytesPerRecord);
  AppendHeader(data, units, text);
  SurveyRecord record;
  // A record's few lines are made here, given their keys, trimmed and
  // appended to the text.
  Lines recordLines;
  for (const SurveyRecord& stored : data.Records) {
    // One record buffer is reused for every selected record, and SelectRecord overwrites it each
    // time.
    if (!SelectRecord(stored, selection, record)) continue;
    recordLines.clear();
    // The reduced path writes HD lines from the angles and slope distance. The other path makes
    // job-text lines and renames their keys, keeping slope distances as stored.
    if (reduceToHorizontal) {
      FormatGts7Record(record, units.angle, units.length, reduction, recordLines);
    } else {
      AppendRecordLines(record, units.angle, units.length, recordLines);
      JobLineToGts7(recordLines);
    }
    // Lines are trimmed before CR LF is added, so no line ends in blanks.
    TrimLines(recordLines);
    for (const std::string& line : recordLines) text.append(line).append("\r\n");
  }
}

void JobLineToGts7(std::span<std::string> recordLines) {
  // There is nothing to rename when there are no lines, or when a lone line holds only its key
  // field.
  if (recordLines.empty() || (recordLines.size() == 1 && recordLines[0].size() <= kLineKeyColumns)) return;
  const std::string_view key = LineKey(recordLines[0]);
  for (const RecordKeys& keys : kRecordKeys) {
    // A first-line key missing from the table, such as BKB, leaves every line as it is.
    if (key != keys.key) continue;
    for (std::string& line : recordLines.subspan(1)) {
      for (const KeyChange& change : keys.following) {
        if (LineKey(line) == change.from) {
          ReplaceLineKey(line, change.to);
          break;
        }
      }
    }
    // The first line is renamed last because `key` views its characters, and the view must stay
    // valid while the following lines are matched.
    ReplaceLineKey(recordLines[0], keys.newKey);
    return;
  }
}

void FormatGts7Record(const SurveyRecord& record, ValueFormatter formatAngle, ValueFormatter formatLength,
                      const Gts7ReductionSettings& reduction, Lines& lines) {
  // SC records and notes give no lines. The observations selection has already turned a usable SC
  // record into an SD record, and it drops notes.
  switch (record.type) {
    case rtSta: FormatGts7StaRecord(record.sta, formatLength, lines); break;
    case rtBs: FormatGts7BsRecord(record.bs, formatAngle, formatLength, reduction, lines); break;
    case rtBkb: FormatGts7BkbRecord(record.bkb, formatAngle, lines); break;
    case rtSa: FormatGts7SaRecord(record.sa, formatAngle, formatLength, lines); break;
    case rtSd: FormatGts7SdRecord(record.sd, formatAngle, formatLength, reduction, lines); break;
    case rtSc:
    case rtNote: break;
    // An unknown record type still produces one line of literal text.
    default: lines.emplace_back("wrong type in record item"); break;
  }
}

std::string FormatGts7XyzLine(double n, double e, double z, ValueFormatter formatLength) {
  // The parameters arrive as north and east, but the line writes east first.
  return RecordLine("XYZ", {formatLength(e), formatLength(n), formatLength(z)});
}

std::string FormatGts7DistanceLine(double h, double v, double slopeDist, ValueFormatter formatAngle,
                                   ValueFormatter formatLength, const Gts7ReductionSettings& reduction) {
  // Pi is 3.141592653 here, not full precision, so exports keep their digits.
  const double zenith = static_cast<double>(v * (1.0L / 180.0L) * 3.141592653L);
  const ReducedDistances reduced = ReduceSlopeDistance(slopeDist, zenith, reduction);
  return RecordLine("HD", {formatAngle(h), formatLength(reduced.horizontal), formatLength(reduced.vertical)});
}

ReducedDistances ReduceSlopeDistance(double slopeDist, double zenith, const Gts7ReductionSettings& reduction) {
  // The variable a is the vertical component of the slope distance and b its horizontal component.
  // For 100 at zenith 90°, a is about 0 and b is 100.
  const double a = slopeDist * std::cos(zenith);
  const double b = std::fabs(slopeDist * std::sin(zenith));
  const double k = reduction.refraction;
  const double r = reduction.earthRadius;
  // The horizontal length drops by a term that grows with a·b. In the example above a is near 0,
  // so the result stays about 100.
  double horizontal = b - ((2.0 - k) / (2.0 * r)) * a * b;
  // A grid scale outside the open range 0.9 to 1.1, such as 1.2 or 0, is ignored. A scale of
  // 0.9996 turns 100 into 99.96.
  if (reduction.gridScale > 0.9 && reduction.gridScale < 1.1) horizontal *= reduction.gridScale;
  // The vertical length gains a curvature and refraction term in b². At zenith 90° that term is
  // the whole height difference.
  const double vertical = a + ((1.0 - k) / (2.0 * r)) * b * b;
  return {horizontal, vertical};
}

}  // namespace velmora
