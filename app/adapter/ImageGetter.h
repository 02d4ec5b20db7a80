#pragma once

#include <memory>
#include "pluginserver/dataapi/DoVeriImpl.h"

namespace Orvane::Plugin {

class PluginAdapter_Orvane;

/// The data calls' view of the textures that plug-ins registered through the application calls: each
/// question goes to the application calls while they live; once they are gone no texture is found.
class ImageGetter : public PIServer::DoVeriImpl::ImageForTextureId
{
public:
  explicit ImageGetter(std::weak_ptr<const PluginAdapter_Orvane> textures) : textures_(std::move(textures)) {}

  int isValidTextureId(int64_t textureId) const override;
  osg::Image* imageForTextureId(int64_t textureId) const override;

private:
  std::weak_ptr<const PluginAdapter_Orvane> textures_;
};

}
