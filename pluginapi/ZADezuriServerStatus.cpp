#include "pluginapi/ZADezuriServerStatus.h"

#include "pluginapi/CatchAllRequest.h"

using PIBase::CatchAllRequest;

namespace ZADezuri
{

namespace
{

enum ServerStatusSelector : int32_t
{
  STATUS_SET = 0,
  STATUS_GET = 1,
  STATUS_SET_COLOR = 2,
  STATUS_GET_COLOR = 3
};

/// The status and the colour travel as 32-bit values by the address of a
/// local copy in pointers[0], in both directions: sends the value and
/// returns it as the host left it.
template <typename Value>
Value statusRequest(ServerStatusSelector selector, Value value)
{
  CatchAllRequest(PI_SERVERFUNC_COMMON_SERVERSTATUS).ints({selector}).pointers({&value}).send();
  return value;
}

}

void setServerStatus(PIServerStatus_t newStatus)
{
  statusRequest(STATUS_SET, newStatus);
}

PIServerStatus_t getServerStatus()
{
  return statusRequest(STATUS_GET, PI_SERVERSTATUS_UNKNOWN);
}

void setServerStatusColor(PIColor_t color)
{
  statusRequest(STATUS_SET_COLOR, color);
}

PIColor_t getServerStatusColor()
{
  return statusRequest<PIColor_t>(STATUS_GET_COLOR, 0);
}

}
