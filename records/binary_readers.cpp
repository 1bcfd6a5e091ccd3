#include "records/binary_readers.h"

#include <iterator>
#include <span>
#include <string_view>

#include "records/binary_reader_core.h"
#include "toolkit/core/code_page.h"
#include "toolkit/core/text.h"

namespace velmora {
namespace {

using Reader = int (*)(const std::string&, std::vector<std::string>&);

struct ExtensionReader {
  std::string_view extension;
  Reader reader;
};

// The path after its last "/" or "\", lower-cased. Walked by characters,
// because the trail byte of a double-byte character can be a "\".
std::string LowerFileName(const std::string& path) {
  std::size_t nameStart = 0;
  for (std::size_t pos = 0; pos < path.size(); pos += CharLengthAt(path, pos)) {
    if (path[pos] == '/' || path[pos] == '\\') nameStart = pos + 1;
  }
  return LowerCase(std::string_view(path).substr(nameStart));
}

// The reader of the first extension, in table order, that the file name holds.
Reader ReaderFor(const std::string& path, std::span<const ExtensionReader> table) {
  const std::string name = LowerFileName(path);
  for (const ExtensionReader& entry : table) {
    if (name.find(entry.extension) != std::string::npos) return entry.reader;
  }
  return nullptr;
}

// The 48-byte layout is tried first; only a complete read of it counts, so the
// caller never sees lines of a failed trial. When the 56-byte layout finds no
// record line either, the file is neither, and the first trial's answer
// tells why.
int ReadMeaFile(const std::string& path, std::vector<std::string>& lines) {
  std::vector<std::string> trial;
  if (const int result48 = ReadBinaryJob48(path, trial); result48 != rrOk) {
    const std::size_t before = lines.size();
    const int result56 = ReadBinaryJob56(path, lines);
    return lines.size() == before ? result48 : result56;
  }
  if (lines.empty()) {
    lines.swap(trial);
  } else {
    lines.insert(lines.end(), std::make_move_iterator(trial.begin()), std::make_move_iterator(trial.end()));
  }
  return rrOk;
}

constexpr ExtensionReader kMeasurementReaders[] = {
    {".mea", ReadMeaFile},
    {".dat", ReadBinaryJob96},
    {".job", ReadBinaryJob112},
    {".jbf", ReadBinaryJob136},
};

constexpr ExtensionReader kCoordinateReaders[] = {
    {".cor", ReadBinaryJob96},
    {".pts", ReadBinaryPoints56},
    {".ptf", ReadBinaryPoints40},
};

}  // namespace

int ReadMeasurementFile(const std::string& path, std::vector<std::string>& lines) {
  const Reader reader = ReaderFor(path, kMeasurementReaders);
  return reader ? reader(path, lines) : rrWrongFormat;
}

int ReadCoordinateFile(const std::string& path, std::vector<std::string>& lines) {
  const Reader reader = ReaderFor(path, kCoordinateReaders);
  return (reader ? reader : ReadMeaFile)(path, lines);
}

int ReadBinaryJob48(const std::string& path, std::vector<std::string>& lines) {
  return ReadBinaryLayout(BinaryJob48, path, lines);
}

int ReadBinaryJob56(const std::string& path, std::vector<std::string>& lines) {
  return ReadBinaryLayout(BinaryJob56, path, lines);
}

int ReadBinaryJob96(const std::string& path, std::vector<std::string>& lines) {
  return ReadBinaryLayout(BinaryJob96, path, lines);
}

int ReadBinaryJob112(const std::string& path, std::vector<std::string>& lines) {
  return ReadBinaryLayout(BinaryJob112, path, lines);
}

int ReadBinaryJob136(const std::string& path, std::vector<std::string>& lines) {
  return ReadBinaryLayout(BinaryJob136, path, lines);
}

int ReadBinaryPoints56(const std::string& path, std::vector<std::string>& lines) {
  return ReadBinaryLayout(BinaryPoints56, path, lines);
}

int ReadBinaryPoints40(const std::string& path, std::vector<std::string>& lines) {
  return ReadBinaryLayout(BinaryPoints40, path, lines);
}

}  // namespace velmora
