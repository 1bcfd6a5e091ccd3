#include "road/windows/road_window.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "road/road_table_format.h"
#include "road/windows/road_grid_headers.h"
#include "toolkit/core/code_page.h"
#include "toolkit/core/convert.h"
#include "toolkit/core/format.h"
#include "toolkit/core/line_file.h"
#include "toolkit/core/safe_save.h"
#include "toolkit/core/text.h"
#include "toolkit/core/text_encoding.h"
#include "toolkit/core/text_lines.h"
#include "toolkit/core/ui_texts.h"
#include "toolkit/core/user_dialogs.h"

namespace velmora {
namespace {

// From the last "." of the name, upper case; "" without one.
std::string UpperExtension(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  return UpperCase(std::string_view(path).substr(dot));
}

// The start block takes the table's start when it is empty or lies beyond it.
bool StartBlockBeyond(const TEdit& mileageEdit, double mileage) {
  return mileageEdit.Text().empty() || StrToFloat(mileageEdit.Text()) > mileage;
}

Cells HeadersOf(RoadTable table) {
  switch (table) {
    case RoadTable::Elements:
      return ElementHeaders();
    case RoadTable::GradeBreaks:
      return GradeBreakHeaders();
    case RoadTable::Stations:
      return StationHeaders();
    case RoadTable::Intersections:
      break;
  }
  return IntersectionHeaders();
}

}  // namespace

// What can fail is done before a table, the input kind or a flag changes: the
// start block that the intersection-point and element tables are compared
// with must be a number, and the file must be readable and accepted. The
// file is read once into one buffer whose lines the reader walks, in code
// page 936 by the rule every text file the program reads follows; every
// element line passed over is told.
void RoadWindow::LoadButtonClick() {
  const RoadTable table = ActiveTable();
  const RoadTableFormat& format = RoadTableFormatOf(table);
  openDialog.Filter = UiText(format.filter);
  if (!openDialog.Execute()) return;
  const std::string path = openDialog.FileName;
  const bool readsFile = format.readsAnyName || UpperExtension(path) == UpperCase(format.extension);
  const bool startsTheRoad = table == RoadTable::Intersections || table == RoadTable::Elements;
  if (readsFile && startsTheRoad && !startMileageEdit.Text().empty()) StrToFloat(startMileageEdit.Text());
  RoadTableRows rows;
  if (readsFile) {
    Expected<std::string, FileFault> bytes = ReadFileBytes(path);
    if (!bytes) {
      ShowNotice(TextKey::file_unable_open);
      return;
    }
    const std::string text = TextFileToCodePage936(std::move(*bytes));
    Expected<RoadTableRows, TableRefusal> read = format.read(TextLines::OfText(text));
    const int skippedLines = read ? read->skippedLines : read.error().skippedLines;
    for (int i = 0; i < skippedLines; ++i) ShowNotice(TextKey::wrong_format);
    if (!read) {
      ShowNotice(TextKey::wrong_format);
      return;
    }
    rows = std::move(*read);
  }

  switch (table) {
    case RoadTable::Intersections:
      if (design.InputMode() == rimElements) {
        if (Ask(TextKey::if_clear_mainpile_desc) == AnswerCancel) return;
        ClearElements();
      }
      if (readsFile) LoadIntersectionFile(std::move(rows.intersections));
      design.SetInputMode(rimIntersections);
      break;
    case RoadTable::Elements:
      if (design.InputMode() == rimIntersections) {
        if (Ask(TextKey::if_clear_intersection_desc) == AnswerCancel) return;
        ClearIntersections();
      }
      ClearElements();
      if (readsFile) LoadElementFile(std::move(rows.elements));
      design.SetInputMode(rimElements);
      break;
    case RoadTable::GradeBreaks:
      // A file of another name loads nothing, yet the grade breaks count as
      // loaded again.
      design.SetGradeBreaks(readsFile ? std::move(rows.gradeBreaks) : design.GradeBreaks());
      if (readsFile) ShowGradeBreaks();
      break;
    case RoadTable::Stations:
      design.SetStations(std::move(rows.stations));
      ShowStations();
      break;
  }
}

// The grid is refilled before the start block is compared, so a start block
// that is not a number cannot leave the grid behind the list.
void RoadWindow::LoadIntersectionFile(std::vector<IntersectionPoint> points) {
  ClearIntersections();
  design.SetIntersections(std::move(points));
  ShowIntersections();
  if (design.Intersections().empty()) return;
  const IntersectionPoint& first = design.Intersections().front();
  if (StartBlockBeyond(startMileageEdit, first.Mileage)) {
    startMileageEdit.SetText(Sprintf("%lf", first.Mileage));
    startNorthEdit.SetText(Sprintf("%lf", first.North));
    startEastEdit.SetText(Sprintf("%lf", first.East));
    startAzimuthEdit.SetText("");
  }
}

void RoadWindow::LoadElementFile(std::vector<Element> elements) {
  ClearElements();
  design.SetElements(std::move(elements));
  ShowElements();
  if (design.Elements().empty()) return;
  const Element& first = design.Elements().front();
  if (StartBlockBeyond(startMileageEdit, first.StartMileage)) {
    startMileageEdit.SetText(Sprintf("%lf", first.StartMileage));
    startNorthEdit.SetText(Sprintf("%.15lf", first.North));
    startEastEdit.SetText(Sprintf("%.15lf", first.East));
    startAzimuthEdit.SetText(Sprintf("%.15lf", first.Azimuth));
  }
}

void RoadWindow::SaveButtonClick() {
  const RoadTable table = ActiveTable();
  const RoadTableFormat& format = RoadTableFormatOf(table);
  saveDialog.Filter = UiText(format.filter);
  saveDialog.DefaultExt = std::string(format.extension.substr(1));
  if (!saveDialog.Execute()) return;

  const std::optional<std::string> text = format.write(design, HeadersOf(table));
  if (!text) return;
  const std::string path = saveDialog.FileName;
  std::error_code noCheck;
  if (std::filesystem::exists(path, noCheck) && Ask(TextKey::if_overwrite_desc) != AnswerConfirm) return;

  const bool saved = SaveFileBytes(path, *text).has_value();
  Dialogs().ShowText(UiText(TextKey::savebtn) + SystemTextToCodePage936(path) + (saved ? UiText(TextKey::Success) : UiText(TextKey::Failure)));
}

}  // namespace velmora
