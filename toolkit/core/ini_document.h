#pragma once
// The lines of an initialisation file and what each one is: a "[Section]"
// line, a "key=value" entry (names and values trimmed) or anything else. An
// entry knows its section; names are compared without case.
//
// The file's bytes are held as read, in one buffer: its lines are places in
// it, so that a long line is neither copied nor moved when the document is
// made or changed.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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
  // `bytes` cut into lines as SplitLines cuts a text.
  explicit IniDocument(std::string bytes);

  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  // Every line as it stands, valid until the document changes.
  std::vector<std::string_view> Text() const;
  const IniLine& Line(std::size_t i) const { return parsed_[i]; }
  std::string_view Value(std::size_t i) const {
    return LineText(i).substr(parsed_[i].valueStart, parsed_[i].valueSize);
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

  // Whether the lines, each followed by CR LF, differ from the bytes of the
  // file as last read or stored: when they do not, storing them would leave
  // the file as it is.
  bool DiffersFromFile() const { return differsFromFile_; }
  void MarkStored() { differsFromFile_ = false; }

 private:
  // A line's bytes: a place in the bytes as read, or a line put in since.
  struct Place {
    bool put = false;
    std::size_t start = 0;  // in bytes_, or the index in put_
    std::size_t size = 0;
  };

  std::string_view LineText(std::size_t i) const;
  // Keeps `line` as the text of line `i`.
  void Put(std::size_t i, std::string line);
  // Puts `line` before line `at`, in the section whose header is line
  // `section` (kNone: before any header).
  void Insert(std::size_t at, std::string line, std::size_t section);

  std::string bytes_;
  std::vector<std::string> put_;
  std::vector<Place> places_;
  std::vector<IniLine> parsed_;
  std::vector<std::size_t> sectionOf_;
  bool differsFromFile_ = false;
};

}  // namespace velmora
