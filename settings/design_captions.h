#pragma once
// The Chinese captions the settings dialog is designed with (in UTF-8): the
// dialog shows them until its texts are loaded, and the transfer-only
// edition's built-in pairs use the same words for the same keys.

namespace velmora::design_caption {

inline constexpr const char* kSettings = "设置";
inline constexpr const char* kAngleUnit = "角度单位";
inline constexpr const char* kDistanceUnit = "距离单位";
inline constexpr const char* kTwoDifferences = "两差系数";
inline constexpr const char* kGridScale = "格网因子";
inline constexpr const char* kCoordinateOrder = "坐标顺序";
inline constexpr const char* kReset = "重置";
inline constexpr const char* kConfirm = "确定";
inline constexpr const char* kDegreesMinutesSeconds = "度分秒";
inline constexpr const char* kMetre = "米";
inline constexpr const char* kUsFoot = "美国英尺";
inline constexpr const char* kInternationalFoot = "国际英尺";

}  // namespace velmora::design_caption
