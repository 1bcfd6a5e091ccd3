/*
 * Reads and writes named settings of an initialisation file through an IniDocument held in
 * document_. Reads load it on first use, a missing or unreadable file reading as empty; writes get
 * it through DocumentToStore, apply each entry with SetEntry and store all lines only when they
 * differ from the file. A failed store drops the document so the next read goes back to the file;
 * FromText makes one that never touches a file.
 */
#include "toolkit/core/ini_file.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "toolkit/core/convert.h"
#include "toolkit/core/file_failure.h"
#include "toolkit/core/line_file.h"
#include "toolkit/core/text.h"

namespace velmora {
namespace {

// Keeps the first spelling of a name met again in another case.
void AddOnce(std::vector<std::string>& names, const std::string& name) {
  auto same = [&name](const std::string& other) { return SameText(other, name); };
  if (std::none_of(names.begin(), names.end(), same)) names.push_back(name);
}

bool FileExists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

}  // namespace

TIniFile::TIniFile(std::string path) : path_(std::move(path)) {}

TIniFile TIniFile::FromText(std::string_view text) {
  TIniFile ini("");
  ini.inMemory_ = true;
  ini.document_.emplace(std::string(text));
  return ini;
}

const IniDocument& TIniFile::Document() const {
  if (!document_) {
    Expected<std::string, FileFault> bytes = ReadFileBytes(path_);
    // A missing file is an empty document, not a failure; only a file that exists but could not be
    // read sets readFailed_, so a later write reads it again instead of storing over it.
    readFailed_ = !bytes && FileExists(path_);
    document_.emplace(bytes ? std::move(*bytes) : std::string());
  }
  return *document_;
}

bool TIniFile::DocumentToStore() {
  // A document from an unreadable file holds none of its entries, and storing it would replace
  // them all with the new ones; so the file is read again, and a second failure refuses the write.
  if (document_ && !readFailed_) return true;
  std::string bytes;
  if (FileExists(path_)) {
    Expected<std::string, FileFault> read = ReadFileBytes(path_);
    if (!read) {
      lastError_ = ReadFailureText(read.error());
      return false;
    }
    bytes = std::move(*read);
  }
  document_.emplace(std::move(bytes));
  readFailed_ = false;
  return true;
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int defaultValue) const {
  int value = 0;
  // A value that TryStrToInt rejects gives defaultValue.
  return TryStrToInt(ReadString(section, key, ""), value) ? value : defaultValue;
}

double TIniFile::ReadFloat(const std::string& section, const std::string& key, double defaultValue) const {
  double value = 0.0;
  return TryStrToFloat(ReadString(section, key, ""), value) ? value : defaultValue;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const {
  const IniDocument& document = Document();
  std::size_t entry = document.FindEntry(section, key);
  return entry == IniDocument::kNone ? defaultValue : std::string(document.Value(entry));
}

bool TIniFile::SectionExists(const std::string& section) const {
  const IniDocument& document = Document();
  for (std::size_t i = 0; i < document.Size(); ++i) {
    if (document.IsSection(i, section)) return true;
  }
  return false;
}

std::vector<std::string> TIniFile::ReadSections() const {
  const IniDocument& document = Document();
  std::vector<std::string> names;
  for (std::size_t i = 0; i < document.Size(); ++i) {
    if (document.Line(i).kind == IniLine::Kind::Section) AddOnce(names, document.Line(i).name);
  }
  return names;
}

std::vector<std::string> TIniFile::ReadSection(const std::string& section) const {
  const IniDocument& document = Document();
  std::vector<std::string> names;
  for (std::size_t i = 0; i < document.Size(); ++i) {
    // IsEntryOf compares section names without case, so entries under every header of that name
    // are gathered: "[A] x=1 [a] X=2 y=3" gives x and y.
    if (document.IsEntryOf(i, section)) AddOnce(names, document.Line(i).name);
  }
  return names;
}

bool TIniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
  return WriteString(section, key, std::to_string(value));
}

bool TIniFile::WriteFloat(const std::string& section, const std::string& key, double value) {
  // FloatToStr writes "." as the decimal point whatever the locale, as TryStrToFloat expects.
  return WriteString(section, key, FloatToStr(value));
}

bool TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  return WriteStrings(section, {{key, value}});
}

bool TIniFile::WriteStrings(const std::string& section,
                            const std::vector<std::pair<std::string, std::string>>& entries) {
  if (!inMemory_ && !DocumentToStore()) return false;
  // All entries go into one document and one store.
  for (const auto& [key, value] : entries) document_->SetEntry(section, key, value);
  // A write that changed nothing stores nothing; an in-memory document is never stored.
  if (inMemory_ || !document_->DiffersFromFile()) return true;
  const FileDone saved = SaveLines(path_, document_->Text());
  if (saved) {
    document_->MarkStored();
    return true;
  }
  lastError_ = SaveFailureText(saved.error());
  // Reads go back to the file, which kept its old entries.
  document_.reset();
  return false;
}

}  // namespace velmora
