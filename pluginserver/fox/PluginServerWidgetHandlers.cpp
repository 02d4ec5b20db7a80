// The toolkit widget and dialog handlers of the older handler map.
#include "pluginserver/server/PluginServer.h"

void PluginServer::initWidgetMessageMap_()
{
}
