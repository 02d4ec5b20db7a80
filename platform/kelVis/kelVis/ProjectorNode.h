#pragma once

#include <string>
#include <vector>
#include <osg/Geode>
#include <osg/Matrixd>
#include <osg/TexEnvCombine>
#include <osg/TexGenNode>
#include <osg/Texture3D>
#include <osg/observer_ptr>
#include <osg/ref_ptr>
#include "kelData/kelData.pb.h"
#include "kelVis/EntityNode.h"
#include "kelVis/LocatorNode.h"
#include "kelVis/ProjectorTexture.h"

namespace kelVis {

/// A projector on its host platform, looking along the host's body (x right, y forward, z up). It
/// draws its frustum, a square pyramid with the field of view of its current update (or the override
/// field of view) as its full vertical and horizontal angle, kFrustumLength metres long, as lines in
/// the projector's colour while the preferences' showFrustum is on.
///
/// It casts its image on the nodes it is cast on (the map's terrain and the entities that accept it): from its position
/// and orientation, within its field of view and only in front of it, the image replaces the
/// surface's colour, mixed by the preferences' projectorAlpha. The image is the preferences' raster
/// file until setImage gives another; a changed raster file is read again. A raster file that is no
/// picture is read as media with ClockOptions carrying the scenario clock and, under the plug-in data
/// "ProjectorTextureProvider", the projector's texture, which the media then plays into; the node
/// read is kept below the projector. It is cast while the
/// projector is shown and has a field of view. Each projector takes two texture units above the override colour's, so at most
/// kMaxProjectors projectors exist that cast; those beyond cast nothing and say so when asked to.
///
/// Its label stands at its position.
class ProjectorNode : public EntityNode
{
public:
  /// How far the drawn frustum reaches, in metres.
  static constexpr double kFrustumLength = 10000.0;
  /// Nothing closer than this in front of the projector (metres) takes its image.
  static constexpr double kNearDistance = 0.1;
  /// How many projectors can cast images at once.
  static constexpr unsigned int kMaxProjectors = 3;

  ProjectorNode(kelData::ObjectId id, EntityNode* host);

  const kelData::ProjectorPrefs& getPrefs() const { return prefs_; }
  /// The projector's current update from the data store (a copy held by the node), or null when it
  /// has none at the store's time.
  const kelData::ProjectorUpdate* getLastUpdateFromDS() const { return hasUpdate_ ? &update_ : nullptr; }
  /// The field of view in force, in radians.
  double getFov() const;

  /// Casts that image from now on (not copied: later changes of it show); null casts nothing.
  void setImage(osg::Image* image);
  osg::Image* getImage() const { return texture_->getImage(); }
  /// The texture that holds the image cast (a video may replace its image at any time).
  ProjectorTexture* getProjectorTexture() const { return texture_.get(); }

  /// Maps a point of the projector's frame (metres) to homogeneous texture coordinates (s, t, r, q)
  /// for the field of view in force: within the field of view and in front, s/q and t/q are in
  /// [0, 1] (s to the right, t up) and r/q in (0, 1].
  osg::Matrixd getTextureMatrix() const;

  /// Casts the image on that node and everything below it from now on; again changes nothing.
  void castOn(osg::Node* surface);
  /// Stops casting the image on that node.
  void stopCastingOn(osg::Node* surface);
  /// Whether the image is cast on that node (while the projector is shown).
  bool isCastingOn(const osg::Node* surface) const;
  /// The first of the projector's two texture units; -1 when all were taken by other projectors.
  int getTextureUnit() const { return unit_; }

  void updateFromDataStore(const kelData::DataStore& store, bool prefsChanged) override;

protected:
  ~ProjectorNode() override;
  const kelData::CommonPrefs& commonPrefs_() const override { return prefs_.commonprefs(); }
  std::string createLabelContent_(LabelContentCallback& content, const kelData::DisplayFields& fields) const override;

private:
  void rebuild_();
  /// Reads the raster file of the preferences when it changed.
  void loadRasterFile_();
  /// Sets the mask's alpha from the preferences.
  void applyAlpha_();
  /// Puts the casting state on every surface while the projector is shown, takes it off otherwise.
  void applyCasting_();
  void addCastingState_(osg::Node& surface) const;
  void removeCastingState_(osg::Node& surface) const;

  osg::ref_ptr<LocatorNode> locatorNode_;
  osg::ref_ptr<osg::Geode> geode_;
  osg::ref_ptr<ProjectorTexture> texture_;
  /// One texel of the projector's alpha inside [0, 1]³, transparent outside: it limits the image to
  /// the field of view in front of the projector.
  osg::ref_ptr<osg::Texture3D> mask_;
  osg::ref_ptr<osg::TexEnvCombine> passCombine_;
  osg::ref_ptr<osg::TexEnvCombine> castCombine_;
  /// Give the texture coordinates' planes in the projector's frame on both units.
  osg::ref_ptr<osg::TexGenNode> maskTexGen_;
  osg::ref_ptr<osg::TexGenNode> imageTexGen_;
  std::vector<osg::observer_ptr<osg::Node>> surfaces_;
  int unit_ = -1;
  bool casting_ = false;
  kelData::ProjectorPrefs prefs_;
  std::string rasterFile_;
  /// What plays the raster file into the texture when it is media rather than a picture.
  osg::ref_ptr<osg::Node> media_;
  kelData::ProjectorUpdate update_;
  bool hasUpdate_ = false;
  double drawnFov_ = -1.0;
};

}
