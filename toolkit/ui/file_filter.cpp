#include "toolkit/ui/file_filter.h"

#include "toolkit/core/text.h"
#include "toolkit/ui/text_codec.h"

namespace velmora {
namespace {

// "*.mea" becomes "*.[mM][eE][aA]".
QString AnyCasePattern(const std::string& pattern) {
  QString result;
  for (QChar c : ToDisplay(pattern)) {
    if (c.isLetter() && c.toLower() != c.toUpper())
      result += QString("[%1%2]").arg(c.toLower(), c.toUpper());
    else
      result += c;
  }
  return result;
}

}  // namespace

std::vector<FileFilterEntry> ParseFileFilter(std::string_view filter) {
  std::vector<std::string_view> parts = SplitAt(filter, '|');
  std::vector<FileFilterEntry> entries;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    FileFilterEntry entry{std::string(parts[i]), {}};
    for (std::string_view pattern : SplitAt(parts[i + 1], ';')) {
      std::string trimmed = Trim(pattern);
      if (!trimmed.empty()) entry.patterns.push_back(trimmed);
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

QStringList QtNameFilters(const std::vector<FileFilterEntry>& entries) {
  QStringList filters;
  for (const FileFilterEntry& entry : entries) {
    QStringList patterns;
    for (const std::string& pattern : entry.patterns) patterns << AnyCasePattern(pattern);
    filters << QString("%1 (%2)").arg(ToDisplay(entry.description), patterns.join(' '));
  }
  return filters;
}

}  // namespace velmora
