#pragma once

#include "pluginapi/PIBase.h"

namespace PIBase
{

/**
 * Sends a request whose record is the address of one plain variable of the
 * stub, preset to preset, and returns the variable as the host left it: the
 * preset when the request was not processed.
 */
template <typename Value>
Value plainRequest(PIServerFunctions_t code, Value preset)
{
  Value value = preset;
  handle(code, &value);
  return value;
}

}
