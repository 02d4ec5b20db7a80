#pragma once

#include <cstddef>
#include <map>
#include <string>
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIORVANECallFrame.h"
#include "pluginapi/PIORVANEFileInfo.h"
#include "pluginapi/PIORVANETexture.h"

// The host-application calls that exchange their data through streams, for Python, which holds
// texts and byte buffers: each bridge wraps the data in an in-memory string stream, makes the call
// and hands back what the host wrote. They check nothing themselves: a failure is the call's result.

/// A bookmark handle that Python can hold; the handle is the record's only member, so the record's
/// address is where the host writes it.
struct wrap_Bookmark
{
  PIORVANE::PIBookmarkID_t bookmark = nullptr;
};

namespace PyStreamBridges
{

/// Loads an overlay from the text; the new overlay, or null.
PIORVANE::PIGOGObject_t loadGOGStream(const std::string& stringData, DOVeri::UniqueID_t id = 0);
/// Writes the overlay into output.
int serializeGOGToStream(PIORVANE::PIGOGObject_t gog, std::string& output);

int deserializeStream(PIORVANE::FileFormat format, const std::string& input);
int deserializeStream(PIORVANE::FileFormat format, const std::string& input,
                      const std::map<std::string, std::string>& options);
int serializeToStream(PIORVANE::FileFormat format, std::string& output);
int serializeToStream(PIORVANE::FileFormat format, std::string& output, const std::map<std::string, std::string>& options);

/// Writes every preference, as bytes, into output.
int wrap_savePreferencesStream(std::string& output);
/// Writes the entity's preferences, as bytes, into output.
int wrap_saveEntityPreferencesStream(DOVeri::UniqueID_t entityId, std::string& output);
int loadPreferencesStream(char* prefsData, size_t prefsLength);
int loadEntityPreferencesStream(DOVeri::UniqueID_t entityId, char* prefsData, size_t prefsLength);

int addTextureStream(char* textureData, size_t textureLength, int border, const std::string& name,
                     PIORVANE::TextureId_t* textureId);
int updateTextureStream(PIORVANE::TextureId_t textureId, char* textureData, size_t textureLength, int xoffset,
                        int yoffset);

/// Adds a bookmark; its handle goes into the record's field.
int wrap_addBookmarkEvent(double time, const std::string& category, const std::string& text, wrap_Bookmark& bookmark);

}
