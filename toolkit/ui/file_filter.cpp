/*
 * Turns the filter string into entries and derives what a Qt file dialog needs from them: name
 * filters that list every file, the extension of an entry, and a proxy over the file system model.
 * The proxy applies the selected entry's wildcards without regard to case and rewrites the date
 * column.
 */
#include "toolkit/ui/file_filter.h"

#include <QDateTime>
#include <QFileSystemModel>
#include <QLocale>

#include "toolkit/core/text.h"
#include "toolkit/ui/text_codec.h"

namespace velmora {

std::vector<FileFilterEntry> ParseFileFilter(std::string_view filter) {
  std::vector<std::string_view> parts = SplitAt(filter, '|');
  std::vector<FileFilterEntry> entries;
  // Parts are taken in pairs, so an odd last part is dropped: "Text|*.txt|" splits into three
  // parts and gives one entry.
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    FileFilterEntry entry{std::string(parts[i]), {}};
    for (std::string_view pattern : SplitAt(parts[i + 1], ';')) {
      // Blank patterns, such as those from ";;" or a trailing ";", are skipped.
      std::string trimmed = Trim(pattern);
      if (!trimmed.empty()) entry.patterns.push_back(trimmed);
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::string EntryExtension(const FileFilterEntry& entry) {
  if (entry.patterns.empty() || !entry.patterns.front().starts_with("*.")) return {};
  const std::string extension = entry.patterns.front().substr(2);
  // "*.g?7" still holds a wildcard after "*.", so it gives "".
  return extension.find_first_of("*?[") == std::string::npos ? extension : std::string();
}

QStringList QtNameFilters(const std::vector<FileFilterEntry>& entries) {
  QStringList filters;
  for (const FileFilterEntry& entry : entries) filters << QString("%1 (*)").arg(ToDisplay(entry.description));
  return filters;
}

FileTypeListing::FileTypeListing(const std::vector<FileFilterEntry>& entries, QObject* parent)
    : QSortFilterProxyModel(parent) {
  for (const FileFilterEntry& entry : entries) {
    // There is one pattern list per entry, in order, so a 1-based FilterIndex minus one picks it
    // directly.
    std::vector<QRegularExpression>& patterns = patterns_.emplace_back();
    for (const std::string& pattern : entry.patterns)
      patterns.push_back(QRegularExpression::fromWildcard(ToDisplay(pattern), Qt::CaseInsensitive));
  }
}

void FileTypeListing::SelectEntry(int index) {
  selected_ = index;
  // Makes the proxy run filterAcceptsRow again for every row under the new entry.
  invalidateFilter();
}

bool FileTypeListing::Matches(const QString& fileName) const {
  if (selected_ < 1 || selected_ > static_cast<int>(patterns_.size())) return true;
  for (const QRegularExpression& pattern : patterns_[static_cast<std::size_t>(selected_ - 1)])
    if (pattern.match(fileName).hasMatch()) return true;
  return false;
}

bool FileTypeListing::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
  if (!files) return true;
  QModelIndex index = files->index(sourceRow, 0, sourceParent);
  // Folders always pass, so the user can still move between them.
  return files->isDir(index) || Matches(files->fileName(index));
}

QVariant FileTypeListing::data(const QModelIndex& index, int role) const {
  // Column 3 of QFileSystemModel is its modification date.
  constexpr int kDateColumn = 3;
  auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
  if (!files || index.column() != kDateColumn || role != Qt::DisplayRole)
    return QSortFilterProxyModel::data(index, role);
  return QLocale().toString(files->lastModified(mapToSource(index)), QLocale::ShortFormat);
}

}  // namespace velmora
