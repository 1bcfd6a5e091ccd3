/*
 * Joins the settings_not_saved text, the quoted file name in code page 936, a line break and the
 * write's failure reason.
 */
#include "settings/settings_not_saved.h"

#include "toolkit/core/code_page.h"
#include "toolkit/core/file_failure.h"
#include "toolkit/core/ui_texts.h"

namespace velmora {

std::string SettingsNotSavedText(const TIniFile& file) {
  return UiText(TextKey::settings_not_saved) + " '" + SystemTextToCodePage936(file.FileName()) + "'\n" +
         std::string(FailureReasonOf(file.LastError()));
}

}  // namespace velmora
