#include "toolkit/core/ini_file.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "toolkit/core/convert.h"
#include "toolkit/core/line_file.h"
#include "toolkit/core/text.h"

namespace velmora {
namespace {

struct IniLine {
  enum class Kind { Other, Section, Entry };
  Kind kind = Kind::Other;
  std::string name;  // section name, or entry name
  std::string value;
};

IniLine ParseLine(std::string_view line) {
  IniLine parsed;
  std::string text = Trim(line);
  if (text.empty() || text[0] == ';') return parsed;
  if (text[0] == '[') {
    parsed.kind = IniLine::Kind::Section;
    parsed.name = Trim(std::string_view(text).substr(1, text.find(']') - 1));
    return parsed;
  }
  std::size_t equals = text.find('=');
  if (equals == std::string::npos) return parsed;
  parsed.kind = IniLine::Kind::Entry;
  parsed.name = Trim(std::string_view(text).substr(0, equals));
  parsed.value = Trim(std::string_view(text).substr(equals + 1));
  return parsed;
}

// The lines of a file and what each one is; an entry knows its section.
class IniDocument {
 public:
  explicit IniDocument(Lines lines) : lines_(std::move(lines)) {
    parsed_.reserve(lines_.size());
    sectionOf_.reserve(lines_.size());
    std::size_t section = kNone;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      parsed_.push_back(ParseLine(lines_[i]));
      if (parsed_.back().kind == IniLine::Kind::Section) section = i;
      sectionOf_.push_back(section);
    }
  }

  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  const Lines& Text() const { return lines_; }

  bool IsSection(std::size_t i, std::string_view section) const {
    return parsed_[i].kind == IniLine::Kind::Section && SameText(parsed_[i].name, section);
  }

  bool IsEntryOf(std::size_t i, std::string_view section) const {
    return parsed_[i].kind == IniLine::Kind::Entry && sectionOf_[i] != kNone &&
           SameText(parsed_[sectionOf_[i]].name, section);
  }

  // The line of the first entry `key` of `section`, or kNone.
  std::size_t FindEntry(std::string_view section, std::string_view key) const {
    for (std::size_t i = 0; i < parsed_.size(); ++i) {
      if (IsEntryOf(i, section) && SameText(parsed_[i].name, key)) return i;
    }
    return kNone;
  }

  const IniLine& Line(std::size_t i) const { return parsed_[i]; }
  std::size_t Size() const { return parsed_.size(); }

  // Puts `key=value` in place of the first entry of that name, else after the
  // last entry of the section's first occurrence, else in a new section at
  // the end of the file.
  void SetEntry(const std::string& section, const std::string& key, const std::string& value) {
    std::string entry = key + "=" + value;
    std::size_t existing = FindEntry(section, key);
    if (existing != kNone) {
      lines_[existing] = entry;
      return;
    }
    std::size_t header = kNone;
    for (std::size_t i = 0; i < parsed_.size() && header == kNone; ++i) {
      if (IsSection(i, section)) header = i;
    }
    if (header == kNone) {
      lines_.push_back("[" + section + "]");
      lines_.push_back(entry);
    } else {
      std::size_t last = header;
      for (std::size_t i = header + 1; i < parsed_.size() && sectionOf_[i] == header; ++i) {
        if (parsed_[i].kind != IniLine::Kind::Other) last = i;
      }
      lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(last) + 1, entry);
    }
    *this = IniDocument(std::move(lines_));
  }

 private:
  Lines lines_;
  std::vector<IniLine> parsed_;
  std::vector<std::size_t> sectionOf_;
};

// A file that cannot be read reads as empty: every read gives its default.
IniDocument LoadForReading(const std::string& path) {
  Lines lines;
  std::string ignored;
  LoadLines(path, lines, ignored);
  return IniDocument(std::move(lines));
}

void AddOnce(std::vector<std::string>& names, const std::string& name) {
  auto same = [&name](const std::string& other) { return SameText(other, name); };
  if (std::none_of(names.begin(), names.end(), same)) names.push_back(name);
}

}  // namespace

TIniFile::TIniFile(std::string path) : path_(std::move(path)) {}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int defaultValue) const {
  int value = 0;
  return TryStrToInt(ReadString(section, key, ""), value) ? value : defaultValue;
}

double TIniFile::ReadFloat(const std::string& section, const std::string& key, double defaultValue) const {
  double value = 0.0;
  return TryStrToFloat(ReadString(section, key, ""), value) ? value : defaultValue;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const {
  IniDocument document = LoadForReading(path_);
  std::size_t entry = document.FindEntry(section, key);
  return entry == IniDocument::kNone ? defaultValue : document.Line(entry).value;
}

bool TIniFile::SectionExists(const std::string& section) const {
  IniDocument document = LoadForReading(path_);
  for (std::size_t i = 0; i < document.Size(); ++i) {
    if (document.IsSection(i, section)) return true;
  }
  return false;
}

std::vector<std::string> TIniFile::ReadSections() const {
  IniDocument document = LoadForReading(path_);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < document.Size(); ++i) {
    if (document.Line(i).kind == IniLine::Kind::Section) AddOnce(names, document.Line(i).name);
  }
  return names;
}

std::vector<std::string> TIniFile::ReadSection(const std::string& section) const {
  IniDocument document = LoadForReading(path_);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < document.Size(); ++i) {
    if (document.IsEntryOf(i, section)) AddOnce(names, document.Line(i).name);
  }
  return names;
}

bool TIniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
  return WriteString(section, key, std::to_string(value));
}

bool TIniFile::WriteFloat(const std::string& section, const std::string& key, double value) {
  return WriteString(section, key, FloatToStr(value));
}

bool TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  return WriteStrings(section, {{key, value}});
}

bool TIniFile::WriteStrings(const std::string& section,
                            const std::vector<std::pair<std::string, std::string>>& entries) {
  // A file that exists but cannot be read must not be replaced by the new
  // entries alone.
  Lines lines;
  std::error_code missing;
  if (std::filesystem::exists(path_, missing) && !LoadLines(path_, lines, lastError_)) return false;
  IniDocument document(std::move(lines));
  for (const auto& [key, value] : entries) document.SetEntry(section, key, value);
  return SaveLines(path_, document.Text(), lastError_);
}

}  // namespace velmora
