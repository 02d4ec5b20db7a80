#pragma once

#include "pluginserver/dispatch/PiGuiApi.h"
#include "pluginserver/dispatch/test/OperationLog.h"

namespace PIServerTest
{

/// A PiGuiApi that records every operation with its arguments in the log and answers what the log scripts.
class RecordingPiGui : public PIServer::PiGuiApi
{
public:
  explicit RecordingPiGui(OperationLog& log) : log_(log) {}

#include "pluginserver/dispatch/operations/PiGuiApi.recordingDeclarations.inc"

private:
  OperationLog& log_;
};

}
