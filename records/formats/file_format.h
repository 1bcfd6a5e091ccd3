#pragma once
// A file format as the open and save commands know it: the name extensions
// that send a file to it, how its content is recognised, the data set its
// reader fills, and its writer. Each format's own file pair defines its
// descriptor; an edition's registry (records_edition.h) lists those it opens,
// and the save dialog's file types (save_types.h) those it writes.

#include <span>
#include <string>
#include <string_view>

#include "records/formats/format_fault.h"
#include "records/formats/format_settings.h"
#include "records/working_data.h"
#include "toolkit/core/text_lines.h"

namespace velmora {

// True after replacing the data set the format fills; false with every data
// set unchanged.
using TextReader = bool (*)(WorkingData& data, TextLines lines, const FormatSettings& settings);
// The same for an instrument file read from `path`, or why it was not.
using FileReader = FormatDone (*)(WorkingData& data, const std::string& path);
// Appends the file's text, each line followed by CR LF, to `text`; or
// refuses, appending nothing. `fileName` is the chosen file's path.
using SaveWriter = FormatDone (*)(const WorkingData& data, std::string& text, const std::string& fileName,
                                  const FormatSettings& settings);

struct FileFormat {
  // Upper case, with the dot. A text file of one of them goes to this
  // format's reader before any other; an instrument file is told by the
  // first four characters of its extension.
  std::span<const std::string_view> extensions{};
  // A text file of those extensions goes to this reader alone.
  bool extensionDecides = false;
  // A text this test takes goes to this reader alone, whatever its name.
  bool (*claimsText)(TextLines lines) = nullptr;
  // Tried, in the registry's order, on a text that no extension decided.
  bool readByContent = false;
  // The data set the reader fills.
  DataMode mode{};
  TextReader readText = nullptr;  // nullptr for an instrument file or a format only written
  FileReader readFile = nullptr;  // instrument files only
  SaveWriter write = nullptr;     // nullptr for a format only read
  // Lower case, with the dot: the extension a file saved in this format ends
  // in, in any case; the save command gives it to a name that ends otherwise.
  // Empty for a format saved under any name.
  std::string_view savedExtension{};
};

// The readers of the formats whose text holds no units or order.
template <bool (*Load)(WorkingData&, TextLines)>
bool ReadWithoutSettings(WorkingData& data, TextLines lines, const FormatSettings&) {
  return Load(data, lines);
}

// Whether `extension` (any case, with the dot) is one of `format`'s.
bool HasExtension(const FileFormat& format, std::string_view extension);

}  // namespace velmora
