#pragma once

#include "pluginapi/PIDataStruct.h"
#include "pluginapi/PIServerFunctions.h"

namespace DOVeri
{

/**
 * Sends a scenario data request whose host answers non-null exactly when it
 * failed (the header and data point reads). Returns 1 when the host failed
 * or when there is no host to ask, so that a read that never happened is not
 * taken for a filled output; 0 otherwise.
 */
int sendFailureQuery(PIServerFunctions_t code, PI_DATA_STRUCT& record);

}
