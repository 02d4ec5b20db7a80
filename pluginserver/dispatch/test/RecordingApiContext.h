/*
 * Provides a context for dispatcher tests in which all five sub-APIs write to one shared log, so a
 * test can script answers, send a request and read back what arrived.
 */
#pragma once

#include <memory>
#include "pluginserver/dispatch/PluginApiContext.h"
#include "pluginserver/dispatch/test/OperationLog.h"
#include "pluginserver/dispatch/test/RecordingDoVeri.h"
#include "pluginserver/dispatch/test/RecordingPiGui.h"
#include "pluginserver/dispatch/test/RecordingPiLintra.h"
#include "pluginserver/dispatch/test/RecordingPiOrvane.h"
#include "pluginserver/dispatch/test/RecordingZaDezuri.h"

namespace PIServerTest
{

/// An API context, without a plug-in server unless one is given, whose five sub-APIs record into one log.
class RecordingApiContext : public PIServer::PluginApiContext
{
public:
  explicit RecordingApiContext(PIServer::PluginServerLink* server = nullptr) : PIServer::PluginApiContext(server)
  {
    setZaDezuri(std::make_shared<RecordingZaDezuri>(log));
    setDoVeri(std::make_shared<RecordingDoVeri>(log));
    setPiGui(std::make_shared<RecordingPiGui>(log));
    setPiLintra(std::make_shared<RecordingPiLintra>(log));
    setPiOrvane(std::make_shared<RecordingPiOrvane>(log));
  }

  // Initialised before the constructor body runs, so the recorders can take a reference to it
  // there.
  OperationLog log;
};

}
