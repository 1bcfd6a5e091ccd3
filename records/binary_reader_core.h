#pragma once
// The one reader of every instrument file layout (binary_layout.h).

#include <string>
#include <vector>

#include "records/binary_layout.h"

namespace velmora {

// Appends the job text lines of the file at `path` read by `layout`; answers a
// ReaderResult (binary_readers.h).
int ReadBinaryLayout(const BinaryLayout& layout, const std::string& path, std::vector<std::string>& lines);

}  // namespace velmora
