#pragma once

#include <optional>

#include <memory>
#include <string>
#include <osg/ref_ptr>
#include "core/extras/RadarCrossSection.h"
#include "kelData/kelData.pb.h"
#include "kelVis/CircleHighlightNode.h"
#include "kelVis/EntityNode.h"
#include "kelVis/LocatorNode.h"
#include "kelVis/PlatformClamping.h"
#include "kelVis/PlatformModelNode.h"
#include "kelVis/RcsNode.h"
#include "kelVis/TrackHistoryNode.h"

namespace kelCore { class RadarCrossSection; }

namespace kelVis {

/// A platform in the scene: its model (or icon, or default symbol) at its position and orientation,
/// its label, its track history, its radar cross-section pattern and its circle highlight. The position and orientation come from the
/// platform's current update (ECEF position, ECEF Euler angles); components marked unset are left
/// as they were (orientation) or make the platform inactive (position); the preferences' clamping then
/// gives the position and orientation drawn (its locator's; the last update keeps the data's). Its locator is the root of
/// the locators of the beams, gates and other entities it hosts. Its default symbol, label and track
/// are drawn by the scenario's platform batch, with those of every other platform.
class PlatformNode : public EntityNode
{
public:
  /// A platform clamped by `clamping` (shared by the scenario's platforms; null: no clamping).
  explicit PlatformNode(kelData::ObjectId id, PlatformClamping* clamping = nullptr);

  /// The node that shows the platform's model; cameras tether to it.
  PlatformModelNode* getModel() const { return model_.get(); }
  TrackHistoryNode* getTrackHistory() const { return track_.get(); }
  /// The radar cross-section pattern read from the file the preferences name; null when none is
  /// named or it cannot be read (the reader reports why; a file not found is warned of once).
  kelCore::RadarCrossSection* getRcs() const { return rcs_.get(); }
  /// What draws that pattern around the platform, as the preferences say.
  RcsNode* getRcsNode() const { return rcsNode_.get(); }
  /// What draws the circle highlight around the platform, as the preferences say.
  CircleHighlightNode* getCircleHighlight() const { return highlight_.get(); }

  /// The preferences in force (a copy taken at the last change).
  const kelData::PlatformPrefs& getPrefs() const { return prefs_; }
  /// The update in force (a copy); meaningful while active.
  const kelData::PlatformUpdate& getLastUpdate() const { return update_; }

  /// Projectors cast their images on the model.
  osg::Node* projectorSurface() override { return model_.get(); }
  /// Moves the platform as the store says; its track follows at updateTrack().
  void updateFromDataStore(const kelData::DataStore& store, bool prefsChanged) override;
  /// Draws the track up to where the last updateFromDataStore() moved the platform, once after an
  /// update that shows the platform (nothing else). The scenario manager draws the tracks of its
  /// platforms after every entity's update, side by side on several threads, but for the tracks
  /// clamped to the terrain (trackClampedToTerrain), whose lookups stay on the scene's thread.
  void updateTrack();
  bool trackClampedToTerrain() const;
  void prefetchUpdate() const override;
  /// Asks for the memory of the parts that the platform batch reads (locator, model, label, track)
  /// ahead of its reads, changing nothing; the node's own memory is asked for first (prefetchState).
  void prefetchDrawing() const;
  /// While the platform shows only its default symbol (and its track, both drawn by the batch), the
  /// point where it is.
  osg::BoundingSphere computeBound() const override;
  /// Cull traversals pass the platform by while it shows only its default symbol and track: then
  /// nothing below it draws, and visiting it would cost every frame what it costs to find that out.
  void accept(osg::NodeVisitor& nv) override;

protected:
  ~PlatformNode() override;
  const kelData::CommonPrefs& commonPrefs_() const override { return prefs_.commonprefs(); }
  std::string createLabelContent_(LabelContentCallback& content, const kelData::DisplayFields& fields) const override;
  /// What onlyOwnParts_() found is forgotten whenever a child comes or goes.
  void childInserted(unsigned int pos) override;
  void childRemoved(unsigned int pos, unsigned int count) override;

private:
  /// Whether all the platform shows is drawn by the platform batch: its default symbol without a
  /// model of its own, and its track, with nothing else below the node.
  bool drawnByBatchOnly_() const;
  /// Whether the node's children are only the model's locator and the track node.
  bool onlyOwnParts_() const;
  /// Takes what every move reads from the preferences in force.
  void takePrefs_();
  void loadRcs_();
  /// Puts the carrier below the platform, following its locator's components, while `drawn`, and
  /// takes it out otherwise: following the platform costs on every move.
  void carry_(LocatorNode& carrier, unsigned int components, bool drawn);

  osg::ref_ptr<PlatformClamping> clamping_;
  osg::ref_ptr<LocatorNode> modelLocator_;
  osg::ref_ptr<PlatformModelNode> model_;
  osg::ref_ptr<TrackHistoryNode> track_;
  osg::ref_ptr<RcsNode> rcsNode_;
  /// Carries the pattern with the platform, in the scene only while a pattern is drawn.
  osg::ref_ptr<LocatorNode> rcsLocator_;
  osg::ref_ptr<CircleHighlightNode> highlight_;
  /// Carries the highlight with the platform's position, in the scene only while it is drawn.
  osg::ref_ptr<LocatorNode> highlightLocator_;
  /// What every move reads, kept together after the parts: whether the preferences clamp anything
  /// and draw the platform, the ECEF orientation drawn at the last update (kept by updates without
  /// one) and that update.
  /// What the track is drawn from at the next updateTrack(): the platform's updates, the store's
  /// time and the position drawn (none when it is not due).
  struct TrackDue
  {
    const kelData::DataStore::PlatformUpdateSlice* slice;
    double time;
    osg::Vec3d position;
  };
  std::optional<TrackDue> trackDue_;
  bool clamps_ = false;
  bool drawn_ = false;
  bool hasUpdate_ = false;
  /// What onlyOwnParts_() found, while no child came or went since (`ownPartsKnown_`): read at every
  /// cull, it spares reading the children.
  mutable bool ownPartsKnown_ = false;
  mutable bool ownPartsOnly_ = false;
  kelCore::Vec3 orientation_;
  kelData::PlatformUpdate update_;
  kelData::PlatformPrefs prefs_;
  std::unique_ptr<kelCore::RadarCrossSection> rcs_;
  std::string rcsFile_;
};

}
