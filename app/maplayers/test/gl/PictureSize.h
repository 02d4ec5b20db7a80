#pragma once

namespace MapLayersTest
{

/// The size of the window that the picture tests draw, in pixels.
inline constexpr int kWidth = 640;
inline constexpr int kHeight = 480;

}
