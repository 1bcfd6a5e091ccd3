// The windows that the main window waits for, the way a window manager sees
// them: transient for the main window, a dialog without minimise or maximise
// box, brought forward by a click on the disabled main window, and never left
// minimised while the main window waits.

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include "app/start_up.h"
#include "settings/setting.h"
#include "tests/app/main_window_fixture.h"
#include "tests/ui/user_input.h"

#ifndef VELMORA_TRANSFER_EDITION
#include "app/full_edition/road_window_link.h"
#include "road/windows/road_window.h"
#endif

namespace velmora::test {
namespace {

class OwnedWindowsTest : public MainWindowTest {
 protected:
  ~OwnedWindowsTest() override {
#ifndef VELMORA_TRANSFER_EDITION
    road.reset();
#endif
    settingsDialog.reset();
    Form2 = nullptr;
  }
  void StartAll() {
    Start();
    ConnectMainWindow();
    settingsDialog = std::make_unique<TForm2>();
    Form2 = settingsDialog.get();
    settingsDialog->DoCreate();
#ifndef VELMORA_TRANSFER_EDITION
    road = std::make_unique<RoadWindow>();
    ConnectRoadWindow(*road);
    road->DoCreate();
#endif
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

  std::unique_ptr<TForm2> settingsDialog;
#ifndef VELMORA_TRANSFER_EDITION
  std::unique_ptr<RoadWindow> road;
#endif
};

TEST_F(OwnedWindowsTest, SettingsDialogStaysBeforeTheMainWindowItDisabled) {
  StartAll();
  Click(form->SettingBtn.Widget());
  ExpectOwnedByTheMainWindow(*Form2);
  EXPECT_TRUE(Form2->Widget()->windowFlags() & Qt::WindowCloseButtonHint) << "its close box stays";

  CloseByWindowManager(Form2->Widget());
  EXPECT_TRUE(form->Enabled());
}

#ifndef VELMORA_TRANSFER_EDITION
TEST_F(OwnedWindowsTest, RoadWindowStaysBeforeTheMainWindowItDisabled) {
  StartAll();
  Click(form->RoadCalcBtn.Widget());
  ExpectOwnedByTheMainWindow(*road);
  EXPECT_FALSE(road->Widget()->windowFlags() & Qt::WindowCloseButtonHint)
      << "Exit is its only way back";

  Click(road->exitButton.Widget());
  EXPECT_TRUE(form->Enabled());
}
#endif

}  // namespace
}  // namespace velmora::test
