/*
 * Carries data between strings or byte buffers and the host's stream-based calls. Loading bridges
 * copy the input into a local stream and return the host's result; saving bridges let the host
 * write into a local stream, copy its content into the caller's string and then return the result.
 * The streams last for one call, so the bridges share no state. The PIORVANE:: prefix matters,
 * because several bridges bear the name of the host function they call.
 */
#include "python/pyhost/PyStreamBridges.h"

#include <sstream>
#include "pluginapi/PIORVANEBookmark.h"
#include "pluginapi/PIORVANEGOG.h"
#include "pluginapi/PIORVANEPreferences.h"

namespace PyStreamBridges
{

namespace
{

/// A binary input stream over a copy of the bytes.
std::istringstream bytesStream(const char* data, size_t length)
{
  // The length decides the size, not a terminating zero: the bytes a, 0, b with length 3 give a
  // three-byte stream. data must point to at least length readable bytes.
  return std::istringstream(std::string(data, length), std::ios::in | std::ios::binary);
}

}

PIORVANE::PIGOGObject_t loadGOGStream(const std::string& stringData, DOVeri::UniqueID_t id)
{
  std::istringstream stream(stringData, std::ios::in);
  return PIORVANE::loadGOGStream(stream, id);
}

int serializeGOGToStream(PIORVANE::PIGOGObject_t gog, std::string& output)
{
  std::stringstream stream(std::ios::in | std::ios::out);
  const int result = PIORVANE::serializeGOGToStream(gog, stream);
  // str() returns the whole buffer, whatever has been read from it. It replaces the earlier
  // content of output whatever the result is, so callers should look at the result first.
  output = stream.str();
  return result;
}

int deserializeStream(PIORVANE::FileFormat format, const std::string& input)
{
  std::istringstream stream(input, std::ios::in);
  return PIORVANE::deserializeStream(format, stream);
}

int deserializeStream(PIORVANE::FileFormat format, const std::string& input,
                      const std::map<std::string, std::string>& options)
{
  std::istringstream stream(input, std::ios::in);
  return PIORVANE::deserializeStream(format, stream, options);
}

int serializeToStream(PIORVANE::FileFormat format, std::string& output)
{
  std::ostringstream stream(std::ios::out);
  const int result = PIORVANE::serializeToStream(format, stream);
  output = stream.str();
  return result;
}

int serializeToStream(PIORVANE::FileFormat format, std::string& output, const std::map<std::string, std::string>& options)
{
  std::ostringstream stream(std::ios::out);
  const int result = PIORVANE::serializeToStream(format, stream, options);
  output = stream.str();
  return result;
}

int wrap_savePreferencesStream(std::string& output)
{
  // The string can hold zero bytes, so its size, not a terminator, tells how much was saved.
  std::ostringstream stream(std::ios::out | std::ios::binary);
  const int result = PIORVANE::savePreferencesStream(stream);
  output = stream.str();
  return result;
}

int wrap_saveEntityPreferencesStream(DOVeri::UniqueID_t entityId, std::string& output)
{
  std::ostringstream stream(std::ios::out | std::ios::binary);
  const int result = PIORVANE::saveEntityPreferencesStream(entityId, stream);
  output = stream.str();
  return result;
}

int loadPreferencesStream(char* prefsData, size_t prefsLength)
{
  // The parameter is a plain char*, yet the buffer is just read: the host works on a copy and
  // cannot change the caller's bytes.
  std::istringstream stream = bytesStream(prefsData, prefsLength);
  return PIORVANE::loadPreferencesStream(stream);
}

int loadEntityPreferencesStream(DOVeri::UniqueID_t entityId, char* prefsData, size_t prefsLength)
{
  std::istringstream stream = bytesStream(prefsData, prefsLength);
  return PIORVANE::loadEntityPreferencesStream(entityId, stream);
}

int addTextureStream(char* textureData, size_t textureLength, int border, const std::string& name,
                     PIORVANE::TextureId_t* textureId)
{
  std::istringstream stream = bytesStream(textureData, textureLength);
  return PIORVANE::addTextureStream(stream, border, name, textureId);
}

int updateTextureStream(PIORVANE::TextureId_t textureId, char* textureData, size_t textureLength, int xoffset,
                        int yoffset)
{
  std::istringstream stream = bytesStream(textureData, textureLength);
  return PIORVANE::updateTextureStream(textureId, stream, xoffset, yoffset);
}

int wrap_addBookmarkEvent(double time, const std::string& category, const std::string& text, wrap_Bookmark& bookmark)
{
  // The host gets the address of the member itself, so nothing is copied back here. If the host
  // writes nothing, the record keeps its earlier handle, null in a new one.
  return PIORVANE::addBookmarkEvent(time, category, text, reinterpret_cast<void**>(&bookmark.bookmark));
}

}
