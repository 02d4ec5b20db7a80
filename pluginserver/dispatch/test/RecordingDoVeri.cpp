#include "pluginserver/dispatch/test/RecordingDoVeri.h"
#include "pluginserver/dispatch/test/Describe.h"

namespace PIServerTest
{

#include "pluginserver/dispatch/operations/DoVeriApi.recordingDefinitions.inc"

}
