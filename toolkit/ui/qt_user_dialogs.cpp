#include "toolkit/ui/qt_user_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>
#include <QTreeView>

#include "toolkit/ui/application.h"
#include "toolkit/ui/file_filter.h"
#include "toolkit/ui/text_codec.h"

namespace velmora {
namespace {

QMessageBox::StandardButtons ButtonsOf(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    default:
      return QMessageBox::Ok;
  }
}

// Under a window manager the caption shares the title bar with the window's
// icon and up to three buttons, each about as wide as the bar is high (title
// fonts are often bold); a box sized for its short text alone shows the
// caption cut.
void MakeRoomForCaption(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  QFont bold = box.font();
  bold.setBold(true);
  const int bar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
  const int wanted = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + 4 * bar;
  grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                grid->columnCount());
}

QMessageBox::StandardButton RunBox(QWidget* parent, const std::string& text, const std::string& caption,
                                   QMessageBox::StandardButtons buttons) {
  QMessageBox box(QMessageBox::NoIcon, ToDisplay(caption), ToDisplay(text), buttons, parent);
  box.setTextFormat(Qt::PlainText);
  MakeRoomForCaption(box);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString FromFileSystem(const std::string& path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string ToFileSystem(const QString& path) {
  QByteArray bytes = QFile::encodeName(path);
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// 1-based. With the details hidden the dialog names its filter by the
// description alone.
int ChosenFilterIndex(const QString& selected, const QStringList& filters,
                      const std::vector<FileFilterEntry>& entries) {
  for (int i = 0; i < filters.size(); ++i)
    if (filters[i] == selected || ToDisplay(entries[static_cast<std::size_t>(i)].description) == selected)
      return i + 1;
  return 1;
}

// Qt sizes the detail columns for English texts; each folder read widens
// them to what they show in the interface's language.
void FitDetailColumns(QFileDialog& dialog) {
  auto* details = dialog.findChild<QTreeView*>("treeView");
  auto* files = dialog.findChild<QFileSystemModel*>();
  if (!details || !files) return;
  QObject::connect(files, &QFileSystemModel::directoryLoaded, details, [details] {
    for (int column = 1; column < details->header()->count(); ++column) details->resizeColumnToContents(column);
  });
}

// The kept name is offered selected, so that a typed name or path replaces
// it. The dialog selects it only when the field takes the focus by Tab; the
// window's activation, which under a window manager comes after the folder
// was read and the name put in again, selects it too while it is unchanged.
class KeptNameSelection : public QObject {
 public:
  explicit KeptNameSelection(QLineEdit* name) : QObject(name), name_(name), kept_(name->text()) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason && name_->text() == kept_)
      name_->selectAll();
    return false;
  }

 private:
  QLineEdit* name_;
  QString kept_;
};

void SelectKeptName(QFileDialog& dialog) {
  auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
  if (name && !name->text().isEmpty()) name->installEventFilter(new KeptNameSelection(name));
}

// A name typed without an extension takes that of the chosen file type, or
// `fallback` under a type that names none.
void FollowChosenExtension(QFileDialog& dialog, const QStringList& filters,
                           const std::vector<FileFilterEntry>& entries, const std::string& fallback) {
  const auto follow = [&dialog, &filters, &entries, fallback](const QString& selected) {
    const std::string extension = EntryExtension(entries[ChosenFilterIndex(selected, filters, entries) - 1]);
    dialog.setDefaultSuffix(ToDisplay(extension.empty() ? fallback : extension));
  };
  follow(dialog.selectedNameFilter());
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
}

FileDialogResult RunFileDialog(QWidget* parent, const FileDialogOptions& options, bool save) {
  QFileDialog dialog(parent, ToDisplay(options.title));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  // Saving callers ask their own overwrite question.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(ToDisplay(options.defaultExt));
  std::vector<FileFilterEntry> entries = ParseFileFilter(options.filter);
  QStringList filters = QtNameFilters(entries);
  if (!filters.isEmpty()) {
    auto* listing = new FileTypeListing(entries, &dialog);
    dialog.setProxyModel(listing);
    dialog.setNameFilters(filters);
    int index = options.filterIndex >= 1 && options.filterIndex <= filters.size() ? options.filterIndex : 1;
    dialog.selectNameFilter(filters[index - 1]);
    listing->SelectEntry(index);
    QObject::connect(&dialog, &QFileDialog::filterSelected, listing, [&, listing](const QString& selected) {
      listing->SelectEntry(ChosenFilterIndex(selected, filters, entries));
    });
    if (save) FollowChosenExtension(dialog, filters, entries, options.defaultExt);
  }
  if (!options.fileName.empty()) {
    QFileInfo start(FromFileSystem(options.fileName));
    dialog.setDirectory(start.absolutePath());
    dialog.selectFile(start.fileName());
  }
  FitDetailColumns(dialog);
  if (!save) SelectKeptName(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  FileDialogResult result;
  result.accepted = true;
  result.fileName = ToFileSystem(dialog.selectedFiles().first());
  result.filterIndex = ChosenFilterIndex(dialog.selectedNameFilter(), filters, entries);
  return result;
}

}  // namespace

QWidget* QtUserDialogs::BoxParent() { return QApplication::activeWindow(); }

void QtUserDialogs::ShowText(const std::string& text) {
  RunBox(BoxParent(), text, ApplicationTitle(), QMessageBox::Ok);
}

MessageResult QtUserDialogs::MessageBox(const std::string& text, const std::string& caption,
                                        MessageButtons buttons) {
  switch (RunBox(BoxParent(), text, caption, ButtonsOf(buttons))) {
    case QMessageBox::Yes:
      return MessageResult::Yes;
    case QMessageBox::No:
      return MessageResult::No;
    case QMessageBox::Ok:
      return MessageResult::Ok;
    default:
      return MessageResult::Cancel;
  }
}

int QtUserDialogs::AskText(const std::string& text, const std::string& title) {
  return RunBox(BoxParent(), text, title, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok
             ? AnswerConfirm
             : AnswerCancel;
}

FileDialogResult QtUserDialogs::OpenFile(const FileDialogOptions& options) {
  return RunFileDialog(BoxParent(), options, false);
}

FileDialogResult QtUserDialogs::SaveFile(const FileDialogOptions& options) {
  return RunFileDialog(BoxParent(), options, true);
}

}  // namespace velmora
