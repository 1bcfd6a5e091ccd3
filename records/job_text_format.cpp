#include "records/job_text_records.h"
#include "records/units.h"

namespace velmora {
namespace {

struct Formatters {
  ValueFormatter angle;
  ValueFormatter length;
};

void AppendHvdLine(double h, double v, double slopeDist, const Formatters& fmt, Lines& lines) {
  lines.push_back(RecordLine("HVD", {fmt.angle(h), fmt.angle(v), fmt.length(slopeDist)}));
}

void AppendEnzLine(double n, double e, double z, const Formatters& fmt, Lines& lines) {
  lines.push_back(RecordLine("ENZ", {fmt.length(e), fmt.length(n), fmt.length(z)}));
}

void AppendSta(const sta_data& sta, const Formatters& fmt, Lines& lines) {
  lines.push_back(RecordLine("STA", {PointNameText(sta.name), fmt.length(sta.inst_height), CodeText(sta.code)}));
  lines.push_back(RecordLine("XYZ", {fmt.length(sta.x), fmt.length(sta.y), fmt.length(sta.z)}));
}

// The coordinates follow as an SC record of the same name with the code "BSS".
void AppendBs(const bs_data& bs, const Formatters& fmt, Lines& lines) {
  const std::string name = PointNameText(bs.name);
  const std::string targetHeight = fmt.length(bs.target_height);
  lines.push_back(RecordLine("BS", {name, targetHeight}));
  AppendHvdLine(bs.h, bs.v, bs.slope_dist, fmt, lines);
  if (bs.has_coords == 1) {
    lines.push_back(RecordLine("SC", {name, targetHeight, "BSS"}));
    AppendEnzLine(bs.n, bs.e, bs.z, fmt, lines);
  }
}

void AppendBkb(const bkb_data& bkb, const Formatters& fmt, Lines& lines) {
  lines.push_back(RecordLine("BKB", {PointNameText(bkb.name), fmt.angle(bkb.angle1), fmt.angle(bkb.angle2)}));
}

void AppendSa(const sa_data& sa, const Formatters& fmt, Lines& lines) {
  lines.push_back(RecordLine("SA", {PointNameText(sa.name), fmt.length(sa.target_height), CodeText(sa.code)}));
  lines.push_back(RecordLine("HV", {fmt.angle(sa.h), fmt.angle(sa.v)}));
}

void AppendSd(const sd_data& sd, const Formatters& fmt, Lines& lines) {
  lines.push_back(RecordLine("SD", {PointNameText(sd.name), fmt.length(sd.target_height), CodeText(sd.code)}));
  AppendHvdLine(sd.h, sd.v, sd.slope_dist, fmt, lines);
}

void AppendSc(const sc_data& sc, const Formatters& fmt, Lines& lines) {
  lines.push_back(RecordLine("SC", {PointNameText(sc.name), fmt.length(sc.target_height), CodeText(sc.code)}));
  if (sc.has_hvd == 1) AppendHvdLine(sc.h, sc.v, sc.slope_dist, fmt, lines);
  AppendEnzLine(sc.n, sc.e, sc.z, fmt, lines);
}

void AppendNote(const note_data& note, Lines& lines) {
  lines.push_back(RecordLine("NOTE", {NoteText(note.text)}));
}

}  // namespace

std::string FmtAngleSec(double degrees) { return FormatAngle(degrees, auSeconds); }
std::string FmtAngleDms(double degrees) { return FormatAngle(degrees, auDms); }
std::string FmtAngleGon(double degrees) { return FormatAngle(degrees, auGon); }
std::string FmtLenMetre(double metres) { return FormatLength(metres, duMetre); }
std::string FmtLenUsFoot(double metres) { return FormatLength(metres, duUsFoot); }
std::string FmtLenIntlFoot(double metres) { return FormatLength(metres, duIntlFoot); }

void AppendRecordLines(const record_item& record, ValueFormatter formatAngle,
                       ValueFormatter formatLength, Lines& lines) {
  const Formatters fmt{formatAngle, formatLength};
  switch (record.type) {
    case rtSta: AppendSta(record.sta, fmt, lines); break;
    case rtBs: AppendBs(record.bs, fmt, lines); break;
    case rtBkb: AppendBkb(record.bkb, fmt, lines); break;
    case rtSa: AppendSa(record.sa, fmt, lines); break;
    case rtSd: AppendSd(record.sd, fmt, lines); break;
    case rtSc: AppendSc(record.sc, fmt, lines); break;
    case rtNote: AppendNote(record.note, lines); break;
    default: lines.emplace_back("wrong type in record item"); break;
  }
}

Lines FormatRecord(const record_item& record, ValueFormatter formatAngle, ValueFormatter formatLength) {
  Lines lines;
  AppendRecordLines(record, formatAngle, formatLength, lines);
  return lines;
}

Lines FormatRecordFixedUnits(const record_item& record) {
  return FormatRecord(record, FmtAngleSec, FmtLenMetre);
}

}  // namespace velmora
