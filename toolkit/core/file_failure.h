#pragma once
// A file that could not be read or stored (FileFault), told in the user's
// language by the command that read or stored it: a first line that says what
// failed and names the file, then the system's reason on a line of its own.
// Until texts are installed the words are English.

#include <string>
#include <string_view>

#include "toolkit/core/file_fault.h"

namespace velmora {

// The system's reason for the error number `error`: the usual ones (no
// permission, a full disk, a read-only file system, a folder, no such file
// or folder) in the user's language, any other as the C library words it.
std::string FailureReasonText(int error);

// "<savebtn> '<path>'<Failure>" and the reason: "Save '/data/job.gt7'
// failed." The path, in the system's encoding, is shown as code page 936.
std::string SaveFailureText(const FileFault& fault);

// "<file_read_error> '<path>'" and the reason.
std::string ReadFailureText(const FileFault& fault);

// The reason line of a text that SaveFailureText or ReadFailureText made.
std::string_view FailureReasonOf(std::string_view failureText);

}  // namespace velmora
