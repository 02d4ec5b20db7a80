#include "pluginserver/dispatch/test/RecordingPiGui.h"
#include "pluginserver/dispatch/test/Describe.h"

namespace PIServerTest
{

#include "pluginserver/dispatch/operations/PiGuiApi.recordingDefinitions.inc"

}
