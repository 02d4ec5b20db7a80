#pragma once

#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>
#include <osg/Geode>
#include <osg/Group>
#include <osg/ref_ptr>
#include <osgText/Text>
#include "kelVis/ScreenBatchGeometry.h"
#include "kelVis/TrackHistoryNode.h"

namespace osg { class Texture; }

namespace kelVis {

class EntityNode;
class PlatformNode;

/// Draws what every platform of a scenario shows in few draws: all default symbols as one geometry
/// (with their outlines as another), all tracks as one geometry per primitive and line width, and
/// all labels as one geometry of glyph quads per font texture; the tracks' time ticks are drawn with
/// the tracks of their primitive and width, their labels with the labels. It is filled again from the platform
/// nodes at each update traversal of the scenario, in each platform's colours as recoloured by its
/// node's state (the pick highlight); hidden platforms, labels and tracks are left out. Line tracks
/// are given as polylines, which their geometry keeps between fillings. Each label is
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
  /// The track geometry for a primitive and width, made when first asked for.
  ScreenBatchGeometry* tracksFor_(GLenum mode, float width);
  /// What a label's layout depends on: the font and its resolution, the character size, line
  /// spacing, alignment, pixel offset and outline.
  struct LabelStyle
  {
    osgText::Font* font;
    unsigned int fontWidth, fontHeight;
    float height, aspectRatio, lineSpacing;
    osgText::Text::AlignmentType alignment;
    osg::Vec3 offset;
    bool outlined;
    osg::Vec2f outlineStep;
  };
  /// A glyph's quad: its corners in pixels from the label's position, its texture coordinates in
  /// its font texture, and whether it is a copy of the outline (drawn in the backdrop colour).
  struct GlyphQuad
  {
    osg::Texture* texture;
    osg::Vec2f corners[4];
    osg::Vec2f texCoords[4];
    bool outline;
  };
  /// A platform label's quads, with the label's revision they were laid out for, kept while it
  /// stays; `stamp` is the last update that drew it.
  struct LaidOutLabel
  {
    const osgText::Text* text = nullptr;
    bool valid = false;
    unsigned long revision = 0;
    std::vector<GlyphQuad> quads;
    unsigned int stamp = 0;
  };

  static LabelStyle styleOf_(osgText::Text& text);
  /// Lays `string` out in `style`: every outline copy first, then the glyphs, in their order.
  static void layOut_(const LabelStyle& style, const osgText::String& string, std::vector<GlyphQuad>& quads);
  /// Draws the quads of a label at `position` in the colours of `text`, as a group of `priority` for
  /// the overlap test (none: not tested).
  void addLabel_(const osgText::Text& text, const std::vector<GlyphQuad>& quads, const osg::Vec3d& position,
    std::optional<double> priority, const osg::StateSet* recolor);
  /// Draws a platform's label, laid out again only when its text or style changed.
  void addPlatformLabel_(const PlatformNode& platform, const osg::Vec3d& position, const osg::StateSet* recolor);
  ScreenBatchGeometry* labelsFor_(osg::Texture* texture);

  osg::ref_ptr<osg::Geode> symbolGeode_;
  osg::ref_ptr<osg::Geode> trackGeode_;
  osg::ref_ptr<osg::Geode> labelGeode_;
  osg::ref_ptr<ScreenBatchGeometry> symbols_;
  osg::ref_ptr<ScreenBatchGeometry> outlines_;
  std::map<std::pair<GLenum, float>, osg::ref_ptr<ScreenBatchGeometry>> tracks_;
  std::map<osg::Texture*, osg::ref_ptr<ScreenBatchGeometry>> labels_;
  std::unordered_map<const osgText::Text*, LaidOutLabel> laidOut_;
  /// The layouts drawn at this update and at the one before, in the order drawn (mostly the same:
  /// looked up there first).
  std::vector<LaidOutLabel*> laidOutOrder_;
  std::vector<LaidOutLabel*> previousLaidOutOrder_;
  unsigned int stamp_ = 0;
  /// Scratch space: the geometries a label is grouped in, and a time tick label's quads.
  std::vector<ScreenBatchGeometry*> grouped_;
  std::vector<GlyphQuad> tickQuads_;
};

}
