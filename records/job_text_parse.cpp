/*
 * Turns the lines of one job-text record into a SurveyRecord. ParseRecord takes the type from the
 * first line's key. ParsePayload then either hands a note's single line to ParseNote, or splits
 * the lines into tokens and dispatches to that type's parser. Each parser checks the token count
 * and keys, converts values through the angle and length ValueParsers, and assigns its finished
 * payload in one step.
 */
#include <algorithm>
#include <exception>

#include "records/job_text_records.h"
#include "records/units.h"
#include "toolkit/core/code_page.h"
#include "toolkit/core/text.h"

namespace velmora {
namespace {

// The note text is cut to at most this many bytes by CutAtCharBoundary before its commas are
// replaced.
constexpr std::size_t kNoteMaxBytes = 255;

// Bundles the two converters so each parser takes one argument. The angle one reads h, v and
// bearing angles; the length one reads heights, distances and coordinates.
struct Parsers {
  ValueParser angle;
  ValueParser length;
};

// An empty name token is stored as "NONAME"; any other name goes through StoreFieldText into the
// fixed-size field.
void StoreName(char (&field)[kFieldSize], std::string_view name) {
  StoreFieldText(field, name.empty() ? std::string_view("NONAME") : name);
}

bool IsCoordsKey(std::string_view key) { return key == "ENZ" || key == "NEZ"; }

// Payloads are built whole and stored only once every field has converted.
RecordParsed ParseSta(const RecordTokens& t, const Parsers& p, InstrumentStation& out) {
  // Layout: STA, name, height, code, XYZ, x, y, z. The count is checked first so that the key
  // tokens 0 and 4 can be indexed safely.
  if (t.size() != 8) return Unexpected{rpWrongTokenCount};
  if (t[0] != "STA" || t[4] != "XYZ") return Unexpected{rpWrongKey};
  InstrumentStation sta{};
  StoreName(sta.name, t[1]);
  sta.instrumentHeight = p.length(t[2]);
  StoreFieldText(sta.code, t[3]);
  sta.x = p.length(t[5]);
  sta.y = p.length(t[6]);
  sta.z = p.length(t[7]);
  out = sta;
  return {};
}

RecordParsed ParseBs(const RecordTokens& t, const Parsers& p, Backsight& out) {
  if (t.size() != 7) return Unexpected{rpWrongTokenCount};
  if (t[0] != "BS" || t[3] != "HVD") return Unexpected{rpWrongKey};
  Backsight bs{};
  StoreName(bs.name, t[1]);
  bs.targetHeight = p.length(t[2]);
  bs.h = p.angle(t[4]);
  bs.v = p.angle(t[5]);
  bs.slopeDistance = p.length(t[6]);
  // Cleared here because the BS line itself carries no coordinates.
  bs.hasCoords = 0;
  out = bs;
  return {};
}

RecordParsed ParseBkb(const RecordTokens& t, const Parsers& p, BacksightBearing& out) {
  if (t.size() != 4) return Unexpected{rpWrongTokenCount};
  if (t[0] != "BKB") return Unexpected{rpWrongKey};
  BacksightBearing bkb{};
  StoreName(bkb.name, t[1]);
  bkb.angle1 = p.angle(t[2]);
  bkb.angle2 = p.angle(t[3]);
  out = bkb;
  return {};
}

RecordParsed ParseSa(const RecordTokens& t, const Parsers& p, AngleObservation& out) {
  if (t.size() != 7) return Unexpected{rpWrongTokenCount};
  if (t[0] != "SA" || t[4] != "HV") return Unexpected{rpWrongKey};
  AngleObservation sa{};
  StoreName(sa.name, t[1]);
  sa.targetHeight = p.length(t[2]);
  StoreFieldText(sa.code, t[3]);
  sa.h = p.angle(t[5]);
  sa.v = p.angle(t[6]);
  out = sa;
  return {};
}

RecordParsed ParseSd(const RecordTokens& t, const Parsers& p, DistanceObservation& out) {
  if (t.size() != 8) return Unexpected{rpWrongTokenCount};
  if (t[0] != "SD" || t[4] != "HVD") return Unexpected{rpWrongKey};
  DistanceObservation sd{};
  StoreName(sd.name, t[1]);
  sd.targetHeight = p.length(t[2]);
  StoreFieldText(sd.code, t[3]);
  sd.h = p.angle(t[5]);
  sd.v = p.angle(t[6]);
  sd.slopeDistance = p.length(t[7]);
  out = sd;
  return {};
}

// "SC" name, height, code, ["HVD" h, v, d,] "ENZ" e, n, z or "NEZ" n, e, z.
RecordParsed ParseSc(const RecordTokens& t, const Parsers& p, CoordinateObservation& out) {
  // Eight tokens are the form without HVD and twelve the form with it. coordsAt is the ENZ/NEZ
  // key, token 4 or 8, and its three values follow it.
  if (t.size() != 8 && t.size() != 12) return Unexpected{rpWrongTokenCount};
  const bool hasHvd = t.size() == 12;
  const std::size_t coordsAt = hasHvd ? 8 : 4;
  if (t[0] != "SC" || (hasHvd && t[4] != "HVD") || !IsCoordsKey(t[coordsAt])) return Unexpected{rpWrongKey};
  CoordinateObservation sc{};
  StoreName(sc.name, t[1]);
  sc.targetHeight = p.length(t[2]);
  StoreFieldText(sc.code, t[3]);
  if (hasHvd) {
    sc.h = p.angle(t[5]);
    sc.v = p.angle(t[6]);
    sc.slopeDistance = p.length(t[7]);
  }
  sc.hasHvd = hasHvd ? 1 : 0;
  const double first = p.length(t[coordsAt + 1]);
  const double second = p.length(t[coordsAt + 2]);
  sc.z = p.length(t[coordsAt + 3]);
  // Example: NEZ, 100, 200, 5 gives first 100 and second 200, so n = 100, e = 200, z = 5. With ENZ
  // the same numbers give e = 100, n = 200.
  const bool eastFirst = t[coordsAt] == "ENZ";
  sc.e = eastFirst ? first : second;
  sc.n = eastFirst ? second : first;
  out = sc;
  return {};
}

// The note is the rest of its one line, not split at ",": its commas become
// ";" so that it never reads as fields.
RecordParsed ParseNote(std::span<const std::string_view> lines, JobNote& out) {
  if (lines.size() != 1) return Unexpected{rpWrongTokenCount};
  const std::string_view line = lines[0];
  // The key comes from the first kLineKeyColumns columns and the text from the rest, trimmed. A
  // line no longer than the key columns gives an empty note.
  const std::string_view key = TrimView(line.substr(0, kLineKeyColumns));
  std::string text = line.size() > kLineKeyColumns ? Trim(line.substr(kLineKeyColumns)) : std::string();
  text = CutAtCharBoundary(text, kNoteMaxBytes);
  std::replace(text.begin(), text.end(), ',', ';');
  // The key is checked only after the text is built, but nothing is stored before this point, so a
  // wrong key leaves the note unchanged.
  if (key != "NOTE") return Unexpected{rpWrongKey};
  StoreFieldText(out.text, text);
  return {};
}

RecordParsed ParsePayload(RecordType type, std::span<const std::string_view> lines, const Parsers& p,
                          SurveyRecord& record) {
  // A note skips SplitRecordFields so its commas stay text instead of splitting it into fields.
  if (type == rtNote) return ParseNote(lines, record.note);
  RecordTokens t;
  // A split failure is returned as it is, before any payload is touched.
  if (RecordParsed split = SplitRecordFields(lines, t); !split) return split;
  switch (type) {
    case rtSta: return ParseSta(t, p, record.sta);
    case rtBs: return ParseBs(t, p, record.bs);
    case rtBkb: return ParseBkb(t, p, record.bkb);
    case rtSa: return ParseSa(t, p, record.sa);
    case rtSd: return ParseSd(t, p, record.sd);
    case rtSc: return ParseSc(t, p, record.sc);
    // Reached for a type that RecordTypeOfKey knows but that has no parser here.
    default: return Unexpected{rpNotRecord};
  }
}

}  // namespace

double ParseAngleSec(std::string_view text) { return ParseAngle(text, auSeconds); }
double ParseLenMetre(std::string_view text) { return ParseLength(text, duMetre); }

RecordParsed ParseRecord(std::span<const std::string_view> lines, ValueParser parseAngle, ValueParser parseLength,
                         SurveyRecord& record) {
  // Empty input counts as unknown. The type is written only for a recognised key, so rpNotRecord
  // leaves the record untouched.
  const RecordType type = lines.empty() ? rtUnknown : RecordTypeOfKey(lines[0]);
  if (type == rtUnknown) return Unexpected{rpNotRecord};
  record.type = type;
  // A number that does not convert refuses the record; the answer is the
  // whole report, nothing goes to the console.
  try {
    // The converters may throw. Every parser assigns its payload only after all its conversions,
    // so a throw leaves the old payload with just the new type.
    return ParsePayload(type, lines, Parsers{parseAngle, parseLength}, record);
  } catch (const std::exception&) {
    return Unexpected{rpBadNumber};
  }
}

RecordParsed ParseRecordFixedUnits(std::span<const std::string_view> lines, SurveyRecord& record) {
  return ParseRecord(lines, ParseAngleSec, ParseLenMetre, record);
}

}  // namespace velmora
