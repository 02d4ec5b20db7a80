// Mouse grabs, terrain raster sets, file and network handlers, time-outs and named services.
#include "pluginserver/server/PluginServer.h"

#include <algorithm>
#include <memory>
#include <FXJPGIcon.h>
#include <FXMemoryStream.h>
#include <FXPNGIcon.h>
#include <FXTIFIcon.h>
#include "core/text/RegularFile.h"
#include "core/text/StringUtils.h"
#include "pluginapi/FunctorTwoParams.h"
#include "pluginapi/PIDataRecords.h"
#include "pluginapi/PITerrainRasterSet.h"
#include "pluginapi/PngContentsLength.h"
#include "pluginserver/server/FileTypeHandler.h"
#include "pluginserver/server/NetworkTypeHandler.h"
#include "pluginserver/server/ServiceManager.h"
#include "utils/files/FileHelpers.h"
#include "utils/system/AbstractConsole.h"

namespace
{

/// The int the plug-in answered under the return value: its low 32 bits, 0 when it answered none.
unsigned intAnswer(const PIFunctionParams_t& params)
{
  // An answer of 0 and no answer at all look the same to the caller; a stored 0x100000002 comes
  // out as 2.
  const auto answer = params.intMap.find(PI_PARAMNAME_RETURNVALUE);
  return answer == params.intMap.end() ? 0 : static_cast<unsigned>(answer->second);
}

/// Whether a pattern matches every file name.
bool isCatchAll(const std::string& pattern)
{
  return pattern == "*" || pattern == "*.*";
}

}

// Mouse

void* PluginServer::mouseFunction(PluginClientData* plugin, PIServerFunctions_t, void* record)
{
  // The record's first int selects the action: 0 adds the plug-in to the grabbers, 1 takes it out.
  // Null comes back only for a missing main window, a null record or a record without ints; an
  // unknown action is reported on the console but still answers 1.
  auto* request = static_cast<PI_DATA_CATCHALL*>(record);
  UTILS::AbstractConsole* console = getConsole();
  if (!mainWindow_ || !request || request->ints.empty())
  {
    if (console)
      console->addError("%s", "mouseFunction(): Bad pointer.\n");
    return nullptr;
  }
  switch (request->ints[0])
  {
  case 0:
    // The set holds a plug-in once however often it grabs, so a single release ends several grabs.
    mouseGrabbers_.insert(plugin);
    return reinterpret_cast<void*>(1);
  case 1:
    mouseGrabbers_.erase(plugin);
    return reinterpret_cast<void*>(1);
  default:
    if (console)
      console->addError("%s", "mouseFunction(): Bad value for PIGUI mouse function.\n");
    return reinterpret_cast<void*>(1);
  }
}

// Builds the record a plug-in would send, so that the grab passes the checks in mouseFunction:
// without a main window it is refused and not noted.
void PluginServer::grabMouse(PluginClientData* plugin)
{
  PI_DATA_CATCHALL request;
  request.ints.push_back(0);
  mouseFunction(plugin, PI_SERVERFUNC_GUI_MOUSE, &request);
}

void PluginServer::ungrabMouse(PluginClientData* plugin)
{
  PI_DATA_CATCHALL request;
  request.ints.push_back(1);
  mouseFunction(plugin, PI_SERVERFUNC_GUI_MOUSE, &request);
}

bool PluginServer::pluginsGrabbingMouse() const
{
  // Both conditions matter: preprocessMouseEvent uses the main window without a further check once
  // this answers true.
  return !mouseGrabbers_.empty() && mainWindow_;
}

// Offers the event to the grabbing plug-ins in turn and returns how many answered with a non-zero
// int. Three grabbers answering 1, 0 and nothing give 1.
int PluginServer::dispatchMouseToPlugins(PIGUI::PIMouseEventType_t type, PIGUI::PIMouseEvent event)
{
  if (mouseGrabbers_.empty())
    return 0;
  // The loop runs over a copy, as a plug-in may grab or release the mouse while it handles the
  // event, which would change the set under the iteration.
  const std::set<PluginClientData*> grabbers = mouseGrabbers_;
  int used = 0;
  for (PluginClientData* plugin : grabbers)
  {
    PIFunctionParams_t params;
    params.intMap[PI_PARAMNAME_EVENTTYPE] = static_cast<uint64_t>(static_cast<int64_t>(type));
    // The plug-ins get the address of this one local event, so a change made by one is seen by
    // those after it, and the address is good only until this method returns.
    params.ptrMap[PI_PARAMNAME_EVENTDATA] = &event;
    dispatchToPlugin(plugin, PI_CLIENTFUNC_HANDLEMOUSEEVENT, &params);
    const auto answer = params.intMap.find(PI_PARAMNAME_RETURNVALUE);
    if (answer != params.intMap.end() && answer->second != 0)
      ++used;
  }
  return used;
}

// Converts a FOX mouse event to the plug-ins' form and returns the count from
// dispatchMouseToPlugins, so 0 means that no plug-in used the event or that none was asked.
int PluginServer::preprocessMouseEvent(FX::FXObject*, FX::FXSelector selector, void* data)
{
  if (!pluginsGrabbingMouse() || !data)
    return 0;
  const auto* fox = static_cast<const FX::FXEvent*>(data);
  PIGUI::PIMouseEvent event;
  event.root_x = fox->root_x;
  event.root_y = fox->root_y;
  FX::FXint x = 0;
  FX::FXint y = 0;
  // Root window coordinates become main window coordinates: with the window's origin at (200, 100)
  // on the root, a pointer at (250, 130) gives (50, 30).
  mainWindow_->translateCoordinatesFrom(x, y, mainWindow_->getApp()->getRootWindow(), fox->root_x, fox->root_y);
  event.mainWindow_x = x;
  event.mainWindow_y = y;
  event.state = static_cast<int32_t>(fox->state);
  event.code = static_cast<int32_t>(fox->code);
  event.click_button = static_cast<int32_t>(fox->click_button);
  event.click_count = static_cast<int32_t>(fox->click_count);
  static const std::map<FX::FXuint, PIGUI::PIMouseEventType_t> TYPES = {
    {FX::SEL_LEFTBUTTONRELEASE, PIGUI::PI_MOUSEEVENT_LEFTRELEASE},
    {FX::SEL_MIDDLEBUTTONPRESS, PIGUI::PI_MOUSEEVENT_MIDDLEPRESS},
    {FX::SEL_MIDDLEBUTTONRELEASE, PIGUI::PI_MOUSEEVENT_MIDDLERELEASE},
    {FX::SEL_RIGHTBUTTONPRESS, PIGUI::PI_MOUSEEVENT_RIGHTPRESS},
    {FX::SEL_RIGHTBUTTONRELEASE, PIGUI::PI_MOUSEEVENT_RIGHTRELEASE},
    {FX::SEL_MOTION, PIGUI::PI_MOUSEEVENT_MOTION},
    {FX::SEL_ENTER, PIGUI::PI_MOUSEEVENT_ENTER},
    {FX::SEL_LEAVE, PIGUI::PI_MOUSEEVENT_LEAVE},
    {FX::SEL_DOUBLECLICKED, PIGUI::PI_MOUSEEVENT_DOUBLECLICKED},
    {FX::SEL_TRIPLECLICKED, PIGUI::PI_MOUSEEVENT_TRIPLECLICKED},
    {FX::SEL_MOUSEWHEEL, PIGUI::PI_MOUSEEVENT_MOUSEWHEEL},
  };
  // FXSELTYPE drops the message id from the selector and leaves the type, which is the table's
  // key. Types the table lacks, the left button press among them, go out as
  // PI_MOUSEEVENT_LEFTPRESS, so any further type needs its own entry.
  const auto type = TYPES.find(FXSELTYPE(selector));
  return dispatchMouseToPlugins(type == TYPES.end() ? PIGUI::PI_MOUSEEVENT_LEFTPRESS : type->second, event);
}

// Terrain raster sets

namespace
{

/// Sends one raster-set call with the pointer under the key; the parameters as the plug-in left them.
PIFunctionParams_t rasterSetCall(const PluginServer& server, const PluginClientData* plugin, PIClientFunctions_t code,
                                 PIParameterName_t key, void* pointer)
{
  // The maps are local and returned by value, so the answer can be read after the dispatch. The
  // pointer is passed on unchanged and has to stay valid until the dispatch returns.
  PIFunctionParams_t params;
  params.ptrMap[key] = pointer;
  server.dispatchToPlugin(plugin, code, &params);
  return params;
}

}

// A result of 0 stands for a null plug-in as well as for an answer of 0 or none; the other
// raster-set calls that return an unsigned work the same way.
unsigned PluginServer::initializeTerrainRasterSet(PluginClientData* plugin, void* rasterSet)
{
  if (!plugin)
    return 0;
  return intAnswer(rasterSetCall(*this, plugin, PI_CLIENTFUNC_INITIALIZETERRAINRASTERSET,
                                 PI_PARAMNAME_INITIALIZETERRAINRASTERSET, rasterSet));
}

unsigned PluginServer::parseTerrainRasterSetToken(PluginClientData* plugin, const std::string& tokenName,
                                                  const std::string& tokenValue, void** userData)
{
  if (!plugin)
    return 0;
  // The token is a local, so the plug-in can use its address only during the call.
  PITerrainRasterSetParseToken token{tokenName, tokenValue, userData};
  return intAnswer(rasterSetCall(*this, plugin, PI_CLIENTFUNC_PARSETERRAINRASTERSETTOKEN,
                                 PI_PARAMNAME_PARSETERRAINRASTERSETTOKEN, &token));
}

std::string PluginServer::getTerrainRasterSetTokenString(PluginClientData* plugin, void* rasterSet)
{
  if (!plugin)
    return "";
  const PIFunctionParams_t params = rasterSetCall(*this, plugin, PI_CLIENTFUNC_GETTERRAINRASTERSETTOKENSTRING,
                                                  PI_PARAMNAME_GETTERRAINRASTERSETTOKENSTRING, rasterSet);
  // This answer is text and is therefore looked up in strMap. No answer, an empty answer and a
  // null plug-in all give an empty string.
  const auto answer = params.strMap.find(PI_PARAMNAME_RETURNVALUE);
  return answer == params.strMap.end() ? "" : answer->second;
}

unsigned PluginServer::getTerrainRasterNode(PluginClientData* plugin, unsigned char** buffer, unsigned* bufferSize,
                                            unsigned* currentRasterSize, const unsigned char* nodeID,
                                            short& threadIndex, void* userData)
{
  if (!plugin)
    return 0;
  // The buffer, its size and the raster size are passed as the caller's own pointers, so what the
  // plug-in writes through them reaches the caller directly, beside the returned int.
  PITerrainRasterNodeRequest request{buffer, bufferSize, currentRasterSize, nodeID, threadIndex, userData};
  return intAnswer(rasterSetCall(*this, plugin, PI_CLIENTFUNC_GETTERRAINRASTERNODE, PI_PARAMNAME_GETTERRAINRASTERNODE,
                                 &request));
}

void PluginServer::dereferenceTerrainRasterSet(PluginClientData* plugin, void* rasterSet)
{
  // The plug-in's answer is dropped here, and a null plug-in makes the call do nothing.
  if (plugin)
    rasterSetCall(*this, plugin, PI_CLIENTFUNC_DEREFERENCETERRAINRASTERSET, PI_PARAMNAME_DEREFERENCETERRAINRASTERSET,
                  rasterSet);
}

unsigned PluginServer::getTerrainRasterSetInfo(PluginClientData* plugin, PITerrainRasterSetRequestInfo* info)
{
  if (!plugin)
    return 0;
  return intAnswer(rasterSetCall(*this, plugin, PI_CLIENTFUNC_GETTERRAINRASTERSETINFO,
                                 PI_PARAMNAME_GETTERRAINRASTERSETINFO, info));
}

// File and network handlers

int PluginServer::addFileHandler_(PluginClientData* plugin, std::string patterns, const std::string& description,
                                  unsigned priority)
{
  // Stored in lower case because the comparison below is case-sensitive: "*.TIF" and "*.tif" have
  // to count as the same patterns.
  patterns = kelCore::lowerCase(patterns);
  // The limit starts at 100 and falls to the lowest priority number already registered for the
  // same patterns. The handler is added either way; 1 only tells that its number is not below the
  // limit. With "*.tif" registered at 40, a new handler at 40 gives 1 and one at 30 gives 0.
  unsigned limit = 100;
  if (!patterns.empty() && !description.empty())
  {
    for (const auto& handler : fileHandlers_)
    {
      // Lists are compared as whole text, so "*.tif,*.img" and "*.img,*.tif" count as different.
      if (handler->extensions == patterns)
        limit = std::min(limit, handler->priority);
    }
  }
  // Each handler has its own allocation, so the pointers that getFileLoader hands out stay good
  // when the list grows.
  fileHandlers_.push_back(std::make_unique<FileTypeHandler>(FileTypeHandler{plugin, patterns, description, priority}));
  return priority >= limit ? 1 : 0;
}

int PluginServer::addNetworkHandler_(PluginClientData* plugin, const std::string& protocol)
{
  // The first plug-in to register a protocol keeps it: unlike in addFileHandler_, a duplicate is
  // not added. The comparison is case-sensitive.
  for (const auto& handler : networkHandlers_)
  {
    if (handler->protocol == protocol)
    {
      if (UTILS::AbstractConsole* console = getConsole())
        console->addWarning("Duplicate network handler for protocol %s\n", protocol.c_str());
      return 1;
    }
  }
  networkHandlers_.push_back(std::make_unique<NetworkTypeHandler>(NetworkTypeHandler{plugin, protocol}));
  return 0;
}

const FileTypeHandler* PluginServer::getFileLoader(const std::string& path) const
{
  // Only the last path component is matched, so dots in directory names play no part.
  const FX::FXString base = FX::FXPath::name(path.c_str());
  const std::string name = kelCore::lowerCase(std::string(base.text(), static_cast<size_t>(base.length())));
  const FileTypeHandler* chosen = nullptr;
  for (const auto& handler : fileHandlers_)
  {
    // The lowest priority number wins, and the strict comparison leaves a tie to the handler
    // registered first: of matches at 50, 30 and 30, the second is chosen.
    if (doExtensionsMatch(handler->extensions, name) && (!chosen || handler->priority < chosen->priority))
      chosen = handler.get();
  }
  return chosen;
}

const FileTypeHandler* PluginServer::getFileLoaderFromPlugin(const std::string& description) const
{
  const FileTypeHandler* found = nullptr;
  for (const auto& handler : fileHandlers_)
  {
    // The search runs on after a match, so of several handlers with this description the one
    // registered last is returned.
    if (handler->description == description)
      found = handler.get();
  }
  return found;
}

// Drops the catch-all patterns before matching, so that a handler claims a file only by a specific
// pattern: "*.*,*.tif,,*.img" is matched as "*.tif,*.img", and "*" alone matches nothing.
bool PluginServer::doExtensionsMatch(const std::string& patterns, const std::string& filename)
{
  std::string list;
  if (patterns.find(',') == std::string::npos)
  {
    if (!isCatchAll(patterns))
      list = patterns;
  }
  else
  {
    size_t start = 0;
    // The bound includes the size itself, so a trailing comma yields one last empty field, which
    // is skipped; substr accepts a start equal to the size. The step past the end then stops the
    // loop.
    while (start <= patterns.size())
    {
      const size_t end = std::min(patterns.find(',', start), patterns.size());
      const std::string field = patterns.substr(start, end - start);
      if (!field.empty() && !isCatchAll(field))
        list += (list.empty() ? "" : ",") + field;
      start = end + 1;
    }
  }
  if (list.empty())
    return false;
  // Case is folded here because getHandlerDescription passes the file name without lowering it.
  return FX::fxfilematch(list.c_str(), UTILS::fileBaseName(filename).c_str(),
                         FX::FILEMATCH_FILE_NAME | FX::FILEMATCH_CASEFOLD);
}

std::string PluginServer::getHandlerDescription(const std::string& filename, const PluginClientData* plugin) const
{
  // Without a plug-in the priorities decide, through getFileLoader. With one, its handlers are
  // tried in the order of registration and priorities are ignored.
  if (!plugin)
  {
    const FileTypeHandler* loader = getFileLoader(filename);
    return loader ? loader->description : "";
  }
  const FileTypeHandler* last = nullptr;
  for (const auto& handler : fileHandlers_)
  {
    if (handler->plugin != plugin)
      continue;
    if (doExtensionsMatch(handler->extensions, filename))
      return handler->description;
    // Kept as a fallback: when no pattern fits, the plug-in's last file handler still supplies a
    // description, and only after that its first network protocol.
    last = handler.get();
  }
  if (last && !last->description.empty())
    return last->description;
  for (const auto& handler : networkHandlers_)
  {
    if (handler->plugin == plugin)
      return handler->protocol;
  }
  return "";
}

// Time-outs and object call-backs

int PluginServer::getAvailableTimeout_()
{
  // Tries every slot once, starting at the one given out last and wrapping round. With 8 slots and
  // a start at 6, the order would be 6, 7, 0, 1 and so on.
  for (unsigned step = 0; step < TIMEOUT_SLOTS; ++step)
  {
    const unsigned slot = (nextTimeout_ + step) % TIMEOUT_SLOTS;
    // A slot whose call-back is still running counts as taken, although executeTimeoutFunction has
    // emptied it. A time-out added from within that call-back thus gets another message number.
    if (!timeouts_[slot] && !firingTimeouts_[slot])
    {
      nextTimeout_ = slot;
      return static_cast<int>(slot);
    }
  }
  if (UTILS::AbstractConsole* console = getConsole())
    console->addWarning("%s", "WARNING: All available FXTimers used.\n");
  return -1;
}

// Returns the message number that identifies the time-out for removeTimeout_, or 0 when all slots
// are taken. A negative delay is treated as 0.
FX::FXuint PluginServer::addTimeout_(PluginClientData* plugin, FunctorTwoParams__* callback, int milliseconds)
{
  const int slot = getAvailableTimeout_();
  if (slot < 0)
    return 0;
  const FX::FXuint message = firstTimerMessage_ + static_cast<FX::FXuint>(slot);
  if (FX::FXApp* application = application_())
    application->addTimeout(target_, message, static_cast<FX::FXuint>(std::max(milliseconds, 0)));
  timeouts_[static_cast<size_t>(slot)] = std::make_unique<TimeoutSlot>(TimeoutSlot{callback, plugin});
  return message;
}

void PluginServer::removeTimeout_(FX::FXuint message)
{
  // The subtraction is unsigned, so a number below the first timer message wraps to a huge slot
  // and fails the range check too: with a first message of 1000, 999 gives 4294967295.
  const FX::FXuint slot = message - firstTimerMessage_;
  if (slot >= TIMEOUT_SLOTS)
    return;
  if (FX::FXApp* application = application_())
    application->removeTimeout(target_, message);
  timeouts_[slot].reset();
}

long PluginServer::executeTimeoutFunction(FX::FXuint message, void* data)
{
  const FX::FXuint slot = message - firstTimerMessage_;
  if (slot >= TIMEOUT_SLOTS || !timeouts_[slot] || !timeouts_[slot]->callback)
    return 0;
  // The slot is emptied before the call, so the call-back can remove or add time-outs while the
  // one that is running stays alive in this local.
  const std::unique_ptr<TimeoutSlot> fired = std::move(timeouts_[slot]);
  struct Firing
  {
    std::bitset<TIMEOUT_SLOTS>& slots;
    const FX::FXuint slot;
    // Clearing the mark in a destructor frees the slot however the call-back ends, by return or by
    // exception.
    ~Firing() { slots.reset(slot); }
  } firing{firingTimeouts_.set(slot), slot};
  return fired->callback->Call(nullptr, data);
}

long PluginServer::executeObjectFunction(FX::FXObject* sender, void* data)
{
  const auto function = objectFunctions_.find(sender);
  if (function == objectFunctions_.end() || !function->second)
    return 0;
  void* object = sender;
  // A sender with a non-null entry in objectSenders_ is replaced by that object as the call-back's
  // first argument; otherwise the sender itself is passed.
  if (const auto mapped = objectSenders_.find(sender); mapped != objectSenders_.end() && mapped->second)
    object = mapped->second;
  return function->second->Call(static_cast<PIObject*>(object), data);
}

namespace
{

/// Makes an icon of one image class with the options.
template <typename Icon>
FX::FXIcon* makeIcon(FX::FXApp* application, FX::FXuint options)
{
  return new Icon(application, nullptr, 0, options, 1, 1);
}

/// The icon classes by file extension, lower case.
const std::map<std::string, FX::FXIcon* (*)(FX::FXApp*, FX::FXuint)> ICON_CLASSES = {
  {"gif", &makeIcon<FX::FXGIFIcon>}, {"bmp", &makeIcon<FX::FXBMPIcon>}, {"xpm", &makeIcon<FX::FXXPMIcon>},
  {"pcx", &makeIcon<FX::FXPCXIcon>}, {"ico", &makeIcon<FX::FXICOIcon>}, {"tga", &makeIcon<FX::FXTGAIcon>},
  {"rgb", &makeIcon<FX::FXRGBIcon>}, {"jpg", &makeIcon<FX::FXJPGIcon>}, {"jpeg", &makeIcon<FX::FXJPGIcon>},
  {"png", &makeIcon<FX::FXPNGIcon>}, {"tif", &makeIcon<FX::FXTIFIcon>}, {"tiff", &makeIcon<FX::FXTIFIcon>},
};

}

// Picks the icon class by the extension alone, in any case ("photo.JPG" finds "jpg"), and does so
// before reading, so a file with an unlisted extension is never opened. The caller owns the
// returned icon.
FX::FXIcon* PluginServer::createIcon(FX::FXApp* application, const char* filename, bool guessAlpha)
{
  if (!application || !filename)
    return nullptr;
  const FX::FXString extension = FX::FXPath::extension(filename);
  const auto iconClass = ICON_CLASSES.find(kelCore::lowerCase(std::string(extension.text(), static_cast<size_t>(extension.length()))));
  if (iconClass == ICON_CLASSES.end())
    return nullptr;
  FX::FXuint options = FX::IMAGE_KEEP | FX::IMAGE_SHMI | FX::IMAGE_SHMP;
  if (guessAlpha)
    options |= FX::IMAGE_ALPHAGUESS;
  // Only a regular file is read, and no further than icon contents handed in memory may reach: a FIFO, a
  // device or a larger file gives no icon, at once.
  std::string contents;
  std::string error;
  if (!kelCore::readRegularFile(filename, PIGUI::PNG_CONTENTS_LIMIT, contents, error))
    return nullptr;
  std::unique_ptr<FX::FXIcon> icon(iconClass->second(application, options));
  FX::FXMemoryStream stream;
  // The stream reads straight from the string's memory, so contents must stay unchanged until the
  // stream is closed.
  if (!stream.open(FX::FXStreamLoad, contents.size(), reinterpret_cast<FX::FXuchar*>(contents.data())))
    return nullptr;
  icon->loadPixels(stream);
  stream.close();
  // Creates the icon's server-side resources, which has to follow loadPixels so that they are made
  // from the loaded pixels.
  icon->create();
  return icon.release();
}

// Named services

int PluginServer::registerService(ZADezuri::Service* service)
{
  // The manager's answer is passed on unchanged, here and in unregisterService.
  return serviceManager_->registerService(service);
}

int PluginServer::unregisterService(ZADezuri::Service* service)
{
  return serviceManager_->unregisterService(service);
}
