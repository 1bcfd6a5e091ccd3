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
// An entry dialog refuses a negative radius or length.
inline constexpr RoadMessage kNegativeValue{"数据不能为负数，请重新输入！",
                                            "Negative value. Please enter 0 or more!"};
// The intersection-point dialog refuses a name holding ",", the field
// separator of the table file.
inline constexpr RoadMessage kCommaInName{"名称中不能含有逗号！", "The name must not contain a comma!"};
// After a calculation: that many stations have their plan position but no
// elevation.
inline constexpr RoadMessage kNoElevation{"%d个桩号超出纵断面范围，无法计算高程！",
                                          "%d stations lie outside the profile and have no elevation!"};
// Asked after kStartPointOff, with the same element row: confirming makes the
// start points of that element and every later one computed ones.
inline constexpr RoadMessage kComputeStartPoints{
    "是否由前面的线元计算第%d个线元及其后所有线元的起点？",
    "Compute the start points of element %d and of every element after it from the elements "
    "before them?"};
inline constexpr RoadMessage kComputeStartPointsTitle{"计算线元起点", "Compute start points"};

}  // namespace road_message
}  // namespace velmora
