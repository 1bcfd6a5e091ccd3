// The settings dialog and the road window opened from the main window: the
// main window waits disabled and comes back when they close.

#include "app/start_up.h"
#include "app/full_edition/road_window_link.h"
#include "road/windows/road_window.h"
#include "settings/setting.h"
#include "tests/app/main_window_fixture.h"

namespace velmora::test {
namespace {

class OtherWindowsTest : public MainWindowTest {
 protected:
  ~OtherWindowsTest() override {
    road.reset();
    settingsDialog.reset();
    Form2 = nullptr;
  }
  void StartAll() {
    Start();
    ConnectMainWindow();
    settingsDialog = std::make_unique<TForm2>();
    Form2 = settingsDialog.get();
    settingsDialog->DoCreate();
    road = std::make_unique<RoadWindow>();
    ConnectRoadWindow(*road);
    road->DoCreate();
  }
  std::unique_ptr<TForm2> settingsDialog;
  std::unique_ptr<RoadWindow> road;
};

TEST_F(OtherWindowsTest, SettingsDialogOpensCentredAndItsCloseRebuildsTheView) {
  StartAll();
  form->SetBounds(100, 50, 1000, 660);
  form->SettingBtnClick();
  EXPECT_FALSE(form->Enabled());
  EXPECT_TRUE(Form2->Visible());
  EXPECT_EQ(Form2->Left(), 100 + 1000 / 2 - Form2->Width() / 2);
  EXPECT_EQ(Form2->Top(), 50 + 660 / 2 - Form2->Height() / 2);

  form->Data.Coords.push_back(coord_item{});
  form->Data.DataMode = dmCoords;
  Form2->Close();
  EXPECT_TRUE(form->Enabled());
  EXPECT_EQ(Cell(1, 1), "NONAME") << "the view was rebuilt";
}

TEST_F(OtherWindowsTest, RoadWindowExitEndsTheHelpAndEnablesTheMainWindow) {
  StartAll();
  form->FormPaint();
  form->RoadCalcBtnClick();
  EXPECT_FALSE(form->Enabled());
  EXPECT_TRUE(road->Visible());

  road->ExitButtonClick();
  EXPECT_TRUE(form->Enabled());
  EXPECT_FALSE(road->Visible());
  EXPECT_FALSE(form->HelpOnStart);
}

}  // namespace
}  // namespace velmora::test
