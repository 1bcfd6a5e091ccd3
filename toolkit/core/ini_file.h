#pragma once
// Initialisation files: "[Section]" lines and "key=value" entries. Names are
// compared without case, values are trimmed, the first entry of a name wins.
// Every write goes to the file at once (through the safe save), keeps the rest
// of the file line for line, and creates the file when it is missing.
//
// An object reads its file once, at its first read or write, and keeps what it
// read and wrote: values read and stored together cost one read of the file
// and one write per store, however long its lines. Make one where the values
// are needed; a long-lived one would not see what others wrote meanwhile.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/core/ini_document.h"

namespace velmora {

class TIniFile {
 public:
  explicit TIniFile(std::string path);
  // The content of a file held in memory instead: reads and writes work on
  // it alone, no file is read or written, and FileName() is empty.
  static TIniFile FromText(std::string_view text);

  const std::string& FileName() const { return path_; }

  // Decimal integer; the default for a missing key or anything else.
  int ReadInteger(const std::string& section, const std::string& key, int defaultValue) const;
  // StrToFloat of the value; the default for a missing key or a non-number.
  double ReadFloat(const std::string& section, const std::string& key, double defaultValue) const;
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const;
  bool SectionExists(const std::string& section) const;
  // Section names in file order.
  std::vector<std::string> ReadSections() const;
  // Entry names of one section in file order.
  std::vector<std::string> ReadSection(const std::string& section) const;

  // False, with LastError() set, when the file cannot be stored; the caller
  // decides how to tell the user.
  bool WriteInteger(const std::string& section, const std::string& key, int value);
  bool WriteFloat(const std::string& section, const std::string& key, double value);  // FloatToStr
  bool WriteString(const std::string& section, const std::string& key, const std::string& value);
  // Several entries of one section in one store: all are written or none.
  bool WriteStrings(const std::string& section,
                    const std::vector<std::pair<std::string, std::string>>& entries);

  const std::string& LastError() const { return lastError_; }

 private:
  // The file as first read (empty when it cannot be read), with what this
  // object wrote since.
  const IniDocument& Document() const;
  // The document a store may change: false when the file exists but cannot
  // be read, which must not be replaced by the new entries alone.
  bool DocumentToStore();

  std::string path_;
  std::string lastError_;
  bool inMemory_ = false;
  mutable std::optional<IniDocument> document_;
  mutable bool readFailed_ = false;
};

}  // namespace velmora
