#pragma once

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>
#include <osg/Geode>
#include <osg/Group>
#include <osg/ref_ptr>
#include <osgText/Text>
#include "kelVis/LabelImages.h"
#include "kelVis/ScreenBatchGeometry.h"
#include "kelVis/TrackHistoryNode.h"

namespace osg { class Texture; }

namespace kelVis {

class EntityNode;
class PlatformNode;

/// Draws what every platform of a scenario shows in few draws, and the labels of the scenario's other
/// entities with them: all default symbols, each over its outline, as one geometry, all tracks as one
/// geometry per primitive and line width, and all labels as one geometry of quads per page of label
/// pictures (LabelImages: each label one quad of its picture, made once while its text, style and
/// colours stay); the tracks' time ticks are drawn with the tracks of their primitive and width, their
/// labels with the labels. It is filled again from the entity nodes at each update traversal of the
/// scenario, in each entity's colours as recoloured by its node's state (the pick highlight); hidden
/// entities, labels and tracks are left out. Line tracks are given as polylines, and symbols and
/// entity labels as figures, which their geometries keep between fillings: a symbol or label that
/// looks as it did is only moved with its entity, and made again only when its text, style or colours
/// change. Each entity label is a figure of its label priority at the entity's label position, so
/// that views avoiding label overlap leave out overlapped labels. Symbols and labels keep
/// their size in pixels and face the screen, and are drawn whole in front of the globe's surface
/// (also for a platform at sea level seen from aside) while the platform is on the earth's side the
/// eye sees; what is near the eye (within twice the near plane) still hides them.
class PlatformBatch : public osg::Group
{
public:
  PlatformBatch();

  /// Fills the drawing from `platforms` (nodes of other kinds are skipped) and the labels of `others`,
  /// entities of any kind but platforms.
  void update(const std::vector<EntityNode*>& platforms, const std::vector<EntityNode*>& others);

  /// The default symbols: for each, its outline's four corners and two triangles, then its own.
  ScreenBatchGeometry* getSymbols() const { return symbols_.get(); }
  /// The track (and time tick) geometry for a primitive and width; null when nothing is drawn so.
  ScreenBatchGeometry* getTracks(GLenum mode, float width) const;
  /// The label geometries, one per page of label pictures.
  std::vector<ScreenBatchGeometry*> getLabels() const;

protected:
  ~PlatformBatch() override;

private:
  /// How a default symbol was made: its colour, its outline's (as recoloured) and its half size in pixels.
  struct SymbolLook
  {
    osg::Vec4f color, outline;
    float halfSize;
    bool operator==(const SymbolLook& other) const
    {
      return color == other.color && outline == other.outline && halfSize == other.halfSize;
    }
  };
  /// How an entity's label was made: the label's revision and whether it was recoloured, to which
  /// colours (those of the revision when not), and the half extent of the icon it stands clear of.
  struct LabelLook
  {
    unsigned long revision;
    bool recolored;
    osg::Vec4ub color, backdrop;
    osg::Vec2f clearance;
    bool operator==(const LabelLook& other) const
    {
      return revision == other.revision && recolored == other.recolored && color == other.color &&
             backdrop == other.backdrop && clearance == other.clearance;
    }
  };
  /// What an entity showed at the last update that drew it (`stamp`): how its symbol and label were
  /// made (none: not made), and its label's picture. What looks as it did is only moved in the
  /// geometries that keep it.
  struct Shown
  {
    const EntityNode* entity = nullptr;
    std::optional<SymbolLook> symbol;
    std::optional<LabelLook> label;
    std::shared_ptr<const LabelImages::Image> labelImage;
    unsigned int stamp = 0;
  };

  /// The record of what an entity shows, found (or made) for this update.
  Shown& shownFor_(const EntityNode& entity);
  void addSymbol_(const PlatformNode& platform, Shown& shown, const osg::Vec3d& position, const osg::StateSet* recolor);
  void addTrack_(const PlatformNode& platform, const osg::StateSet* recolor);
  void addPrimitives_(const TrackHistoryNode::Primitives& primitives, const osg::StateSet* recolor);
  /// The track geometry for a primitive and width, made when first asked for.
  ScreenBatchGeometry* tracksFor_(GLenum mode, float width);
  /// Draws a label's picture at `position` as a figure of `key`'s owner (none: of this update only) in
  /// the label geometry of its page, of `priority` for the overlap test (none: not tested).
  void addLabel_(const void* key, const LabelImages::Image& image, const osg::Vec3d& position,
    std::optional<double> priority);
  /// Draws an entity's label, its picture asked for and its figure made again only when its text,
  /// style, colours or clearance changed. A label stands clear of the icon image whose half extent
  /// `clearance` gives (none but a platform's has one): the icon, drawn first, would hide it.
  void addEntityLabel_(const EntityNode& entity, Shown& shown, const osg::Vec3d& position,
    const osg::StateSet* recolor, const osg::Vec2f& clearance);
  /// Lets a hidden label's picture go.
  static void forgetLabel_(Shown& shown);
  ScreenBatchGeometry* labelsFor_(osg::Texture* texture);

  /// Before the records that hold its pictures.
  LabelImages labelImages_;
  osg::ref_ptr<osg::Geode> symbolGeode_;
  osg::ref_ptr<osg::Geode> trackGeode_;
  osg::ref_ptr<osg::Geode> labelGeode_;
  osg::ref_ptr<ScreenBatchGeometry> symbols_;
  std::map<std::pair<GLenum, float>, osg::ref_ptr<ScreenBatchGeometry>> tracks_;
  std::map<osg::Texture*, osg::ref_ptr<ScreenBatchGeometry>> labels_;
  std::unordered_map<const EntityNode*, Shown> shown_;
  /// The records of the entities drawn at this update and at the one before, in the order drawn
  /// (mostly the same: looked up there first).
  std::vector<Shown*> shownOrder_;
  std::vector<Shown*> previousShownOrder_;
  unsigned int stamp_ = 0;
  /// The pictures of the time tick labels drawn at this update and at the one before (held until
  /// this one is drawn, so that ticks drawn again find theirs).
  std::vector<std::shared_ptr<const LabelImages::Image>> tickImages_;
  std::vector<std::shared_ptr<const LabelImages::Image>> previousTickImages_;
};

}
