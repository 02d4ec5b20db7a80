#pragma once

#include <cstdint>

/**
 * The application's override cursor: one stack shared by the host and every
 * plug-in. Each begin pushes a shape, each end pops the top one whichever
 * call pushed it; a plug-in pairs its own begins and ends.
 */
namespace ZADezuri
{

/// Cursor shapes, numbered as Qt numbers them; the host hands them to Qt unchanged.
enum PICursorShape_t : int32_t
{
  PI_CURSOR_ARROW = 0,
  PI_CURSOR_UP_ARROW = 1,
  PI_CURSOR_CROSS = 2,
  PI_CURSOR_WAIT = 3,
  PI_CURSOR_IBEAM = 4,
  PI_CURSOR_RESIZE_VER = 5,
  PI_CURSOR_RESIZE_HOR = 6,
  PI_CURSOR_RESIZE_BDIAG = 7,
  PI_CURSOR_RESIZE_FDIAG = 8,
  PI_CURSOR_RESIZE_ALL = 9,
  PI_CURSOR_BLANK = 10,
  PI_CURSOR_SPLIT_VER = 11,
  PI_CURSOR_SPLIT_HOR = 12,
  PI_CURSOR_POINTING = 13,
  PI_CURSOR_FORBIDDEN = 14,
  PI_CURSOR_WHATS_THIS = 15,
  PI_CURSOR_BUSY = 16,
  PI_CURSOR_HAND_OPEN = 17,
  PI_CURSOR_HAND_CLOSED = 18,
  PI_CURSOR_DRAG_COPY = 19,
  PI_CURSOR_DRAG_MOVE = 20,
  PI_CURSOR_DRAG_LINK = 21
};

/// Pushes the wait cursor.
void beginWaitCursor();
/// Pops the top override cursor.
void endWaitCursor();
/// Pushes the shape.
void beginCursorOverride(PICursorShape_t shape);
/// Pops the top override cursor (the same as endWaitCursor).
void endCursorOverride();

}
