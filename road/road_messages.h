#pragma once
// Refusals of the road geometry that the road window shows as they stand. The
// designer's first refusals are fixed Chinese texts; the later ones come in
// both languages, the Chinese text in code page 936 and the English one, and
// are picked when the refusal is made by the language the user selected
// (LanguageIndex 1 English, any other index Chinese).

#include <string>

namespace velmora {

struct RoadMessage {
  const char* chinese;
  const char* english;
};

// The printf format of `message` in the current language.
const char* RoadMessageFormat(const RoadMessage& message);

}  // namespace velmora
