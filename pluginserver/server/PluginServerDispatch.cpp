// Host-to-plug-in dispatch and the per-frame call-backs.
#include "pluginserver/server/PluginServer.h"

#include <algorithm>
#include "pluginserver/server/PluginFOXException.h"
#include "pluginserver/server/PluginThreadCommandQueue.h"
#include "utils/system/AbstractConsole.h"

void* PluginServer::dispatchToPlugin(const PluginClientData* plugin, PIClientFunctions_t code,
                                     PIFunctionParams_t* params) const
{
  if (!plugin)
    return nullptr;
  PIFunctionParams_t empty;
  return reinterpret_cast<void*>(static_cast<intptr_t>(plugin->dispatch(code, params ? params : &empty)));
}

void PluginServer::dispatchToPlugins(PIClientFunctions_t code, PIFunctionParams_t* params)
{
  if (getDisablePluginsFlag())
    return;
  const std::string context = "during function dispatch (PIClientFunctions_t == " +
                              std::to_string(static_cast<int>(code)) + ")";
  const std::vector<PluginClientData*> plugins = plugins_;
  for (PluginClientData* plugin : plugins)
  {
    try
    {
      dispatchToPlugin(plugin, code, params);
    }
    catch (...)
    {
      reportCurrentException_(plugin, context);
    }
  }
}

void PluginServer::dispatchToOneOrAll_(PluginClientData* plugin, PIClientFunctions_t code, PIFunctionParams_t& params)
{
  if (plugin)
    dispatchToPlugin(plugin, code, &params);
  else
    dispatchToPlugins(code, &params);
}

namespace
{

/// The parameters of a location call.
PIFunctionParams_t locationParams(const std::string& location, int port, DOVeri::PINetworkProtocol_t protocol)
{
  PIFunctionParams_t params;
  params.strMap[PI_PARAMNAME_LOCATION] = location;
  params.intMap[PI_PARAMNAME_PORT] = static_cast<uint64_t>(static_cast<int64_t>(port));
  params.intMap[PI_PARAMNAME_PROTOCOL] = static_cast<uint64_t>(static_cast<int64_t>(protocol));
  return params;
}

/// The parameters of a drawing call.
PIFunctionParams_t sizeParams(int width, int height)
{
  PIFunctionParams_t params;
  params.intMap[PI_PARAMNAME_WIDTH] = static_cast<uint64_t>(static_cast<int64_t>(width));
  params.intMap[PI_PARAMNAME_HEIGHT] = static_cast<uint64_t>(static_cast<int64_t>(height));
  return params;
}

}

void PluginServer::closeLocation(PluginClientData* plugin)
{
  PIFunctionParams_t params;
  dispatchToOneOrAll_(plugin, PI_CLIENTFUNC_CLOSELOCATION, params);
}

void PluginServer::openLocation(PluginClientData* plugin, const std::string& location, int port,
                                DOVeri::PINetworkProtocol_t protocol)
{
  PIFunctionParams_t params = locationParams(location, port, protocol);
  dispatchToOneOrAll_(plugin, PI_CLIENTFUNC_OPENLOCATION, params);
}

void PluginServer::findNetworkLocation(PluginClientData* plugin, const std::string& location, int port,
                                       DOVeri::PINetworkProtocol_t protocol)
{
  PIFunctionParams_t params = locationParams(location, port, protocol);
  dispatchToOneOrAll_(plugin, PI_CLIENTFUNC_FINDNETWORK, params);
}

void PluginServer::handleConfigOption(PluginClientData* plugin, const std::string& tag, const std::string& data)
{
  PIFunctionParams_t params;
  params.strMap[PI_PARAMNAME_TAG] = tag;
  params.strMap[PI_PARAMNAME_DATA] = data;
  dispatchToOneOrAll_(plugin, PI_CLIENTFUNC_HANDLECONFIG, params);
}

void PluginServer::saveConfigOptions(PluginClientData* plugin, std::vector<std::string>* tagDataPairs)
{
  PIFunctionParams_t params;
  params.ptrMap[PI_PARAMNAME_TAGDATAPAIRS] = tagDataPairs;
  dispatchToOneOrAll_(plugin, PI_CLIENTFUNC_SAVECONFIG, params);
}

void PluginServer::listenToEvents(PluginClientData* plugin, PIApplicationEvents_t event, void* data)
{
  PIFunctionParams_t params;
  params.intMap[PI_PARAMNAME_EVENTTYPE] = static_cast<uint64_t>(static_cast<int64_t>(event));
  params.ptrMap[PI_PARAMNAME_EVENTDATA] = data;
  dispatchToOneOrAll_(plugin, PI_CLIENTFUNC_EVENTANNOUNCEMENT, params);
}

void PluginServer::preDrawOnRefresh(PluginClientData* plugin, int width, int height)
{
  PIFunctionParams_t params = sizeParams(width, height);
  dispatchToOneOrAll_(plugin, PI_CLIENTFUNC_PREDRAWONREFRESH, params);
}

void PluginServer::drawOnRefresh(PluginClientData* plugin, int width, int height)
{
  if (getDisablePluginsFlag())
    return;
  PIFunctionParams_t params = sizeParams(width, height);
  if (plugin)
  {
    dispatchToPlugin(plugin, PI_CLIENTFUNC_DRAWONREFRESH, &params);
    return;
  }
  const std::multimap<int, PluginClientData*> drawOrder = pluginsByDrawOrder_;
  for (const auto& entry : drawOrder)
  {
    try
    {
      dispatchToPlugin(entry.second, PI_CLIENTFUNC_DRAWONREFRESH, &params);
    }
    catch (...)
    {
      reportCurrentException_(entry.second, "during drawOnRefresh() dispatch");
    }
  }
}

void PluginServer::doCallbacks()
{
  if (getDisablePluginsFlag())
    return;
  const bool hadPlugins = !plugins_.empty();
  for (size_t i = 0; i < plugins_.size(); ++i)
  {
    PluginClientData* plugin = plugins_[i];
    if (!plugin->isStarted() || plugin->isUnloading())
      continue;
    callbackParams_.clear();
    try
    {
      dispatchToPlugin(plugin, PI_CLIENTFUNC_CALLBACK, &callbackParams_);
    }
    catch (...)
    {
      reportCurrentException_(plugin, "during Callback() dispatch");
    }
    const auto answer = callbackParams_.intMap.find(PI_PARAMNAME_RETURNVALUE);
    if (answer != callbackParams_.intMap.end() && answer->second != 0)
      plugin->markForUnload();
  }

  if (hadPlugins)
  {
    // A marked record that is not started keeps its mark (stopping it does
    // nothing), so the sweep moves past it instead of unloading it.
    for (size_t i = 0; i < plugins_.size();)
    {
      PluginClientData* plugin = plugins_[i];
      if (!plugin->isUnloading() || !plugin->isStarted())
        ++i;
      else if (plugin->registrationStatus() != PLUGIN_STATUS_NONE)
      {
        stopPlugin(plugin);
        ++i;
      }
      else
      {
        unloadPlugin(plugin, false);
        i = 0;
      }
    }
  }

  const std::set<PluginClientData*> badThreadPlugins = getBadThreadPlugins_();
  if (badThreadPlugins.empty())
    return;
  std::string names;
  for (const PluginClientData* plugin : badThreadPlugins)
  {
    if (!names.empty())
      names += ", ";
    names += plugin ? plugin->metaData().name : "[Unknown]";
  }
  if (UTILS::AbstractConsole* console = getConsole())
    console->addError("Improper access of Plug-in API functions detected.\n\nThis can occur when a plug-in makes an API "
                      "call from\nany thread that is not the main thread.\n\nProper threading of the application to "
                      "make API calls\nonly from the main thread can greatly improve performance.\n\nThe following "
                      "plug-ins are affected:\n  %s\n",
                      names.c_str());
}

void PluginServer::catchFoxException_(const PluginClientData* plugin, const std::string& context,
                                      const PluginFOXException& exception) const
{
  MinimalPluginServer::catchFoxException_(plugin, context, exception);
  if (mainWindow_ && mainWindow_->id())
  {
    const std::string name = exception.plugin() ? exception.plugin()->metaData().name : "Unknown";
    FX::FXMessageBox::error(mainWindow_, FX::MBOX_OK, "FOX Error",
                            "Plug-in '%s' is attempting to reference FOX Toolkit code from a different version.\n "
                            "Please update the plug-in.  If you are the author of the plug-in, please use the "
                            "function\nZADezuri::registerFoxVersion() with appropriate parameters.",
                            name.c_str());
  }
}

std::string PluginServer::findFile_(const std::string& filename) const
{
  if (filename.empty())
    return filename;
  const FX::FXString found = FX::FXPath::search("./", filename.c_str());
  return std::string(found.text(), static_cast<size_t>(found.length()));
}
