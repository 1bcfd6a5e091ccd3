#pragma once
// The open and save commands' words for what kept a file from being opened or
// saved: the one place where a fault of the record layer becomes a notice.

#include <string>

#include "records/formats/format_fault.h"
#include "records/open_file_kind.h"
#include "toolkit/core/ui_texts.h"

namespace velmora {

// The text of a file whose kind could not be told.
std::string SniffFaultText(SniffFault fault);

// The notice of an instrument file reader's failure.
TextKey ReaderFaultKey(ReaderResult result);

// The job text loader's answer as the "Error" box shows it.
std::string JobTextAnswerText(JobTextAnswer answer);

// Shows a format's fault: the notice of its kind, after the loader's answer
// in the "Error" box for an instrument job that is no job text. A save entry
// without a writer shows nothing.
void ShowFormatFault(const FormatFault& fault);

}  // namespace velmora
