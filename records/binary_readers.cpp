#include "records/binary_readers.h"

#include <span>
#include <string_view>

#include "toolkit/core/code_page.h"
#include "toolkit/core/text.h"

namespace velmora {
namespace {

using SourceReader = ReaderDone (*)(ByteSource&, LineSink&);

struct ExtensionReader {
  std::string_view extension;
  SourceReader reader;
};

template <const BinaryLayout& layout>
ReaderDone ReadLayout(ByteSource& source, LineSink& sink) {
  return ReadBinaryLayout(layout, source, sink);
}

ReaderDone ReadFileWith(SourceReader reader, const std::string& path, LineSink& sink) {
  BinaryFile file;
  if (ReaderDone opened = file.Open(path); !opened) return opened;
  return reader(file, sink);
}

ReaderDone ReadFileWith(SourceReader reader, const std::string& path, std::vector<std::string>& lines) {
  LineListSink sink(lines);
  return ReadFileWith(reader, path, sink);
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
SourceReader ReaderFor(const std::string& path, std::span<const ExtensionReader> table) {
  const std::string name = LowerFileName(path);
  for (const ExtensionReader& entry : table) {
    if (name.find(entry.extension) != std::string::npos) return entry.reader;
  }
  return nullptr;
}

constexpr ExtensionReader kMeasurementReaders[] = {
    {".mea", ReadMeaBytes},
    {".dat", ReadLayout<BinaryJob96>},
    {".job", ReadLayout<BinaryJob112>},
    {".jbf", ReadLayout<BinaryJob136>},
};

constexpr ExtensionReader kCoordinateReaders[] = {
    {".cor", ReadLayout<BinaryJob96>},
    {".pts", ReadLayout<BinaryPoints56>},
    {".ptf", ReadLayout<BinaryPoints40>},
};

// Passes lines on and counts them.
class CountingSink final : public LineSink {
 public:
  explicit CountingSink(LineSink& sink) : sink_(sink) {}
  void Expect(std::size_t lines) override { sink_.Expect(lines); }
  void Take(std::string_view line) override {
    ++taken_;
    sink_.Take(line);
  }
  void Restart() override {
    taken_ = 0;
    sink_.Restart();
  }
  std::size_t Taken() const { return taken_; }

 private:
  LineSink& sink_;
  std::size_t taken_ = 0;
};

}  // namespace

// Only a complete read of the 48-byte layout counts. The 56-byte reading
// that follows a failed one answers for the file when it read the file to its
// end, so a file cut inside its only 56-byte record holds no record; when it
// too failed, before any line, the 48-byte reader's reason stands.
ReaderDone ReadMeaBytes(ByteSource& source, LineSink& sink) {
  ReaderDone read48 = ReadBinaryLayout(BinaryJob48, source, sink);
  if (read48) return read48;
  sink.Restart();
  if (!source.Rewind()) return Unexpected{rrReadError};
  CountingSink counted(sink);
  ReaderDone read56 = ReadBinaryLayout(BinaryJob56, source, counted);
  return read56 || counted.Taken() > 0 ? read56 : read48;
}

ReaderDone ReadMeaBytes(std::string_view bytes, std::vector<std::string>& lines) {
  MemoryBytes source(bytes);
  LineListSink sink(lines);
  return ReadMeaBytes(source, sink);
}

ReaderDone ReadMeasurementFile(const std::string& path, LineSink& sink) {
  const SourceReader reader = ReaderFor(path, kMeasurementReaders);
  if (!reader) return Unexpected{rrWrongFormat};
  return ReadFileWith(reader, path, sink);
}

ReaderDone ReadCoordinateFile(const std::string& path, LineSink& sink) {
  const SourceReader reader = ReaderFor(path, kCoordinateReaders);
  const SourceReader meaRule = ReadMeaBytes;
  return ReadFileWith(reader ? reader : meaRule, path, sink);
}

ReaderDone ReadMeasurementFile(const std::string& path, std::vector<std::string>& lines) {
  LineListSink sink(lines);
  return ReadMeasurementFile(path, sink);
}

ReaderDone ReadCoordinateFile(const std::string& path, std::vector<std::string>& lines) {
  LineListSink sink(lines);
  return ReadCoordinateFile(path, sink);
}

ReaderDone ReadBinaryJob48(const std::string& path, std::vector<std::string>& lines) {
  return ReadFileWith(ReadLayout<BinaryJob48>, path, lines);
}

ReaderDone ReadBinaryJob56(const std::string& path, std::vector<std::string>& lines) {
  return ReadFileWith(ReadLayout<BinaryJob56>, path, lines);
}

ReaderDone ReadBinaryJob96(const std::string& path, std::vector<std::string>& lines) {
  return ReadFileWith(ReadLayout<BinaryJob96>, path, lines);
}

ReaderDone ReadBinaryJob112(const std::string& path, std::vector<std::string>& lines) {
  return ReadFileWith(ReadLayout<BinaryJob112>, path, lines);
}

ReaderDone ReadBinaryJob136(const std::string& path, std::vector<std::string>& lines) {
  return ReadFileWith(ReadLayout<BinaryJob136>, path, lines);
}

ReaderDone ReadBinaryPoints56(const std::string& path, std::vector<std::string>& lines) {
  return ReadFileWith(ReadLayout<BinaryPoints56>, path, lines);
}

ReaderDone ReadBinaryPoints40(const std::string& path, std::vector<std::string>& lines) {
  return ReadFileWith(ReadLayout<BinaryPoints40>, path, lines);
}

}  // namespace velmora
