/*
 * Turns the host's pointer answer into a status.
 */
#include "pluginapi/DOVeriFailureQuery.h"

#include "pluginapi/PIBase.h"

namespace DOVeri
{

int sendFailureQuery(PIServerFunctions_t code, PI_DATA_STRUCT& record)
{
  const bool failed = handle(code, &record) != nullptr;
  // Either cause gives 1: || binds before ?:.
  return failed || !g_FunctionMap ? 1 : 0;
}

}
