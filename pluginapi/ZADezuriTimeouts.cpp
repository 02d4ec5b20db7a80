#include "pluginapi/ZADezuriTimeouts.h"

#include "pluginapi/CatchAllRequest.h"

using PIBase::CatchAllRequest;

namespace ZADezuri
{

namespace
{

enum TimeoutSelector : int32_t
{
  TIMEOUT_CREATE = 0,
  TIMEOUT_REMOVE = 1
};

}

PITimeout_t createTimeout(int millisecs, FunctorTwoParams__* callbackFunc)
{
  PITimeout_t timeout = nullptr;
  CatchAllRequest(PI_SERVERFUNC_COMMON_TIMEOUT)
    .ints({TIMEOUT_CREATE, millisecs})
    .pointers({callbackFunc, &timeout})
    .send();
  return timeout;
}

PITimeout_t removeTimeout(PITimeout_t timeout)
{
  if (timeout)
    CatchAllRequest(PI_SERVERFUNC_COMMON_TIMEOUT).ints({TIMEOUT_REMOVE}).pointers({&timeout}).send();
  return nullptr;
}

}
