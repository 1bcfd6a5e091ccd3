#pragma once
// The platform's file dialog filter: "description|patterns|description|
// patterns...", patterns separated by ";". A trailing "|" and a description
// without patterns at the end are ignored.

#include <string>
#include <string_view>
#include <vector>

#include <QStringList>

namespace velmora {

struct FileFilterEntry {
  std::string description;
  std::vector<std::string> patterns;
};

std::vector<FileFilterEntry> ParseFileFilter(std::string_view filter);

// Qt name filters of the same entries, in order ("description (patterns)").
// Patterns match without regard to the case of letters, as the instrument's
// files come named either way.
QStringList QtNameFilters(const std::vector<FileFilterEntry>& entries);

}  // namespace velmora
