#include "toolkit/core/ini_document.h"

#include <utility>

#include "toolkit/core/text.h"

namespace velmora {
namespace {

IniLine ParseLine(std::string_view line) {
  IniLine parsed;
  std::string_view text = TrimView(line);
  if (text.empty() || text[0] == ';') return parsed;
  if (text[0] == '[') {
    parsed.kind = IniLine::Kind::Section;
    parsed.name = Trim(text.substr(1, text.find(']') - 1));
    return parsed;
  }
  std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return parsed;
  parsed.kind = IniLine::Kind::Entry;
  parsed.name = Trim(text.substr(0, equals));
  const std::string_view value = TrimView(text.substr(equals + 1));
  parsed.valueStart = static_cast<std::size_t>(value.data() - line.data());
  parsed.valueSize = value.size();
  return parsed;
}

}  // namespace

IniDocument::IniDocument(Lines lines) : lines_(std::move(lines)) {
  parsed_.reserve(lines_.size());
  sectionOf_.reserve(lines_.size());
  std::size_t section = kNone;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    parsed_.push_back(ParseLine(lines_[i]));
    if (parsed_.back().kind == IniLine::Kind::Section) section = i;
    sectionOf_.push_back(section);
  }
}

bool IniDocument::IsSection(std::size_t i, std::string_view section) const {
  return parsed_[i].kind == IniLine::Kind::Section && SameText(parsed_[i].name, section);
}

bool IniDocument::IsEntryOf(std::size_t i, std::string_view section) const {
  return parsed_[i].kind == IniLine::Kind::Entry && sectionOf_[i] != kNone &&
         SameText(parsed_[sectionOf_[i]].name, section);
}

std::size_t IniDocument::FindEntry(std::string_view section, std::string_view key) const {
  for (std::size_t i = 0; i < parsed_.size(); ++i) {
    if (IsEntryOf(i, section) && SameText(parsed_[i].name, key)) return i;
  }
  return kNone;
}

// Only the changed line is parsed again: the other lines, however long, are
// neither copied nor read.
void IniDocument::SetEntry(const std::string& section, const std::string& key, const std::string& value) {
  std::string entry = key + "=" + value;
  std::size_t existing = FindEntry(section, key);
  if (existing != kNone) {
    parsed_[existing] = ParseLine(entry);
    lines_[existing] = std::move(entry);
    return;
  }
  std::size_t header = kNone;
  for (std::size_t i = 0; i < parsed_.size() && header == kNone; ++i) {
    if (IsSection(i, section)) header = i;
  }
  if (header == kNone) {
    Insert(lines_.size(), "[" + section + "]", kNone);
    Insert(lines_.size(), std::move(entry), lines_.size() - 1);
    return;
  }
  std::size_t last = header;
  for (std::size_t i = header + 1; i < parsed_.size() && sectionOf_[i] == header; ++i) {
    if (parsed_[i].kind != IniLine::Kind::Other) last = i;
  }
  Insert(last + 1, std::move(entry), header);
}

void IniDocument::Insert(std::size_t at, std::string line, std::size_t section) {
  IniLine parsed = ParseLine(line);
  if (parsed.kind == IniLine::Kind::Section) section = at;
  const auto offset = static_cast<std::ptrdiff_t>(at);
  // Section headers after the new line move down by one.
  for (std::size_t i = at; i < sectionOf_.size(); ++i) {
    if (sectionOf_[i] != kNone && sectionOf_[i] >= at) ++sectionOf_[i];
  }
  lines_.insert(lines_.begin() + offset, std::move(line));
  parsed_.insert(parsed_.begin() + offset, std::move(parsed));
  sectionOf_.insert(sectionOf_.begin() + offset, section);
}

}  // namespace velmora
