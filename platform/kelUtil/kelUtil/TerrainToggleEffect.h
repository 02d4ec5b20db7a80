#pragma once

#include <vector>
#include <osg/Texture2D>
#include <osg/observer_ptr>
#include <osg/ref_ptr>
#include <osgEarth/TerrainEffect>

namespace kelUtil
{

/**
 * A terrain effect that hides the map's image and elevation layers while it is enabled: the terrain
 * of every engine it is installed on then shows only that engine's globe colour
 * (osgEarth::TerrainEngineNode::getColor, followed as it changes) on the bare ellipsoid, which is
 * what the engine draws in any case, elevation not being drawn. The layers themselves are left as
 * they are, so disabling the effect shows them again. Starts disabled.
 */
class TerrainToggleEffect : public osgEarth::TerrainEffect
{
public:
  TerrainToggleEffect();

  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }

  void onInstall(osgEarth::TerrainEngineNode* engine) override;
  void onUninstall(osgEarth::TerrainEngineNode* engine) override;

protected:
  ~TerrainToggleEffect() override;

private:
  /// An engine the effect is installed on, with the one-texel texture of its globe colour that
  /// overrides its tiles' textures while the effect is enabled.
  struct Installed
  {
    osg::observer_ptr<osgEarth::TerrainEngineNode> engine;
    osg::ref_ptr<osg::Texture2D> ground;
  };

  /// Shows or hides the layers of one engine as the effect's state says.
  void apply_(osgEarth::TerrainEngineNode& engine, osg::Texture2D* ground) const;

  bool enabled_ = false;
  std::vector<Installed> installed_;
};

}
