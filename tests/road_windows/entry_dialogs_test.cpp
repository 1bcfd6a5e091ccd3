// The four road entry dialogs: required entries, the record each gives as
// entered, and leaving them.

#include <QKeySequence>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/road_windows/road_window_fixture.h"
#include "tests/ui/user_input.h"
#include "toolkit/core/convert.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using EntryDialogs = test::RoadWindowTest;

// With only the mileage empty, Submit shows the data_empty notice and leaves the modal result at
// mrNone, so the dialog would stay open. It also keeps what was typed in the other edits.
TEST_F(EntryDialogs, AMissingEntryIsReportedAndTheOthersStay) {
  IntersectionDialog& dialog = window->intersectionDialog;
  dialog.FormActivate();
  EXPECT_EQ(dialog.Caption(), "FormIntersectionInport");
  EXPECT_EQ(dialog.entryClothoidLabel.Caption(), "ClothoidLength1");
  EXPECT_EQ(dialog.leaveButton.Caption(), "Exit");
  for (TEdit* edit : {&dialog.nameEdit, &dialog.northEdit, &dialog.eastEdit, &dialog.radiusEdit,
                      &dialog.entryClothoidEdit, &dialog.exitClothoidEdit})
    edit->SetText("1");
  dialog.mileageEdit.SetText("");
  dialog.SetModalResult(mrNone);
  dialog.SubmitButtonClick();
  EXPECT_THAT(dialogs.Notices(), ElementsAre("data_empty"));
  EXPECT_EQ(dialog.ModalResult(), mrNone);
  EXPECT_EQ(dialog.exitClothoidEdit.Text(), "1");

  dialog.mileageEdit.SetText(" ");  // blanks count as an entry, and are no number
  // The dialog does not catch the conversion error, so it leaves SubmitButtonClick.
  EXPECT_THROW(dialog.SubmitButtonClick(), EConvertError);
  // Blanks around a number are accepted: this converts to 12.5 and ends the dialog with mrOk.
  dialog.mileageEdit.SetText(" 12.5 ");
  dialog.SubmitButtonClick();
  EXPECT_EQ(dialog.ModalResult(), mrOk);
  EXPECT_EQ(window->intersectionDialog.Entered()->Mileage, 12.5);
  EXPECT_EQ(window->intersectionDialog.Entered()->Name, "1");

  dialog.FormActivate();  // opened again: empty
  EXPECT_EQ(dialog.nameEdit.Text(), "");
  EXPECT_EQ(dialog.exitClothoidEdit.Text(), "");
}

TEST_F(EntryDialogs, ElementDialogGivesTypeSideAndAStartPointOnlyWithBothCoordinates) {
  struct Case {
    int type;
    int side;
    const char* north;
    const char* east;
    const char* turn;
    double N;
    double E;
  };
  // Turn index 0 gives "L" and 1 gives "R". North and East stay 0 unless both are typed, as the
  // second row with only a north shows, and both accept surrounding blanks.
  const Case cases[] = {
      {0, 0, "", "", "L", 0, 0},
      {1, 1, "100", "", "R", 0, 0},
      {2, 1, " 100 ", " 200.5 ", "R", 100, 200.5},
  };
  ElementDialog& dialog = window->elementDialog;
  for (const Case& c : cases) {
    // Each activation resets the type and turn selectors to their first item before the case sets
    // them.
    dialog.FormActivate();
    EXPECT_EQ(dialog.elementTypeSelector.ItemIndex(), 0);
    EXPECT_EQ(dialog.turnSelector.ItemIndex(), 0);
    dialog.elementTypeSelector.SetItemIndex(c.type);
    dialog.turnSelector.SetItemIndex(c.side);
    dialog.startRadiusEdit.SetText("300");
    dialog.endRadiusEdit.SetText("300");
    dialog.lengthEdit.SetText("40");
    dialog.northEdit.SetText(c.north);
    dialog.eastEdit.SetText(c.east);
    dialog.SubmitButtonClick();
    ASSERT_TRUE(window->elementDialog.Entered());
    const Element& element = *window->elementDialog.Entered();
    EXPECT_EQ(element.ElementType, c.type);
    EXPECT_EQ(element.TurnDirection, c.turn);
    EXPECT_EQ(element.North, c.N);
    EXPECT_EQ(element.East, c.E);
    EXPECT_EQ(element.StartRadius, 300);
    EXPECT_EQ(element.Length, 40);
  }
  EXPECT_THAT(dialog.elementTypeSelector.Items().ToVector(), ElementsAre("Line", "Circle", "Clothoid"));
}

TEST_F(EntryDialogs, GradeBreakHasACurveUnlessItsRadiusIsZeroOrMinusOne) {
  // A radius of 0 or −1 enters a break without a curve. Any other value, however small or
  // negative, enters one with a curve, and the radius is stored as typed in every case.
  for (const auto& [radius, hasCurve] : {std::pair{"0", 0}, {"-1", 0}, {"0.0001", 1}, {"-500", 1}}) {
    window->gradeBreakDialog.FormActivate();
    for (TEdit* edit : {&window->gradeBreakDialog.mileageEdit, &window->gradeBreakDialog.elevationEdit,
                        &window->gradeBreakDialog.gradeBeforeEdit, &window->gradeBreakDialog.gradeAfterEdit})
      edit->SetText("2");
    window->gradeBreakDialog.radiusEdit.SetText(radius);
    window->gradeBreakDialog.SubmitButtonClick();
    EXPECT_EQ(window->gradeBreakDialog.Entered()->HasCurve, hasCurve) << radius;
    EXPECT_EQ(window->gradeBreakDialog.Entered()->Radius, StrToFloat(radius));
  }
}

// The dialog shown modally by the window itself, then closed by its title bar,
// left by its Exit button or by Esc: nothing is added.
TEST_F(EntryDialogs, ClosingOrLeavingAShownDialogAddsNothing) {
  // Showing the dialog modally makes AppendButtonClick block, so each zero-delay timer runs inside
  // the dialog's modal loop and acts on the open dialog. Tab 3 is the stations tab, whose Append
  // opens stationDialog.
  window->ShowEntryDialog = [](TForm& dialog) { return dialog.ShowModal(); };
  OnTab(3);
  QTimer::singleShot(0, [this] {
    window->stationDialog.mileageEdit.SetText("5");
    window->stationDialog.Close();
  });
  window->AppendButtonClick();
  QTimer::singleShot(0, [this] {
    window->stationDialog.mileageEdit.SetText("5");
    window->stationDialog.leaveButton.Click();
  });
  window->AppendButtonClick();
  QTimer::singleShot(0, [this] {
    window->stationDialog.mileageEdit.SetText("5");
    bool escaped = false;
    // Esc is found as a QShortcut child of the dialog widget and fired directly. If none exists
    // the entry is submitted instead, so the emptiness check below fails.
    for (QShortcut* shortcut : window->stationDialog.Widget()->findChildren<QShortcut*>()) {
      if (shortcut->key() != QKeySequence(Qt::Key_Escape)) continue;
      emit shortcut->activated();
      escaped = true;
    }
    if (!escaped) window->stationDialog.submitButton.Click();  // no Esc: the entry is added
  });
  window->AppendButtonClick();
  // The title-bar close, the Exit button and Esc must all leave the station list empty, with
  // mrCancel as the last result.
  EXPECT_TRUE(window->design.Stations().empty());
  EXPECT_EQ(window->stationDialog.ModalResult(), mrCancel);

  // Submitting the same entry does add it, which shows the dialog can add a station at all.
  QTimer::singleShot(0, [this] {
    window->stationDialog.mileageEdit.SetText("5");
    window->stationDialog.submitButton.Click();
  });
  window->AppendButtonClick();
  ASSERT_EQ(window->design.Stations().size(), 1u);
  EXPECT_EQ(window->design.Stations()[0].Mileage, 5);
  EXPECT_THAT(dialogs.Notices(), IsEmpty());
}

// Each dialog the window's Append opens is a dialog owned by the road window,
// without a box to minimise or maximise it; minimised all the same, it comes
// back and still takes the entry.
TEST_F(EntryDialogs, EachDialogIsOwnedByTheRoadWindowAndAMinimiseEndsNothing) {
  window->ShowEntryDialog = [](TForm& dialog) { return dialog.ShowModal(); };
  test::ShowActive(window->Widget());
  struct Case {
    int tab;
    TForm* dialog;
  };
  const Case cases[] = {{0, &window->intersectionDialog},
                        {1, &window->elementDialog},
                        {2, &window->gradeBreakDialog},
                        {3, &window->stationDialog}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog->Caption());
    OnTab(c.tab);
    QWidget* shown = c.dialog->Widget();
    bool checked = false;
    // The lambda captures by reference; the locals outlive it because AppendButtonClick returns
    // only after the modal dialog closes.
    QTimer::singleShot(0, [&] {
      EXPECT_EQ(shown->windowType(), Qt::Dialog);
      // The dialog's window must be transient for the road window's, which makes it owned by that
      // window for the window system.
      EXPECT_EQ(shown->windowHandle()->transientParent(), window->Widget()->windowHandle());
      EXPECT_FALSE(shown->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
      // Minimising and letting events settle must leave the dialog visible and not minimised, and
      // must not end its modal loop.
      shown->showMinimized();
      test::Settle();
      EXPECT_TRUE(shown->isVisible() && !shown->isMinimized()) << "it came back";
      checked = true;
      test::PressKey(shown, Qt::Key_Escape);
    });
    window->AppendButtonClick();
    // checked proves the timer ran while the dialog was open, and mrCancel shows that Esc ended
    // it.
    EXPECT_TRUE(checked);
    EXPECT_EQ(c.dialog->ModalResult(), mrCancel) << "Esc, not the minimise, ended it";
  }
  window->Hide();
}

}  // namespace
}  // namespace velmora
