/*
 * Packs each texture call into one catch-all request and returns the status found in its integer
 * list after sending. Apart from loadDISCNFile, which has its own function code, the calls share
 * textureRequest: ints[0] selects the operation, ints[1] is the status slot and the operation's
 * arguments follow. Texture ids, pixel data and streams travel as untyped addresses, so their
 * order in the pointer list is part of the contract.
 */
#include "pluginapi/PIORVANETexture.h"

#include <utility>
#include <vector>
#include "pluginapi/CatchAllRequest.h"

using PIBase::CatchAllRequest;
using PIBase::UNANSWERED_STATUS;

namespace PIORVANE
{

namespace
{

// Sent as ints[0]; renumbering an entry would make its call ask the host for another operation.
enum TextureSelector : int32_t
{
  TEXTURE_ADD_FILE = 1,
  TEXTURE_ADD_IMAGE = 2,
  TEXTURE_UPDATE_IMAGE = 3,
  TEXTURE_REMOVE = 4,
  TEXTURE_UPDATE_FILE = 5,
  TEXTURE_SET_PLATFORM_ICON = 6,
  TEXTURE_ADD_STREAM = 7,
  TEXTURE_UPDATE_STREAM = 8
};

/// The host's handler of DISCN files reads no selector; the stub sends 0.
constexpr int32_t DISCN_LOAD = 0;

/// A texture request answered in ints[1], which the caller's ints preset.
int32_t textureRequest(std::vector<int32_t> ints, std::vector<std::string> strings, std::vector<void*> pointers)
{
  // ints needs at least two elements, because the answer is read from index 1.
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_TEXTURE)
    .ints(std::move(ints))
    .strings(std::move(strings))
    .pointers(std::move(pointers))
    .send()
    .ints[1];
}

}

int loadDISCNFile(const std::string& filename)
{
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_LOADDISCN)
    .ints({DISCN_LOAD, UNANSWERED_STATUS})
    .strings({filename})
    .send()
    .ints[1];
}

int addTextureFile(const std::string& fileName, int first, int second, int border, long* textureId)
{
  // No separate result slot: the host answers over first.
  return textureRequest({TEXTURE_ADD_FILE, first, second, border}, {fileName}, {textureId});
}

int addTexture(unsigned int target, int level, int internalFormat, int width, int height, int border,
  unsigned int format, unsigned int type, void* data, const std::string& name, long* textureId)
{
  // The arguments from target to type fill ints[2] to ints[9] in this order. The data comes before
  // the id's address, the reverse of updateTexture.
  return textureRequest({TEXTURE_ADD_IMAGE, UNANSWERED_STATUS, toInt(target), level, internalFormat, width, height,
                          border, toInt(format), toInt(type)},
    {name}, {data, textureId});
}

int updateTexture(TextureId_t textureId, unsigned int target, int level, int xoffset, int yoffset, int width,
  int height, unsigned int format, unsigned int type, const void* data)
{
  // The cast only fits data into the untyped pointer list. The id is passed as the address of this
  // call's own parameter, valid until the return.
  return textureRequest({TEXTURE_UPDATE_IMAGE, UNANSWERED_STATUS, toInt(target), level, xoffset, yoffset, width,
                          height, toInt(format), toInt(type)},
    {}, {&textureId, const_cast<void*>(data)});
}

int removeTexture(TextureId_t textureId)
{
  return textureRequest({TEXTURE_REMOVE, UNANSWERED_STATUS}, {}, {&textureId});
}

int updateTexture(TextureId_t textureId, const std::string& fileName)
{
  return textureRequest({TEXTURE_UPDATE_FILE, UNANSWERED_STATUS}, {fileName}, {&textureId});
}

int setPlatformTextureIcon(DOVeri::UniqueID_t platformId, TextureId_t textureId)
{
  return textureRequest({TEXTURE_SET_PLATFORM_ICON, UNANSWERED_STATUS}, {}, {&platformId, &textureId});
}

int addTextureStream(std::istream& textureData, int border, const std::string& name, long* textureId)
{
  return textureRequest({TEXTURE_ADD_STREAM, UNANSWERED_STATUS, border}, {name}, {&textureData, textureId});
}

int updateTextureStream(TextureId_t textureId, std::istream& textureData, int xoffset, int yoffset)
{
  return textureRequest({TEXTURE_UPDATE_STREAM, UNANSWERED_STATUS, xoffset, yoffset}, {}, {&textureId, &textureData});
}

}
