#pragma once

namespace kelUtil
{

/// Which point of a HUD item its position gives: horizontally the left edge, the centre or the
/// right edge; vertically the top edge, the centre or the bottom edge.
enum Alignment : int
{
  ALIGN_LEFT = 0,
  ALIGN_CENTER_X = 1,
  ALIGN_RIGHT = 2,
  ALIGN_TOP = 3,
  ALIGN_CENTER_Y = 4,
  ALIGN_BOTTOM = 5
};

}
