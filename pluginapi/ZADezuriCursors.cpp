/*
 * Sends each push or pop of the override cursor as one request with its selector in the first int;
 * no answer is read, so a request that is not served goes unnoticed.
 */
#include "pluginapi/ZADezuriCursors.h"

#include <utility>
#include <vector>
#include "pluginapi/CatchAllRequest.h"

using PIBase::CatchAllRequest;

namespace ZADezuri
{

namespace
{

enum CursorSelector : int32_t
{
  CURSOR_BEGIN_WAIT = 0,
  CURSOR_END_WAIT = 1,
  CURSOR_BEGIN_OVERRIDE = 2,
  CURSOR_END_OVERRIDE = 3
};

void cursorRequest(std::vector<int32_t> ints)
{
  CatchAllRequest(PI_SERVERFUNC_COMMON_WAITCURSOR).ints(std::move(ints)).send();
}

}

void beginWaitCursor()
{
  cursorRequest({CURSOR_BEGIN_WAIT});
}

void endWaitCursor()
{
  cursorRequest({CURSOR_END_WAIT});
}

void beginCursorOverride(PICursorShape_t shape)
{
  // The shape follows the selector as a second int.
  cursorRequest({CURSOR_BEGIN_OVERRIDE, shape});
}

void endCursorOverride()
{
  cursorRequest({CURSOR_END_OVERRIDE});
}

}
