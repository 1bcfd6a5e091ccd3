#pragma once
// The road window's own notices that the translation table has no key for,
// shown as they stand (the geometry's refusals are worded in
// road/windows/road_refusal_texts.cpp). Each is written in UTF-8, in Chinese
// and, where the user's language picks between two, in English. The format
// handed out is code page 936 like every other text.

namespace velmora {

struct RoadMessage {
  const char* chinese;
  const char* english;  // nullptr: the Chinese text in every language
};

// The printf format of `message` in the current language: LanguageIndex 1
// English, any other index Chinese. Defined with the road window
// (road/windows/road_messages.cpp), the only reader of the language.
const char* RoadMessageFormat(const RoadMessage& message);

namespace road_message {

// Not a line - clothoid - arc - clothoid - line group.
inline constexpr RoadMessage kNotAGroup{"不是直-缓-圆-缓-直!", nullptr};

// Road window: the horizontal or the vertical input was refused.
inline constexpr RoadMessage kPlaneRefused{"输入的平面参数有误", nullptr};
inline constexpr RoadMessage kSlopesRefused{"输入的纵坡参数有误", nullptr};

}  // namespace road_message
}  // namespace velmora
