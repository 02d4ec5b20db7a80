#include "kelUtil/TerrainToggleEffect.h"

#include <algorithm>
#include <osg/Image>
#include <osg/StateAttributeCallback>
#include <osgEarth/Color>
#include <osgEarth/TerrainEngineNode>

namespace kelUtil
{

namespace
{

/// Paints the one-texel image in the colour, opaque (the globe is); touches it only when it changes.
void paint(osg::Image& image, const osgEarth::Color& color)
{
  const unsigned rgba = color.asRGBA();
  const unsigned char texel[4] = {static_cast<unsigned char>(rgba >> 24), static_cast<unsigned char>(rgba >> 16),
    static_cast<unsigned char>(rgba >> 8), 255};
  unsigned char* pixel = image.data();
  if (std::equal(texel, texel + 4, pixel))
    return;
  std::copy(texel, texel + 4, pixel);
  image.dirty();
}

/// Keeps a ground texture in the colour of its engine's globe, in every update traversal while
/// the texture is on the engine.
class GroundColorUpdater : public osg::StateAttributeCallback
{
public:
  explicit GroundColorUpdater(osgEarth::TerrainEngineNode* engine) : engine_(engine) {}

  void operator()(osg::StateAttribute* attribute, osg::NodeVisitor*) override
  {
    osg::ref_ptr<osgEarth::TerrainEngineNode> engine;
    auto* texture = static_cast<osg::Texture2D*>(attribute);
    if (engine_.lock(engine) && texture->getImage())
      paint(*texture->getImage(), engine->getColor());
  }

private:
  osg::observer_ptr<osgEarth::TerrainEngineNode> engine_;
};

/// A one-texel texture in the engine's globe colour that follows it.
osg::ref_ptr<osg::Texture2D> groundTexture(osgEarth::TerrainEngineNode* engine)
{
  osg::ref_ptr<osg::Image> image = new osg::Image;
  image->allocateImage(1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE);
  std::fill(image->data(), image->data() + 4, 0);
  paint(*image, engine->getColor());
  osg::ref_ptr<osg::Texture2D> ground = new osg::Texture2D(image);
  ground->setFilter(osg::Texture::MIN_FILTER, osg::Texture::NEAREST);
  ground->setFilter(osg::Texture::MAG_FILTER, osg::Texture::NEAREST);
  ground->setUpdateCallback(new GroundColorUpdater(engine));
  return ground;
}

}

TerrainToggleEffect::TerrainToggleEffect() = default;

TerrainToggleEffect::~TerrainToggleEffect() = default;

void TerrainToggleEffect::setEnabled(bool enabled)
{
  enabled_ = enabled;
  for (const Installed& on : installed_)
  {
    osg::ref_ptr<osgEarth::TerrainEngineNode> engine;
    if (on.engine.lock(engine))
      apply_(*engine, on.ground.get());
  }
}

void TerrainToggleEffect::onInstall(osgEarth::TerrainEngineNode* engine)
{
  if (!engine)
    return;
  // Engines that went away leave the list here.
  installed_.erase(std::remove_if(installed_.begin(), installed_.end(),
    [](const Installed& on) { return !on.engine.valid(); }), installed_.end());
  installed_.push_back({engine, groundTexture(engine)});
  apply_(*engine, installed_.back().ground.get());
}

void TerrainToggleEffect::onUninstall(osgEarth::TerrainEngineNode* engine)
{
  if (!engine)
    return;
  for (auto on = installed_.begin(); on != installed_.end();)
  {
    if (on->engine.get() == engine)
      engine->getOrCreateStateSet()->removeTextureAttribute(0, on->ground.get());
    if (!on->engine.valid() || on->engine.get() == engine)
      on = installed_.erase(on);
    else
      ++on;
  }
}

void TerrainToggleEffect::apply_(osgEarth::TerrainEngineNode& engine, osg::Texture2D* ground) const
{
  // The ground texture overrides the tiles' own textures of the layers.
  osg::StateSet* state = engine.getOrCreateStateSet();
  if (enabled_)
    state->setTextureAttributeAndModes(0, ground, osg::StateAttribute::ON | osg::StateAttribute::OVERRIDE);
  else
    state->removeTextureAttribute(0, ground);
}

}
