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

// A file that cannot be read reads as empty: every read gives its default.
IniDocument LoadFile(const std::string& path) {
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

const IniDocument& TIniFile::ForReading(std::optional<IniDocument>& loaded) const {
  if (held_) return *held_;
  return loaded.emplace(LoadFile(path_));
}

TIniFile TIniFile::FromText(std::string_view text) {
  TIniFile ini("");
  ini.held_.emplace(SplitLines(text));
  return ini;
}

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
  std::optional<IniDocument> loaded;
  const IniDocument& document = ForReading(loaded);
  std::size_t entry = document.FindEntry(section, key);
  return entry == IniDocument::kNone ? defaultValue : document.Line(entry).value;
}

bool TIniFile::SectionExists(const std::string& section) const {
  std::optional<IniDocument> loaded;
  const IniDocument& document = ForReading(loaded);
  for (std::size_t i = 0; i < document.Size(); ++i) {
    if (document.IsSection(i, section)) return true;
  }
  return false;
}

std::vector<std::string> TIniFile::ReadSections() const {
  std::optional<IniDocument> loaded;
  const IniDocument& document = ForReading(loaded);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < document.Size(); ++i) {
    if (document.Line(i).kind == IniLine::Kind::Section) AddOnce(names, document.Line(i).name);
  }
  return names;
}

std::vector<std::string> TIniFile::ReadSection(const std::string& section) const {
  std::optional<IniDocument> loaded;
  const IniDocument& document = ForReading(loaded);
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
  if (held_) {
    for (const auto& [key, value] : entries) held_->SetEntry(section, key, value);
    return true;
  }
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
