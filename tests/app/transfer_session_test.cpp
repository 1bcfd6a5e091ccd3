// Receive and Send sessions of the real main window over a pseudo-terminal,
// with the instrument simulated byte for byte at the other end. The time-outs
// are run by calling the session's TimeOut once its timer is armed.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_window.h"
#include "tests/app/instrument_window_fixture.h"
#include "toolkit/core/line_file.h"
#include "toolkit/core/ui_texts.h"
#include "transfer/transfer_lines.h"

namespace velmora {
namespace {

// Lets bytes already written reach the other end and be handled.
void Settle() {
  // Runs the event loop for a fixed 100 ms of wall-clock time, in slices of at most 10 ms, so that
  // bytes written through the pseudo-terminal are read and handled by the window. It waits the
  // full time whether or not anything arrives. Tests that need a particular state use WaitFor
  // instead.
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 100) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// A click of the left mouse button on the control, as the user gives it.
void Click(TControl& control) { QTest::mouseClick(control.Widget(), Qt::LeftButton); }

// Looks up the user-interface text for `key` and fails the current test, without stopping it, when
// that text is empty. The failure names the key through TextFileKey. Without this check, a panel
// compared with an empty text could pass by accident.
std::string Text(TextKey key) {
  std::string text = UiText(key);
  EXPECT_FALSE(text.empty()) << TextFileKey(key);
  return text;
}

// Each test runs once per edition, through the instantiation at the end. Tests read the edition's
// flags to skip cases that the edition has no view, selector or window for.
class TransferSessionTest : public test::InstrumentWindowTest {
 protected:
  MainWindow& window() { return *form; }
  // True only when the idle timer is running with exactly `interval`. This lets a test tell the
  // start time-out apart from the idle time-out, which is armed once a line has passed.
  bool TimerArmed(int interval) {
    return window().Transfer.IdleTimer().Enabled() && window().Transfer.IdleTimer().Interval() == interval;
  }

  // Shows the view of the data set of `dataMode`.
  void ShowView(int dataMode) {
    // The order matters: the mode is set first, then SetUpDataView lays the grid out for that
    // mode, and only then does FillDataView put the data set's rows into it.
    window().Data.DataMode = dataMode;
    window().SetUpDataView();
    window().FillDataView();
  }

  // Waits until the session has ended.
  void WaitForTheEnd() {
    // A session counts as ended only when the state is Idle and the idle timer is off as well.
    // After a completed send, the state is already Idle while the port is still open and the timer
    // still armed, until the time-out.
    ASSERT_TRUE(WaitFor(
        [&] { return window().Transfer.State() == TransferState::Idle && !window().Transfer.IdleTimer().Enabled(); },
        "the session's end"));
  }

  // Shows the data set of `dataMode` and starts sending it.
  void StartSending(int dataMode) {
    ShowView(dataMode);
    window().SendButtonClick();
    // A failed ASSERT here returns from this helper only, so the calling test goes on past it.
    ASSERT_EQ(window().Transfer.State(), TransferState::Sending);
    ASSERT_TRUE(window().Transfer.Port().Connected());
  }
};

TEST_P(TransferSessionTest, ReceivedShotAndCoordinatesBecomeOneKnownPoint) {
  // While receiving, the window shows the receiving text and a count of 0. Stop is the only
  // transfer button enabled, and Send, Open and the port settings are locked.
  window().ReceiveButtonClick();
  ASSERT_TRUE(window().Transfer.Port().Connected());
  EXPECT_EQ(window().Transfer.State(), TransferState::Receiving);
  EXPECT_EQ(Panel(0), Text(TextKey::receiving_data));
  EXPECT_EQ(Panel(1), Text(TextKey::receive_point_count) + "0");
  EXPECT_TRUE(TimerArmed(test::kTestTimeouts.start));
  EXPECT_TRUE(window().stopButton.Enabled());
  EXPECT_FALSE(window().sendButton.Enabled());
  EXPECT_FALSE(window().openButton.Enabled());
  EXPECT_FALSE(window().portGroup.Enabled());

  // The shot line raises the count to 1 and swaps the start time-out for the idle time-out.
  ExportAndWait({"SC      P1,1.500,KERB"});
  EXPECT_EQ(Panel(1), Text(TextKey::receive_point_count) + "1");
  EXPECT_TRUE(TimerArmed(test::kTestTimeouts.idle));
  // The coordinate line arrives in two pieces.
  instrument.Write("ENZ     200.5,100");
  // The first piece has no CR LF, so it stays in PendingBytes and is not yet a received line.
  ASSERT_TRUE(WaitFor([&] { return window().Transfer.PendingBytes() == "ENZ     200.5,100"; }, "the first piece read"));
  EXPECT_EQ(window().Transfer.ReceivedLines().size(), 1u) << "an unfinished line waits for its CR LF";
  instrument.Write(".25,5.125\r\n");
  ASSERT_TRUE(WaitFor([&] { return window().Transfer.ReceivedLines().size() == 2; }, "the second line taken"));
  // The two pieces are joined into one line, in arrival order.
  EXPECT_EQ(window().Transfer.ReceivedLines()[1], "ENZ     200.5,100.25,5.125");
  // The count stays at 1, because the coordinates belong to the point that the shot line already
  // counted.
  EXPECT_EQ(Panel(1), Text(TextKey::receive_point_count) + "1");

  // Calls TimeOut directly instead of waiting for the timer. This ends the session: the port
  // closes, the timer stops, the state returns to Idle, and the lines are loaded as known points.
  window().Transfer.TimeOut();
  EXPECT_FALSE(window().Transfer.Port().Connected());
  EXPECT_FALSE(window().Transfer.IdleTimer().Enabled());
  EXPECT_EQ(window().Transfer.State(), TransferState::Idle);
  EXPECT_EQ(Panel(0), Text(TextKey::operation_is_complete));
  EXPECT_EQ(window().Data.DataMode, dmCoords);
  ASSERT_EQ(window().Data.Coords.size(), 1u);
  EXPECT_EQ(PointNameText(window().Data.Coords[0].name), "P1");
  EXPECT_EQ(CodeText(window().Data.Coords[0].code), "KERB");
  // 100.25 appears only in the joined line, as its second value, so this checks that the completed
  // line was the one loaded.
  EXPECT_DOUBLE_EQ(window().Data.Coords[0].n, 100.25);
  EXPECT_EQ(window().dataGrid.Cells(1, 1), "P1");
  EXPECT_TRUE(window().receiveButton.Enabled());
  EXPECT_TRUE(window().openButton.Enabled());
  EXPECT_TRUE(dialogs.shown.empty());
}

// The count after each line goes 1, 1, 2, 2, 3, 3, 4, rising on every second line. The seven lines
// load as two records.
TEST_P(TransferSessionTest, ReceivedJobBecomesRecordsAndCountsTwoLinesPerPoint) {
  window().ReceiveButtonClick();
  const std::vector<std::string> job = {"JOB     J1", "INST    I1", "STA     S1,1.500,", "XYZ     10,20,30",
                                        "SC      P1,1.500,", "HVD     0,324000,10", "ENZ     1,2,3"};
  const char* counts[] = {"1", "1", "2", "2", "3", "3", "4"};
  for (std::size_t i = 0; i < job.size(); ++i) {
    ExportAndWait({job[i]});
    EXPECT_EQ(Panel(1), Text(TextKey::receive_point_count) + counts[i]) << job[i];
  }
  window().Transfer.TimeOut();
  EXPECT_EQ(window().Data.DataMode, dmRecords);
  EXPECT_EQ(window().Data.Records.size(), 2u);
  EXPECT_EQ(window().Data.JobName, "J1");
  EXPECT_GT(window().recordView.Count(), 0u);
  // In records mode, Send stays disabled after the session ends.
  EXPECT_FALSE(window().sendButton.Enabled()) << "measurement records are receive-only";
  EXPECT_TRUE(dialogs.shown.empty());
}

// What the lines make is the protocol's (tests/transfer); the window tells
// a text that loads nothing.
TEST_P(TransferSessionTest, ReceivedTextThatLoadsNothingIsTold) {
  window().ReceiveButtonClick();
  // A job line and an instrument line alone load nothing. The window switches to records mode all
  // the same and shows the file_no_valid_data notice, with no other notice.
  ExportAndWait({"JOB     J1", "INST    I1"});
  window().Transfer.TimeOut();
  EXPECT_EQ(window().Data.DataMode, dmRecords);
  EXPECT_EQ(dialogs.Notices(), std::vector<std::string>{Text(TextKey::file_no_valid_data)});
}

TEST_P(TransferSessionTest, StopKeepsReceivedLinesUnclassified) {
  // An existing code list, holding "OLD", lets the test see whether Stop classified the received
  // "TREE" as a code.
  window().Data.Codes.resize(1);
  StoreFieldText(window().Data.Codes[0].code, "OLD");
  window().ReceiveButtonClick();
  ExportAndWait({"TREE"});
  // Stop leaves "TREE" in ReceivedLines as it came, and does not replace the code list with it.
  window().StopButtonClick();
  EXPECT_EQ(Panel(0), Text(TextKey::stop_operation));
  EXPECT_FALSE(window().Transfer.Port().Connected());
  EXPECT_FALSE(window().Transfer.IdleTimer().Enabled());
  EXPECT_FALSE(window().stopButton.Enabled());
  EXPECT_TRUE(window().receiveButton.Enabled());
  EXPECT_EQ(window().Transfer.ReceivedLines(), Lines{"TREE"});
  ASSERT_EQ(window().Data.Codes.size(), 1u);
  EXPECT_EQ(CodeText(window().Data.Codes[0].code), "OLD");
  EXPECT_EQ(window().Data.DataMode, dmRecords);
}

// Each case sets the mode and calls Stop with no session running. The buttons then depend on the
// mode alone: records allow receive only, known points allow both, and codes allow send only.
TEST_P(TransferSessionTest, StopSetsTheTransferButtonsByDataMode) {
  const struct {
    int dataMode;
    bool receive;
    bool send;
  } cases[] = {{dmRecords, true, false}, {dmCoords, true, true}, {dmCodes, false, true}};
  for (const auto& c : cases) {
    window().Data.DataMode = c.dataMode;
    window().StopButtonClick();
    EXPECT_EQ(window().receiveButton.Enabled(), c.receive) << c.dataMode;
    EXPECT_EQ(window().sendButton.Enabled(), c.send) << c.dataMode;
  }
}

TEST_P(TransferSessionTest, SendAfterAStoppedReceiveLoadsNothingAtItsEnd) {
  // The stopped receive leaves "X1" behind in ReceivedLines. The send that follows must not load
  // it, nor the codes it sends, when it ends.
  window().ReceiveButtonClick();
  ExportAndWait({"X1"});
  window().StopButtonClick();

  window().Data.Coords.push_back(MakeCoord("A", "", 1, 2, 3));
  window().Data.Codes.resize(1);
  StoreFieldText(window().Data.Codes[0].code, "TREE");
  StartSending(dmCodes);
  // The single code goes out on the first request. The second request finds nothing left to send,
  // which returns the state to Idle before the time-out.
  AskAndWait();
  instrument.AskForLine();
  ASSERT_TRUE(
      WaitFor([&] { return window().Transfer.State() == TransferState::Idle; }, "the request that finds nothing left"));
  window().Transfer.TimeOut();
  EXPECT_EQ(window().Data.DataMode, dmCodes);
  // One held point is still there after the time-out, so nothing replaced the known points.
  EXPECT_EQ(window().Data.Coords.size(), 1u) << "the codes sent were loaded back as a received code list";
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_P(TransferSessionTest, ReceiveAsksBeforeReplacingHeldPoints) {
  window().Data.Coords.push_back(MakeCoord("A", "", 1, 2, 3));
  // With a point held, Receive first asks. A Cancel answer leaves the port closed, the state Idle
  // and the point kept.
  dialogs.askAnswers = {AnswerCancel};
  window().ReceiveButtonClick();
  EXPECT_EQ(window().Transfer.State(), TransferState::Idle);
  EXPECT_FALSE(window().Transfer.Port().Connected());
  EXPECT_EQ(window().Data.Coords.size(), 1u);

  // A Confirm answer clears the held points and starts receiving. Both asks are recorded, and the
  // first carries the if_change_record_mode_desc text.
  dialogs.askAnswers = {AnswerConfirm};
  window().ReceiveButtonClick();
  EXPECT_EQ(window().Transfer.State(), TransferState::Receiving);
  EXPECT_TRUE(window().Data.Coords.empty());
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].kind, "ask");
  EXPECT_EQ(dialogs.shown[0].text, UiText(TextKey::if_change_record_mode_desc));
}

TEST_P(TransferSessionTest, SendAnswersEachRequestWithOnePointLine) {
  // The first point has no name and no code, so the line it sends differs from the second point's
  // line. Coordinates are written with six decimals, and each line ends with CR LF.
  window().Data.Coords = {MakeCoord("", "", 1.5, -2.25, 3), MakeCoord("P2", "WALL", 10, 20, 30)};
  StartSending(dmCoords);
  EXPECT_EQ(Panel(0), Text(TextKey::sending_data));
  EXPECT_EQ(Panel(1), Text(TextKey::sent_point_count) + "0");
  EXPECT_TRUE(TimerArmed(test::kTestTimeouts.start));
  EXPECT_FALSE(window().receiveButton.Enabled());
  Settle();
  // Nothing goes out until the instrument asks for a line.
  EXPECT_EQ(instrument.Received(), "") << "the first line waits for a request";

  EXPECT_EQ(AskAndWait(), (std::vector<std::string>{"NONAME \x08 0 1.500000 -2.250000 3.000000 0\r\n"}));
  EXPECT_EQ(Panel(1), Text(TextKey::sent_point_count) + "1");
  EXPECT_TRUE(TimerArmed(test::kTestTimeouts.idle));
  // The second call's result holds both lines, so what AskAndWait returns is everything received
  // so far.
  EXPECT_EQ(AskAndWait(), (std::vector<std::string>{"NONAME \x08 0 1.500000 -2.250000 3.000000 0\r\n",
                                                   "P2 WALL 0 10.000000 20.000000 30.000000 0\r\n"}));

  // A third request after the two points finds nothing left. The state turns Idle with the
  // sent_successfully text, while the port stays open and the idle timer stays armed until
  // TimeOut.
  instrument.AskForLine();
  ASSERT_TRUE(
      WaitFor([&] { return window().Transfer.State() == TransferState::Idle; }, "the request that finds nothing left"));
  EXPECT_EQ(Panel(0), Text(TextKey::sent_successfully));
  EXPECT_TRUE(window().Transfer.Port().Connected()) << "the port stays open until the time-out";
  EXPECT_TRUE(TimerArmed(test::kTestTimeouts.idle));

  window().Transfer.TimeOut();
  EXPECT_FALSE(window().Transfer.Port().Connected());
  EXPECT_EQ(Panel(0), Text(TextKey::operation_is_complete));
  EXPECT_EQ(instrument.ReceivedLines().size(), 2u);
  EXPECT_TRUE(window().receiveButton.Enabled());
  EXPECT_TRUE(window().sendButton.Enabled());
}

TEST_P(TransferSessionTest, SendsTheCodesOfTheGridAsShown) {
  window().Data.Codes.resize(2);
  StoreFieldText(window().Data.Codes[0].code, "TREE");
  StoreFieldText(window().Data.Codes[1].code, "WALL");
  window().Data.DataMode = dmCodes;
  window().SetUpDataView();
  window().FillDataView();
  // The second code's cell is edited but not committed. The send takes the grid's text, trimmed,
  // so " POLE " goes out as "POLE" in place of "WALL".
  window().dataGrid.SetCells(1, 2, " POLE ");  // edited, not committed
  window().SendButtonClick();
  AskAndWait();
  AskAndWait();
  EXPECT_EQ(instrument.Received(), "TREE\r\nPOLE\r\n");
}

TEST_P(TransferSessionTest, SendsRoadRowsWithTheirCommasTurnedIntoBlanks) {
  if (!edition.hasRoadAndExtraPointViews) GTEST_SKIP() << "no road table views";
  // Each field of a row goes out followed by a blank, and each line ends with CR LF.
  window().Data.RoadRows = {{"JD1", "100", "200", "0", "0", "0", "0"}, {"JD2", "300", "400", "500", "50", "10", "10"}};
  StartSending(dmPhiRows);
  AskAndWait();
  AskAndWait();
  EXPECT_EQ(instrument.Received(), "JD1 100 200 0 0 0 0 \r\nJD2 300 400 500 50 10 10 \r\n");
}

TEST_P(TransferSessionTest, PointsWithExtraValuesAreNotSent) {
  if (!edition.hasRoadAndExtraPointViews) GTEST_SKIP() << "no view of points with extra values";
  // A view of points with extra values refuses to send, even with an entry in it, and shows the
  // upload_empty_file notice.
  window().Data.Coords3.resize(1);
  window().Data.DataMode = dmCoords3;
  window().SendButtonClick();
  EXPECT_EQ(Notices(), std::vector<std::string>{UiText(TextKey::upload_empty_file)});

  // Known points held elsewhere are not what this view shows.
  window().Data.Coords.push_back(MakeCoord("A", "", 1, 2, 3));
  // Points in Coords do not change that: the second click adds a second identical notice, and no
  // session starts.
  window().SendButtonClick();
  EXPECT_EQ(Notices(), (std::vector<std::string>{UiText(TextKey::upload_empty_file), UiText(TextKey::upload_empty_file)}));
  EXPECT_FALSE(window().Transfer.Port().Connected());
  EXPECT_EQ(window().Transfer.State(), TransferState::Idle);
}

TEST_P(TransferSessionTest, AnEmptyCodeViewOverHeldRoadRowsSendsNothing) {
  if (!edition.hasRoadAndExtraPointViews) GTEST_SKIP() << "no road table views";
  window().Data.RoadRows = {{"JD1", "100", "200", "0", "0", "0", "0"}};
  ShowView(dmPhiRows);
  // Codes and then commit switch from the road view to an empty code view. Send is enabled there,
  // but it refuses with a notice and never opens the port.
  Click(window().codesButton);
  Click(window().commitButton);
  ASSERT_EQ(window().Data.DataMode, dmCodes);
  ASSERT_TRUE(window().sendButton.Enabled());
  Click(window().sendButton);
  EXPECT_EQ(Notices(), std::vector<std::string>{UiText(TextKey::upload_empty_file)});
  EXPECT_FALSE(window().Transfer.Port().Connected());
  EXPECT_EQ(window().Transfer.State(), TransferState::Idle);
  // With no port open, a request from the instrument gets no answer, and the success text never
  // appears.
  instrument.AskForLine();
  Settle();
  EXPECT_EQ(instrument.Received(), "");
  EXPECT_NE(Panel(0), Text(TextKey::sent_successfully));
}

TEST_P(TransferSessionTest, SessionsThatDoNotStart) {
  // With nothing to send, the only result is the upload_empty_file notice.
  window().SendButtonClick();
  EXPECT_EQ(dialogs.Notices(), std::vector<std::string>{UiText(TextKey::upload_empty_file)});

  window().Data.Coords.push_back(MakeCoord("A", "", 1, 2, 3));
  ShowView(dmCoords);
  // A port path that does not exist gives the port_setting_error text. The session stays Idle, and
  // no timer is armed.
  window().Transfer.Port().SetPort(dir.File("no-such-port"));
  window().SendButtonClick();
  EXPECT_EQ(Panel(0), Text(TextKey::port_setting_error));
  EXPECT_EQ(window().Transfer.State(), TransferState::Idle);
  EXPECT_FALSE(window().Transfer.IdleTimer().Enabled());

  if (edition.sessionsWantAChosenPort) {
    dialogs.shown.clear();
    // With no port chosen, in editions that want one, Receive and Send each show the no_comport
    // notice.
    window().portSelector.SetItemIndex(-1);
    window().ReceiveButtonClick();
    window().SendButtonClick();
    EXPECT_EQ(dialogs.Notices(), (std::vector<std::string>{UiText(TextKey::no_comport), UiText(TextKey::no_comport)}));
    EXPECT_EQ(window().Transfer.State(), TransferState::Idle);
  }
}

TEST_P(TransferSessionTest, AfterASessionSendIsOfferedOnlyByViewsThatSend) {
  const struct {
    const char* name;
    int dataMode;
    bool send;
    bool extraPointView;
  } cases[] = {
      {"record text", dmRecords, false, false},
      {"known points", dmCoords, true, false},
      {"points with extra values", dmCoords3, false, true},
  };
  // In each view, a receive that gets no lines is ended by TimeOut. Send is then enabled only
  // where the view sends. Send shows the empty notice, because the held code is not part of the
  // view shown. The dialogs are cleared each round, so the single notice expected belongs to that
  // case.
  for (const auto& c : cases) {
    if (c.extraPointView && !edition.hasRoadAndExtraPointViews) continue;
    // Codes held elsewhere are no line of this view.
    window().Data.Codes.resize(1);
    StoreFieldText(window().Data.Codes[0].code, "TREE");
    ShowView(c.dataMode);
    dialogs.shown.clear();
    Click(window().receiveButton);
    ASSERT_EQ(window().Transfer.State(), TransferState::Receiving) << c.name;
    window().Transfer.TimeOut();
    EXPECT_EQ(window().sendButton.Enabled(), c.send) << c.name;

    window().SendButtonClick();
    EXPECT_EQ(dialogs.Notices(), std::vector<std::string>{UiText(TextKey::upload_empty_file)}) << c.name;
    EXPECT_FALSE(window().Transfer.Port().Connected()) << c.name;
    EXPECT_EQ(window().Transfer.State(), TransferState::Idle) << c.name;
  }
}

TEST_P(TransferSessionTest, ALostLinkEndsAReceiveAndLoadsTheWholeRecords) {
  Click(window().receiveButton);
  ExportAndWait({"JOB     J1", "INST    I1", "STA     S1,1.500,", "XYZ     10,20,30", "SC      P1,1.500,",
                 "HVD     0,324000,10", "ENZ     1,2,3", "SC      P2,1.500,"});
  instrument.Write("HVD     10,32");
  // Waiting until the cut-off line's first bytes are pending makes the hang-up fall in the middle
  // of a line.
  ASSERT_TRUE(WaitFor([&] { return !window().Transfer.PendingBytes().empty(); }, "the cut-off line's first bytes"));
  instrument.HangUp();
  // The hang-up ends the receive without TimeOut. The whole records, the station and P1, are
  // loaded, with the connection_lost notice. P2 and its partial HVD line are dropped.
  WaitForTheEnd();

  EXPECT_EQ(Notices(), std::vector<std::string>{UiText(TextKey::connection_lost)});
  EXPECT_FALSE(window().Transfer.Port().Connected());
  EXPECT_EQ(window().Data.DataMode, dmRecords);
  EXPECT_EQ(window().Data.JobName, "J1");
  EXPECT_EQ(window().Data.Records.size(), 2u) << "the station and P1; P2 was cut off";
  EXPECT_GT(window().recordView.Count(), 0u);
  EXPECT_TRUE(window().receiveButton.Enabled());
  EXPECT_FALSE(window().stopButton.Enabled());
  EXPECT_TRUE(window().openButton.Enabled());
}

TEST_P(TransferSessionTest, ALostLinkEndsASendAndTellsHowManyLinesWentOut) {
  for (int i = 0; i < 5; ++i) window().Data.Coords.push_back(MakeCoord("P" + std::to_string(i), "", i, i, i));
  ShowView(dmCoords);
  Click(window().sendButton);
  ASSERT_EQ(window().Transfer.State(), TransferState::Sending);
  // Three of the five points go out before the hang-up. The count stays at 3, and neither the
  // success text nor the completion text is shown.
  for (int i = 0; i < 3; ++i) AskAndWait();
  ASSERT_EQ(instrument.ReceivedLines().size(), 3u);
  instrument.HangUp();
  WaitForTheEnd();

  EXPECT_EQ(Notices(), std::vector<std::string>{UiText(TextKey::connection_lost)});
  EXPECT_EQ(Panel(1), Text(TextKey::sent_point_count) + "3");
  EXPECT_NE(Panel(0), Text(TextKey::sent_successfully));
  EXPECT_NE(Panel(0), Text(TextKey::operation_is_complete));
  EXPECT_FALSE(window().Transfer.Port().Connected());
  EXPECT_TRUE(window().sendButton.Enabled());
  EXPECT_TRUE(window().receiveButton.Enabled());
}

TEST_P(TransferSessionTest, APortThatDoesNotOpenKeepsTheHeldPoints) {
  window().Data.Coords.push_back(MakeCoord("A", "", 1, 2, 3));
  ShowView(dmCoords);
  // Confirm clears the held points only on the way to a port that opens. Here the port fails, so
  // the point stays in the data, in the grid and in the total panel.
  window().Transfer.Port().SetPort(dir.File("no-such-port"));
  dialogs.askAnswers = {AnswerConfirm};
  Click(window().receiveButton);
  EXPECT_EQ(Panel(0), Text(TextKey::port_setting_error));
  EXPECT_EQ(window().Transfer.State(), TransferState::Idle);
  ASSERT_EQ(window().Data.Coords.size(), 1u);
  EXPECT_EQ(Cell(1, 1), "A");
  EXPECT_EQ(Panel(1), Text(TextKey::total) + "1");
}

TEST_P(TransferSessionTest, TheLanguageWaitsWhileASessionRuns) {
  if (!edition.hasLanguageSelector) GTEST_SKIP() << "no language selector";
  window().Show();
  QWidget* language = window().languageSelector->Widget();
  // The key is chosen from the current index, Down from index 0 and Up otherwise, so that it would
  // move the selection if the selector took it.
  const int index = window().languageSelector->ItemIndex();
  Click(window().receiveButton);
  ASSERT_EQ(window().Transfer.State(), TransferState::Receiving);
  // The selector is disabled for the whole of a session. It is enabled again after each of the
  // three endings checked below: Stop, the time-out and a lost link.
  EXPECT_FALSE(language->isEnabled());
  QTest::keyClick(language, index == 0 ? Qt::Key_Down : Qt::Key_Up);
  EXPECT_EQ(window().languageSelector->ItemIndex(), index);
  EXPECT_EQ(Panel(1), Text(TextKey::receive_point_count) + "0");
  Click(window().stopButton);
  EXPECT_TRUE(language->isEnabled()) << "after Stop";

  window().Data.Coords.push_back(MakeCoord("A", "", 1, 2, 3));
  ShowView(dmCoords);
  Click(window().sendButton);
  EXPECT_FALSE(language->isEnabled());
  window().Transfer.TimeOut();
  EXPECT_TRUE(language->isEnabled()) << "after the time-out";

  Click(window().sendButton);
  EXPECT_FALSE(language->isEnabled());
  instrument.HangUp();
  WaitForTheEnd();
  EXPECT_TRUE(language->isEnabled()) << "after a lost link";
}

TEST_P(TransferSessionTest, BytesArrivingWhileIdleAreDropped) {
  // The port is opened outside any session. Bytes that arrive are read and thrown away, leaving no
  // pending bytes and no received lines.
  window().Transfer.Port().Open();
  instrument.Write("TREE\r\n");
  Settle();
  EXPECT_TRUE(window().Transfer.PendingBytes().empty());
  EXPECT_TRUE(window().Transfer.ReceivedLines().empty());
  window().Transfer.Port().Close();
}

// Runs every test once for each edition in kEditionsUnderTest, naming each run with EditionName.
INSTANTIATE_TEST_SUITE_P(Editions, TransferSessionTest, ::testing::ValuesIn(test::kEditionsUnderTest),
                         test::EditionName);

}  // namespace
}  // namespace velmora
