#pragma once

#include "pluginserver/dispatch/ZaDezuriApi.h"

namespace PIServer
{

/**
 * The common services while none are installed: does nothing and answers 0,
 * false, an empty string or a null handle, except that the file-handler
 * registrations and the named services answer 1, recording answers
 * PI_RECORDING_NO_SERVICE, the notification level is NOTIFY_INFO and the
 * settings getters answer the default they are given.
 */
class NullZaDezuri : public ZaDezuriApi
{
public:
#include "pluginserver/dispatch/operations/ZaDezuriApi.nullDeclarations.inc"
};

}
