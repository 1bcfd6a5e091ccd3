#include "records/binary_readers.h"

#include <span>
#include <string_view>

#include "records/binary_file.h"
#include "records/binary_reader_core.h"
#include "toolkit/core/code_page.h"
#include "toolkit/core/text.h"

namespace velmora {
namespace {

using BytesReader = int (*)(std::string_view, std::vector<std::string>&);

struct ExtensionReader {
  std::string_view extension;
  BytesReader reader;
};

template <const BinaryLayout& layout>
int ReadLayoutBytes(std::string_view bytes, std::vector<std::string>& lines) {
  return ReadBinaryLayout(layout, bytes, lines);
}

int ReadFileWith(BytesReader reader, const std::string& path, std::vector<std::string>& lines) {
  FileBytes bytes;
  if (const int result = ReadBinaryFileBytes(path, bytes); result != rrOk) return result;
  return reader(bytes.View(), lines);
}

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
BytesReader ReaderFor(const std::string& path, std::span<const ExtensionReader> table) {
  const std::string name = LowerFileName(path);
  for (const ExtensionReader& entry : table) {
    if (name.find(entry.extension) != std::string::npos) return entry.reader;
  }
  return nullptr;
}

constexpr ExtensionReader kMeasurementReaders[] = {
    {".mea", ReadMeaBytes},
    {".dat", ReadLayoutBytes<BinaryJob96>},
    {".job", ReadLayoutBytes<BinaryJob112>},
    {".jbf", ReadLayoutBytes<BinaryJob136>},
};

constexpr ExtensionReader kCoordinateReaders[] = {
    {".cor", ReadLayoutBytes<BinaryJob96>},
    {".pts", ReadLayoutBytes<BinaryPoints56>},
    {".ptf", ReadLayoutBytes<BinaryPoints40>},
};

}  // namespace

// The 48-byte layout is tried first; only a complete read of it counts, so the
// lines of a failed trial are taken back. When the 56-byte layout finds no
// record line either, the file is neither, and the first trial's answer
// tells why.
int ReadMeaBytes(std::string_view bytes, std::vector<std::string>& lines) {
  const std::size_t before = lines.size();
  const int result48 = ReadBinaryLayout(BinaryJob48, bytes, lines);
  if (result48 == rrOk) return rrOk;
  lines.resize(before);
  const int result56 = ReadBinaryLayout(BinaryJob56, bytes, lines);
  return lines.size() == before ? result48 : result56;
}

int ReadMeasurementFile(const std::string& path, std::vector<std::string>& lines) {
  const BytesReader reader = ReaderFor(path, kMeasurementReaders);
  return reader ? ReadFileWith(reader, path, lines) : rrWrongFormat;
}

int ReadCoordinateFile(const std::string& path, std::vector<std::string>& lines) {
  const BytesReader reader = ReaderFor(path, kCoordinateReaders);
  return ReadFileWith(reader ? reader : ReadMeaBytes, path, lines);
}

int ReadBinaryJob48(const std::string& path, std::vector<std::string>& lines) {
  return ReadFileWith(ReadLayoutBytes<BinaryJob48>, path, lines);
}

int ReadBinaryJob56(const std::string& path, std::vector<std::string>& lines) {
  return ReadFileWith(ReadLayoutBytes<BinaryJob56>, path, lines);
}

int ReadBinaryJob96(const std::string& path, std::vector<std::string>& lines) {
  return ReadFileWith(ReadLayoutBytes<BinaryJob96>, path, lines);
}

int ReadBinaryJob112(const std::string& path, std::vector<std::string>& lines) {
  return ReadFileWith(ReadLayoutBytes<BinaryJob112>, path, lines);
}

int ReadBinaryJob136(const std::string& path, std::vector<std::string>& lines) {
  return ReadFileWith(ReadLayoutBytes<BinaryJob136>, path, lines);
}

int ReadBinaryPoints56(const std::string& path, std::vector<std::string>& lines) {
  return ReadFileWith(ReadLayoutBytes<BinaryPoints56>, path, lines);
}

int ReadBinaryPoints40(const std::string& path, std::vector<std::string>& lines) {
  return ReadFileWith(ReadLayoutBytes<BinaryPoints40>, path, lines);
}

}  // namespace velmora
