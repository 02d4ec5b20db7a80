#pragma once

/**
 * The layout of one widget as it travels with every request record: a fixed
 * size, inner margins, spacing between children and the layout and frame
 * bits of PIVisualFlags_t. Nine 32-bit ints in this order on both sides of
 * the plug-in boundary.
 */
struct PI_VISUAL_OPTIONS
{
  int width = 0;       ///< fixed width in pixels, used with PI_LAYOUT_FIX_WIDTH when above 0
  int height = 0;      ///< fixed height in pixels, used with PI_LAYOUT_FIX_HEIGHT when above 0
  int padLeft = 2;     ///< inner margin on the left
  int padRight = 2;    ///< inner margin on the right
  int padTop = 2;      ///< inner margin at the top
  int padBottom = 2;   ///< inner margin at the bottom
  int horzSpacing = 2; ///< spacing between children laid out side by side
  int vertSpacing = 2; ///< spacing between children laid out one above the other
  int flags = 0;       ///< layout and frame bits (PIVisualFlags_t)
};

/// Layout, justification, frame and packing bits of PI_VISUAL_OPTIONS::flags.
enum PIVisualFlags_t : int
{
  PI_ALL_NORMAL = 0,
  PI_LAYOUT_RIGHT = 0x4,
  PI_LAYOUT_CENTER_X = 0x8,
  PI_LAYOUT_BOTTOM = 0x10,
  PI_LAYOUT_CENTER_Y = 0x20,
  PI_LAYOUT_CENTER = 0x28,
  PI_LAYOUT_FIX_WIDTH = 0x100,
  PI_LAYOUT_FIX_HEIGHT = 0x200,
  PI_LAYOUT_FILL_X = 0x401,
  PI_LAYOUT_FILL_Y = 0x802,
  PI_LAYOUT_FILL = 0xC03,
  PI_JUSTIFY_CENTER_X = 0,
  PI_JUSTIFY_LEFT = 0x8000,
  PI_JUSTIFY_RIGHT = 0x10000,
  PI_JUSTIFY_HZ_APART = 0x18000,
  PI_JUSTIFY_CENTER_Y = 0,
  PI_JUSTIFY_TOP = 0x20000,
  PI_JUSTIFY_BOTTOM = 0x40000,
  PI_JUSTIFY_VT_APART = 0x60000,
  PI_FRAME_SUNKEN = 0x1000,
  PI_FRAME_RAISED = 0x2000,
  PI_FRAME_THICK = 0x4000,
  PI_FRAME_GROOVE = 0x4000,
  PI_FRAME_RIDGE = 0x7000,
  PI_FRAME_LINE = 0x3000,
  PI_FRAME_NORMAL = 0x5000,
  PI_TEXTFIELD_PASSWD = 0x80000,
  PI_PACK_NORMAL = 0,
  PI_PACK_UNIFORM_HEIGHT = 0x8000,
  PI_PACK_UNIFORM_WIDTH = 0x10000
};

/// Default inner margin and child spacing of a widget's layout.
constexpr int PI_DEFAULT_PAD = 2;
constexpr int PI_DEFAULT_SPACING = 2;
