#include "road/windows/road_window.h"

#include <exception>

#include "road/windows/road_refusal_texts.h"
#include "toolkit/core/convert.h"
#include "toolkit/core/format.h"
#include "toolkit/core/text.h"
#include "toolkit/core/ui_texts.h"
#include "toolkit/core/user_dialogs.h"

namespace velmora {
namespace {

StartValue ReadStartValue(const TEdit& edit) {
  if (edit.Text().empty()) return {};
  double number = 0.0;
  if (!TryStrToFloat(edit.Text(), number)) return {true, std::nullopt};
  return {true, number};
}

}  // namespace

// A start point that does not fit is asked about until the user has it
// computed or leaves it; any other refusal is told, and nothing is computed.
void RoadWindow::CalculateButtonClick() {
  const RoadStart start = ReadStartBlock();
  try {
    Expected<StationCounts, RoadRefusal> calculated = design.Calculate(start);
    while (!calculated && calculated.error().Kind == RefusalKind::kStartPointOff) {
      if (!AskToComputeStartPoints(calculated.error())) return;
      design.ComputeStartPointsFrom(calculated.error().Element);
      calculated = design.Calculate(start);
    }
    if (!calculated) return ShowRefusal(calculated.error());
    ShowStationCounts(*calculated);
    if (design.InputMode() == rimIntersections) ShowIntersections();
    ShowElements();
    ShowStations();
  } catch (const std::exception&) {
    ShowNotice(TextKey::wrong_format);
  }
}

RoadStart RoadWindow::ReadStartBlock() const {
  RoadStart start;
  start.mileage = startMileageEdit.Text().empty() ? 0.0 : StrToFloat(startMileageEdit.Text());
  start.offset = Trim(offsetEdit.Text()).empty() ? 0.0 : StrToFloat(offsetEdit.Text());
  start.north = ReadStartValue(startNorthEdit);
  start.east = ReadStartValue(startEastEdit);
  start.azimuth = ReadStartValue(startAzimuthEdit);
  return start;
}

// The refilled grid selects the row of the misfit start point. After the
// user's yes only an earlier start point can misfit, so the questions end.
bool RoadWindow::AskToComputeStartPoints(const RoadRefusal& misfit) {
  ShowElements();
  SelectElementRow(misfit.Element);
  Dialogs().ShowText(RefusalText(misfit));
  const std::string question = Sprintf(UiText(TextKey::compute_start_points).c_str(), misfit.Element);
  if (Dialogs().AskText(question, UiText(TextKey::compute_start_points_title)) == AnswerConfirm) return true;
  design.KeepEnteredStartPoints();
  ShowElements();
  SelectElementRow(misfit.Element);
  return false;
}

// A chain that makes no groups is told by the row at fault, which the grid
// selects.
void RoadWindow::ShowRefusal(const RoadRefusal& refusal) {
  if (RefusesElementRows(refusal.Kind)) SelectElementRow(refusal.Element);
  Dialogs().ShowText(RefusalText(refusal));
}

// Each kind of station left without a result is told once.
void RoadWindow::ShowStationCounts(const StationCounts& counts) {
  if (counts.withoutPosition > 0) ShowNotice(TextKey::Data_OutLimit);
  if (counts.withoutElevation > 0) {
    Dialogs().ShowText(Sprintf(UiText(TextKey::no_elevation).c_str(), counts.withoutElevation));
  }
}

}  // namespace velmora
