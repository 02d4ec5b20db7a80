#pragma once

#include "pluginserver/dispatch/DoVeriApi.h"
#include "pluginserver/dispatch/test/OperationLog.h"

namespace PIServerTest
{

/// A DoVeriApi that records every operation with its arguments in the log and answers what the log scripts.
class RecordingDoVeri : public PIServer::DoVeriApi
{
public:
  explicit RecordingDoVeri(OperationLog& log) : log_(log) {}

#include "pluginserver/dispatch/operations/DoVeriApi.recordingDeclarations.inc"

private:
  OperationLog& log_;
};

}
