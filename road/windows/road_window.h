#pragma once
// The road design window: it holds one road design (road/road_design.h),
// shows its tables, and owns the four entry dialogs that add their records.
// The design keeps its tables and computes; the window reads the user's
// entries, asks the user's questions and shows what the design answers.
//
// The members are defined by concern: road_window.cpp (construction,
// captions, exit), road_window_grids.cpp (the four grids), road_window_edit.cpp
// (append, insert, delete, clear), road_window_calculation.cpp (the calculation),
// road_window_files.cpp (loading and saving the tables).

#include <functional>
#include <string>
#include <vector>

#include "road/road_design.h"
#include "road/windows/element_dialog.h"
#include "road/windows/grade_break_dialog.h"
#include "road/windows/intersection_dialog.h"
#include "road/windows/station_dialog.h"
#include "toolkit/ui/button.h"
#include "toolkit/ui/edit.h"
#include "toolkit/ui/file_dialogs.h"
#include "toolkit/ui/form.h"
#include "toolkit/ui/group_box.h"
#include "toolkit/ui/label.h"
#include "toolkit/ui/page_control.h"
#include "toolkit/ui/string_grid.h"

namespace velmora {

// What the window needs of the main window, handed over before it is first
// shown (RoadWindow::SetMainWindow); unset hooks are skipped.
struct RoadMainWindow {
  std::function<void()> ClearHelpOnStart;
  std::function<void()> Enable;
  std::function<void()> ShowAndRaise;  // shows the main window in front
};

class RoadWindow : public TForm {
 public:
  RoadWindow();
  ~RoadWindow() override;

  void SetMainWindow(RoadMainWindow mainWindow);

  // Components, in the order they are created.
  TGroupBox startGroup{this};  // the start block
  TLabel startMileageLabel{&startGroup};
  TEdit startMileageEdit{&startGroup};  // start mileage
  TLabel startNorthLabel{&startGroup};
  TEdit startNorthEdit{&startGroup};  // start N
  TLabel startEastLabel{&startGroup};
  TEdit startEastEdit{&startGroup};  // start E
  TLabel startAzimuthLabel{&startGroup};
  TEdit startAzimuthEdit{&startGroup};  // start azimuth, radians
  TLabel offsetLabel{&startGroup};
  TEdit offsetEdit{&startGroup};  // side offset
  TButton appendButton{this};
  TButton insertButton{this};
  TButton deleteButton{this};
  TButton loadButton{this};
  TButton saveButton{this};
  TButton calculateButton{this};
  TSpeedButton clearButton{this};
  TButton exitButton{this};
  TPageControl tabs{this};
  TTabSheet intersectionTab{&tabs};
  TTabSheet elementTab{&tabs};
  TTabSheet gradeBreakTab{&tabs};
  TTabSheet stationTab{&tabs};
  TStringGrid intersectionGrid{&intersectionTab};
  TStringGrid elementGrid{&elementTab};
  TStringGrid gradeBreakGrid{&gradeBreakTab};
  TStringGrid stationGrid{&stationTab};
  TOpenDialog openDialog;
  TSaveDialog saveDialog;

  IntersectionDialog intersectionDialog;
  ElementDialog elementDialog;
  GradeBreakDialog gradeBreakDialog;
  StationDialog stationDialog;

  RoadDesign design;

  // Shows an entry dialog modally and returns its modal result; tests
  // replace it to answer the dialog without an event loop.
  std::function<int(TForm& dialog)> ShowEntryDialog;

  // Construction, captions, exit (road_window.cpp).
  void FormPaint();
  void ExitButtonClick();
  void IntersectionGridClick();

  // Grids (road_window_grids.cpp).
  void InitIntersectionGrid();
  void InitElementGrid();
  void InitGradeBreakGrid();
  void InitStationGrid();
  void ShowIntersections();
  void ShowElements();
  void ShowGradeBreaks();
  void ShowStations();
  void ClearGrid(TStringGrid& grid);
  void DeleteGridRow(TStringGrid& grid, int row);
  void InsertGridRow(TStringGrid& grid, int row);

  // Editing the tables (road_window_edit.cpp).
  void ClearElements();
  void ClearIntersections();
  void AppendButtonClick();
  void InsertButtonClick();
  void DeleteButtonClick();
  void ClearButtonClick();

  // The calculation (road_window_calculation.cpp).
  void CalculateButtonClick();

  // Table files (road_window_files.cpp).
  void LoadButtonClick();
  void SaveButtonClick();
  void LoadIntersectionFile(std::vector<IntersectionPoint> points);
  void LoadElementFile(std::vector<Element> elements);

 private:
  void BindEvents();
  void ApplyCaptions();
  TStringGrid& ActiveGrid();
  // The table of the active tab: the tabs are in the tables' order.
  RoadTable ActiveTable() const;
  // The row the user highlighted in `grid`, or 0 when none is: every refill
  // of a grid drops its highlight.
  static int SelectedRow(const TStringGrid& grid);
  // Append and Insert on one tab; `row` is the grid row to insert at, or -1
  // to append.
  void AddIntersection(int row);
  void AddElement(int row);
  void AddGradeBreak(int row);
  void AddStation(int row);
  // The start block's entries; a start mileage or offset that is not a
  // number throws the conversion's message.
  RoadStart ReadStartBlock() const;
  // Shows the element list with the element whose start point does not fit
  // selected, and asks whether to compute it; on cancel the list is shown
  // back as the design keeps it.
  bool AskToComputeStartPoints(const RoadRefusal& misfit);
  void ShowRefusal(const RoadRefusal& refusal);
  void ShowStationCounts(const StationCounts& counts);
  // Shows the element tab, with `row` (from 1; none for 0) selected and in
  // view.
  void SelectElementRow(int row);

  RoadMainWindow mainWindow_;
};

}  // namespace velmora
