#pragma once
// The texts that tell the user what became of a file: one for each FileKind
// and one for each result of the instrument-file readers.

#include <string>
#include <string_view>

#include "toolkit/core/ui_texts.h"

namespace velmora {

// A FileKind's text; any value that is not a FileKind has the text of
// `file_undefined_error_code`.
std::string OpenErrorText(int kind);

// A ReaderResult's text key; any other value has `file_undefined_error_code`.
TextKey ReaderErrorKey(int result);
std::string ReaderErrorText(int result);

}  // namespace velmora
