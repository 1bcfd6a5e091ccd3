// A session under way when the user presses Receive or Send again, or closes
// the window. Starting over throws away what was received or sent so far only
// once the user said so, in each edition's own question (the confirmation
// dialog, or an OK/Cancel box), shown for real and answered with keys;
// closing ends the session, and nothing it took is loaded.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "records/record_model.h"
#include "tests/app/instrument_window_fixture.h"
#include "tests/app/user_answers.h"
#include "tests/ui/user_input.h"
#include "toolkit/core/ui_texts.h"

namespace velmora::test {
namespace {

// A job as the instrument exports it, in two bursts: the station, then a shot.
const std::vector<std::string> kJobStart = {"JOB     J1", "INST    I1", "STA     S1,1.500,", "XYZ     10,20,30"};
const std::vector<std::string> kJobRest = {"SC      P1,1.500,", "HVD     0,324000,10", "ENZ     1,2,3"};

std::vector<std::string> WholeJob() {
  std::vector<std::string> job = kJobStart;
  job.insert(job.end(), kJobRest.begin(), kJobRest.end());
  return job;
}

class WorkUnderWayTest : public InstrumentWindowTest {
 protected:
  bool TimerArmed(int interval) {
    return Session().IdleTimer().Enabled() && Session().IdleTimer().Interval() == interval;
  }
  // The instrument asks for lines until it has `count` in all.
  void AskUntil(std::size_t count) {
    while (instrument.ReceivedLines().size() < count && !HasFailure()) AskAndWait();
  }
  // The job received in the test loads whole: the station and the shot.
  void ExpectTheWholeJobLoaded() {
    EXPECT_EQ(form->Data.DataMode, dmRecords);
    EXPECT_EQ(form->Data.JobName, "J1");
    EXPECT_EQ(form->Data.Records.size(), 2u);
  }

  UserAnswers answers{edition};
};

TEST_P(WorkUnderWayTest, ReceivePressedAgainAndCancelledGoesOnWithTheLinesTaken) {
  Click(form->receiveButton.Widget());
  ASSERT_EQ(Session().State(), TransferState::Receiving);
  Click(form->receiveButton.Widget());
  EXPECT_TRUE(answers.questions.empty()) << "before any line nothing is lost";
  EXPECT_EQ(Session().State(), TransferState::Receiving);

  ExportAndWait(kJobStart);
  ASSERT_TRUE(form->receiveButton.Enabled()) << "Receive is offered between bursts";
  answers.Answer(false);
  Click(form->receiveButton.Widget());
  EXPECT_TRUE(answers.AllGiven());
  EXPECT_EQ(answers.questions, std::vector<std::string>{UiText(TextKey::if_restart_receive_desc)});
  EXPECT_EQ(Session().ReceivedLines(), kJobStart);
  EXPECT_EQ(Panel(1), UiText(TextKey::receive_point_count) + "2");
  EXPECT_TRUE(TimerArmed(kTestTimeouts.idle));

  ExportAndWait(kJobRest);
  RunOutTimer(Session());
  ExpectTheWholeJobLoaded();
}

TEST_P(WorkUnderWayTest, ReceivePressedAgainAndConfirmedStartsOverWithoutTheLinesTaken) {
  Click(form->receiveButton.Widget());
  ExportAndWait(kJobStart);
  answers.Answer(true);
  Click(form->receiveButton.Widget());
  EXPECT_TRUE(answers.AllGiven());
  EXPECT_EQ(answers.questions, std::vector<std::string>{UiText(TextKey::if_restart_receive_desc)});
  EXPECT_EQ(Session().State(), TransferState::Receiving);
  EXPECT_TRUE(Session().ReceivedLines().empty());
  EXPECT_EQ(Panel(0), UiText(TextKey::receiving_data));
  EXPECT_EQ(Panel(1), UiText(TextKey::receive_point_count) + "0");
  EXPECT_TRUE(TimerArmed(kTestTimeouts.start));

  // The instrument exports the job again from its start.
  ExportAndWait(WholeJob());
  RunOutTimer(Session());
  EXPECT_EQ(Session().ReceivedLines(), WholeJob());
  ExpectTheWholeJobLoaded();
}

// The session may end while the question is up; what it loaded then is held
// data, which a new receive replaces only after its own question.
TEST_P(WorkUnderWayTest, AJobLoadedWhileTheQuestionWasUpIsKeptUnlessReplacedAfterAsking) {
  Click(form->receiveButton.Widget());
  ExportAndWait(WholeJob());
  answers.Answer(true, [&] { RunOutTimer(Session()); });
  answers.Answer(false);
  Click(form->receiveButton.Widget());
  EXPECT_TRUE(answers.AllGiven());
  EXPECT_EQ(answers.questions, (std::vector<std::string>{UiText(TextKey::if_restart_receive_desc),
                                                         UiText(TextKey::if_change_record_mode_desc)}));
  EXPECT_EQ(Session().State(), TransferState::Idle);
  EXPECT_FALSE(Session().Port().Connected());
  ExpectTheWholeJobLoaded();
}

TEST_P(WorkUnderWayTest, SendPressedAgainAsksBeforeSendingTheFirstLinesTwice) {
  for (int i = 0; i < 3; ++i) form->Data.Coords.push_back(MakeCoord("P" + std::to_string(i), "", i, i, i));
  form->Data.DataMode = dmCoords;
  form->SetUpDataView();
  form->FillDataView();
  const auto point = [](int i) {
    const std::string n = std::to_string(i) + ".000000";
    return "P" + std::to_string(i) + " \x08 0 " + n + " " + n + " " + n + " 0\r\n";
  };
  const struct {
    bool confirm;
    std::vector<std::string> wire;
  } cases[] = {
      {false, {point(0), point(1), point(2)}},
      {true, {point(0), point(0), point(1), point(2)}},
  };
  std::size_t sent = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.confirm ? "confirmed" : "cancelled");
    answers.questions.clear();
    Click(form->sendButton.Widget());
    ASSERT_EQ(Session().State(), TransferState::Sending);
    Click(form->sendButton.Widget());
    EXPECT_TRUE(answers.questions.empty()) << "before any request nothing has gone";

    AskUntil(sent + 1);
    answers.Answer(c.confirm);
    Click(form->sendButton.Widget());
    EXPECT_TRUE(answers.AllGiven());
    EXPECT_EQ(answers.questions, std::vector<std::string>{UiText(TextKey::if_restart_send_desc)});
    EXPECT_EQ(Panel(1), UiText(TextKey::sent_point_count) + (c.confirm ? "0" : "1"));

    AskUntil(sent + c.wire.size());
    instrument.AskForLine();
    ASSERT_TRUE(WaitFor([&] { return Session().State() == TransferState::Idle; }, "the request that finds nothing"));
    RunOutTimer(Session());
    const std::vector<std::string> lines = instrument.ReceivedLines();
    EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(sent), lines.end()), c.wire);
    sent = lines.size();
  }
}

// The settings that cannot be saved bring up a notice while the window
// closes; the session's time-out, had it still been running, would have run
// out behind it.
TEST_P(WorkUnderWayTest, ClosingTheWindowEndsTheReceiveBeforeSavingTheSettings) {
  ShowActive(form->Widget());
  std::filesystem::remove(IniPath());
  std::filesystem::create_directory(IniPath());
  Click(form->receiveButton.Widget());
  ExportAndWait(WholeJob());
  answers.ReadNotice([&] {
    EXPECT_FALSE(Session().Port().Connected());
    RunOutTimer(Session());
  });
  CloseByWindowManager(form->Widget());
  EXPECT_TRUE(answers.AllGiven());
  EXPECT_FALSE(form->Visible());
  ASSERT_EQ(answers.notices.size(), 1u);
  EXPECT_EQ(answers.notices[0].rfind(UiText(TextKey::settings_not_saved), 0), 0u) << answers.notices[0];
  EXPECT_EQ(Session().State(), TransferState::Idle);
  EXPECT_FALSE(Session().IdleTimer().Enabled());
  EXPECT_TRUE(form->Data.Records.empty()) << "nothing is loaded into the window that closed";
  EXPECT_EQ(form->Data.JobName, "");
}

INSTANTIATE_TEST_SUITE_P(Editions, WorkUnderWayTest, ::testing::ValuesIn(kEditionsUnderTest), EditionName);

}  // namespace
}  // namespace velmora::test
