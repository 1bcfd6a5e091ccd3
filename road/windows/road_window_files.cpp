#include "road/windows/road_window.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "road/road_table_files.h"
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

struct TableFile {
  TextKey filter;
  const char* extension;  // default extension when saving; the loader requires it (but for stations)
};

TableFile FileOfTab(int tab) {
  switch (tab) {
    case 1:
      return {TextKey::OPEN_SEC_FILTER, ".SEC"};
    case 2:
      return {TextKey::OPEN_PVI_FILTER, ".PVI"};
    case 3:
      return {TextKey::OPEN_PILE_FILTER, ".csv"};
    default:
      return {TextKey::OPEN_PHI_FILTER, ".PHI"};
  }
}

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

// The rows of a table file, read aside so that a refused file changes nothing
// the window holds.
struct TableRows {
  std::vector<IntersectionPoint> intersections;
  std::vector<Element> elements;
  std::vector<GradeBreak> gradeBreaks;
  std::vector<Station> stations;
};

// False when the file is refused; every element line skipped is told.
bool ReadTableRows(int tab, TextLines lines, TableRows& rows) {
  switch (tab) {
    case 1: {
      int skippedLines = 0;
      const bool read = ReadElementLines(lines, rows.elements, skippedLines);
      for (int i = 0; i < skippedLines; ++i) ShowNotice(TextKey::wrong_format);
      return read;
    }
    case 2:
      return ReadGradeBreakLines(lines, rows.gradeBreaks);
    case 3:
      return ReadStationLines(lines, rows.stations);
    default:
      return ReadIntersectionLines(lines, rows.intersections);
  }
}

}  // namespace

// What can fail is done before a table, the input kind or a flag changes: the
// start block that the intersection-point and element tables are compared
// with must be a number, and the file must be readable and accepted.
void RoadWindow::LoadButtonClick() {
  const int tab = tabs.ActivePageIndex();
  const TableFile file = FileOfTab(tab);
  openDialog.Filter = UiText(file.filter);
  if (!openDialog.Execute()) return;
  const std::string path = openDialog.FileName;
  // design.Stations are read whatever the extension; the other tables only from their own.
  const bool readsFile = tab == 3 || UpperExtension(path) == UpperCase(file.extension);
  if (readsFile && (tab == 0 || tab == 1) && !startMileageEdit.Text().empty()) StrToFloat(startMileageEdit.Text());
  std::string text;
  if (readsFile && !ReadTableFile(path, text)) return;
  TableRows rows;
  if (readsFile && !ReadTableRows(tab, TextLines::OfText(text), rows)) {
    ShowNotice(TextKey::wrong_format);
    return;
  }

  switch (tab) {
    case 0:
      if (design.InputMode == rimElements) {
        if (Ask(TextKey::if_clear_mainpile_desc) == AnswerCancel) return;
        ClearElements();
      }
      if (readsFile) LoadIntersectionFile(std::move(rows.intersections));
      design.InputMode = rimIntersections;
      design.ElementsChecked = false;
      break;
    case 1:
      if (design.InputMode == rimIntersections) {
        if (Ask(TextKey::if_clear_intersection_desc) == AnswerCancel) return;
        ClearIntersections();
      }
      ClearElements();
      if (readsFile) LoadElementFile(std::move(rows.elements));
      design.InputMode = rimElements;
      design.ElementsChecked = false;
      break;
    case 2:
      if (readsFile) LoadGradeBreakFile(std::move(rows.gradeBreaks));
      design.GradeBreaksChanged = true;
      break;
    case 3:
      LoadStationFile(std::move(rows.stations));
      break;
    default:
      break;
  }
}

// The file's text, read once into one buffer whose lines the readers walk (the
// lines a line list would hold, cut at CR LF, CR or LF), in code page 936 by
// the rule every text file the program reads follows. A file that cannot be
// read is reported in the user's language and loads nothing.
bool RoadWindow::ReadTableFile(const std::string& path, std::string& text) {
  const Expected<std::string, FileFault> bytes = ReadFileBytes(path);
  if (!bytes) {
    ShowNotice(TextKey::file_unable_open);
    return false;
  }
  text = TextFileToCodePage936(*bytes);
  return true;
}

// The grid is refilled before the start block is compared, so a start block
// that is not a number cannot leave the grid behind the list.
void RoadWindow::LoadIntersectionFile(std::vector<IntersectionPoint> points) {
  ClearIntersections();
  design.Intersections = std::move(points);
  ShowIntersections();
  if (design.Intersections.empty()) return;
  const IntersectionPoint& first = design.Intersections.front();
  if (StartBlockBeyond(startMileageEdit, first.Mileage)) {
    startMileageEdit.SetText(Sprintf("%lf", first.Mileage));
    startNorthEdit.SetText(Sprintf("%lf", first.North));
    startEastEdit.SetText(Sprintf("%lf", first.East));
    startAzimuthEdit.SetText("");
  }
}

void RoadWindow::LoadElementFile(std::vector<Element> elements) {
  ClearElements();
  design.Elements = std::move(elements);
  ShowElements();
  if (design.Elements.empty()) return;
  const Element& first = design.Elements.front();
  if (StartBlockBeyond(startMileageEdit, first.StartMileage)) {
    startMileageEdit.SetText(Sprintf("%lf", first.StartMileage));
    startNorthEdit.SetText(Sprintf("%.15lf", first.North));
    startEastEdit.SetText(Sprintf("%.15lf", first.East));
    startAzimuthEdit.SetText(Sprintf("%.15lf", first.Azimuth));
  }
}

void RoadWindow::LoadGradeBreakFile(std::vector<GradeBreak> gradeBreaks) {
  ClearGrid(gradeBreakGrid);
  design.GradeBreaks = std::move(gradeBreaks);
  ShowGradeBreaks();
}

void RoadWindow::LoadStationFile(std::vector<Station> stations) {
  ClearGrid(stationGrid);
  design.Stations = std::move(stations);
  ShowStations();
}

void RoadWindow::SaveButtonClick() {
  const int tab = tabs.ActivePageIndex();
  const TableFile file = FileOfTab(tab);
  saveDialog.Filter = UiText(file.filter);
  saveDialog.DefaultExt = std::string(file.extension).substr(1);
  if (!saveDialog.Execute()) return;

  std::string text;
  switch (tab) {
    case 1:
      if (design.Elements.empty()) return;
      text = ElementFileText(ElementHeaders(), design.Elements);
      break;
    case 2:
      if (design.GradeBreaks.empty()) return;
      text = GradeBreakFileText(GradeBreakHeaders(), design.GradeBreaks);
      break;
    case 3:
      if (design.Stations.empty()) return;
      text = StationFileText(StationHeaders(), design.Stations);
      break;
    default:
      if (design.Intersections.empty()) return;
      text = IntersectionFileText(IntersectionHeaders(), design.Intersections);
      break;
  }
  const std::string path = saveDialog.FileName;
  std::error_code noCheck;
  if (std::filesystem::exists(path, noCheck) && Ask(TextKey::if_overwrite_desc) != AnswerConfirm) return;

  const bool saved = SaveFileBytes(path, text).has_value();
  Dialogs().ShowText(UiText(TextKey::savebtn) + SystemTextToCodePage936(path) + (saved ? UiText(TextKey::Success) : UiText(TextKey::Failure)));
}

}  // namespace velmora
