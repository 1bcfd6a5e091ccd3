// Every window on the screen it is shown on: its frame inside the screen's
// free area, at its designed size where that fits and cut down to the area
// where it does not, its smallest size too. The suite runs on the desktop
// screen of every window suite and again on a screen of 1024 by 600 and on
// one of 1920 by 1080 at a scale factor of 2 (tests/app/CMakeLists.txt).

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "settings/confirmation_dialog.h"
#include "tests/app/main_window_fixture.h"
#include "tests/app/opened_windows.h"
#include "tests/ui/user_input.h"

namespace velmora::test {
namespace {

class ScreenFitTest : public EditionWindowTest {
 protected:
  // The window stands inside the screen's free area, at `design` where
  // that fits, and can be made no smaller than `smallest` where that fits.
  static void ExpectFitted(const QWidget* window, QSize design, QSize smallest) {
    ASSERT_TRUE(window->isVisible());
    const QRect area = window->screen()->availableGeometry();
    const QSize room = area.size().shrunkBy(window->windowHandle()->frameMargins());
    EXPECT_TRUE(area.contains(window->frameGeometry()))
        << "frame at " << window->frameGeometry().x() << "," << window->frameGeometry().y() << " size "
        << window->frameGeometry().width() << "x" << window->frameGeometry().height();
    EXPECT_EQ(window->size(), design.boundedTo(room));
    EXPECT_EQ(window->minimumSize(), smallest.boundedTo(room));
  }

  // The whole of `control` is shown, nothing of it cut by the window or a
  // parent.
  static bool WhollyShown(const QWidget* control) {
    return control->isVisible() && control->visibleRegion().boundingRect() == control->rect();
  }
};

TEST_P(ScreenFitTest, MainWindowAndTheWindowsItOpensFitTheScreen) {
  OpenedWindows opened(Start());
  const QSize designedSmallest = form->Widget()->minimumSize();
  ShowActive(form->Widget());
  ExpectFitted(form->Widget(), QSize(1000, 660), designedSmallest);
  // The right column's lowest control is within reach: shown, or brought
  // into view by the mouse wheel over a column too short for all of it.
  QWidget* lowest = form->exitButton ? form->exitButton->Widget() : form->helpButton.Widget();
  for (int notch = 0; notch < 20 && !WhollyShown(lowest); ++notch) TurnWheelDown(form->buttonColumn.Widget());
  EXPECT_TRUE(WhollyShown(lowest));

  Click(form->settingsButton.Widget());
  ExpectFitted(opened.settingsDialog->Widget(), QSize(446, 246), QSize(0, 0));
  CloseByWindowManager(opened.settingsDialog->Widget());
  if (!edition.hasRoadWindow) return;

  Click(form->roadButton->Widget());
  RoadWindow& road = *opened.road;
  ExpectFitted(road.Widget(), QSize(1024, 641), QSize(1024, 641));
  const QRect tables = road.tabs.Widget()->geometry();
  EXPECT_EQ(tables.top(), 108) << "the tables start below the buttons";
  EXPECT_EQ(tables.bottom(), road.Height() - 1) << "and end at the window's bottom edge";

  QSize entrySize;
  bool entryFitted = false;
  QTimer::singleShot(0, [&] {
    entrySize = road.intersectionDialog.Widget()->size();
    entryFitted = road.intersectionDialog.Widget()->screen()->availableGeometry().contains(
        road.intersectionDialog.Widget()->frameGeometry());
    road.intersectionDialog.leaveButton.Click();
  });
  road.tabs.SetActivePageIndex(0);
  road.AppendButtonClick();
  EXPECT_TRUE(entryFitted);
  EXPECT_EQ(entrySize.width(), 300);

  ConfirmationDialog question;
  bool questionFitted = false;
  QTimer::singleShot(0, [&] {
    questionFitted = question.Widget()->screen()->availableGeometry().contains(question.Widget()->frameGeometry());
    question.cancelButton->Click();
  });
  ShowConfirmation(question, "?", "?");
  EXPECT_TRUE(questionFitted);
  road.exitButton.Click();
}

INSTANTIATE_TEST_SUITE_P(Editions, ScreenFitTest, ::testing::ValuesIn(kEditionsUnderTest), EditionName);

}  // namespace
}  // namespace velmora::test
