#include "pluginserver/dispatch/test/RecordingZaDezuri.h"
#include "pluginserver/dispatch/test/Describe.h"

namespace PIServerTest
{

#include "pluginserver/dispatch/operations/ZaDezuriApi.recordingDefinitions.inc"

}
