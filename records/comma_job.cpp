/*
 * Turns survey records into comma-separated lines. AppendCommaRecord chooses the builder by record
 * type, and each builder appends its whole line to the caller's string through AppendSprintf.
 * Angles and lengths are formatted with one CommaFields that carries the unit codes.
 * FormatCommaRecord returns one record's line; WriteCommaJob appends every record's line, each
 * ended by CR LF, after whatever the text already holds.
 */
#include "records/comma_job.h"

#include "records/units.h"
#include "toolkit/core/delimited_split.h"
#include "toolkit/core/format.h"

namespace velmora {
namespace {

// Holds the angle and distance unit codes so that every field of one line is formatted in the same
// units.
class CommaFields {
 public:
  CommaFields(int angUnitCode, int distUnitCode) : angUnit_(angUnitCode), distUnit_(distUnitCode) {}
  std::string Angle(double degrees) const { return FormatAngle(degrees, angUnit_); }
  std::string Length(double metres) const { return FormatLength(metres, distUnit_); }

 private:
  int angUnit_;
  int distUnit_;
};

// A name or code as one field that a comma reader reads back whole.
std::string TextField(const std::string& text) { return DelimitedFieldText(text, ','); }

void AppendThreeLengths(double a, double b, double c, const CommaFields& f, std::string& line) {
  AppendSprintf(line, ",%s,%s,%s", f.Length(a).c_str(), f.Length(b).c_str(), f.Length(c).c_str());
}

void AppendObservation(double h, double v, double slopeDist, const CommaFields& f, std::string& line) {
  AppendSprintf(line, ",%s,%s,%s", f.Angle(h).c_str(), f.Angle(v).c_str(), f.Length(slopeDist).c_str());
}

void AppendSta(const InstrumentStation& sta, const CommaFields& f, std::string& line) {
  AppendSprintf(line, "STA,%s,%s,%s,%s,%s,%s", TextField(PointNameText(sta.name)).c_str(),
                f.Length(sta.instrumentHeight).c_str(), TextField(CodeText(sta.code)).c_str(), f.Length(sta.x).c_str(),
                f.Length(sta.y).c_str(), f.Length(sta.z).c_str());
}

void AppendBs(const Backsight& bs, const CommaFields& f, std::string& line) {
  AppendSprintf(line, "SC,%s,%s,,%s,%s,%s", TextField(PointNameText(bs.name)).c_str(),
                f.Length(bs.targetHeight).c_str(), f.Angle(bs.h).c_str(), f.Angle(bs.v).c_str(),
                f.Length(bs.slopeDistance).c_str());
  // Only a flag of exactly 1 writes e, n and z; any other value writes three empty fields, keeping
  // the line at 10 fields.
  if (bs.hasCoords == 1) {
    AppendThreeLengths(bs.e, bs.n, bs.z, f, line);
  } else {
    line += ",,,";
  }
}

void AppendSa(const AngleObservation& sa, const CommaFields& f, std::string& line) {
  // The four trailing commas leave slope distance, e, n and z empty, since an angle observation
  // carries none of them.
  AppendSprintf(line, "SC,%s,%s,%s,%s,%s,,,,", TextField(PointNameText(sa.name)).c_str(),
                f.Length(sa.targetHeight).c_str(), TextField(CodeText(sa.code)).c_str(), f.Angle(sa.h).c_str(),
                f.Angle(sa.v).c_str());
}

void AppendSd(const DistanceObservation& sd, const CommaFields& f, std::string& line) {
  // Three empty coordinate fields close the 10-field line.
  AppendSprintf(line, "SC,%s,%s,%s,%s,%s,%s,,,", TextField(PointNameText(sd.name)).c_str(),
                f.Length(sd.targetHeight).c_str(), TextField(CodeText(sd.code)).c_str(), f.Angle(sd.h).c_str(),
                f.Angle(sd.v).c_str(), f.Length(sd.slopeDistance).c_str());
}

void AppendSc(const CoordinateObservation& sc, const CommaFields& f, std::string& line) {
  AppendSprintf(line, "SC,%s,%s,%s", TextField(PointNameText(sc.name)).c_str(), f.Length(sc.targetHeight).c_str(),
                TextField(CodeText(sc.code)).c_str());
  // Without an observation the three empty fields keep e, n and z in their columns 8 to 10.
  if (sc.hasHvd == 1) {
    AppendObservation(sc.h, sc.v, sc.slopeDistance, f, line);
  } else {
    line += ",,,";
  }
  AppendThreeLengths(sc.e, sc.n, sc.z, f, line);
}

}  // namespace

void AppendCommaRecord(const SurveyRecord& record, int angUnitCode, int distUnitCode, std::string& line) {
  const CommaFields fields(angUnitCode, distUnitCode);
  switch (record.type) {
    case rtSta: AppendSta(record.sta, fields, line); break;
    case rtBs: AppendBs(record.bs, fields, line); break;
    case rtSa: AppendSa(record.sa, fields, line); break;
    case rtSd: AppendSd(record.sd, fields, line); break;
    case rtSc: AppendSc(record.sc, fields, line); break;
    // Any other record type appends nothing, so FormatCommaRecord gives an empty string and
    // WriteCommaJob an empty line.
    default: break;
  }
}

std::string FormatCommaRecord(const SurveyRecord& record, const FormatSettings& settings) {
  std::string line;
  AppendCommaRecord(record, settings.angUnit, settings.distUnit, line);
  return line;
}

void WriteCommaJob(const WorkingData& data, std::string& text, const FormatSettings& settings) {
  // An estimate of one line's length for the reserve; longer lines only cost a reallocation.
  constexpr std::size_t kBytesPerRecord = 96;
  text.reserve(text.size() + data.Records.size() * kBytesPerRecord);
  for (const SurveyRecord& record : data.Records) {
    AppendCommaRecord(record, settings.angUnit, settings.distUnit, text);
    text.append("\r\n");
  }
}

}  // namespace velmora
