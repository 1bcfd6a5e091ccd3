#include "road/windows/road_window.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "road/road_table_files.h"
#include "road/windows/road_grid_headers.h"
#include "settings/lang_accessors.h"
#include "toolkit/core/code_page.h"
#include "toolkit/core/convert.h"
#include "toolkit/core/format.h"
#include "toolkit/core/line_file.h"
#include "toolkit/core/safe_save.h"
#include "toolkit/core/text.h"
#include "toolkit/core/text_lines.h"
#include "toolkit/core/user_dialogs.h"

namespace velmora {
namespace {

struct TableFile {
  const char* (*filter)();
  const char* extension;  // default extension when saving; the loader requires it (but for stations)
};

TableFile FileOfTab(int tab) {
  switch (tab) {
    case 1:
      return {&Lang_OPEN_SEC_FILTER, ".SEC"};
    case 2:
      return {&Lang_OPEN_PVI_FILTER, ".PVI"};
    case 3:
      return {&Lang_OPEN_PILE_FILTER, ".csv"};
    default:
      return {&Lang_OPEN_PHI_FILTER, ".PHI"};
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
  std::vector<IntersectionPointInfo> intersections;
  std::vector<PlaneInfo> elements;
  std::vector<LongSlopesInfo> slopes;
  std::vector<Pile> piles;
};

// False when the file is refused; every element line skipped is told.
bool ReadTableRows(int tab, TextLines lines, TableRows& rows) {
  switch (tab) {
    case 1: {
      int skippedLines = 0;
      const bool read = ReadMainPileLines(lines, rows.elements, skippedLines);
      for (int i = 0; i < skippedLines; ++i) LangShow_wrong_format();
      return read;
    }
    case 2:
      return ReadSlopeLines(lines, rows.slopes);
    case 3:
      return ReadPileLines(lines, rows.piles);
    default:
      return ReadIntersectionLines(lines, rows.intersections);
  }
}

}  // namespace

// What can fail is done before a table, the input kind or a flag changes: the
// start block that the intersection-point and element tables are compared
// with must be a number, and the file must be readable and accepted.
void TFormRoadCalculate::BtnLoadClick() {
  const int tab = PageControl1.ActivePageIndex();
  const TableFile file = FileOfTab(tab);
  OpenDialog1.Filter = file.filter();
  if (!OpenDialog1.Execute()) return;
  const std::string path = OpenDialog1.FileName;
  // Stations are read whatever the extension; the other tables only from their own.
  const bool readsFile = tab == 3 || UpperExtension(path) == UpperCase(file.extension);
  if (readsFile && (tab == 0 || tab == 1) && !Edit1.Text().empty()) StrToFloat(Edit1.Text());
  std::string text;
  if (readsFile && !ReadTableFile(path, text)) return;
  TableRows rows;
  if (readsFile && !ReadTableRows(tab, TextLines::OfText(text), rows)) {
    LangShow_wrong_format();
    return;
  }

  switch (tab) {
    case 0:
      if (InputMode == rimElements) {
        if (LangAsk_if_clear_mainpile() == AnswerCancel) return;
        ClearMainPiles();
      }
      if (readsFile) LoadIntersectionFile(std::move(rows.intersections));
      InputMode = rimIntersections;
      MainPilesChecked = false;
      break;
    case 1:
      if (InputMode == rimIntersections) {
        if (LangAsk_if_clear_intersection() == AnswerCancel) return;
        ClearIntersections();
      }
      ClearMainPiles();
      if (readsFile) LoadMainPileFile(std::move(rows.elements));
      InputMode = rimElements;
      MainPilesChecked = false;
      break;
    case 2:
      if (readsFile) LoadSlopeFile(std::move(rows.slopes));
      LongSlopesChanged = true;
      break;
    case 3:
      LoadPileFile(std::move(rows.piles));
      break;
    default:
      break;
  }
}

// The file's text, read once into one buffer whose lines the readers walk (the
// lines a line list would hold, cut at CR LF, CR or LF). A file that cannot be
// read is reported in the user's language and loads nothing.
bool TFormRoadCalculate::ReadTableFile(const std::string& path, std::string& text) {
  std::string error;
  if (ReadFileBytes(path, text, error)) return true;
  ShowText(Lang_file_unable_open());
  return false;
}

// The grid is refilled before the start block is compared, so a start block
// that is not a number cannot leave the grid behind the list.
void TFormRoadCalculate::LoadIntersectionFile(std::vector<IntersectionPointInfo> points) {
  ClearIntersections();
  Intersections = std::move(points);
  ShowIntersections();
  if (Intersections.empty()) return;
  const IntersectionPointInfo& first = Intersections.front();
  if (StartBlockBeyond(Edit1, first.Mileage)) {
    Edit1.SetText(Sprintf("%lf", first.Mileage));
    Edit2.SetText(Sprintf("%lf", first.North));
    Edit3.SetText(Sprintf("%lf", first.East));
    Edit4.SetText("");
  }
}

void TFormRoadCalculate::LoadMainPileFile(std::vector<PlaneInfo> elements) {
  ClearMainPiles();
  MainPileList = std::move(elements);
  ShowMainPiles();
  if (MainPileList.empty()) return;
  const PlaneInfo& first = MainPileList.front();
  if (StartBlockBeyond(Edit1, first.StartMileage)) {
    Edit1.SetText(Sprintf("%lf", first.StartMileage));
    Edit2.SetText(Sprintf("%.15lf", first.North));
    Edit3.SetText(Sprintf("%.15lf", first.East));
    Edit4.SetText(Sprintf("%.15lf", first.Azimuth));
  }
}

void TFormRoadCalculate::LoadSlopeFile(std::vector<LongSlopesInfo> slopes) {
  ClearGrid(SGSlope);
  LongSlopes = std::move(slopes);
  ShowSlopes();
}

void TFormRoadCalculate::LoadPileFile(std::vector<Pile> piles) {
  ClearGrid(SGPile);
  Piles = std::move(piles);
  ShowPiles();
}

void TFormRoadCalculate::BtnSaveClick() {
  const int tab = PageControl1.ActivePageIndex();
  const TableFile file = FileOfTab(tab);
  SaveDialog1.Filter = file.filter();
  SaveDialog1.DefaultExt = std::string(file.extension).substr(1);
  if (!SaveDialog1.Execute()) return;

  std::string text;
  switch (tab) {
    case 1:
      if (MainPileList.empty()) return;
      text = MainPileFileText(MainPileHeaders(), MainPileList);
      break;
    case 2:
      if (LongSlopes.empty()) return;
      text = SlopeFileText(SlopeHeaders(), LongSlopes);
      break;
    case 3:
      if (Piles.empty()) return;
      text = PileFileText(PileHeaders(), Piles);
      break;
    default:
      if (Intersections.empty()) return;
      text = IntersectionFileText(IntersectionHeaders(), Intersections);
      break;
  }
  const std::string path = SaveDialog1.FileName;
  std::error_code noCheck;
  if (std::filesystem::exists(path, noCheck) && !LangAsk_if_overwrite()) return;

  std::string error;
  const bool saved = SaveFileBytes(path, text, error);
  ShowText(Lang_savebtn() + SystemTextToCodePage936(path) + (saved ? Lang_Success() : Lang_Failure()));
}

}  // namespace velmora
