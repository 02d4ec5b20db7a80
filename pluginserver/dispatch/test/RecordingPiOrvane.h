#pragma once

#include "pluginserver/dispatch/PiOrvaneApi.h"
#include "pluginserver/dispatch/test/OperationLog.h"

namespace PIServerTest
{

/// A PiOrvaneApi that records every operation with its arguments in the log and answers what the log scripts.
class RecordingPiOrvane : public PIServer::PiOrvaneApi
{
public:
  explicit RecordingPiOrvane(OperationLog& log) : log_(log) {}

#include "pluginserver/dispatch/operations/PiOrvaneApi.recordingDeclarations.inc"

private:
  OperationLog& log_;
};

}
