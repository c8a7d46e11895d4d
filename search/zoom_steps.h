#pragma once

// The zoom's steps, in percent of the design: the desktop's 表示 menu (ui/design.h) and the page
// offer the same ones. Here, below both, because ui/ may include nothing but the engine.

#include <array>

namespace quorvane {

inline constexpr std::array<int, 10> kZoomSteps{67, 75, 90, 100, 125, 150, 175, 200, 250, 300};
inline constexpr int kDesignZoom = 100;

}  // namespace quorvane
