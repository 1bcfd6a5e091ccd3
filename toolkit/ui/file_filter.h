#pragma once
// The platform's file dialog filter: "description|patterns|description|
// patterns...", patterns separated by ";". A trailing "|" and a description
// without patterns at the end are ignored.

#include <string>
#include <string_view>
#include <vector>

#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStringList>

namespace velmora {

struct FileFilterEntry {
  std::string description;
  std::vector<std::string> patterns;
};

std::vector<FileFilterEntry> ParseFileFilter(std::string_view filter);

// The extension an entry gives a file saved under it, without the dot: that
// of its first pattern ("*.gt7" gives "gt7"); "" when that pattern names no
// single extension ("*.*", "*").
std::string EntryExtension(const FileFilterEntry& entry);

// Qt name filters of the same entries, in order, each of them listing every
// file ("description (*)"). A save dialog writes the extension of the chosen
// filter's first pattern into the name the user typed; with "*" it has none
// to write, and FileTypeListing filters the listing instead.
QStringList QtNameFilters(const std::vector<FileFilterEntry>& entries);

// The files and folders of a file dialog's listing that the selected entry
// lets through: every folder, and the files whose name matches one of the
// entry's patterns without regard to the case of letters, as the
// instrument's files come named either way. Installed over the dialog's
// file system model.
class FileTypeListing : public QSortFilterProxyModel {
 public:
  FileTypeListing(const std::vector<FileFilterEntry>& entries, QObject* parent);

  // 1-based, as the dialog's FilterIndex; any other value lets every file through.
  void SelectEntry(int index);
  bool Matches(const QString& fileName) const;

  // The modification dates in the default locale's short format (the file
  // system model writes them in the system's).
  QVariant data(const QModelIndex& index, int role) const override;

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

 private:
  std::vector<std::vector<QRegularExpression>> patterns_;
  int selected_ = 0;
};

}  // namespace velmora
