#pragma once
// What an instrument file reader answers: the file read, or why not.

#include "toolkit/core/expected.h"

namespace velmora {

enum ReaderResult {
  rrNotExist = -1,       // the file cannot be opened for reading
  rrEmpty = -2,          // the file ends before its lead byte or header
  rrReadError = -3,      // a read failed short of the end of the file
  rrUndefinedType = -4,  // a record's type byte is unknown to its layout
  rrBadData = -5,        // no reader answers it
  rrWrongFormat = -6,    // a wrong lead byte, or a path no reader is chosen for
};

using ReaderDone = Expected<void, ReaderResult>;

}  // namespace velmora
