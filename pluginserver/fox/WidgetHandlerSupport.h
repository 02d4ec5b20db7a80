#pragma once

#include <fx.h>
#include <string>
#include "pluginapi/PIDataRecords.h"

class PluginClientData;
class PluginServer;

// Small helpers shared by the toolkit widget and dialog handlers of the older handler map.
namespace PIServer
{

/// Writes the error on the server's console and answers null, the handlers' answer to a bad record.
void* handlerError(const PluginServer& server, const char* text);
/// Writes the warning on the server's console and answers null.
void* handlerWarning(const PluginServer& server, const char* text);
/// A handler's "handled" answer.
inline void* handled()
{
  return reinterpret_cast<void*>(1);
}
/// An integer as a handler's answer.
inline void* answer(long value)
{
  return reinterpret_cast<void*>(value);
}
/// The colour with its four bytes in the other order: the plug-in API's order and the toolkit's are reversed.
inline FX::FXColor reversedColour(FX::FXuint colour)
{
  return __builtin_bswap32(colour);
}
/// Sends the object a command message with the id from the sender.
inline long command(FX::FXObject* object, FX::FXuint id, void* data = nullptr, FX::FXObject* sender = nullptr)
{
  return object->handle(sender, FXSEL(FX::SEL_COMMAND, id), data);
}
/// The toolkit object of a handle.
template <typename Object = FX::FXObject>
Object* objectOf(void* handle)
{
  return static_cast<Object*>(static_cast<FX::FXObject*>(handle));
}
/// Whether the index names an item of a list of the count.
inline bool inRange(FX::FXint index, FX::FXint count)
{
  return index >= 0 && index < count;
}
/// The text as a toolkit string.
inline FX::FXString foxText(const std::string& text)
{
  return FX::FXString(text.c_str(), static_cast<FX::FXint>(text.size()));
}
/// The toolkit string as text.
inline std::string text(const FX::FXString& string)
{
  return std::string(string.text(), static_cast<size_t>(string.length()));
}
/// The name of the plug-in in messages and registry sections; "Unknown" without a record.
std::string pluginName(const PluginClientData* plugin);

}
