/*
 * Chooses a message's format by the shared language index; index 1 gives the English field.
 */
#include "road/road_messages.h"

#include "settings/language_index.h"

namespace velmora {

const char* RoadMessageFormat(const RoadMessage& message) {
  return LanguageIndex == 1 ? message.english : message.chinese;
}

}  // namespace velmora
