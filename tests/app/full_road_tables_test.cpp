// The road designer reached from the main window, and the instrument's road
// tables opened in the main window and sent to the instrument, which is
// simulated byte for byte at the other end of a pseudo-terminal.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/start_up.h"
#include "road/windows/road_window.h"
#include "tests/app/instrument_window_fixture.h"

namespace velmora::test {
namespace {

class RoadTablesTest : public WithInstrument<FullWindowTest> {
 protected:
  ~RoadTablesTest() override { road.reset(); }

  void Open(const std::string& name, const std::string& bytes) {
    dialogs.fileAnswers.push_back({true, dir.Write(name, bytes), 1});
    form->OpenButtonClick();
  }

  // Sends the table shown, answering every request, and returns the bytes
  // that reached the instrument once the session has ended.
  std::string SendShownTable(std::size_t lines) {
    form->SendButtonClick();
    EXPECT_EQ(form->Transfer.State(), TransferState::Sending);
    for (std::size_t i = 0; i < lines; ++i) {
      instrument.AskForLine();
      EXPECT_TRUE(WaitFor([&] { return instrument.ReceivedLines().size() == sent + i + 1; }, "the row asked for"));
    }
    instrument.AskForLine();
    EXPECT_TRUE(WaitFor([&] { return form->Transfer.State() == TransferState::Idle; }, "the request that finds nothing left"));
    form->Transfer.TimeOut();
    EXPECT_FALSE(form->Transfer.Port().Connected());
    const std::string bytes = instrument.Received().substr(sentBytes);
    sent += lines;
    sentBytes = instrument.Received().size();
    return bytes;
  }

  std::size_t sent = 0;
  std::size_t sentBytes = 0;
  std::unique_ptr<RoadWindow> road;
};

TEST_F(RoadTablesTest, RoadWindowKeepsItsTablesWhileTheMainWindowWaits) {
  road = std::make_unique<RoadWindow>();
  ConnectRoadWindow(*form, *road);
  road->DoCreate();

  form->RoadButtonClick();
  EXPECT_FALSE(form->Enabled());
  EXPECT_TRUE(road->Visible());
  road->design.Insert(0, Station{1200.5});
  road->ShowStations();
  road->startMileageEdit.SetText("1000");
  road->ExitButtonClick();
  EXPECT_TRUE(form->Enabled());
  EXPECT_FALSE(road->Visible());

  form->RoadButtonClick();
  EXPECT_FALSE(form->Enabled());
  EXPECT_EQ(road->stationGrid.Cells(0, 1), "1200.5");
  EXPECT_EQ(road->startMileageEdit.Text(), "1000");
  road->ExitButtonClick();
  EXPECT_TRUE(form->Enabled());
}

TEST_F(RoadTablesTest, InstrumentRoadTablesGoOutLineByLine) {
  const struct {
    const char* file;
    const char* bytes;
    int dataMode;
    std::size_t rows;
    const char* wire;
  } tables[] = {
      {"route.PHI",
       "JD,N,E,K,R,LS1,LS2\r\nJD0,1000,1000,1000,0,0,0\r\nJD1,1400,1300,0,300,80,80\r\n"
       "JD2,1450,1800,0,0,0,0\r\n",
       dmPhiRows, 3,
       "JD0 1000 1000 1000 0 0 0 \r\nJD1 1400 1300 0 300 80 80 \r\nJD2 1450 1800 0 0 0 0 \r\n"},
      // The first row is line 3 followed by line 1; rows of 7 and of 5 fields
      // after it, each sent with the cells of the grid's nine columns.
      {"route.SEC",
       "X0 ,Y0 ,S0 ,Azi0 \r\n1000,1000,1000,0.643501108793284\r\nT,R1,R2,L,D,N,E\r\n"
       "L,0,0,327.88,R\r\nS,0,300,80,R,1327.88,1262.73\r\nA,300,300,168.28,R\r\n",
       dmSecRows, 3,
       "L 0 0 327.88 R 1000 1000 1000,0.643501108793284,\r\nS 0 300 80 R 1327.88 1262.73 ,,\r\n"
       "A 300 300 168.28 R   ,,\r\n"},
      {"profile.PVI", "K,H,I1,I2,R\r\n900,50,0,20,0\r\n1500,62,20,-15,5000\r\n", dmPviRows, 2,
       "900 50 0 20 0 \r\n1500 62 20 -15 5000 \r\n"},
      {"stations.csv", "STATIONS\r\n1000\r\n1200.5\r\n", dmStations, 2, "1000,\r\n1200.5,\r\n"},
  };
  for (const auto& table : tables) {
    SCOPED_TRACE(table.file);
    Open(table.file, table.bytes);
    ASSERT_EQ(form->Data.DataMode, table.dataMode);
    ASSERT_EQ(form->Data.RoadRows.size(), table.rows);
    EXPECT_EQ(Cell(0, 1), "#0");
    EXPECT_EQ(SendShownTable(table.rows), table.wire);
  }
  EXPECT_TRUE(Notices().empty());
}

}  // namespace
}  // namespace velmora::test
