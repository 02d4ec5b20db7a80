#include "kelUtil/TerrainToggleEffect.h"

#include <algorithm>
#include <osg/Image>
#include <osgEarth/TerrainEngineNode>

namespace kelUtil
{

namespace
{

/// The ground colour of the terrain where no layer covers it.
constexpr unsigned char GROUND_GREY = 128;

}

TerrainToggleEffect::TerrainToggleEffect()
  : ground_(new osg::Texture2D)
{
  osg::ref_ptr<osg::Image> image = new osg::Image;
  image->allocateImage(1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE);
  unsigned char* pixel = image->data();
  pixel[0] = pixel[1] = pixel[2] = GROUND_GREY;
  pixel[3] = 255;
  ground_->setImage(image);
  ground_->setFilter(osg::Texture::MIN_FILTER, osg::Texture::NEAREST);
  ground_->setFilter(osg::Texture::MAG_FILTER, osg::Texture::NEAREST);
}

TerrainToggleEffect::~TerrainToggleEffect() = default;

void TerrainToggleEffect::setEnabled(bool enabled)
{
  enabled_ = enabled;
  for (const osg::observer_ptr<osgEarth::TerrainEngineNode>& watched : engines_)
  {
    osg::ref_ptr<osgEarth::TerrainEngineNode> engine;
    if (watched.lock(engine))
      apply_(*engine);
  }
}

void TerrainToggleEffect::onInstall(osgEarth::TerrainEngineNode* engine)
{
  if (!engine)
    return;
  // Engines that went away leave the list here.
  engines_.erase(std::remove_if(engines_.begin(), engines_.end(),
    [](const osg::observer_ptr<osgEarth::TerrainEngineNode>& watched) { return !watched.valid(); }), engines_.end());
  engines_.emplace_back(engine);
  apply_(*engine);
}

void TerrainToggleEffect::onUninstall(osgEarth::TerrainEngineNode* engine)
{
  if (!engine)
    return;
  engines_.erase(std::remove_if(engines_.begin(), engines_.end(),
    [engine](const osg::observer_ptr<osgEarth::TerrainEngineNode>& watched) {
      return !watched.valid() || watched.get() == engine; }), engines_.end());
  engine->getOrCreateStateSet()->removeTextureAttribute(0, ground_.get());
}

void TerrainToggleEffect::apply_(osgEarth::TerrainEngineNode& engine) const
{
  // The ground texture overrides the tiles' own textures of the layers.
  osg::StateSet* state = engine.getOrCreateStateSet();
  if (enabled_)
    state->setTextureAttributeAndModes(0, ground_.get(), osg::StateAttribute::ON | osg::StateAttribute::OVERRIDE);
  else
    state->removeTextureAttribute(0, ground_.get());
}

}
