#pragma once

#include "pluginserver/dispatch/PiLintraApi.h"
#include "pluginserver/dispatch/test/OperationLog.h"

namespace PIServerTest
{

/// A PiLintraApi that records every operation with its arguments in the log and answers what the log scripts.
class RecordingPiLintra : public PIServer::PiLintraApi
{
public:
  explicit RecordingPiLintra(OperationLog& log) : log_(log) {}

#include "pluginserver/dispatch/operations/PiLintraApi.recordingDeclarations.inc"

private:
  OperationLog& log_;
};

}
