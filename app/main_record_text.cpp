// The measurement records as text in the user's units.

#include "app/main_edition.h"
#include "app/main_form.h"
#include "main_texts.h"
#include "records/job_text_lines.h"
#include "records/point_texts.h"
#include "records/units.h"
#include "toolkit/core/delimited_split.h"

namespace velmora {

namespace {

struct RecordTextWriter {
  int angUnit;
  int distUnit;
  Lines& lines;
  // A NOTE "name:code:..." names the code of a following shot of that name
  // that has none.
  std::string pendingName;
  std::string pendingCode;

  std::string Angle(double degrees) const { return FormatAngle(degrees, angUnit); }
  std::string Length(double metres) const { return FormatLength(metres, distUnit); }

  void Hvd(double h, double v, double slopeDist) {
    lines.push_back(RecordLine("HVD", {Angle(h), Angle(v), Length(slopeDist)}));
  }
  void Enz(double n, double e, double z) { lines.push_back(RecordLine("ENZ", {Length(e), Length(n), Length(z)})); }

  void Write(const record_item& record) {
    switch (record.type) {
      case rtSta: {
        const sta_data& sta = record.sta;
        lines.push_back(RecordLine("STA", {PointNameText(sta.name), Length(sta.inst_height), CodeText(sta.code)}));
        lines.push_back(RecordLine("XYZ", {Length(sta.x), Length(sta.y), Length(sta.z)}));
        break;
      }
      case rtBs: {
        const bs_data& bs = record.bs;
        lines.push_back(RecordLine("SC", {PointNameText(bs.name), Length(bs.target_height)}));
        Hvd(bs.h, bs.v, bs.slope_dist);
        if (bs.has_coords) Enz(bs.n, bs.e, bs.z);
        break;
      }
      case rtSa: {
        const sa_data& sa = record.sa;
        lines.push_back(RecordLine("SC", {PointNameText(sa.name), Length(sa.target_height), CodeText(sa.code)}));
        lines.push_back(RecordLine("HVD", {Angle(sa.h), Angle(sa.v), ""}));
        break;
      }
      case rtSd: {
        const sd_data& sd = record.sd;
        lines.push_back(RecordLine("SC", {PointNameText(sd.name), Length(sd.target_height), CodeText(sd.code)}));
        Hvd(sd.h, sd.v, sd.slope_dist);
        break;
      }
      case rtSc:
        WriteShot(record.sc);
        break;
      case rtNote:
        WriteNote(record.note);
        break;
      default:
        break;
    }
  }

  void WriteShot(const sc_data& sc) {
    const std::string name = PointNameText(sc.name);
    std::string code = CodeText(sc.code);
    if (kMainEdition.notesNameShotCodes && code.empty() && name == pendingName && !pendingCode.empty())
      code = pendingCode;
    lines.push_back(RecordLine("SC", {name, Length(sc.target_height), code}));
    if (sc.has_hvd) Hvd(sc.h, sc.v, sc.slope_dist);
    Enz(sc.n, sc.e, sc.z);
  }

  void WriteNote(const note_data& note) {
    const std::string text = NoteText(note.text);
    lines.push_back(RecordLine("NOTE", {text}));
    const std::vector<std::string> items = DelimitedSplit(text, ':');
    if (items.size() >= 3) {
      pendingName = items[0];
      pendingCode = items[1];
    } else {
      pendingName.clear();
      pendingCode.clear();
    }
  }
};

}  // namespace

void TForm1::ShowRecordsText() {
  ShowCount(Data.Records.size());
  if (Data.Records.empty()) return;
  Lines lines;
  lines.reserve(Data.Records.size() * 2 + 2);
  lines.push_back(RecordLine("JOB", {Data.JobName}));
  lines.push_back(RecordLine("INST", {Data.InstName}));
  RecordTextWriter writer{CurrentAngUnit(), CurrentDistUnit(), lines, {}, {}};
  for (const record_item& record : Data.Records) writer.Write(record);
  MeasText.Lines().Assign(std::move(lines));
  MeasText.ScrollToTop();
}

}  // namespace velmora
