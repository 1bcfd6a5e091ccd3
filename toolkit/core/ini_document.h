#pragma once
// The lines of an initialisation file and what each one is: a "[Section]"
// line, a "key=value" entry (names and values trimmed) or anything else. An
// entry knows its section; names are compared without case.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/core/line_file.h"

namespace velmora {

struct IniLine {
  enum class Kind { Other, Section, Entry };
  Kind kind = Kind::Other;
  std::string name;  // section name, or entry name
  // Where an entry's trimmed value lies in its line: a long value is not
  // copied unless it is asked for.
  std::size_t valueStart = 0;
  std::size_t valueSize = 0;
};

class IniDocument {
 public:
  explicit IniDocument(Lines lines);

  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  const Lines& Text() const { return lines_; }
  const IniLine& Line(std::size_t i) const { return parsed_[i]; }
  std::string_view Value(std::size_t i) const {
    return std::string_view(lines_[i]).substr(parsed_[i].valueStart, parsed_[i].valueSize);
  }
  std::size_t Size() const { return parsed_.size(); }

  bool IsSection(std::size_t i, std::string_view section) const;
  bool IsEntryOf(std::size_t i, std::string_view section) const;
  // The line of the first entry `key` of `section`, or kNone.
  std::size_t FindEntry(std::string_view section, std::string_view key) const;

  // Puts `key=value` in place of the first entry of that name, else after the
  // last entry of the section's first occurrence, else in a new section at
  // the end of the file.
  void SetEntry(const std::string& section, const std::string& key, const std::string& value);

 private:
  // Puts `line` before line `at`, in the section whose header is line
  // `section` (kNone: before any header).
  void Insert(std::size_t at, std::string line, std::size_t section);

  Lines lines_;
  std::vector<IniLine> parsed_;
  std::vector<std::size_t> sectionOf_;
};

}  // namespace velmora
