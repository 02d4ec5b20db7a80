#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include "pluginapi/PIORVANECallFrame.h"

/**
 * The calls that hand images to the host as textures (code 435), update and
 * remove them, use one as a platform's icon, and load a DISCN file (code
 * 434). The host gives out the texture ids; every add call writes the new id
 * through its out-parameter on success and leaves it untouched when
 * unanswered. Unanswered calls return 1, except addTextureFile, which then
 * returns its own first argument.
 */
namespace PIORVANE
{

/// A texture id given out by the host.
typedef int64_t TextureId_t;

/// Loads a DISCN file.
int loadDISCNFile(const std::string& filename);

/// Adds the image file as a texture with the border width; the host ignores first and second.
int addTextureFile(const std::string& fileName, int first, int second, int border, long* textureId);
/// Adds a two-dimensional texture image. An answering host takes over data, which must come from new[]:
/// the caller does not touch it after an answered call. Only target 3553 and level 0 are accepted;
/// on refusal the host frees data and writes -1 through textureId.
int addTexture(unsigned int target, int level, int internalFormat, int width, int height, int border,
  unsigned int format, unsigned int type, void* data, const std::string& name, long* textureId);
/// Replaces a sub-image of the texture; the host only reads data during the call.
int updateTexture(TextureId_t textureId, unsigned int target, int level, int xoffset, int yoffset, int width,
  int height, unsigned int format, unsigned int type, const void* data);
/// Removes the texture.
int removeTexture(TextureId_t textureId);
/// Replaces the texture's image with the image file.
int updateTexture(TextureId_t textureId, const std::string& fileName);
/// Uses the texture as the platform's icon.
int setPlatformTextureIcon(DOVeri::UniqueID_t platformId, TextureId_t textureId);
/// Adds the encoded image that the stream holds; the host reads the whole stream during the call.
int addTextureStream(std::istream& textureData, int border, const std::string& name, long* textureId);
/// Replaces a sub-image of the texture with the encoded image that the stream holds.
int updateTextureStream(TextureId_t textureId, std::istream& textureData, int xoffset, int yoffset);

}
