// The Qt user dialogs, answered by pressing their buttons from the event
// loop as a user would.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <functional>

#include "tests/support/temp_dir.h"
#include "tests/ui/run_until.h"
#include "tests/ui/user_input.h"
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

void ClickAt(QWidget* widget, QPoint point) {
  QMouseEvent press(QEvent::MouseButtonPress, point, widget->mapToGlobal(point), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, point, widget->mapToGlobal(point), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QApplication::sendEvent(widget, &release);
}

// The list or the detail view, whichever the dialog shows.
QAbstractItemView* ShownListing(QFileDialog* dialog) {
  for (auto* view : dialog->findChildren<QAbstractItemView*>())
    if (view->isVisible() && (view->objectName() == "listView" || view->objectName() == "treeView")) return view;
  return nullptr;
}

// Once the file dialog is up, lets `steps` work it; a dialog that the steps
// left open (a failed assertion among them) is cancelled.
void AnswerFileDialog(std::function<void(QFileDialog*)> steps) {
  QTimer::singleShot(0, [steps] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    steps(dialog);
    if (dialog->isVisible()) dialog->reject();
  });
}

// The open dialog offers the name it kept selected: a path typed where the
// keyboard is then replaces it instead of being added to it. Under a window
// manager the dialog is activated after it appeared, and reading its folder
// meanwhile puts the kept name into the field again, unselected; the
// activation then gives the field the focus.
TEST(QtUserDialogs, OpenDialogOffersTheKeptNameSelectedSoTypingReplacesIt) {
  QtUserDialogs dialogs;
  test::TempDir dir;
  dir.Write("kept.txt", "x");
  const std::string wanted = dir.Write("wanted.txt", "x");
  AnswerFileDialog([&](QFileDialog* dialog) {
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->clearFocus();
    dialog->selectFile("kept.txt");
    name->setFocus(Qt::ActiveWindowFocusReason);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), name);
    test::SendText(name, QString::fromStdString(wanted));
    // A name that names no file is told in a box of its own.
    QTimer::singleShot(200, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->reject();
    });
    test::SendKey(name, Qt::Key_Return);
  });
  FileDialogOptions options;
  options.filter = "Text|*.txt|";
  options.filterIndex = 1;
  options.fileName = dir.File("kept.txt");
  FileDialogResult result = dialogs.OpenFile(options);

  ASSERT_TRUE(result.accepted);
  EXPECT_EQ(result.fileName, wanted);
}

// Clicks `name` in the dialog's listing once the folder has been read.
void ClickListedFile(QFileDialog* dialog, const QString& name) {
  QAbstractItemView* list = ShownListing(dialog);
  ASSERT_NE(list, nullptr);
  QModelIndex item;
  ASSERT_TRUE(test::RunUntil([&] {
    QAbstractItemModel* model = list->model();
    for (int row = 0; row < model->rowCount(list->rootIndex()) && !item.isValid(); ++row) {
      QModelIndex index = model->index(row, 0, list->rootIndex());
      if (index.data().toString() == name) item = index;
    }
    return item.isValid();
  }, "the file listed")) << name.toStdString() << " is not listed";
  // A press from the window system moves the focus to the list; a sent one does not.
  list->setFocus(Qt::MouseFocusReason);
  ClickAt(list->viewport(), list->visualRect(item).center());
  auto* field = dialog->findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(field, nullptr);
  ASSERT_EQ(field->text(), name);
}

// Picks entry `index` (1-based) of the type box with the arrow keys.
void PickFileType(QFileDialog* dialog, int index) {
  auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
  ASSERT_NE(types, nullptr);
  types->setFocus();
  while (types->currentIndex() + 1 > index) test::SendKey(types, Qt::Key_Up);
  while (types->currentIndex() + 1 < index) test::SendKey(types, Qt::Key_Down);
  ASSERT_EQ(types->currentIndex() + 1, index);
}

void PressSave(QFileDialog* dialog) {
  auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
  ASSERT_NE(buttons, nullptr);
  buttons->button(QDialogButtonBox::Save)->click();
}

// The file types match names of either case, yet the name the user typed,
// clicked or was offered is the one answered, whatever type is then picked;
// a name typed without an extension takes that of the type picked, or the
// default extension under a type that names none.
TEST(QtUserDialogs, SaveDialogAnswersTheNameNotThePattern) {
  struct Case {
    const char* name;
    const char* offered;  // the dialog's file name on entry
    const char* clicked;  // an existing file clicked in the listing
    const char* typed;    // into the name field
    int picked;           // file type picked last
    const char* answered;
  };
  const Case cases[] = {
      {"typed then type picked", "", "", "job.gt7", 3, "job.gt7"},
      {"typed DXF name", "", "", "pts.dxf", 2, "pts.dxf"},
      {"typed upper case", "", "", "JOB.GT7", 3, "JOB.GT7"},
      {"typed without extension", "", "", "job", 3, "job.gt7"},
      {"typed without extension, first type", "", "", "job", 1, "job.csv"},
      {"typed without extension, any file", "", "", "job", 4, "job.txt"},
      {"clicked then type picked", "", "OLD.CSV", "", 3, "OLD.CSV"},
      {"offered name kept", "old.csv", "", "", 3, "old.csv"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QtUserDialogs dialogs;
    test::TempDir dir;
    dir.Write("OLD.CSV", "x");
    AnswerFileDialog([&](QFileDialog* dialog) {
      if (*c.clicked) ClickListedFile(dialog, c.clicked);
      if (*c.typed) {
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setFocus();
        name->selectAll();
        test::SendText(name, c.typed);
      }
      PickFileType(dialog, c.picked);
      PressSave(dialog);
    });
    FileDialogOptions options;
    options.filter = "Comma|*.csv|DXF|*.dxf|GTS-7|*.gt7|Any file|*.*|";
    options.filterIndex = 1;
    options.defaultExt = "txt";
    options.fileName = *c.offered ? dir.File(c.offered) : dir.Path() + "/";
    FileDialogResult result = dialogs.SaveFile(options);

    ASSERT_TRUE(result.accepted);
    EXPECT_EQ(result.fileName, dir.File(c.answered));
    EXPECT_EQ(result.filterIndex, c.picked);
  }
}

TEST(QtUserDialogs, ListingShowsThePickedTypeInEitherCase) {
  QtUserDialogs dialogs;
  test::TempDir dir;
  for (const char* name : {"OLD.CSV", "a.gt7", "B.GT7"}) dir.Write(name, "x");
  QStringList listed;
  AnswerFileDialog([&](QFileDialog* dialog) {
    PickFileType(dialog, 3);
    ClickListedFile(dialog, "B.GT7");
    QAbstractItemView* list = ShownListing(dialog);
    for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
      listed << list->model()->index(row, 0, list->rootIndex()).data().toString();
  });
  FileDialogOptions options;
  options.filter = "Comma|*.csv|DXF|*.dxf|GTS-7|*.gt7|";
  options.fileName = dir.Path() + "/";
  EXPECT_FALSE(dialogs.OpenFile(options).accepted);
  listed.sort();
  EXPECT_EQ(listed, QStringList({"B.GT7", "a.gt7"}));
}

}  // namespace
}  // namespace velmora
