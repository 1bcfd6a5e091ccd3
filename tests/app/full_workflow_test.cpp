// A surveyor's day through the full edition's main window with the real
// settings dialog: known points opened, shown in other units and order,
// edited, saved as GTS-7 points and DXF, opened again and sent.

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/app/opened_windows.h"
#include "tests/app/workflow_fixture.h"
#include "toolkit/core/ui_texts.h"

namespace velmora::test {
namespace {

class FullWorkflowTest : public WorkflowTest {
 protected:
  OpenedWindows opened{*form};
  SettingsDialog& settingsDialog = *opened.settingsDialog;
};

TEST_P(FullWorkflowTest, PointsInFeetAndEastFirstAreEditedSavedOpenedAgainAndSent) {
  // Metres that are whole international feet, so the 4 decimals of the files
  // in feet carry them exactly.
  Open(dir.Write("site.txt", "P1,KERB,30.4800,60.9600,3.0480\r\nP2,,91.4400,121.9200,6.0960\r\n"));
  ASSERT_EQ(form->Data.DataMode, dmCoords);
  form->SettingsButtonClick();
  settingsDialog.distanceUnitSelector->SetItemIndex(2);
  settingsDialog.coordinateOrderSelector->SetItemIndex(1);
  settingsDialog.ConfirmButtonClick();
  EXPECT_TRUE(form->Enabled());
  EXPECT_EQ(Cell(2, 0), UiText(TextKey::strgrid_E));
  EXPECT_EQ(Cell(3, 0), UiText(TextKey::strgrid_N));
  EXPECT_EQ(GridRow(1), (std::vector<std::string>{"#1", "P1", "200.0000", "100.0000", "10.0000", "KERB"}));
  EXPECT_EQ(GridRow(2), (std::vector<std::string>{"#2", "P2", "400.0000", "300.0000", "20.0000", ""}));

  form->PointsButtonClick();
  Edit(4, 2, "50");
  form->CommitButtonClick();
  ASSERT_FALSE(form->dataGrid.Editing());
  ASSERT_EQ(form->Data.Coords.size(), 2u);
  EXPECT_DOUBLE_EQ(form->Data.Coords[1].z, 15.24);
  const std::vector<std::string> row2 = {"#2", "P2", "400.0000", "300.0000", "50.0000", ""};
  EXPECT_EQ(GridRow(2), row2);

  EXPECT_EQ(SaveAs("site-gts7.txt", 5),
            FileText({"P1,200.0000,100.0000,10.0000,KERB", "P2,400.0000,300.0000,50.0000,"}));
  const std::string dxf = SaveAs("site.dxf", 2);
  EXPECT_THAT(dxf, ::testing::StartsWith(FileText({"0",  "SECTION",  "2",  "HEADER",  "9", "$EXTMIN", "10", "200.0000",
                                                   "20", "100.0000", "30", "10.0000", "9", "$EXTMAX", "10", "400.0000",
                                                   "20", "300.0000", "30", "50.0000"})));
  EXPECT_THAT(dxf, ::testing::HasSubstr(
                       FileText({"POINT", "8", "0", "62", "1", "10", "400.0000", "20", "300.0000", "30", "50.0000"})));
  EXPECT_TRUE(Notices().empty());

  for (const char* name : {"site-gts7.txt", "site.dxf"}) {
    SCOPED_TRACE(name);
    form->ClearCoords();
    Open(dir.File(name));
    ASSERT_EQ(form->Data.Coords.size(), 2u);
    EXPECT_EQ(GridRow(1), (std::vector<std::string>{"#1", "P1", "200.0000", "100.0000", "10.0000", "KERB"}));
    EXPECT_EQ(GridRow(2), row2);
  }
  // The wire carries metres, north first, whatever the settings show.
  EXPECT_EQ(Send(), (std::vector<std::string>{"P1 KERB 0 30.480000 60.960000 3.048000 0\r\n",
                                              "P2 \x08 0 91.440000 121.920000 15.240000 0\r\n"}));
  EXPECT_EQ(Panel(0), UiText(TextKey::operation_is_complete));
  EXPECT_TRUE(Notices().empty());
}

INSTANTIATE_TEST_SUITE_P(Editions, FullWorkflowTest, ::testing::Values(&kFullEdition), EditionName);

}  // namespace
}  // namespace velmora::test
