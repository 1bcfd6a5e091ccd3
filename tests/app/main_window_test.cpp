// Start-up, the section "Form" of the initialisation file, closing, the help
// view and the window as it looks (grabbed offscreen into main_window.png, or
// main_window_transfer.png for the transfer-only edition).

#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QTreeView>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "tests/app/main_window_fixture.h"
#include "tests/app/window_look.h"
#include "tests/support/key_texts.h"
#include "tests/ui/run_until.h"
#include "tests/ui/user_input.h"
#include "toolkit/core/text.h"
#include "toolkit/core/ui_texts.h"
#include "toolkit/ui/qt_user_dialogs.h"

namespace velmora::test {
namespace {

// The pictures of the window are kept as main_window<rest> for the full
// edition and main_window_transfer<rest> for the transfer-only edition.
QString ShotPath(const Edition& edition, const QString& rest) {
  // Editions are told apart by address, so only kTransferOnlyEdition itself gets "_transfer": with
  // rest ".png" the full edition gives main_window.png and the transfer-only edition
  // main_window_transfer.png.
  return QString(VELMORA_TEST_BINARY_DIR "/main_window") + (&edition == &kTransferOnlyEdition ? "_transfer" : "") +
         rest;
}

// The grid views the edition shows.
std::vector<int> GridModes(const Edition& edition) {
  // An edition without road and extra-point views shows only the coordinate and code grids;
  // otherwise seven modes are checked, in this order.
  if (!edition.hasRoadAndExtraPointViews) return {dmCoords, dmCodes};
  return {dmCoords, dmCodes, dmCoords3, dmPhiRows, dmSecRows, dmPviRows, dmStations};
}

// The controls of `window` that are shown but not whole: cut by the edge of
// the window or of the panel that holds them.
std::vector<std::string> CutControls(QWidget& window) {
  std::vector<std::string> cut;
  for (QWidget* control : window.findChildren<QWidget*>()) {
    // Only buttons, combo boxes and group boxes count as controls here; labels and every other
    // widget are passed over, as are hidden ones.
    const bool isControl = qobject_cast<QAbstractButton*>(control) || qobject_cast<QComboBox*>(control) ||
                           qobject_cast<QGroupBox*>(control);
    if (!isControl || !control->isVisible()) continue;
    // A control counts as cut when the bounding box of its visible region is not its whole
    // rectangle.
    if (control->visibleRegion().boundingRect() != control->rect())
      cut.push_back(qobject_cast<QAbstractButton*>(control)
                        ? qobject_cast<QAbstractButton*>(control)->text().toStdString()
                        : control->metaObject()->className());
  }
  return cut;
}

using StartUpTest = EditionWindowTest;

TEST_P(StartUpTest, WithoutInitialisationFileStartsInEnglishOnTheHelpAndWritesTheSectionOnClose) {
  MainWindow& window = Start();
  // The language is written back during start-up itself: with no file, "1" is already there before
  // any close.
  EXPECT_EQ(Ini().ReadString("Form", "Language", ""), "1");
  EXPECT_EQ(window.Caption(), UiText(TextKey::app_title) + " v1.5");
  EXPECT_EQ(window.Data.DataMode, dmRecords);
  EXPECT_EQ(window.Transfer.State(), TransferState::Idle);
  EXPECT_FALSE(window.sendButton.Enabled());
  EXPECT_FALSE(window.stopButton.Enabled());
  EXPECT_TRUE(window.receiveButton.Enabled());
  EXPECT_EQ(window.buttonPages.ActivePageIndex(), 0);
  EXPECT_EQ(window.baudSelector.ItemIndex(), br115200);
  EXPECT_EQ(window.Transfer.Port().BaudRate(), br115200);
  EXPECT_TRUE(Notices().empty());

  window.FormPaint();
  EXPECT_FALSE(Trim(window.textView.Lines().Text()).empty());
  EXPECT_TRUE(window.textView.Visible());

  // Choosing br9600 and closing stores "7", so the section keeps the selector's index, and the
  // port is kept the same way.
  window.baudSelector.SetItemIndex(br9600);
  window.Close();
  EXPECT_EQ(Ini().ReadString("Form", "Baudrate", ""), "7");
  EXPECT_EQ(Ini().ReadString("Form", "Port", ""), std::to_string(window.portSelector.ItemIndex()));
}

TEST_P(StartUpTest, StoredLanguageOutsideTheTableBecomesOneAndIsWrittenBack) {
  struct Case {
    const char* stored;
    const char* expected;
  };
  // Only "0" and "1" are kept; "2", "-1" and the non-number "x" all come back as "1".
  for (const Case& c : {Case{"0", "0"}, Case{"1", "1"}, Case{"2", "1"}, Case{"-1", "1"}, Case{"x", "1"}}) {
    SCOPED_TRACE(c.stored);
    ASSERT_TRUE(Ini().WriteString("Form", "Language", c.stored));
    // Each Start replaces form, so the earlier window is destroyed before the new one reads the
    // file.
    Start();
    EXPECT_EQ(Ini().ReadString("Form", "Language", ""), c.expected);
  }
}

TEST_P(StartUpTest, ChineseStartShowsChineseCaptions) {
  ASSERT_TRUE(Ini().WriteString("Form", "Language", "0"));
  MainWindow& window = Start();
  EXPECT_EQ(window.receiveButton.Caption(), UiText(TextKey::receivebtn));
  EXPECT_NE(window.receiveButton.Caption(), "Receive");
  EXPECT_EQ(window.Caption(), UiText(TextKey::app_title) + " v1.5");
}

// The window speaks through texts it owns: they go with it, and the source
// installed before it answers again.
TEST_P(StartUpTest, TheWindowsTextsLeaveWithIt) {
  // Installed before the window, this source answers with the key's own name, which is what
  // "helpbtn" shows once the window is gone.
  const test::KeyTexts before;
  Start();
  EXPECT_EQ(UiText(TextKey::helpbtn), "Help");
  form.reset();
  EXPECT_EQ(UiText(TextKey::helpbtn), "helpbtn");
}

TEST_P(StartUpTest, StoredBaudRateIsRestoredAndOneThatNamesNoRateShowsNoComport) {
  // A stored "9" selects br19200, and its text shows in the selector.
  ASSERT_TRUE(Ini().WriteString("Form", "Baudrate", "9"));
  Start();
  EXPECT_EQ(form->Transfer.Port().BaudRate(), br19200);
  EXPECT_EQ(form->baudSelector.Text(), "19200");
  EXPECT_TRUE(Notices().empty());

  // "16" names no rate: the no_comport notice is given, and the port keeps br115200, the rate a
  // start without the file has.
  ASSERT_TRUE(Ini().WriteString("Form", "Baudrate", "16"));
  Start();
  EXPECT_EQ(Notices(), std::vector<std::string>{UiText(TextKey::no_comport)});
  EXPECT_EQ(form->Transfer.Port().BaudRate(), br115200);
  // The rest of the start-up stays in force.
  EXPECT_EQ(form->Caption(), UiText(TextKey::app_title) + " v1.5");
}

TEST_P(StartUpTest, StoredPortIsChosenAtTheNextStart) {
  const std::string first = dir.File("portA");
  const std::string second = dir.File("portB");
  // Both extra ports are files in the temporary folder, joined by a colon. The variable is removed
  // after the second start so later tests list only the usual ports.
  setenv("VELMORA_EXTRA_PORTS", (first + ":" + second).c_str(), 1);
  Start();
  // The index is taken from the list the first window built and stored, so the second start must
  // map it back to the same name.
  const int index = form->portSelector.Items().IndexOf(second);
  ASSERT_GE(index, 0);
  ASSERT_TRUE(Ini().WriteString("Form", "Port", std::to_string(index)));
  Start();
  unsetenv("VELMORA_EXTRA_PORTS");
  EXPECT_EQ(form->portSelector.Text(), second);
  EXPECT_EQ(form->Transfer.Port().Port(), second);
  EXPECT_TRUE(Notices().empty());
}

TEST_P(StartUpTest, HelpButtonReturnsToTheTextViewAndEmptiesTheDataSets) {
  MainWindow& window = Start();
  // A point and the coordinate view give the help button a data set to empty and a grid to hide.
  window.Data.Coords.push_back(CoordinatePoint{});
  window.Data.DataMode = dmCoords;
  window.SetUpDataView();
  window.HelpButtonClick();
  EXPECT_EQ(window.Data.DataMode, dmRecords);
  EXPECT_TRUE(window.Data.Coords.empty());
  EXPECT_TRUE(window.textView.Visible());
  EXPECT_FALSE(window.dataGrid.Visible());
  EXPECT_FALSE(Trim(window.textView.Lines().Text()).empty());
}

TEST_P(StartUpTest, HelpFileWithoutTextShowsHelptextDamage) {
  // The delivered help is replaced by an empty file before the window starts.
  dir.Write("HELP.txt", "");
  MainWindow& window = Start();
  window.HelpButtonClick();
  ASSERT_FALSE(Notices().empty());
  EXPECT_EQ(Notices().back(), UiText(TextKey::helptext_damage));
  EXPECT_EQ(window.textView.Lines().Count(), 0);
  // The second click must not add a notice, so the damage is reported only once.
  window.HelpButtonClick();
  EXPECT_EQ(Notices().size(), 1u) << "told once per run";
}

TEST_P(StartUpTest, PaintAfterLeavingTheHelpForAGridKeepsTheUsersPoints) {
  MainWindow& window = Start();
  window.FormPaint();
  // Row 1, columns 1 to 4, takes a name and three coordinates. The grid is marked modified so that
  // the commit takes them into Data.Coords.
  window.PointsButtonClick();
  window.dataGrid.SetCells(1, 1, "P1");
  window.dataGrid.SetCells(2, 1, "1");
  window.dataGrid.SetCells(3, 1, "2");
  window.dataGrid.SetCells(4, 1, "3");
  window.SetGridModified();
  window.CommitButtonClick();
  ASSERT_EQ(window.Data.Coords.size(), 1u);

  // A later paint, such as on each showing, must leave the grid and its point and not fall back to
  // the help.
  window.FormPaint();
  EXPECT_EQ(window.Data.Coords.size(), 1u);
  EXPECT_EQ(window.Data.DataMode, dmCoords);
  EXPECT_TRUE(window.dataGrid.Visible());
}

TEST_P(StartUpTest, SettingsButtonHintNamesTheUnits) {
  MainWindow& window = Start();
  // The stub's names are set after start-up, so the hint reads the units when the mouse moves, not
  // when the window is created.
  settings.angleUnitName = "Gon";
  settings.distUnitName = "US-Ft";
  window.SettingsButtonMouseMove(3, 3);
  EXPECT_EQ(Panel(2), UiText(TextKey::hint_settingbtn) + "Gon, US-Ft");
}

TEST_P(StartUpTest, WindowShowsItsComponents) {
  MainWindow& window = Start();
  window.Show();
  // Several passes of the event loop let layout and painting finish before the window is grabbed.
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  QImage shot = window.Widget()->grab().toImage();
  ASSERT_FALSE(shot.isNull());
  EXPECT_TRUE(shot.save(ShotPath(edition, ".png")));

  QSet<QRgb> colours;
  // Every second pixel in both directions, a quarter of the picture, is sampled, and more than two
  // colours must be found.
  for (int y = 0; y < shot.height(); y += 2)
    for (int x = 0; x < shot.width(); x += 2) colours.insert(shot.pixel(x, y));
  EXPECT_GT(colours.size(), 2) << "a window of one colour shows nothing";
  window.Hide();
}

TEST_P(StartUpTest, ClosingWhenTheSettingsFileCannotBeWrittenTellsWhichFileAndWhy) {
  MainWindow& window = Start();
  ShowActive(window.Widget());
  // A folder in place of the initialisation file makes the write on close fail.
  std::filesystem::remove(IniPath());
  std::filesystem::create_directory(IniPath());
  CloseByWindowManager(window.Widget());
  EXPECT_FALSE(window.Visible());
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_THAT(Notices()[0], ::testing::HasSubstr(IniPath()));
  EXPECT_GT(Notices()[0].size(), IniPath().size()) << "the reason follows the name";
}

TEST_P(StartUpTest, AtItsSmallestSizeEveryControlIsWhole) {
  MainWindow& window = Start();
  ShowActive(window.Widget());
  // A 1×1 size is asked for; the window's own minimum decides what it becomes, at least 400 wide.
  window.SetBounds(0, 0, 1, 1);
  Settle();
  EXPECT_GE(window.Width(), 400);
  EXPECT_THAT(CutControls(*window.Widget()), ::testing::IsEmpty()) << "viewing";
  // The points button turns the button pages to page 1, the editing controls, which are checked
  // again.
  Click(window.pointsButton.Widget());
  ASSERT_EQ(window.buttonPages.ActivePageIndex(), 1);
  EXPECT_THAT(CutControls(*window.Widget()), ::testing::IsEmpty()) << "editing";
}

// Each language at the start size and at the smallest: the help scrolls down
// only, and every grid title fits its column. The pictures are kept as
// main_window[_transfer]_<language>.png.
TEST_P(StartUpTest, InEachLanguageNoHelpLineAndNoGridTitleIsCut) {
  // Language 0 is Chinese and 1 English; each gets a fresh window.
  for (int language : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "language " << language);
    ASSERT_TRUE(Ini().WriteString("Form", "Language", std::to_string(language)));
    MainWindow& window = Start();
    ShowActive(window.Widget());
    auto& text = static_cast<QPlainTextEdit&>(*window.textView.Widget());
    for (bool smallest : {false, true}) {
      SCOPED_TRACE(smallest ? "smallest" : "start size");
      if (smallest) window.SetBounds(0, 0, 1, 1);
      // The grid loop below leaves the last grid mode set; records mode is put back before the
      // help is shown again at the smaller size.
      window.Data.DataMode = dmRecords;
      window.HelpButtonClick();
      Settle();
      // More than ten blocks shows that the help text was really loaded.
      ASSERT_GT(text.document()->blockCount(), 10) << "the help shows";
      EXPECT_THAT(CutLines(text), ::testing::IsEmpty());
      // A horizontal maximum of 0 means the help never scrolls sideways.
      EXPECT_EQ(text.horizontalScrollBar()->maximum(), 0);
      if (!smallest) {
        EXPECT_TRUE(window.Widget()->grab().save(ShotPath(edition, "_" + QString::number(language) + ".png")));
      }
      for (int mode : GridModes(edition)) {
        window.Data.DataMode = mode;
        window.SetUpDataView();
        Settle();
        EXPECT_THAT(CutTitles(window.dataGrid), ::testing::IsEmpty()) << "mode " << mode;
      }
    }
    window.Hide();
  }
}

// Qt's own texts (standard buttons, file dialogs) follow the interface
// language.
TEST_P(StartUpTest, QtsOwnButtonsSpeakTheInterfaceLanguage) {
  auto okText = [] {
    // A fresh box each time, so its Ok text comes from whatever translation the latest start
    // installed.
    QMessageBox box(QMessageBox::NoIcon, "", "", QMessageBox::Ok | QMessageBox::Cancel);
    return box.button(QMessageBox::Ok)->text();
  };
  ASSERT_TRUE(Ini().WriteString("Form", "Language", "0"));
  Start();
  // The Chinese start must give Qt's standard Ok button a Chinese text instead of "OK".
  EXPECT_EQ(okText(), QStringLiteral("确定"));
  ASSERT_TRUE(Ini().WriteString("Form", "Language", "1"));
  Start();
  EXPECT_EQ(okText(), "OK");
}

// Qt's file dialog in Chinese, its details shown: the dates in Chinese, and
// the type and date columns wide enough for what they show.
TEST_P(StartUpTest, QtsFileDialogFollowsTheChineseLocaleWithWholeColumns) {
  const std::string job = dir.Write("job.txt", "x");
  ASSERT_TRUE(Ini().WriteString("Form", "Language", "0"));
  Start();
  const QDateTime modified = QFileInfo(QString::fromStdString(job)).lastModified();
  const QString chineseDate = QLocale(QLocale::Chinese, QLocale::China).toString(modified, QLocale::ShortFormat);
  bool looked = false;
  // With a delay of 0 this runs once the dialog's modal loop is turning, while OpenFile below is
  // still waiting for the dialog.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->setViewMode(QFileDialog::Detail);
    // QTreeView hides the size hint that QAbstractItemView offers.
    QAbstractItemView* details = dialog->findChild<QTreeView*>("treeView");
    ASSERT_NE(details, nullptr);
    // Cast back to QTreeView only to reach its header and the section widths.
    QHeaderView* header = static_cast<QTreeView*>(details)->header();
    // Looks for job.txt among the rows under the view's root and gives an invalid index until it
    // is listed.
    auto jobRow = [details] {
      QAbstractItemModel* model = details->model();
      for (int row = 0; row < model->rowCount(details->rootIndex()); ++row)
        if (model->index(row, 0, details->rootIndex()).data().toString() == "job.txt")
          return model->index(row, 0, details->rootIndex());
      return QModelIndex();
    };
    // A column is whole when the width its contents want is no wider than the header section gives
    // it.
    auto whole = [details, header](int column) {
      return details->sizeHintForColumn(column) <= header->sectionSize(column);
    };
    // Polled, because the rows and column widths may settle only after the dialog has opened; on
    // failure the four widths are printed.
    EXPECT_TRUE(RunUntil([&] { return jobRow().isValid() && whole(2) && whole(3); },
                         "the listed job with whole type and date columns"))
        << "type " << details->sizeHintForColumn(2) << " in " << header->sectionSize(2) << ", date "
        << details->sizeHintForColumn(3) << " in " << header->sectionSize(3);
    ASSERT_TRUE(jobRow().isValid());
    // Column 3 is the date, compared with the Chinese short form of the job's modification time.
    EXPECT_EQ(jobRow().siblingAtColumn(3).data().toString(), chineseDate);
    looked = true;
    // Rejecting closes the dialog, so OpenFile returns.
    dialog->reject();
  });
  QtUserDialogs qtDialogs;
  FileDialogOptions options;
  // The filter is written as description and pattern between bars, and the first entry is chosen.
  options.filter = "Text|*.txt|";
  options.filterIndex = 1;
  // The file name is the job's full path; the check above expects the job to be listed in the
  // dialog.
  options.fileName = job;
  qtDialogs.OpenFile(options);
  // Stays false if the timer never ran or stopped at one of its assertions.
  EXPECT_TRUE(looked);
  ASSERT_TRUE(Ini().WriteString("Form", "Language", "1"));
  Start();  // Qt speaks English again for the suites that follow
}

// Each edition runs every test above, and the case takes the edition's name.
INSTANTIATE_TEST_SUITE_P(Editions, StartUpTest, ::testing::ValuesIn(kEditionsUnderTest), EditionName);

}  // namespace
}  // namespace velmora::test
