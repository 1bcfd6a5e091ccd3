#pragma once
// Why a format did not read or write a file, as facts; the open and save
// commands tell the user. The formats show nothing themselves.

#include "records/job_text_loader.h"
#include "records/reader_result.h"
#include "toolkit/core/expected.h"

namespace velmora {

struct FormatFault {
  enum class Kind {
    BlankText,       // a text that holds nothing but blanks
    WrongFormat,     // no reader took the file, or the writer refuses its name
    Unreadable,      // the text file could not be read
    NoWriter,        // the save dialog's entry has no writer
    MilAngles,       // a GTS-7 measured file holds no angles in mil
    ReaderFailed,    // an instrument file's reader failed: `reader`
    JobTextRefused,  // an instrument job's lines are no job text: `jobText`
  };
  Kind kind;
  ReaderResult reader = rrBadData;
  JobTextAnswer jobText = JobTextAnswer::kBadRecord;
};

using FormatDone = Expected<void, FormatFault>;

inline Unexpected<FormatFault> Refused(FormatFault::Kind kind) { return Unexpected{FormatFault{kind}}; }

}  // namespace velmora
