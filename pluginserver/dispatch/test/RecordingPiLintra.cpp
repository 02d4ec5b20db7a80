#include "pluginserver/dispatch/test/RecordingPiLintra.h"
#include "pluginserver/dispatch/test/Describe.h"

namespace PIServerTest
{

#include "pluginserver/dispatch/operations/PiLintraApi.recordingDefinitions.inc"

}
