#include "pluginserver/dispatch/test/RecordingPiOrvane.h"
#include "pluginserver/dispatch/test/Describe.h"

namespace PIServerTest
{

#include "pluginserver/dispatch/operations/PiOrvaneApi.recordingDefinitions.inc"

}
