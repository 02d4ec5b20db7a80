#pragma once

namespace AdapterTest {

/// The size of the window that the picture tests draw, in pixels.
inline constexpr int kWidth = 320;
inline constexpr int kHeight = 240;

}
