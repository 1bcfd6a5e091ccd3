#pragma once
// The one reader of every instrument file layout (binary_layout.h).

#include <string>
#include <string_view>
#include <vector>

#include "records/binary_layout.h"

namespace velmora {

// Appends the job text lines of a file's bytes read by `layout`; answers a
// ReaderResult (binary_readers.h). Records are decoded little-endian straight
// from `bytes`; a last record cut short is dropped.
int ReadBinaryLayout(const BinaryLayout& layout, std::string_view bytes, std::vector<std::string>& lines);

}  // namespace velmora
