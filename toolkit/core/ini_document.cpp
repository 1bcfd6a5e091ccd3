#include "toolkit/core/ini_document.h"

#include <algorithm>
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

// Where the line that starts at `start` ends: at its CR or LF, or at the end
// of `text`. One pass over the bytes (find_first_of would search its set of
// two once for every byte of a long line).
std::size_t LineEnd(std::string_view text, std::size_t start) {
  const auto isBreak = [](char c) { return c == '\r' || c == '\n'; };
  return static_cast<std::size_t>(std::find_if(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), isBreak) -
                                  text.begin());
}

}  // namespace

// Lines are cut as SplitLines cuts them. The bytes are already what a store
// writes when every line ends in CR LF.
IniDocument::IniDocument(std::string bytes) : bytes_(std::move(bytes)) {
  const std::string_view text = bytes_;
  std::size_t section = kNone;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = LineEnd(text, start);
    const std::size_t i = places_.size();
    places_.push_back({false, start, end - start});
    parsed_.push_back(ParseLine(text.substr(start, end - start)));
    if (parsed_.back().kind == IniLine::Kind::Section) section = i;
    sectionOf_.push_back(section);
    const bool crLf = end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n';
    if (!crLf) differsFromFile_ = true;
    start = end + (crLf ? 2 : 1);
  }
}

std::vector<std::string_view> IniDocument::Text() const {
  std::vector<std::string_view> lines;
  lines.reserve(places_.size());
  for (std::size_t i = 0; i < places_.size(); ++i) lines.push_back(LineText(i));
  return lines;
}

std::string_view IniDocument::LineText(std::size_t i) const {
  const Place& place = places_[i];
  if (place.put) return put_[place.start];
  return std::string_view(bytes_).substr(place.start, place.size);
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
    if (LineText(existing) == entry) return;
    parsed_[existing] = ParseLine(entry);
    Put(existing, std::move(entry));
    return;
  }
  std::size_t header = kNone;
  for (std::size_t i = 0; i < parsed_.size() && header == kNone; ++i) {
    if (IsSection(i, section)) header = i;
  }
  if (header == kNone) {
    Insert(places_.size(), "[" + section + "]", kNone);
    Insert(places_.size(), std::move(entry), places_.size() - 1);
    return;
  }
  std::size_t last = header;
  for (std::size_t i = header + 1; i < parsed_.size() && sectionOf_[i] == header; ++i) {
    if (parsed_[i].kind != IniLine::Kind::Other) last = i;
  }
  Insert(last + 1, std::move(entry), header);
}

void IniDocument::Put(std::size_t i, std::string line) {
  places_[i] = {true, put_.size(), line.size()};
  put_.push_back(std::move(line));
  differsFromFile_ = true;
}

void IniDocument::Insert(std::size_t at, std::string line, std::size_t section) {
  IniLine parsed = ParseLine(line);
  if (parsed.kind == IniLine::Kind::Section) section = at;
  const auto offset = static_cast<std::ptrdiff_t>(at);
  // Section headers after the new line move down by one.
  for (std::size_t i = at; i < sectionOf_.size(); ++i) {
    if (sectionOf_[i] != kNone && sectionOf_[i] >= at) ++sectionOf_[i];
  }
  places_.insert(places_.begin() + offset, Place{});
  parsed_.insert(parsed_.begin() + offset, std::move(parsed));
  sectionOf_.insert(sectionOf_.begin() + offset, section);
  Put(at, std::move(line));
}

}  // namespace velmora
