/*
 * Maps an open result to the text shown to the user: OpenErrorText for a file kind, and
 * ReaderErrorKey for an instrument reader's result, with ReaderErrorText looking up that key's
 * text.
 */
#include "records/open_error_texts.h"

#include "records/binary_readers.h"
#include "records/open_file_kind.h"
#include "toolkit/core/ui_texts.h"

namespace velmora {

std::string OpenErrorText(int kind) {
  switch (kind) {
    // The two kinds that are not failures answer fixed texts rather than looking up a UiText key.
    case fkText: return "NO ERROR(Text File)";
    case fkBinary: return "NO ERROR(Binary File)";
    case fkCannotOpen: return UiText(TextKey::file_unable_open);
    case fkEmpty: return UiText(TextKey::file_is_empty);
    case fkReadError: return UiText(TextKey::file_read_error);
    default: return UiText(TextKey::file_undefined_error_code);
  }
}

TextKey ReaderErrorKey(int result) {
  switch (result) {
    case rrOk: return TextKey::load_successfully;
    case rrNotExist: return TextKey::file_not_exist;
    case rrEmpty: return TextKey::file_is_empty;
    case rrReadError: return TextKey::file_read_error;
    case rrUndefinedType: return TextKey::file_undefined_type;
    case rrBadData: return TextKey::file_bad_data;
    case rrWrongFormat: return TextKey::file_wrong_format;
    default: return TextKey::file_undefined_error_code;
  }
}

std::string ReaderErrorText(int result) { return UiText(ReaderErrorKey(result)); }

}  // namespace velmora
