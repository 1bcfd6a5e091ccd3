#pragma once
// Unit RoadCalculate: the road design window TFormRoadCalculate, reached
// through the global pointer FormRoadCalculate. It keeps the tables of one
// road (intersection points, elements, grade breaks, stations; the elements
// are the shared MainPileList of road/element_chain.h), the scratch records
// that the entry dialogs fill, and one DesignAxisCalculate for its lifetime.
//
// The members are defined by concern: road_window.cpp (construction,
// captions, exit), road_window_grids.cpp (the four grids), road_window_edit.cpp
// (append, insert, delete, clear), road_window_calculation.cpp (the calculation),
// road_window_files.cpp (loading and saving the tables).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "road/design_axis.h"
#include "road/element_chain.h"
#include "road/intersection_points.h"
#include "road/road_records.h"
#include "toolkit/ui/button.h"
#include "toolkit/ui/edit.h"
#include "toolkit/ui/file_dialogs.h"
#include "toolkit/ui/form.h"
#include "toolkit/ui/group_box.h"
#include "toolkit/ui/label.h"
#include "toolkit/ui/page_control.h"
#include "toolkit/ui/string_grid.h"

namespace velmora {

// Which kind of horizontal input the tables hold.
enum RoadInputMode : std::int32_t {
  rimNone = -1,
  rimIntersections = 0,
  rimElements = 1,
};

// What the window needs of the main window, filled in by the main window
// before it first shows this one (SetRoadMainWindow); unset hooks are skipped.
struct RoadMainWindow {
  std::function<void()> ClearHelpOnStart;
  std::function<void()> Enable;
  std::function<void()> ShowAndRaise;  // shows the main window in front
};
void SetRoadMainWindow(RoadMainWindow mainWindow);

class TFormRoadCalculate : public TForm {
 public:
  TFormRoadCalculate();
  ~TFormRoadCalculate() override;

  // Components, in the order they are created.
  TGroupBox GroupBox1{this};  // the start block
  TLabel Label1{&GroupBox1};
  TEdit Edit1{&GroupBox1};  // start mileage
  TLabel Label5{&GroupBox1};
  TEdit Edit2{&GroupBox1};  // start N
  TLabel Label2{&GroupBox1};
  TEdit Edit3{&GroupBox1};  // start E
  TLabel Label3{&GroupBox1};
  TEdit Edit4{&GroupBox1};  // start azimuth, radians
  TLabel Label4{&GroupBox1};
  TEdit Edit5{&GroupBox1};  // side offset
  TButton BtnAppend{this};
  TButton BtnInsert{this};
  TButton BtnDelete{this};
  TButton BtnLoad{this};
  TButton BtnSave{this};
  TButton BtnCalculate{this};
  TSpeedButton BtnClear{this};
  TButton BtnExit{this};
  TPageControl PageControl1{this};
  TTabSheet TabSheet1{&PageControl1};
  TTabSheet TabSheet2{&PageControl1};
  TTabSheet TabSheet3{&PageControl1};
  TTabSheet TabSheet4{&PageControl1};
  TStringGrid SGIntersection{&TabSheet1};
  TStringGrid SGMainPile{&TabSheet2};
  TStringGrid SGSlope{&TabSheet3};
  TStringGrid SGPile{&TabSheet4};
  TOpenDialog OpenDialog1;
  TSaveDialog SaveDialog1;

  RoadInputMode InputMode = rimNone;
  // MainPileList is complete and valid; the next calculation uses it as it is.
  bool MainPilesChecked = false;
  // LongSlopes changed since it was last handed to DesignAxis.
  bool LongSlopesChanged = false;
  std::unique_ptr<DesignAxisCalculate> DesignAxis;
  // DesignAxis has been loaded by a calculation; stations are computed only
  // while it is set.
  bool AxisReady = false;
  std::vector<LongSlopesInfo> LongSlopes;
  std::vector<SuperelevationInfo> Superelevations;  // nothing fills it
  std::vector<IntersectionPointInfo> Intersections;
  std::vector<Pile> Piles;
  // Scratch records written by the entry dialogs.
  IntersectionPointInfo CurIntersection;
  PlaneInfo CurMainPile;
  Pile CurPile;
  LongSlopesInfo CurLongSlope;

  // Shows an entry dialog modally and returns its modal result; tests
  // replace it to answer the dialog without an event loop.
  std::function<int(TForm& dialog)> ShowEntryDialog;

  // Construction, captions, exit (road_window.cpp).
  void FormPaint();
  void BtnExitClick();
  void SGIntersectionClick();

  // Grids (road_window_grids.cpp).
  void InitIntersectionGrid();
  void InitMainPileGrid();
  void InitSlopeGrid();
  void InitPileGrid();
  void ShowIntersections();
  void ShowMainPiles();
  void ShowSlopes();
  void ShowPiles();
  void ClearGrid(TStringGrid& grid);
  void DeleteGridRow(TStringGrid& grid, int row);
  void InsertGridRow(TStringGrid& grid, int row);

  // Editing the tables (road_window_edit.cpp).
  void ClearMainPiles();
  void ClearIntersections();
  void ClearAllData();
  void BtnAppendClick();
  void BtnInsertClick();
  void BtnDeleteClick();
  void BtnClearClick();

  // The calculation (road_window_calculation.cpp).
  void BtnCalculateClick();
  bool BuildAxisFromIntersections(double startMileage, std::vector<IntersectionPointInfo>& points,
                                  const std::vector<LongSlopesInfo>& slopes,
                                  std::vector<SuperelevationInfo> superelevations, int calcMode,
                                  std::vector<PlaneInfo>& elements, std::string& error);
  // One station; `elevationFound` as DesignAxisCalculate::Calculate gives it.
  bool CalculatePile(double mileage, double offset, double& N, double& E, double& Z, double& leftN,
                     double& leftE, double& leftZ, double& rightN, double& rightE, double& rightZ,
                     bool& elevationFound);

  // Table files (road_window_files.cpp).
  void BtnLoadClick();
  void BtnSaveClick();
  void LoadIntersectionFile(std::vector<IntersectionPointInfo> points);
  void LoadMainPileFile(std::vector<PlaneInfo> elements);
  void LoadSlopeFile(std::vector<LongSlopesInfo> slopes);
  void LoadPileFile(std::vector<Pile> piles);

 private:
  void BindEvents();
  void ApplyCaptions();
  TStringGrid& ActiveGrid();
  // The row the user highlighted in `grid`, or 0 when none is: every refill
  // of a grid drops its highlight.
  static int SelectedRow(const TStringGrid& grid);
  // Append and Insert on one tab; `row` is the grid row to insert at, or -1
  // to append.
  void AddIntersection(int row);
  void AddMainPile(int row);
  void AddSlope(int row);
  void AddPile(int row);
  bool CalculateByIntersections(double startMileage, double offset);
  bool CalculateByElements(double startMileage, double offset);
  // BuildMainPiles and the fit of the start points, with the user's answers.
  bool BuildElementChain();
  void CalculatePiles(double offset);
  bool ReadTableFile(const std::string& path, std::string& text);
};

extern TFormRoadCalculate* FormRoadCalculate;

}  // namespace velmora
