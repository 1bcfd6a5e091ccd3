/*
 * Chooses a road notice's text by the current language and hands it out through SourceText.
 */
#include "road/windows/road_messages.h"

#include "settings/language_index.h"
#include "toolkit/core/code_page.h"

namespace velmora {

const char* RoadMessageFormat(const RoadMessage& message) {
  const char* text = LanguageIndex == 1 && message.english ? message.english : message.chinese;
  return SourceText(text).c_str();
}

}  // namespace velmora
