// The engine handlers of the older handler map: the calls that only this map
// answers (the application and main window, the this-pointer override,
// server-side garbage, versions, self-unloading, debug output, time-outs,
// named services, the draw order, file and network handlers), the two
// handlers other host code calls directly, and the filling of the map.
#include "pluginserver/server/PluginServer.h"

#include <cstdint>
#include "pluginapi/PIDataRecords.h"
#include "pluginapi/PIVersion.h"
#include "pluginserver/fox/ServerConsole.h"
#include "pluginserver/fox/WidgetHandlerSupport.h"
#include "pluginserver/server/PluginFOXException.h"
#include "pluginserver/server/ServiceManager.h"

namespace
{

// Returned by handlers that tell the caller the call was answered, even when its arguments were
// refused. The result itself then travels in the record, so a caller that needs to know about a
// failure has to look there and not at the return value.
void* const HANDLED = PIServer::handled();

/// Raises PluginFOXException unless the plug-in registered the host's toolkit version.
void requireValidFox(PluginClientData* plugin)
{
  // A null plug-in is refused in the same way as one with another toolkit version. The refusal is
  // an exception, so a handler that calls this first hands out no pointer at all.
  if (!plugin || !plugin->isValidFOX())
    throw PluginFOXException(plugin);
}

}

// Fills the map in two steps: the table here, then the widget table of initWidgetMessageMap_. No
// code is named in both tables, so the order of the two steps does not decide which handler
// answers. A new handler needs the common three-parameter signature and an entry in one of the
// tables.
void PluginServer::initMessageMap_()
{
  // Pointers to members belong to no particular server, so the table is built on the first call
  // and shared by later ones.
  static const std::pair<PIServerFunctions_t, FunctionHandler> ENGINE_HANDLERS[] = {
    {PI_SERVERFUNC_ENGINE_GETAPPLICATION, &PluginServer::getApplication},
    {PI_SERVERFUNC_ENGINE_GETMAINWINDOWHANDLE, &PluginServer::getMainWindowHandle},
    {PI_SERVERFUNC_ENGINE_GETMAINWINDOW, &PluginServer::getMainWindow},
    {PI_SERVERFUNC_ENGINE_THISPOINTER, &PluginServer::thisPointer},
    {PI_SERVERFUNC_GUI_MAPCLASSINSTANCE, &PluginServer::mapClassInstance},
    {PI_SERVERFUNC_GUI_MOUSE, &PluginServer::mouseFunction},
    {PI_SERVERFUNC_GUI_OBJECTGARBAGE, &PluginServer::objectGarbage},
    {PI_SERVERFUNC_COMMON_GETAPPLICATIONPLUGINVERSION, &PluginServer::getApplicationVersion},
    {PI_SERVERFUNC_COMMON_UNLOADSELF, &PluginServer::unloadSelf},
    {PI_SERVERFUNC_COMMON_DEBUGPRINT, &PluginServer::debugPrint},
    {PI_SERVERFUNC_COMMON_TIMEOUT, &PluginServer::handleTimeout},
    {PI_SERVERFUNC_COMMON_SERVICES, &PluginServer::commonServices},
    {PI_SERVERFUNC_COMMON_SYSTEMVERSIONS, &PluginServer::getSystemVersions},
    {PI_SERVERFUNC_COMMON_CONFIG, &PluginServer::commonConfig},
    {PI_SERVERFUNC_ENGINE_REGISTERFILEHANDLER, &PluginServer::registerFileHandler},
    {PI_SERVERFUNC_ENGINE_REGISTERNETWORKHANDLER, &PluginServer::registerNetworkHandler},
  };
  for (const auto& entry : ENGINE_HANDLERS)
    mapFunctionHandler_(entry.first, entry.second);
  initWidgetMessageMap_();
}

void* PluginServer::getApplication(PluginClientData* plugin, PIServerFunctions_t, void*)
{
  // The caller will use the returned C++ object directly, which works only if both sides were
  // built with the same toolkit. The check therefore comes before the pointer is handed out.
  requireValidFox(plugin);
  return application_();
}

void* PluginServer::getMainWindow(PluginClientData* plugin, PIServerFunctions_t, void*)
{
  // Same precondition as in getApplication. The result may still be null when the server has no
  // main window.
  requireValidFox(plugin);
  return mainWindow_;
}

// Answers through the record, which must point to storage for one pointer. The return value is
// null on success and on failure alike. What is written is the native window id and not a toolkit
// object, so no toolkit check is made. Without a main window, or before its native window is
// created, the written handle is null.
void* PluginServer::getMainWindowHandle(PluginClientData*, PIServerFunctions_t, void* record)
{
  if (!record)
  {
    PIServer::consoleError(*this, "getMainWindowHandle(): Bad pointer.\n");
    return nullptr;
  }
  *static_cast<void**>(record) = mainWindow_ ? reinterpret_cast<void*>(mainWindow_->id()) : nullptr;
  return nullptr;
}

void* PluginServer::thisPointer(PluginClientData*, PIServerFunctions_t, void* record)
{
  // The layout of the record: ints[0] selects the function, ints[1] receives the result of push
  // and pop, and pointers[0] is the output of function 0 and the input of function 1.
  auto* request = static_cast<PI_DATA_CATCHALL*>(record);
  if (!request || request->ints.empty())
  {
    PIServer::consoleError(*this, "PIBase This-Pointer API: Bad pointer.\n");
    return HANDLED;
  }
  switch (request->ints[0])
  {
  case 0:
    if (request->pointers.empty())
      PIServer::consoleError(*this, "getOverriddenThisPointer(): Invalid parameters.\n");
    else
      request->pointers[0] = getOverriddenThisPointer();
    break;
  case 1:
    // Both containers are measured before they are indexed, because the plug-in chooses their
    // sizes. A push needs for example ints {1, 0} and pointers {p}; afterwards ints[1] holds the
    // result. If the test fails, ints[1] keeps what the plug-in put there.
    if (request->ints.size() < 2 || request->pointers.empty())
      PIServer::consoleError(*this, "pushOverrideThisPointer(): Invalid parameters.\n");
    else
      request->ints[1] = pushOverrideThisPointer(request->pointers[0]);
    break;
  case 2:
    // A pop takes no pointer, so only the place for its result is required.
    if (request->ints.size() < 2)
      PIServer::consoleError(*this, "popOverrideThisPointer(): Invalid parameters.\n");
    else
      request->ints[1] = popOverrideThisPointer();
    break;
  default:
    PIServer::consoleError(*this, "PIBase This-Pointer API: Invalid function selection.\n");
    break;
  }
  return HANDLED;
}

void* PluginServer::mapClassInstance(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = static_cast<PI_DATA_POINTER_AND_POINTER*>(record);
  if (!request || !request->pointer || !request->pointer2)
  {
    PIServer::consoleError(*this, "mapClassInstance(): Bad pointer.\n");
    return nullptr;
  }
  // The object's address is the key, so mapping the same object again replaces its earlier
  // partner. deleteObject removes the entry together with the object.
  objectSenders_[static_cast<FX::FXObject*>(request->pointer)] = request->pointer2;
  return nullptr;
}

void* PluginServer::objectGarbage(PluginClientData* plugin, PIServerFunctions_t, void* record)
{
  // Without a plug-in there is no garbage list to work on, so the call ends quietly, before the
  // record is looked at.
  if (!plugin)
    return HANDLED;
  auto* request = static_cast<PI_DATA_CATCHALL*>(record);
  if (!request || request->ints.empty())
  {
    PIServer::consoleError(*this, "PIGUI Garbage Collection API: Bad pointer.\n");
    return HANDLED;
  }
  // Worked out before the switch because both functions need the same things: a second int for the
  // result and one pointer. The proxy is read only when that pointer exists. A null proxy counts
  // as well formed and is passed on.
  const bool wellFormed = request->ints.size() >= 2 && !request->pointers.empty();
  auto* proxy = wellFormed ? static_cast<PIObject*>(request->pointers[0]) : nullptr;
  switch (request->ints[0])
  {
  case 0:
    if (!wellFormed)
      PIServer::consoleError(*this, "AddObjectToServerGarbage(): Invalid parameters.\n");
    else
      request->ints[1] = plugin->addObjectToServerGarbage(proxy);
    break;
  case 1:
    if (!wellFormed)
      PIServer::consoleError(*this, "RemoveObjectFromServerGarbage(): Invalid parameters.\n");
    else
      request->ints[1] = plugin->removeObjectFromServerGarbage(proxy);
    break;
  default:
    PIServer::consoleError(*this, "PIGUI Garbage Collection API: Invalid function selection.\n");
    break;
  }
  return HANDLED;
}

// The record must point to a double. This is the single-number form of the version;
// getSystemVersions gives it as three integers.
void* PluginServer::getApplicationVersion(PluginClientData*, PIServerFunctions_t, void* record)
{
  if (!record)
    PIServer::consoleError(*this, "getApplicationVersion(): Bad pointer.\n");
  else
    *static_cast<double*>(record) = PIBase::legacyApiVersion();
  return nullptr;
}

void* PluginServer::unloadSelf(PluginClientData* plugin, PIServerFunctions_t, void*)
{
  // The request comes from the plug-in's own running code, which must still be loaded when this
  // call returns. So the plug-in is only marked here.
  if (plugin)
    plugin->markForUnload();
  return nullptr;
}

// The record itself is the text, a zero-terminated C string, and no line break is added to it
// here.
void* PluginServer::debugPrint(PluginClientData*, PIServerFunctions_t, void* record)
{
  if (!record)
    PIServer::consoleError(*this, "debugPrint(): Bad pointer.\n");
  else
    PIServer::consoleText(*this, static_cast<const char*>(record));
  return nullptr;
}

void* PluginServer::handleTimeout(PluginClientData* plugin, PIServerFunctions_t, void* record)
{
  auto* request = static_cast<PI_DATA_CATCHALL*>(record);
  // Bad requests to this handler are answered with null and no console message, unlike in most of
  // its neighbours.
  if (!request || request->ints.empty())
    return nullptr;
  switch (request->ints[0])
  {
  case 0:
  {
    // A time-out without a call-back could never do anything when it fires.
    if (request->ints.size() < 2 || request->pointers.size() < 2 || !request->pointers[0])
      return nullptr;
    // Zero is the one value that means no time-out was set up. Any other is the message number by
    // which the time-out is known from here on.
    const FX::FXuint message =
      addTimeout_(plugin, static_cast<FunctorTwoParams__*>(request->pointers[0]), request->ints[1]);
    if (message == 0)
      return nullptr;
    // The place for the number is optional, but if given it must hold 64 bits, since all eight
    // bytes are written.
    if (request->pointers[1])
      *static_cast<uint64_t*>(request->pointers[1]) = message;
    // The number is returned in the shape of a pointer: message 5 comes back as the pointer value
    // 5, which must not be dereferenced.
    return reinterpret_cast<void*>(static_cast<uintptr_t>(message));
  }
  case 1:
    // Takes the 64-bit number that function 0 stored and keeps its low 32 bits, the width of a
    // message number. A stored 0x100000005 would thus remove message 5.
    if (!request->pointers.empty() && request->pointers[0])
      removeTimeout_(static_cast<FX::FXuint>(*static_cast<const uint64_t*>(request->pointers[0]) & 0xFFFFFFFFu));
    return nullptr;
  default:
    return nullptr;
  }
}

void* PluginServer::commonServices(PluginClientData* plugin, PIServerFunctions_t, void* record)
{
  // One record serves all six functions: ints[0] is the selector, ints[1] receives the result,
  // strings[0] is the name where one is needed, and pointers[0] has a type that depends on the
  // selector.
  auto* request = static_cast<PI_DATA_CATCHALL*>(record);
  if (!request || request->ints.empty() || request->pointers.empty())
  {
    PIServer::consoleError(*this, "PI_SERVERFUNC_COMMON_SERVICES: Bad Pointer.\n");
    return nullptr;
  }
  struct Selector
  {
    bool needsString;
    const char* error;
  };
  // The position in this table is the selector, so its rows must stay in the order of the cases in
  // the switch below.
  static const Selector SELECTORS[] = {
    {true, "bindToService(): Invalid parameter count.\n"},
    {true, "unbindClient(): Invalid parameter count.\n"},
    {false, "registerService(): Invalid parameter count.\n"},
    {false, "unregisterService(): Invalid parameter count.\n"},
    {true, "registerServiceType(): Invalid parameter count.\n"},
    {true, "getServiceNamesByServiceType(): Invalid parameter count.\n"},
  };
  // The unsigned cast lets one comparison reject both ends: -1 becomes 4294967295, which is no
  // index into the table.
  const auto selector = static_cast<uint32_t>(request->ints[0]);
  if (selector >= std::size(SELECTORS))
  {
    PIServer::consoleError(*this, "PI_SERVERFUNC_COMMON_SERVICES: Unrecognized function code.\n");
    return HANDLED;
  }
  // Checked once for every selector, so the cases below can use ints[1] and, where the table
  // demands it, strings[0] without further tests.
  if (request->ints.size() < 2 || (SELECTORS[selector].needsString && request->strings.empty()))
  {
    PIServer::consoleError(*this, SELECTORS[selector].error);
    return HANDLED;
  }
  void* pointer = request->pointers[0];
  if (selector == 0 && !pointer)
  {
    // A client that is not there could never be told of its service.
    PIServer::consoleError(*this, SELECTORS[selector].error);
    return nullptr;
  }
  // If the service manager throws, the assignment to ints[1] does not take place. The exception is
  // reported for this plug-in, ints[1] keeps its former value and the caller still gets HANDLED.
  try
  {
    // Two readings of the same address, of which a case uses at most one. A cast from a void
    // pointer adjusts nothing, so the plug-in must have passed exactly the type its selector calls
    // for.
    auto* service = static_cast<ZADezuri::Service*>(pointer);
    auto* client = static_cast<ZADezuri::ServiceClient*>(pointer);
    switch (selector)
    {
    case 0:
      request->ints[1] = serviceManager_->bindToService(plugin, request->strings[0], client);
      break;
    case 1:
      request->ints[1] = serviceManager_->unbindClient(request->strings[0], client);
      break;
    case 2:
      request->ints[1] = serviceManager_->registerService(service, plugin);
      break;
    case 3:
      request->ints[1] = serviceManager_->unregisterService(service);
      break;
    case 4:
      request->ints[1] = serviceManager_->registerServiceType(request->strings[0], service);
      break;
    // This is selector 5, the last one the range check lets through. Here the pointer is the
    // vector that takes the names.
    default:
      request->ints[1] = serviceManager_->getServiceNamesByServiceType(request->strings[0],
                                                                        static_cast<std::vector<std::string>*>(pointer));
      break;
    }
  }
  catch (...)
  {
    reportCurrentException_(plugin, "processing ZADezuri services API");
  }
  return HANDLED;
}

void* PluginServer::getSystemVersions(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = static_cast<PI_DATA_CATCHALL*>(record);
  if (!request || request->ints.empty())
    PIServer::consoleError(*this, "ZADezuri Versions API: Bad pointer.\n");
  else if (request->ints[0] != 0)
    PIServer::consoleError(*this, "ZADezuri Versions API: Invalid function selection.\n");
  else if (request->ints.size() < 2 || request->pointers.size() < 3)
    PIServer::consoleError(*this, "getApplicationPluginVersion(): Invalid parameters.\n");
  else
  {
    const int versions[] = {PIBase::majorVersion(), PIBase::minorVersion(), PIBase::revisionVersion()};
    for (size_t i = 0; i < 3; ++i)
    {
      // A plug-in may leave out numbers it does not want: with pointers {a, null, c}, only the
      // major version and the revision are written, each as a 32-bit integer.
      if (request->pointers[i])
        *static_cast<int32_t*>(request->pointers[i]) = versions[i];
    }
  }
  return HANDLED;
}

void* PluginServer::commonConfig(PluginClientData* plugin, PIServerFunctions_t, void* record)
{
  auto* request = static_cast<PI_DATA_CATCHALL*>(record);
  if (!request || request->ints.empty())
  {
    PIServer::consoleError(*this, "PI_SERVERFUNC_COMMON_CONFIG: Bad Pointer.\n");
    return nullptr;
  }
  // The ints are {0, result, priority}, so three are needed although the plug-in supplies just the
  // first and the last.
  if (request->ints[0] != 0)
    PIServer::consoleError(*this, "PI_SERVERFUNC_COMMON_CONFIG: Unrecognized function code.\n");
  else if (request->ints.size() < 3)
    PIServer::consoleError(*this, "registerDrawOnRefreshPriority(): Invalid parameter count.\n");
  else
  {
    try
    {
      // Taking out the old entry first keeps a plug-in from being listed twice. It also moves the
      // plug-in behind its equals: with A and B both at priority 5, registering A again at 5 gives
      // the order B, A.
      removeFromPluginsByDrawOrder_(plugin);
      // A multimap inserts after the entries of an equal key: equal priorities draw in registration order.
      pluginsByDrawOrder_.emplace(request->ints[2], plugin);
      // Written last, so a zero here means that the new entry is in place.
      request->ints[1] = 0;
    }
    catch (...)
    {
      reportCurrentException_(plugin, "handling ZADezuri configuration routines");
    }
  }
  return HANDLED;
}

void* PluginServer::registerFileHandler(PluginClientData* plugin, PIServerFunctions_t, void* record)
{
  const auto* request = static_cast<const PI_REGISTER_HANDLER_DATA*>(record);
  if (!request)
  {
    PIServer::consoleError(*this, "registerFileHandler(): Bad pointer.\n");
    return nullptr;
  }
  try
  {
    // Any result other than zero is treated as a priority problem and gives a warning. The plug-in
    // gets null either way, so the outcome shows on the console alone.
    if (addFileHandler_(plugin, request->filePatterns, request->description, request->priority) != 0)
      PIServer::consoleWarning(*this, "Priority error registering " + request->filePatterns + " extension(s) to " +
                                        PIServer::pluginName(plugin) + "\n");
    else
      PIServer::consoleText(*this, "Successfully registered \"" + request->filePatterns + "\" extension(s) to " +
                                     PIServer::pluginName(plugin) + "\n");
  }
  catch (...)
  {
    reportCurrentException_(plugin, "registering file handler");
  }
  return nullptr;
}

void* PluginServer::registerNetworkHandler(PluginClientData* plugin, PIServerFunctions_t, void* record)
{
  const auto* request = static_cast<const PI_REGISTER_HANDLER_DATA*>(record);
  if (!request)
  {
    PIServer::consoleError(*this, "registerNetworkHandler(): Bad pointer.\n");
    return nullptr;
  }
  try
  {
    // The description serves as the protocol name here; the file patterns and the priority of the
    // shared record type are not used.
    if (addNetworkHandler_(plugin, request->description) != 0)
      PIServer::consoleWarning(*this, "Duplication error registering " + request->description + " protocol to " +
                                        PIServer::pluginName(plugin) + "\n");
    else
      PIServer::consoleText(*this, "Successfully registered \"" + request->description + "\" protocol to " +
                                     PIServer::pluginName(plugin) + "\n");
  }
  catch (...)
  {
    reportCurrentException_(plugin, "registering network handler");
  }
  return nullptr;
}
