// The windows as a real window manager sees them (openbox on an X server of
// 1024 by 600, tests/app/run_under_window_manager.sh): what X holds for each
// window is read with the X utilities, and a pager's requests are sent with
// xdotool. Every wait is on what X shows, with a generous bound.

#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

#include "settings/confirmation_dialog.h"
#include "tests/app/main_window_fixture.h"
#include "tests/app/opened_windows.h"
#include "tests/ui/run_until.h"
#include "tests/ui/user_input.h"

namespace velmora::test {
namespace {

QString Hex(WId window) { return "0x" + QString::number(window, 16); }

// The output of an X utility.
QString RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000)) return QString();
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString Property(WId window, const char* name) { return RunTool("xprop", {"-id", Hex(window), name}); }

// The windows a property of window ids names, in its order.
std::vector<WId> WindowsIn(const QString& property) {
  std::vector<WId> windows;
  static const QRegularExpression id("0x[0-9a-f]+");
  const int start = property.indexOf('#');
  for (const QRegularExpressionMatch& match : id.globalMatch(property.mid(start < 0 ? 0 : start)))
    windows.push_back(static_cast<WId>(match.captured().toULongLong(nullptr, 16)));
  return windows;
}

// The window manager's frame around the window, on the screen.
QRect Frame(WId window) {
  const QString info = RunTool("xwininfo", {"-frame", "-id", Hex(window)});
  const auto number = [&info](const char* label) {
    const QRegularExpression line(QString(label) + ":\\s+(-?\\d+)");
    return line.match(info).captured(1).toInt();
  };
  return QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"), number("Height"));
}

// What X holds for one window: a dialog owned by `owner` whose motif hints
// ask for no minimise or maximise function, nor such a box where they name
// the boxes. (Openbox draws no such
// box then, yet still lets its menu minimise the window.)
::testing::AssertionResult SeenAsDialogOwnedBy(WId window, WId owner) {
  const QString type = Property(window, "_NET_WM_WINDOW_TYPE");
  if (!type.contains("_NET_WM_WINDOW_TYPE_DIALOG")) return ::testing::AssertionFailure() << type.toStdString();
  const std::vector<WId> transientFor = WindowsIn(Property(window, "WM_TRANSIENT_FOR"));
  if (transientFor != std::vector<WId>{owner})
    return ::testing::AssertionFailure() << "not transient for " << Hex(owner).toStdString();
  // flags, functions, decorations: functions all 0x01, minimise 0x08,
  // maximise 0x10; decorations all 0x01, minimise 0x20, maximise 0x40.
  const QString hints = Property(window, "_MOTIF_WM_HINTS");
  const QStringList values = hints.mid(hints.indexOf('=') + 1).split(',');
  if (values.size() < 3) return ::testing::AssertionFailure() << hints.toStdString();
  const auto value = [&values](int i) { return values[i].trimmed().toUInt(nullptr, 16); };
  if (!(value(0) & 1) || (value(1) & 0x19) || ((value(0) & 2) && (value(2) & 0x61)))
    return ::testing::AssertionFailure() << hints.toStdString();
  return ::testing::AssertionSuccess();
}

bool Mapped(WId window) { return RunTool("xwininfo", {"-id", Hex(window)}).contains("IsViewable"); }

class WindowManagerTest : public EditionWindowTest {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "runs on an X server only";
  }

  // Waits until the window manager shows the window inside the screen.
  ::testing::AssertionResult ShownInsideTheScreen(QWidget* window) {
    const QRect screen(QPoint(0, 0), QSize(1024, 600));
    QRect frame;
    return RunUntil(
        [&] {
          frame = Frame(window->winId());
          return Mapped(window->winId()) && screen.contains(frame);
        },
        "the frame inside the 1024x600 screen",
        [&] {
          return "frame at " + std::to_string(frame.x()) + "," + std::to_string(frame.y()) + " size " +
                 std::to_string(frame.width()) + "x" + std::to_string(frame.height());
        });
  }
};

TEST_P(WindowManagerTest, EveryWindowStandsOnTheScreenAndEachDialogBelongsToItsOwner) {
  OpenedWindows opened(Start());
  form->Show();
  EXPECT_TRUE(ShownInsideTheScreen(form->Widget()));
  const WId mainWindow = form->Widget()->winId();

  Click(form->settingsButton.Widget());
  QWidget* settings = opened.settingsDialog->Widget();
  EXPECT_TRUE(ShownInsideTheScreen(settings));
  EXPECT_TRUE(SeenAsDialogOwnedBy(settings->winId(), mainWindow));
  CloseByWindowManager(settings);
  if (!edition.hasRoadWindow) return;

  Click(form->roadButton->Widget());
  RoadWindow& road = *opened.road;
  EXPECT_TRUE(ShownInsideTheScreen(road.Widget()));
  EXPECT_TRUE(SeenAsDialogOwnedBy(road.Widget()->winId(), mainWindow));

  QTimer::singleShot(0, [&] {
    QWidget* entry = road.stationDialog.Widget();
    EXPECT_TRUE(ShownInsideTheScreen(entry));
    EXPECT_TRUE(SeenAsDialogOwnedBy(entry->winId(), road.Widget()->winId()));
    road.stationDialog.leaveButton.Click();
  });
  road.tabs.SetActivePageIndex(3);
  road.ShowEntryDialog = [](TForm& dialog) { return dialog.ShowModal(); };
  road.AppendButtonClick();
  EXPECT_EQ(road.stationDialog.ModalResult(), mrCancel);
  road.exitButton.Click();
}

// The window manager minimises the question (from its window menu; it
// takes the main window along) and a pager then activates the main window:
// the question comes back before it with the focus, still waiting, and takes
// its answer.
TEST_P(WindowManagerTest, TheMinimisedQuestionComesBackBeforeTheMainWindowStillWaiting) {
  if (!TextsFromTranslationFiles(edition)) GTEST_SKIP() << "the edition asks with message boxes";
  Start();
  form->Show();
  ASSERT_TRUE(ShownInsideTheScreen(form->Widget()));
  // The user asks from the main window: it is the active one.
  ASSERT_TRUE(RunUntil([&] { return QApplication::activeWindow() == form->Widget(); }, "the main window active"));
  const WId mainWindow = form->Widget()->winId();
  ConfirmationDialog question;
  QTimer::singleShot(0, [&] {
    const WId asked = question.Widget()->winId();
    EXPECT_TRUE(ShownInsideTheScreen(question.Widget()));
    EXPECT_TRUE(SeenAsDialogOwnedBy(asked, mainWindow));
    RunTool("xdotool", {"windowminimize", QString::number(asked)});
    EXPECT_TRUE(RunUntil([&] { return !Mapped(asked); }, "the question minimised"));
    RunTool("xdotool", {"windowactivate", QString::number(mainWindow)});
    EXPECT_TRUE(RunUntil(
        [&] {
          const std::vector<WId> stacking = WindowsIn(RunTool("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}));
          const auto at = [&stacking](WId window) { return std::find(stacking.begin(), stacking.end(), window); };
          const std::vector<WId> active = WindowsIn(RunTool("xprop", {"-root", "_NET_ACTIVE_WINDOW"}));
          return Mapped(asked) && at(asked) != stacking.end() && at(mainWindow) < at(asked) &&
                 active == std::vector<WId>{asked};
        },
        "the question back before the main window, with the focus"));
    EXPECT_TRUE(question.Widget()->isVisible());
    EXPECT_EQ(question.ModalResult(), mrNone) << "still waiting";
    Click(question.confirmButton->Widget());
  });
  EXPECT_EQ(ShowConfirmation(question, "Sure?", "Question"), AnswerConfirm);
}

INSTANTIATE_TEST_SUITE_P(Editions, WindowManagerTest, ::testing::ValuesIn(kEditionsUnderTest), EditionName);

}  // namespace
}  // namespace velmora::test
