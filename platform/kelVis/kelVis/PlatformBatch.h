#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>
#include <osg/Geode>
#include <osg/Group>
#include <osg/ref_ptr>
#include "kelVis/ScreenBatchGeometry.h"
#include "kelVis/TrackHistoryNode.h"

namespace osg { class Texture; }
namespace osgText { class String; class Text; }

namespace kelVis {

class EntityNode;
class PlatformNode;

/// Draws what every platform of a scenario shows in few draws: all default symbols as one geometry
/// (with their outlines as another), all tracks as one geometry per primitive and line width, and
/// all labels as one geometry of glyph quads per font texture; the tracks' time ticks are drawn with
/// the tracks of their primitive and width, their labels with the labels. It is filled again from the platform
/// nodes at each update traversal of the scenario, in each platform's colours as recoloured by its
/// node's state (the pick highlight); hidden platforms, labels and tracks are left out. Each label is
/// a group of its label priority, so that views avoiding label overlap leave out overlapped labels. Symbols and
/// labels keep their size in pixels and face the screen.
class PlatformBatch : public osg::Group
{
public:
  PlatformBatch();

  /// Fills the drawing from `platforms` (nodes of other kinds are skipped).
  void update(const std::vector<EntityNode*>& platforms);

  ScreenBatchGeometry* getSymbols() const { return symbols_.get(); }
  ScreenBatchGeometry* getSymbolOutlines() const { return outlines_.get(); }
  /// The track (and time tick) geometry for a primitive and width; null when nothing is drawn so.
  ScreenBatchGeometry* getTracks(GLenum mode, float width) const;
  /// The label geometries, one per font texture.
  std::vector<ScreenBatchGeometry*> getLabels() const;

protected:
  ~PlatformBatch() override;

private:
  void addSymbol_(const PlatformNode& platform, const osg::Vec3d& position, const osg::StateSet* recolor);
  void addTrack_(const PlatformNode& platform, const osg::StateSet* recolor);
  void addPrimitives_(const TrackHistoryNode::Primitives& primitives, const osg::StateSet* recolor);
  /// Lays `string` out as `text` says (font, size, alignment, offset, colours) at `position`, as a
  /// group of `priority` for the overlap test (none: not tested).
  void addLabel_(osgText::Text& text, const osgText::String& string, const osg::Vec3d& position,
    std::optional<double> priority, const osg::StateSet* recolor);
  ScreenBatchGeometry* labelsFor_(osg::Texture* texture);

  osg::ref_ptr<osg::Geode> symbolGeode_;
  osg::ref_ptr<osg::Geode> trackGeode_;
  osg::ref_ptr<osg::Geode> labelGeode_;
  osg::ref_ptr<ScreenBatchGeometry> symbols_;
  osg::ref_ptr<ScreenBatchGeometry> outlines_;
  std::map<std::pair<GLenum, float>, osg::ref_ptr<ScreenBatchGeometry>> tracks_;
  std::map<osg::Texture*, osg::ref_ptr<ScreenBatchGeometry>> labels_;
};

}
