// The windows that the main window waits for, the way a window manager sees
// them: transient for the main window, a dialog without minimise or maximise
// box, brought forward by a click on the disabled main window, and never left
// minimised while the main window waits.

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include "tests/app/main_window_fixture.h"
#include "tests/app/opened_windows.h"
#include "tests/ui/user_input.h"

namespace velmora::test {
namespace {

class OwnedWindowsTest : public EditionWindowTest {
 protected:
  void StartAll() {
    opened = std::make_unique<OpenedWindows>(Start());
    ShowActive(form->Widget());
  }

  // The user clicks into the disabled main window; the window manager has
  // raised and activated it, as it does with any window clicked.
  void ClickDisabledMainWindow() {
    ASSERT_FALSE(form->Enabled());
    form->Widget()->activateWindow();
    Settle();
    ASSERT_EQ(QGuiApplication::focusWindow(), form->Widget()->windowHandle());
    QTest::mouseClick(form->Widget()->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    Settle();
  }

  void ExpectOwnedByTheMainWindow(TForm& owned) {
    QWidget* window = owned.Widget();
    ASSERT_TRUE(window->isVisible());
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(window->windowHandle()->transientParent(), form->Widget()->windowHandle());
    EXPECT_EQ(window->windowType(), Qt::Dialog);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);

    ClickDisabledMainWindow();
    EXPECT_EQ(QGuiApplication::focusWindow(), window->windowHandle()) << "the click brought it forward";
    EXPECT_EQ(QApplication::activeWindow(), window);

    window->showMinimized();
    Settle();
    EXPECT_FALSE(window->isMinimized()) << "it cannot be minimised away from the main window";
    EXPECT_TRUE(window->isVisible());
  }

  std::unique_ptr<OpenedWindows> opened;
};

TEST_P(OwnedWindowsTest, SettingsDialogStaysBeforeTheMainWindowItDisabled) {
  StartAll();
  SettingsDialog& dialog = *opened->settingsDialog;
  Click(form->settingsButton.Widget());
  ExpectOwnedByTheMainWindow(dialog);
  EXPECT_TRUE(dialog.Widget()->windowFlags() & Qt::WindowCloseButtonHint) << "its close box stays";

  CloseByWindowManager(dialog.Widget());
  EXPECT_TRUE(form->Enabled());
}

TEST_P(OwnedWindowsTest, RoadWindowStaysBeforeTheMainWindowItDisabled) {
  if (!edition.hasRoadWindow) GTEST_SKIP() << "the edition has no road window";
  StartAll();
  RoadWindow& road = *opened->road;
  Click(form->roadButton->Widget());
  ExpectOwnedByTheMainWindow(road);
  EXPECT_FALSE(road.Widget()->windowFlags() & Qt::WindowCloseButtonHint) << "Exit is its only way back";

  Click(road.exitButton.Widget());
  EXPECT_TRUE(form->Enabled());
}

// The close box of the main window while it waits for a window it opened:
// the main window stays, and so does that window with the user's unconfirmed
// input, brought forward.
TEST_P(OwnedWindowsTest, TheWaitingMainWindowRefusesToCloseAndBringsTheOpenedWindowForward) {
  StartAll();
  Click(form->settingsButton.Widget());
  SettingsDialog& dialog = *opened->settingsDialog;
  dialog.gridScaleEdit->SetText("1.05");
  std::vector<TForm*> waitedFor{&dialog};
  if (edition.hasRoadWindow) waitedFor.push_back(opened->road.get());
  for (TForm* other : waitedFor) {
    SCOPED_TRACE(other->Caption());
    if (other != &dialog) {
      CloseByWindowManager(dialog.Widget());
      Click(form->roadButton->Widget());
    }
    ASSERT_TRUE(other->Visible());
    form->Widget()->activateWindow();
    Settle();
    CloseByWindowManager(form->Widget());
    EXPECT_TRUE(form->Visible());
    EXPECT_TRUE(other->Visible());
    EXPECT_EQ(QApplication::activeWindow(), other->Widget()) << "brought forward";
  }
  EXPECT_EQ(dialog.gridScaleEdit->Text(), "1.05") << "the settings were not taken away";
}

INSTANTIATE_TEST_SUITE_P(Editions, OwnedWindowsTest, ::testing::ValuesIn(kEditionsUnderTest), EditionName);

}  // namespace
}  // namespace velmora::test
