// The settings dialog and the road window opened from the main window: the
// main window waits disabled and comes back when they close.

#include "tests/app/main_window_fixture.h"
#include "tests/app/opened_windows.h"

namespace velmora::test {
namespace {

class OtherWindowsTest : public FullWindowTest {
 protected:
  // OpenedWindows is built from the started main window and owns the settings dialog and road
  // window it opens.
  void StartAll() { opened = std::make_unique<OpenedWindows>(Start()); }
  SettingsDialog& Settings() { return *opened->settingsDialog; }
  std::unique_ptr<OpenedWindows> opened;
};

TEST_F(OtherWindowsTest, SettingsDialogOpensCentredAndItsCloseRebuildsTheView) {
  StartAll();
  form->SetBounds(100, 50, 1000, 660);
  form->SettingsButtonClick();
  EXPECT_FALSE(form->Enabled());
  EXPECT_TRUE(Settings().Visible());
  // Centred on the main window: 100 + 1000/2 = 600 minus half the dialog's width, and likewise 50
  // + 330 minus half its height.
  EXPECT_EQ(Settings().Left(), 100 + 1000 / 2 - Settings().Width() / 2);
  EXPECT_EQ(Settings().Top(), 50 + 660 / 2 - Settings().Height() / 2);

  // The data change while the dialog is open; closing it must rebuild the grid, where the point's
  // empty name shows as NONAME.
  form->Data.Coords.push_back(CoordinatePoint{});
  form->Data.DataMode = dmCoords;
  Settings().Close();
  EXPECT_TRUE(form->Enabled());
  EXPECT_EQ(Cell(1, 1), "NONAME") << "the view was rebuilt";
}

TEST_F(OtherWindowsTest, RoadWindowExitEndsTheHelpAndEnablesTheMainWindow) {
  StartAll();
  // The paint starts the help; opening the road window ends it, which HelpOnStart shows after
  // exit.
  form->FormPaint();
  form->RoadButtonClick();
  EXPECT_FALSE(form->Enabled());
  EXPECT_TRUE(opened->road->Visible());

  opened->road->ExitButtonClick();
  EXPECT_TRUE(form->Enabled());
  EXPECT_FALSE(opened->road->Visible());
  EXPECT_FALSE(form->HelpOnStart);
}

}  // namespace
}  // namespace velmora::test
