/*
 * Turns survey records into job-text lines. Each record kind has one Append function, templated on
 * a sink: ListOut collects the lines as strings, while TextOut appends them to one text with
 * trailing blanks removed and CR LF after each. AppendRecord picks the function by record type,
 * and the Fmt functions supply the fixed-unit formatters.
 */
#include "records/job_text_records.h"
#include "records/units.h"

namespace velmora {
namespace {

// The angle and length formatters handed to every Append function, so units are chosen once per
// record.
struct Formatters {
  ValueFormatter angle;
  ValueFormatter length;
};

using Fields = std::initializer_list<std::string_view>;

// Where a record's lines go: a line list, as they are made.
class ListOut {
 public:
  explicit ListOut(Lines& lines) : lines_(lines) {}
  void Line(std::string_view key, Fields fields) { lines_.push_back(RecordLine(key, fields)); }

 private:
  Lines& lines_;
};

// Or one text, each line trimmed (a line starts with its key, so only its
// end can be blank) and followed by CR LF.
class TextOut {
 public:
  explicit TextOut(std::string& text) : text_(text) {}
  void Line(std::string_view key, Fields fields) {
    const std::size_t start = text_.size();
    AppendRecordLine(text_, key, fields);
    while (text_.size() > start && static_cast<unsigned char>(text_.back()) <= 32) text_.pop_back();
    text_.append("\r\n");
  }

 private:
  std::string& text_;
};

template <class Out>
void AppendHvdLine(double h, double v, double slopeDist, const Formatters& fmt, Out& out) {
  out.Line("HVD", {fmt.angle(h), fmt.angle(v), fmt.length(slopeDist)});
}

template <class Out>
void AppendEnzLine(double n, double e, double z, const Formatters& fmt, Out& out) {
  // Takes north first but writes east first, the ENZ field order.
  out.Line("ENZ", {fmt.length(e), fmt.length(n), fmt.length(z)});
}

template <class Out>
void AppendSta(const InstrumentStation& sta, const Formatters& fmt, Out& out) {
  out.Line("STA", {PointNameText(sta.name), fmt.length(sta.instrumentHeight), CodeText(sta.code)});
  out.Line("XYZ", {fmt.length(sta.x), fmt.length(sta.y), fmt.length(sta.z)});
}

// The coordinates follow as an SC record of the same name with the code "BSS".
template <class Out>
void AppendBs(const Backsight& bs, const Formatters& fmt, Out& out) {
  // Name and target height are formatted once and reused on the SC line that carries the
  // coordinates.
  const std::string name = PointNameText(bs.name);
  const std::string targetHeight = fmt.length(bs.targetHeight);
  out.Line("BS", {name, targetHeight});
  AppendHvdLine(bs.h, bs.v, bs.slopeDistance, fmt, out);
  // Only a flag of exactly 1 writes the coordinates. On loading, TakeBacksightCoordinates joins
  // this SC back into the BS.
  if (bs.hasCoords == 1) {
    out.Line("SC", {name, targetHeight, "BSS"});
    AppendEnzLine(bs.n, bs.e, bs.z, fmt, out);
  }
}

template <class Out>
void AppendBkb(const BacksightBearing& bkb, const Formatters& fmt, Out& out) {
  out.Line("BKB", {PointNameText(bkb.name), fmt.angle(bkb.angle1), fmt.angle(bkb.angle2)});
}

template <class Out>
void AppendSa(const AngleObservation& sa, const Formatters& fmt, Out& out) {
  out.Line("SA", {PointNameText(sa.name), fmt.length(sa.targetHeight), CodeText(sa.code)});
  out.Line("HV", {fmt.angle(sa.h), fmt.angle(sa.v)});
}

template <class Out>
void AppendSd(const DistanceObservation& sd, const Formatters& fmt, Out& out) {
  out.Line("SD", {PointNameText(sd.name), fmt.length(sd.targetHeight), CodeText(sd.code)});
  AppendHvdLine(sd.h, sd.v, sd.slopeDistance, fmt, out);
}

template <class Out>
void AppendSc(const CoordinateObservation& sc, const Formatters& fmt, Out& out) {
  out.Line("SC", {PointNameText(sc.name), fmt.length(sc.targetHeight), CodeText(sc.code)});
  // An SC without observation gets no HVD line, but its ENZ line is always written.
  if (sc.hasHvd == 1) AppendHvdLine(sc.h, sc.v, sc.slopeDistance, fmt, out);
  AppendEnzLine(sc.n, sc.e, sc.z, fmt, out);
}

template <class Out>
void AppendNote(const JobNote& note, Out& out) {
  out.Line("NOTE", {NoteText(note.text)});
}

template <class Out>
void AppendRecord(const SurveyRecord& record, const Formatters& fmt, Out& out) {
  switch (record.type) {
    case rtSta: AppendSta(record.sta, fmt, out); break;
    case rtBs: AppendBs(record.bs, fmt, out); break;
    case rtBkb: AppendBkb(record.bkb, fmt, out); break;
    case rtSa: AppendSa(record.sa, fmt, out); break;
    case rtSd: AppendSd(record.sd, fmt, out); break;
    case rtSc: AppendSc(record.sc, fmt, out); break;
    case rtNote: AppendNote(record.note, out); break;
    // An unknown type still gives one line, with its text in the key place; it is longer than 8
    // columns and so is not padded.
    default: out.Line("wrong type in record item", {}); break;
  }
}

}  // namespace

// Fixed-unit formatters in the ValueFormatter shape; seconds and metres are the units of job text.
std::string FmtAngleSec(double degrees) { return FormatAngle(degrees, auSeconds); }
std::string FmtAngleDms(double degrees) { return FormatAngle(degrees, auDms); }
std::string FmtAngleGon(double degrees) { return FormatAngle(degrees, auGon); }
std::string FmtLenMetre(double metres) { return FormatLength(metres, duMetre); }
std::string FmtLenUsFoot(double metres) { return FormatLength(metres, duUsFoot); }
std::string FmtLenIntlFoot(double metres) { return FormatLength(metres, duIntlFoot); }

void AppendRecordLines(const SurveyRecord& record, ValueFormatter formatAngle,
                       ValueFormatter formatLength, Lines& lines) {
  ListOut out(lines);
  // ListOut keeps the lines as made, untrimmed, unlike AppendRecordText.
  AppendRecord(record, Formatters{formatAngle, formatLength}, out);
}

void AppendRecordText(const SurveyRecord& record, ValueFormatter formatAngle, ValueFormatter formatLength,
                      std::string& text) {
  TextOut out(text);
  AppendRecord(record, Formatters{formatAngle, formatLength}, out);
}

Lines FormatRecord(const SurveyRecord& record, ValueFormatter formatAngle, ValueFormatter formatLength) {
  Lines lines;
  AppendRecordLines(record, formatAngle, formatLength, lines);
  return lines;
}

Lines FormatRecordFixedUnits(const SurveyRecord& record) {
  // The same units WriteJobText uses.
  return FormatRecord(record, FmtAngleSec, FmtLenMetre);
}

}  // namespace velmora
