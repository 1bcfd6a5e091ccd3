/*
 * Turns fault values from the record layer into user-facing text and notices. Each function maps
 * one enum to a UI text key or a fixed string. ShowFormatFault dispatches on the fault kind and
 * picks the right display path.
 */
#include "app/file_commands_faults.h"

#include "toolkit/core/user_dialogs.h"

namespace velmora {

std::string SniffFaultText(SniffFault fault) {
  switch (fault) {
    case SniffFault::CannotOpen: return UiText(TextKey::file_unable_open);
    case SniffFault::Empty: return UiText(TextKey::file_is_empty);
    case SniffFault::ReadError: return UiText(TextKey::file_read_error);
  }
  // Reached only for a value that matches none of the listed cases.
  return UiText(TextKey::file_undefined_error_code);
}

// Returns a key rather than text, so ShowFormatFault can pass it straight to ShowNotice.
TextKey ReaderFaultKey(ReaderResult result) {
  switch (result) {
    case rrNotExist: return TextKey::file_not_exist;
    case rrEmpty: return TextKey::file_is_empty;
    case rrReadError: return TextKey::file_read_error;
    case rrUndefinedType: return TextKey::file_undefined_type;
    case rrBadData: return TextKey::file_bad_data;
    case rrWrongFormat: return TextKey::file_wrong_format;
  }
  return TextKey::file_undefined_error_code;
}

std::string JobTextAnswerText(JobTextAnswer answer) {
  switch (answer) {
    case JobTextAnswer::kTooShort: return "ERROR: 2 lines expected at least";
    case JobTextAnswer::kNoGrouping: return "ERROR: preprocess lines failed";
    // Every answer other than the two named ones gets this text.
    default: return "ERROR: load record item failed";
  }
}

void ShowFormatFault(const FormatFault& fault) {
  using Kind = FormatFault::Kind;
  switch (fault.kind) {
    case Kind::BlankText: return ShowNotice(TextKey::open_empty_file);
    case Kind::WrongFormat: return ShowNotice(TextKey::wrong_format);
    case Kind::Unreadable: return ShowNotice(TextKey::file_read_error);
    // This case shows nothing on purpose.
    case Kind::NoWriter: return;
    case Kind::MilAngles: return ShowNotice(TextKey::gts7_not_support_mil);
    case Kind::ReaderFailed: return ShowNotice(ReaderFaultKey(fault.reader));
    // Two messages in order: first the loader's own answer in a box, then the generic wrong-format
    // notice.
    case Kind::JobTextRefused:
      Dialogs().MessageBox(JobTextAnswerText(fault.jobText), "Error", MessageButtons::Ok);
      return ShowNotice(TextKey::wrong_format);
  }
}

}  // namespace velmora
