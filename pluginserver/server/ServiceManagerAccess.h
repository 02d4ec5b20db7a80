#pragma once

class PluginServer;
namespace PIServer { class ServiceManager; }

namespace PIServer
{

/// The named services of the plug-in server; null for a null server. Declared apart from PluginServer.h,
/// whose toolkit headers do not mix with Qt's, for the extensions that bind or register named services.
ServiceManager* serviceManagerOf(PluginServer* server);

}
