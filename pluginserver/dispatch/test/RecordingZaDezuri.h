#pragma once

#include "pluginserver/dispatch/ZaDezuriApi.h"
#include "pluginserver/dispatch/test/OperationLog.h"

namespace PIServerTest
{

/// A ZaDezuriApi that records every operation with its arguments in the log and answers what the log scripts.
class RecordingZaDezuri : public PIServer::ZaDezuriApi
{
public:
  explicit RecordingZaDezuri(OperationLog& log) : log_(log) {}

#include "pluginserver/dispatch/operations/ZaDezuriApi.recordingDeclarations.inc"

private:
  OperationLog& log_;
};

}
