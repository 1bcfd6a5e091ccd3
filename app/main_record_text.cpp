// The measurement records as text in the user's units.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "app/main_window.h"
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
  // that has none (when the edition's notes name shots' codes).
  bool notesNameShotCodes;
  std::string pendingName;
  std::string pendingCode;

  std::string Angle(double degrees) const { return FormatAngle(degrees, angUnit); }
  std::string Length(double metres) const { return FormatLength(metres, distUnit); }

  void Hvd(double h, double v, double slopeDist) {
    lines.push_back(RecordLine("HVD", {Angle(h), Angle(v), Length(slopeDist)}));
  }
  void Enz(double n, double e, double z) { lines.push_back(RecordLine("ENZ", {Length(e), Length(n), Length(z)})); }

  void Write(const SurveyRecord& record) {
    switch (record.type) {
      case rtSta: {
        const InstrumentStation& sta = record.sta;
        lines.push_back(RecordLine("STA", {PointNameText(sta.name), Length(sta.instrumentHeight), CodeText(sta.code)}));
        lines.push_back(RecordLine("XYZ", {Length(sta.x), Length(sta.y), Length(sta.z)}));
        break;
      }
      case rtBs: {
        const Backsight& bs = record.bs;
        lines.push_back(RecordLine("SC", {PointNameText(bs.name), Length(bs.targetHeight)}));
        Hvd(bs.h, bs.v, bs.slopeDistance);
        if (bs.hasCoords) Enz(bs.n, bs.e, bs.z);
        break;
      }
      case rtSa: {
        const AngleObservation& sa = record.sa;
        lines.push_back(RecordLine("SC", {PointNameText(sa.name), Length(sa.targetHeight), CodeText(sa.code)}));
        lines.push_back(RecordLine("HVD", {Angle(sa.h), Angle(sa.v), ""}));
        break;
      }
      case rtSd: {
        const DistanceObservation& sd = record.sd;
        lines.push_back(RecordLine("SC", {PointNameText(sd.name), Length(sd.targetHeight), CodeText(sd.code)}));
        Hvd(sd.h, sd.v, sd.slopeDistance);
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

  void WriteShot(const CoordinateObservation& sc) {
    const std::string name = PointNameText(sc.name);
    std::string code = CodeText(sc.code);
    if (notesNameShotCodes && code.empty() && name == pendingName && !pendingCode.empty())
      code = pendingCode;
    lines.push_back(RecordLine("SC", {name, Length(sc.targetHeight), code}));
    if (sc.hasHvd) Hvd(sc.h, sc.v, sc.slopeDistance);
    Enz(sc.n, sc.e, sc.z);
  }

  void WriteNote(const JobNote& note) {
    const std::string text = NoteText(note.text);
    lines.push_back(RecordLine("NOTE", {text}));
    TakeNote(text);
  }

  void TakeNote(const std::string& text) {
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

// The lines of one record in the text view; must agree with
// RecordTextWriter::Write.
std::size_t LineCount(const SurveyRecord& record) {
  switch (record.type) {
    case rtSta:
    case rtSa:
    case rtSd:
      return 2;
    case rtBs:
      return record.bs.hasCoords ? 3 : 2;
    case rtSc:
      return record.sc.hasHvd ? 3 : 2;
    case rtNote:
      return 1;
    default:
      return 0;
  }
}

constexpr std::uint32_t kNoNote = UINT32_MAX;

// The job as the text view shows it, each line formatted when it is shown:
// two header lines, then the lines of each record. Holds an index of eight
// bytes per record over the window's records; the units are those of the
// moment the view was built.
class RecordLines : public LineSource {
 public:
  RecordLines(const WorkingData& data, int angUnit, int distUnit, bool notesNameShotCodes)
      : records_(data.Records),
        header_{RecordLine("JOB", {data.JobName}), RecordLine("INST", {data.InstName})},
        angUnit_(angUnit),
        distUnit_(distUnit),
        notesNameShotCodes_(notesNameShotCodes) {
    firstLine_.reserve(records_.size());
    lastNote_.reserve(records_.size());
    std::size_t line = header_.size();
    std::uint32_t note = kNoNote;
    for (std::size_t i = 0; i < records_.size(); ++i) {
      firstLine_.push_back(static_cast<std::uint32_t>(line));
      lastNote_.push_back(note);
      line += LineCount(records_[i]);
      if (records_[i].type == rtNote) note = static_cast<std::uint32_t>(i);
    }
    count_ = line;
  }

  std::size_t Count() const override { return count_; }

  std::string Line(std::size_t index) const override {
    if (index < header_.size()) return header_[index];
    // The record whose lines hold `index`: the last one starting at or before it.
    const auto after = std::upper_bound(firstLine_.begin(), firstLine_.end(), index);
    const auto record = static_cast<std::size_t>(after - firstLine_.begin()) - 1;
    // The window rebuilds the view whenever its records change.
    if (record >= records_.size()) return {};
    Lines lines;
    RecordTextWriter writer{angUnit_, distUnit_, lines, notesNameShotCodes_, {}, {}};
    if (lastNote_[record] != kNoNote) writer.TakeNote(NoteText(records_[lastNote_[record]].note.text));
    writer.Write(records_[record]);
    const std::size_t part = index - firstLine_[record];
    return part < lines.size() ? lines[part] : std::string();
  }

 private:
  const std::vector<SurveyRecord>& records_;
  const std::array<std::string, 2> header_;
  const int angUnit_;
  const int distUnit_;
  const bool notesNameShotCodes_;
  std::vector<std::uint32_t> firstLine_;  // per record
  std::vector<std::uint32_t> lastNote_;   // per record: the NOTE before it, if any
  std::size_t count_ = 0;
};

}  // namespace

void MainWindow::ShowRecordsText() {
  ShowCount(Data.Records.size());
  if (Data.Records.empty()) return;
  textView.Hide();
  recordView.SetSource(std::make_unique<RecordLines>(Data, CurrentAngUnit(), CurrentDistUnit(),
                                                      edition_.notesNameShotCodes));
  recordView.Show();
}

void MainWindow::HideRecordText() {
  recordView.Hide();
  recordView.SetSource(nullptr);
}

}  // namespace velmora
