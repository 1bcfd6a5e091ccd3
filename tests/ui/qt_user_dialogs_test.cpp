// The Qt user dialogs, answered by pressing their buttons from the event
// loop as a user would.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <functional>

#include "tests/support/temp_dir.h"
#include "toolkit/ui/application.h"
#include "toolkit/ui/qt_user_dialogs.h"

namespace velmora {
namespace {

// Once the box is up, records its caption and presses `button`.
void PressLater(QMessageBox::StandardButton button, QString* caption) {
  QTimer::singleShot(0, [button, caption] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    *caption = box->windowTitle();
    box->button(button)->click();
  });
}

TEST(QtUserDialogs, BoxesMapTheirButtonsToAnswers) {
  QtUserDialogs dialogs;
  Application->SetTitle("Velmora II");
  QString caption;

  PressLater(QMessageBox::Ok, &caption);
  dialogs.ShowText("saved");
  EXPECT_EQ(caption, "Velmora II");

  PressLater(QMessageBox::Yes, &caption);
  EXPECT_EQ(dialogs.MessageBox("delete?", "delete", MessageButtons::YesNo), MessageResult::Yes);
  EXPECT_EQ(caption, "delete");
  PressLater(QMessageBox::No, &caption);
  EXPECT_EQ(dialogs.MessageBox("delete?", "delete", MessageButtons::YesNo), MessageResult::No);
  PressLater(QMessageBox::Ok, &caption);
  EXPECT_EQ(dialogs.MessageBox("bad data", "Error", MessageButtons::Ok), MessageResult::Ok);
  EXPECT_EQ(caption, "Error");

  PressLater(QMessageBox::Ok, &caption);
  EXPECT_EQ(dialogs.AskText("replace?", "File replace"), AnswerConfirm);
  EXPECT_EQ(caption, "File replace");
  PressLater(QMessageBox::Cancel, &caption);
  EXPECT_EQ(dialogs.AskText("replace?", "File replace"), AnswerCancel);
}

// Under a window manager the caption shares the title bar with the window's
// icon and buttons: a short notice is made wide enough for the whole caption
// beside them.
TEST(QtUserDialogs, AShortNoticeIsWideEnoughForItsCaption) {
  QtUserDialogs dialogs;
  Application->SetTitle("Velmora II");
  int width = 0;
  int captionWidth = 0;
  int titleBarHeight = 0;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    width = box->width();
    QFont bold = box->font();
    bold.setBold(true);
    captionWidth = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
    titleBarHeight = box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box);
    box->button(QMessageBox::Ok)->click();
  });
  dialogs.ShowText("OK");
  // Room for an icon and three buttons, each about as wide as the bar is high.
  EXPECT_GE(width, captionWidth + 4 * titleBarHeight);
}

TEST(QtUserDialogs, SaveDialogAppendsTheDefaultExtensionAndReportsTheFilter) {
  QtUserDialogs dialogs;
  test::TempDir dir;
  QStringList filters;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    filters = dialog->nameFilters();
    dialog->selectFile("points");
    QMetaObject::invokeMethod(dialog, "accept");
  });
  FileDialogOptions options;
  options.filter = "Jobs|*.txt|DXF|*.dxf|";
  options.filterIndex = 2;
  options.defaultExt = "dxf";
  options.fileName = dir.File("start.dxf");
  FileDialogResult result = dialogs.SaveFile(options);

  EXPECT_EQ(filters.size(), 2);
  ASSERT_TRUE(result.accepted);
  EXPECT_EQ(result.fileName, dir.File("points.dxf"));
  EXPECT_EQ(result.filterIndex, 2);
}

}  // namespace
}  // namespace velmora
