#pragma once
// The version both editions show after the application title.

namespace velmora {

inline constexpr const char* kVersionText = "v1.5";

}  // namespace velmora
