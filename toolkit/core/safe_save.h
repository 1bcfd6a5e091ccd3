#pragma once
// The one safe way to store a file: nothing replaces the old content until
// every new byte is written.

#include <span>
#include <string>
#include <string_view>

#include "toolkit/core/file_fault.h"

namespace velmora {

// Stores `bytes` as the whole content of `path`: written to a temporary file
// in the same folder, flushed, and renamed over the target only when every
// byte was written, so a failed save leaves the old file whole. A symbolic
// link stays: the file it points to is the target. A file that the user may
// not write is refused untouched; a replaced file keeps its permissions.
// When the folder takes no temporary file but the file there may be written,
// it is written in place, its room taken first, so a full disk still leaves
// it whole. Any failure answers the path as given and the system's reason.
FileDone SaveFileBytes(const std::string& path, std::string_view bytes);

// The same for a content given as pieces written one after the other, so that
// lines are stored without first being joined into one copy of the file.
FileDone SaveFilePieces(const std::string& path, std::span<const std::string_view> bytes);

}  // namespace velmora
