/*
 * Words a FileFault for the user: the failed action with the quoted path on one line, the system's
 * reason on the next, each text falling back to English or C library words.
 */
#include "toolkit/core/file_failure.h"

#include <cerrno>
#include <cstring>
#include <optional>

#include "toolkit/core/code_page.h"
#include "toolkit/core/ui_texts.h"

namespace velmora {
namespace {

// Error numbers with a translated reason; any other gives nullopt and keeps the C library's
// wording.
std::optional<TextKey> ReasonKey(int error) {
  switch (error) {
    case EACCES:
    case EPERM: return TextKey::reason_permission_denied;
    case ENOSPC:
    case EDQUOT: return TextKey::reason_disk_full;
    case EROFS: return TextKey::reason_read_only;
    case EISDIR: return TextKey::reason_is_folder;
    case ENOENT:
    case ENOTDIR: return TextKey::reason_not_found;
    default: return std::nullopt;
  }
}

// The blank in front parts the path from the word before it.
std::string QuotedPath(std::string_view path) { return " '" + SystemTextToCodePage936(path) + "'"; }

// Before any texts are installed (the translation table itself failing to
// load) the failure is still told, in English.
std::string TextOr(TextKey key, std::string_view fallback) {
  std::string text = UiText(key);
  return text.empty() ? std::string(fallback) : text;
}

}  // namespace

std::string FailureReasonText(int error) {
  // The C library's text is also the fallback for a translated reason while no texts are
  // installed.
  const std::string reason = SystemTextToCodePage936(std::strerror(error));
  const std::optional<TextKey> key = ReasonKey(error);
  return key ? TextOr(*key, reason) : reason;
}

std::string SaveFailureText(const FileFault& fault) {
  return TextOr(TextKey::savebtn, "Save") + QuotedPath(fault.path) + TextOr(TextKey::Failure, " failed.") + "\n" +
         FailureReasonText(fault.error);
}

std::string ReadFailureText(const FileFault& fault) {
  return TextOr(TextKey::file_read_error, "Cannot read") + QuotedPath(fault.path) + "\n" +
         FailureReasonText(fault.error);
}

std::string_view FailureReasonOf(std::string_view failureText) {
  // A path may hold a line break; a reason never does.
  const std::size_t lastBreak = failureText.rfind('\n');
  // "Save '/a\nb' failed.\nNo such file" gives "No such file"; a text with no break is returned
  // whole.
  return lastBreak == std::string_view::npos ? failureText : failureText.substr(lastBreak + 1);
}

}  // namespace velmora
