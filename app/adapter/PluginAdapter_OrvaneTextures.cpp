// Numbered textures of plug-ins: images uploaded from pixel memory or files, updated in place, and
// removed with their ids given back for reuse.

#include "app/adapter/PluginAdapter_Orvane.h"

#include <cstring>
#include <osg/Image>
#include <osg/Texture2D>
#include <osgDB/ReadFile>
#include <osgDB/Registry>
#include "kelVis/Utils.h"
#include "time/FileUtils.h"

namespace Orvane::Plugin {

namespace {

constexpr unsigned int TEXTURE_2D = 0x0DE1;  // GL_TEXTURE_2D
constexpr GLenum LUMINANCE = 0x1909;        // GL_LUMINANCE
constexpr GLenum LUMINANCE_ALPHA = 0x190A;  // GL_LUMINANCE_ALPHA
constexpr GLenum RED = 0x1903;              // GL_RED
constexpr GLenum RG = 0x8227;               // GL_RG
constexpr GLenum RGBA = 0x1908;             // GL_RGBA

/// The pixel format of new pixels for a stored image: luminance stands for the red (and green) channels
/// where the stored image was made so for core-profile drawing.
GLenum matchingFormat(GLenum format, const osg::Image& stored)
{
  if (format == LUMINANCE && stored.getPixelFormat() == RED)
    return RED;
  if (format == LUMINANCE_ALPHA && stored.getPixelFormat() == RG)
    return RG;
  return format;
}

/// The image file read as the reader registry's defaults read it; null when it cannot be read.
osg::ref_ptr<osg::Image> readImage(const std::string& fileName)
{
  return osgDB::readRefImageFile(fileName, osgDB::Registry::instance()->getOptions());
}

}

int64_t PluginAdapter_Orvane::drawTextureId_()
{
  if (!freeTextureIds_.empty())
  {
    const int64_t id = *freeTextureIds_.begin();
    freeTextureIds_.erase(freeTextureIds_.begin());
    return id;
  }
  return nextTextureId_++;
}

void PluginAdapter_Orvane::storeTexture_(int64_t id, osg::Image* image, int border, const std::string& name)
{
  osg::ref_ptr<osg::Texture2D> texture = new osg::Texture2D(image);
  texture->setBorderWidth(border);
  kelVis::fixTextureForGlCoreProfile(texture.get());
  textures_[id] = TextureData{id, texture, image, name};
}

int PluginAdapter_Orvane::addTexture(unsigned int target, int level, int internalFormat, int width, int height,
  int border, unsigned int pixelFormat, unsigned int dataType, void* pixels, const std::string& name, long* textureId)
{
  // The pixels are the host's from now on: freed at once when refused, by their image otherwise.
  const auto refuse = [&](const char* message) {
    delete[] static_cast<unsigned char*>(pixels);
    if (textureId)
      *textureId = -1;
    errorMsg_(message);
    return 1;
  };
  if (target != TEXTURE_2D)
    return refuse("addTexture(): Only target GL_TEXTURE_2D supported.\n");
  if (level != 0)
    return refuse("addTexture(): Only level 0 is supported.\n");
  if (!pixels || !textureId)
    return refuse("addTexture: Invalid NULL parameters seen.\n");
  const int64_t id = drawTextureId_();
  osg::ref_ptr<osg::Image> image = new osg::Image;
  image->setImage(width, height, 1, internalFormat, pixelFormat, dataType, static_cast<unsigned char*>(pixels),
    osg::Image::USE_NEW_DELETE, 1);
  storeTexture_(id, image.get(), border, name);
  *textureId = static_cast<long>(id);
  return 0;
}

int PluginAdapter_Orvane::addTextureFile(const std::string& fileName, int, int, int border, long* textureId)
{
  if (fileName.empty())
  {
    warningMsg_("addTextureFile(): No filename provided.\n");
    if (textureId)
      *textureId = -1;
    return 1;
  }
  // An id is used up also when the file cannot be read.
  const int64_t id = drawTextureId_();
  const osg::ref_ptr<osg::Image> image = readImage(fileName);
  if (!image)
  {
    warningMsg_("addTextureFile(): Unable to load image file: " + kelCore::toNativeSeparators(fileName) + "\n");
    if (textureId)
      *textureId = -1;
    return 1;
  }
  storeTexture_(id, image.get(), border, fileName);
  if (textureId)
    *textureId = static_cast<long>(id);
  return 0;
}

int PluginAdapter_Orvane::updateTexture(long textureId, unsigned int, int, int xOffset, int yOffset, int width,
  int height, unsigned int pixelFormat, unsigned int dataType, const void* pixels)
{
  const auto found = textures_.find(textureId);
  if (found == textures_.end() || !found->second.image)
  {
    errorMsg_("updateTexture(): Invalid ID.\n");
    return 1;
  }
  if (width == 0 || height == 0)
  {
    errorMsg_("updateTexture(): Invalid width or height.\n");
    return 1;
  }
  osg::Image& stored = *found->second.image;
  const GLenum format = matchingFormat(pixelFormat, stored);
  auto* data = static_cast<unsigned char*>(const_cast<void*>(pixels));
  if (xOffset == 0 && yOffset == 0 && width == stored.s() && height == stored.t() && stored.r() == 1 &&
      format == stored.getPixelFormat() && dataType == stored.getDataType() && stored.getPacking() == 1)
  {
    std::memcpy(stored.data(), data, static_cast<size_t>(height) * osg::Image::computeRowWidthInBytes(width, format,
      dataType, 1));
  }
  else
  {
    // The caller keeps its memory: the wrapping image does not delete it.
    osg::ref_ptr<osg::Image> update = new osg::Image;
    update->setImage(width, height, 1, RGBA, format, dataType, data, osg::Image::NO_DELETE, 1);
    stored.copySubImage(xOffset, yOffset, 0, update.get());
  }
  textureChanged_(found->second);
  return 0;
}

int PluginAdapter_Orvane::updateTexture(long textureId, const std::string& fileName)
{
  const auto found = textures_.find(textureId);
  if (found == textures_.end() || !found->second.image)
  {
    errorMsg_("updateTexture(): Invalid ID.\n");
    return 1;
  }
  if (fileName.empty())
  {
    errorMsg_("updateTexture(): No filename provided.\n");
    return 1;
  }
  const osg::ref_ptr<osg::Image> image = readImage(fileName);
  if (!image)
  {
    errorMsg_("updateTexture(): Could not open image file: " + fileName + ".\n");
    return 1;
  }
  osg::Image& stored = *found->second.image;
  image->setPixelFormat(matchingFormat(image->getPixelFormat(), stored));
  // Others may hold the stored image: it stays the same object and takes the new contents.
  stored.swap(*image);
  textureChanged_(found->second);
  return 0;
}

void PluginAdapter_Orvane::textureChanged_(TextureData& texture) const
{
  kelVis::fixTextureForGlCoreProfile(texture.texture.get());
  texture.image->dirty();
}

int PluginAdapter_Orvane::removeTexture(long textureId)
{
  if (textures_.erase(textureId) == 0)
  {
    errorMsg_("removeTexture(): Invalid ID.\n");
    return 1;
  }
  freeTextureIds_.insert(textureId);
  return 0;
}

bool PluginAdapter_Orvane::isValidTextureId(int64_t textureId) const
{
  return textures_.count(textureId) != 0;
}

osg::Image* PluginAdapter_Orvane::imageForTextureId(int64_t textureId) const
{
  const auto found = textures_.find(textureId);
  return found == textures_.end() ? nullptr : found->second.image.get();
}

}
