#include "kelVis/PlatformBatch.h"

#include <algorithm>
#include <osg/BlendFunc>
#include <osg/Depth>
#include <osg/LineWidth>
#include <osg/Point>
#include <osgText/Font>
#include <osgText/Text>
#include <osgEarth/VirtualProgram>
#include "core/extras/Prefetch.h"
#include "kelVis/Constants.h"
#include "kelVis/EarthHorizon.h"
#include "kelVis/OverrideColor.h"
#include "kelVis/PlatformNode.h"

namespace kelVis {

namespace {

/// The diamond's corners, in units of its half size: bottom, right, top, left.
const osg::Vec2f kCorners[] = {{0.0f, -1.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {-1.0f, 0.0f}};
/// A quad (or the diamond) as two triangles, by corner.
const GLuint kFill[] = {0, 1, 2, 0, 2, 3};
/// How far (pixels) the outline's diamond reaches beyond the symbol's corners: its rim then holds the
/// pixels that a line one pixel wide along the symbol's edges draws outside the symbol.
constexpr float kOutlineReach = 0.5f;

/// Adds four corners to a shape, joined as `joins` says.
template <size_t N>
void addFour(ScreenBatchGeometry::Shape& shape, const osg::Vec2f (&corners)[4], const osg::Vec4ub& color,
  const GLuint (&joins)[N], const osg::Vec2f (&texCoords)[4] = {})
{
  const GLuint first = static_cast<GLuint>(shape.vertices.size());
  for (int corner = 0; corner < 4; ++corner)
    shape.vertices.push_back({corners[corner], color, texCoords[corner]});
  for (GLuint join : joins)
    shape.elements.push_back(first + join);
}

/// The eight directions an outline copies the text in.
const osg::Vec2f kOutlineDirections[] = {
  {-1.0f, -1.0f}, {0.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, 0.0f}, {1.0f, 0.0f}, {-1.0f, 1.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};

/// Where a block of `width` x `height` pixels starts (its top left), for an alignment.
osg::Vec2f blockOrigin(osgText::Text::AlignmentType alignment, float width, float height)
{
  float x = 0.0f, y = 0.0f;
  switch (alignment)
  {
  case osgText::Text::CENTER_TOP: case osgText::Text::CENTER_CENTER: case osgText::Text::CENTER_BOTTOM:
  case osgText::Text::CENTER_BASE_LINE: case osgText::Text::CENTER_BOTTOM_BASE_LINE:
    x = -0.5f * width;
    break;
  case osgText::Text::RIGHT_TOP: case osgText::Text::RIGHT_CENTER: case osgText::Text::RIGHT_BOTTOM:
  case osgText::Text::RIGHT_BASE_LINE: case osgText::Text::RIGHT_BOTTOM_BASE_LINE:
    x = -width;
    break;
  default:
    break;
  }
  switch (alignment)
  {
  case osgText::Text::LEFT_CENTER: case osgText::Text::CENTER_CENTER: case osgText::Text::RIGHT_CENTER:
    y = 0.5f * height;
    break;
  case osgText::Text::LEFT_BOTTOM: case osgText::Text::CENTER_BOTTOM: case osgText::Text::RIGHT_BOTTOM:
  case osgText::Text::LEFT_BOTTOM_BASE_LINE: case osgText::Text::CENTER_BOTTOM_BASE_LINE:
  case osgText::Text::RIGHT_BOTTOM_BASE_LINE:
    y = height;
    break;
  default:
    break;
  }
  return osg::Vec2f(x, y);
}

/// How far a label of the alignment moves so that it stands clear of a figure reaching `halfExtent`
/// round its anchor: below the figure when the label hangs from its top, above it when the label
/// stands on its bottom (or base line), beside it when the label is centred vertically; a label
/// centred both ways stays on the figure.
osg::Vec3 clearOfFigure(osgText::Text::AlignmentType alignment, const osg::Vec2f& halfExtent)
{
  switch (alignment)
  {
  case osgText::Text::LEFT_TOP: case osgText::Text::CENTER_TOP: case osgText::Text::RIGHT_TOP:
    return osg::Vec3(0.0f, -halfExtent.y(), 0.0f);
  case osgText::Text::LEFT_CENTER:
    return osg::Vec3(halfExtent.x(), 0.0f, 0.0f);
  case osgText::Text::RIGHT_CENTER:
    return osg::Vec3(-halfExtent.x(), 0.0f, 0.0f);
  case osgText::Text::CENTER_CENTER:
    return osg::Vec3();
  default:
    return osg::Vec3(0.0f, halfExtent.y(), 0.0f);
  }
}

osg::Geode* batchGeode(unsigned int mask)
{
  osg::ref_ptr<osg::Geode> geode = new osg::Geode;
  geode->setNodeMask(mask);
  return geode.release();
}

}

PlatformBatch::PlatformBatch()
  : symbolGeode_(batchGeode(DISPLAY_MASK_PLATFORM_MODEL)),
    trackGeode_(batchGeode(DISPLAY_MASK_TRACK_HISTORY)),
    labelGeode_(batchGeode(DISPLAY_MASK_LABEL)),
    symbols_(new ScreenBatchGeometry(GL_TRIANGLES))
{
  setName("PlatformBatch");
  setNodeMask(DISPLAY_MASK_PLATFORM);
  symbols_->setName("Default symbols");
  // A symbol's outline is a diamond a little larger than it, drawn just before it at its depth: the
  // symbol passes the depth test over its outline (and without a depth test is drawn over it), so
  // that only the outline's rim shows. Two triangles cost the driver far less than the four lines
  // along the symbol's edges that they stand for.
  // Symbols and labels are drawn in the nearer part of the depth range (kScreenFigureDepthRange);
  // what the earth hides of them the batch leaves out whole (see ScreenBatchGeometry).
  symbolGeode_->addDrawable(symbols_);
  symbolGeode_->getOrCreateStateSet()->setAttribute(
    new osg::Depth(osg::Depth::LEQUAL, 0.0, kScreenFigureDepthRange), osg::StateAttribute::PROTECTED);
  addChild(symbolGeode_);
  addChild(trackGeode_);
  addChild(labelGeode_);
  getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
  trackGeode_->getOrCreateStateSet()->setMode(GL_BLEND, osg::StateAttribute::ON);
  osg::StateSet* labelState = labelGeode_->getOrCreateStateSet();
  labelState->setMode(GL_BLEND, osg::StateAttribute::ON);
  labelState->setAttributeAndModes(new osg::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA));
  labelState->setAttributeAndModes(new osg::Depth(osg::Depth::LESS, 0.0, kScreenFigureDepthRange, false));
  labelState->setRenderBinDetails(20, "RenderBin");
}

PlatformBatch::~PlatformBatch() = default;

ScreenBatchGeometry* PlatformBatch::getTracks(GLenum mode, float width) const
{
  auto it = tracks_.find({mode, width});
  return it == tracks_.end() ? nullptr : it->second.get();
}

std::vector<ScreenBatchGeometry*> PlatformBatch::getLabels() const
{
  std::vector<ScreenBatchGeometry*> labels;
  for (const auto& entry : labels_)
    labels.push_back(entry.second.get());
  return labels;
}

void PlatformBatch::update(const std::vector<EntityNode*>& platforms, const std::vector<EntityNode*>& others)
{
  ++stamp_;
  previousShownOrder_.swap(shownOrder_);
  shownOrder_.clear();
  symbols_->clear();
  for (auto& entry : tracks_)
    entry.second->clear();
  for (auto& entry : labels_)
    entry.second->clear();
  // The platforms live apart and their drawing waits on memory: a few platforms ahead, each asks for
  // the memory of its parts; twice as far ahead, for its own memory, which that asking reads. The
  // records of what they showed, which mostly come in the order of the update before, are asked
  // for alike: the record twice as far ahead, the label geometries it names a few ahead.
  using kelCore::kPrefetchAhead;
  using kelCore::prefetch;
  for (size_t i = 0; i < platforms.size(); ++i)
  {
    if (i + 2 * kPrefetchAhead < platforms.size())
      platforms[i + 2 * kPrefetchAhead]->prefetchState();
    if (i + kPrefetchAhead < platforms.size() && platforms[i + kPrefetchAhead]->type() == kelData::PLATFORM)
      static_cast<const PlatformNode*>(platforms[i + kPrefetchAhead])->prefetchDrawing();
    const size_t shownAt = shownOrder_.size();
    if (shownAt + 2 * kPrefetchAhead < previousShownOrder_.size())
      prefetch(previousShownOrder_[shownAt + 2 * kPrefetchAhead]);
    if (shownAt + kPrefetchAhead < previousShownOrder_.size())
      prefetch(previousShownOrder_[shownAt + kPrefetchAhead]->labelGeometries.data());
    EntityNode* node = platforms[i];
    // Every node of the platform kind is a platform node.
    if (node->type() != kelData::PLATFORM)
      continue;
    const auto* platform = static_cast<const PlatformNode*>(node);
    if (!platform->isVisible() || platform->getNodeMask() == DISPLAY_MASK_NONE)
      continue;
    const osg::Vec3d position = platform->getLocator()->getLocatorPosition();
    const osg::StateSet* recolor = platform->getStateSet();
    const bool symbol = platform->getModel()->isDefaultSymbol();
    const bool label = platform->getLabel()->isShown();
    if (symbol || label)
    {
      Shown& shown = shownFor_(*platform);
      if (symbol)
        addSymbol_(*platform, shown, position, recolor);
      if (label)
        addEntityLabel_(*platform, shown, position, recolor, platform->getModel()->getIconHalfExtent());
    }
    if (platform->getTrackHistory()->getNodeMask() != DISPLAY_MASK_NONE)
      addTrack_(*platform, recolor);
  }
  // The other kinds show only their labels here.
  for (EntityNode* entity : others)
    if (entity->isVisible() && entity->getLabel()->isShown())
      addEntityLabel_(*entity, shownFor_(*entity), entity->labelPosition(), entity->getStateSet(), osg::Vec2f());
  // What entities no longer drawn showed is forgotten (there are some when more are kept than drawn).
  if (shown_.size() != shownOrder_.size())
    for (auto it = shown_.begin(); it != shown_.end();)
      it = it->second.stamp == stamp_ ? std::next(it) : shown_.erase(it);
  previousShownOrder_.clear();
  symbols_->finish();
  for (auto& entry : tracks_)
    entry.second->finish();
  for (auto& entry : labels_)
    entry.second->finish();
}

PlatformBatch::Shown& PlatformBatch::shownFor_(const EntityNode& entity)
{
  const size_t at = shownOrder_.size();
  Shown& shown = at < previousShownOrder_.size() && previousShownOrder_[at]->entity == &entity
                   ? *previousShownOrder_[at]
                   : shown_[&entity];
  shown.entity = &entity;
  shown.stamp = stamp_;
  shownOrder_.push_back(&shown);
  return shown;
}

void PlatformBatch::addSymbol_(const PlatformNode& platform, Shown& shown, const osg::Vec3d& position,
  const osg::StateSet* recolor)
{
  const PlatformModelNode& model = *platform.getModel();
  const SymbolLook look{OverrideColor::colorUnder(recolor, model.getSymbolColor()),
    OverrideColor::colorUnder(recolor, osg::Vec4f(0.0f, 0.0f, 0.0f, model.getSymbolColor().a())),
    model.getSymbolHalfSize()};
  // Drawn as it was, the symbol only moves with its platform.
  if (shown.symbol && *shown.symbol == look && symbols_->moveFigure(&platform, position, std::nullopt))
    return;
  shown.symbol = look;
  const float size = look.halfSize;
  const osg::Vec2f corners[] = {kCorners[0] * size, kCorners[1] * size, kCorners[2] * size, kCorners[3] * size};
  const float reach = size + kOutlineReach;
  const osg::Vec2f rim[] = {kCorners[0] * reach, kCorners[1] * reach, kCorners[2] * reach, kCorners[3] * reach};
  ScreenBatchGeometry::Shape& shape = symbols_->addFigure(&platform, position, std::nullopt);
  addFour(shape, rim, ScreenBatchGeometry::toColor(look.outline), kFill);
  addFour(shape, corners, ScreenBatchGeometry::toColor(look.color), kFill);
}

void PlatformBatch::addTrack_(const PlatformNode& platform, const osg::StateSet* recolor)
{
  const TrackHistoryNode& track = *platform.getTrackHistory();
  const TrackHistoryNode::Primitives& line = track.getTrack();
  if (!line.polyline)
    addPrimitives_(line, recolor);
  else if (!track.getPoints().empty())
    tracksFor_(line.mode, line.width)
      ->addPolyline(&track, track.getEpoch(), track.getFirstNumber(), track.getNumRecords(), track.getPoints().data(), track.getPoints().size(),
        ScreenBatchGeometry::toColor(OverrideColor::colorUnder(recolor, line.color)));
  for (const TrackHistoryNode::Primitives& ticks : track.getTicks())
    addPrimitives_(ticks, recolor);
  // Tick labels take no part in the overlap test.
  if (track.getTickLabels().empty())
    return;
  osgText::Text& style = *track.getTickLabelStyle();
  const osg::Vec4ub color = ScreenBatchGeometry::toColor(OverrideColor::colorUnder(recolor, style.getColor()));
  const osg::Vec4ub backdrop =
    ScreenBatchGeometry::toColor(OverrideColor::colorUnder(recolor, style.getBackdropColor()));
  for (const TrackHistoryNode::TickLabel& label : track.getTickLabels())
  {
    layOut_(styleOf_(style), label.text, labelQuads_);
    addLabel_(nullptr, labelQuads_, label.position, std::nullopt, color, backdrop, tickGeometries_);
  }
}

void PlatformBatch::addPrimitives_(const TrackHistoryNode::Primitives& primitives, const osg::StateSet* recolor)
{
  if (primitives.elements.empty())
    return;
  ScreenBatchGeometry* geometry = tracksFor_(primitives.mode, primitives.width);
  const osg::Vec4ub color = ScreenBatchGeometry::toColor(OverrideColor::colorUnder(recolor, primitives.color));
  geometry->join(geometry->add(primitives.vertices, color), primitives.elements);
}

ScreenBatchGeometry* PlatformBatch::tracksFor_(GLenum mode, float width)
{
  osg::ref_ptr<ScreenBatchGeometry>& geometry = tracks_[{mode, width}];
  if (!geometry)
  {
    geometry = new ScreenBatchGeometry(mode);
    geometry->setName("Tracks");
    // The width is that of its lines or the size of its points (a polygon mode may draw triangles as
    // either); lines and points are given only the state they use, so that drawing them changes no
    // more of the renderer's state than they need.
    osg::StateSet* state = geometry->getOrCreateStateSet();
    if (mode != GL_POINTS)
      state->setAttributeAndModes(new osg::LineWidth(width));
    if (mode != GL_LINES)
      state->setAttributeAndModes(new osg::Point(width));
    trackGeode_->addDrawable(geometry);
  }
  return geometry.get();
}

ScreenBatchGeometry* PlatformBatch::labelsFor_(osg::Texture* texture)
{
  osg::ref_ptr<ScreenBatchGeometry>& geometry = labels_[texture];
  if (!geometry)
  {
    geometry = new ScreenBatchGeometry(GL_TRIANGLES, true);
    geometry->setName("Labels");
    geometry->getOrCreateStateSet()->setTextureAttributeAndModes(0, texture);
    osgEarth::VirtualProgram::describeFixedFunction(geometry->getStateSet());
    labelGeode_->addDrawable(geometry);
  }
  return geometry.get();
}

PlatformBatch::LabelStyle PlatformBatch::styleOf_(osgText::Text& text)
{
  const float height = text.getCharacterHeight();
  return LabelStyle{text.getFont(), text.getFontWidth(), text.getFontHeight(), height,
    text.getCharacterAspectRatio(), text.getLineSpacing(), text.getAlignment(), text.getPosition(),
    text.getBackdropType() != osgText::Text::NONE,
    osg::Vec2f(text.getBackdropHorizontalOffset() * height, text.getBackdropVerticalOffset() * height)};
}

void PlatformBatch::layOut_(const LabelStyle& style, const osgText::String& string, std::vector<GlyphQuad>& quads)
{
  quads.clear();
  osgText::Font* font = style.font;
  if (!font)
    return;
  const osgText::FontResolution resolution(style.fontWidth, style.fontHeight);
  const float height = style.height;
  const float width = height / style.aspectRatio;
  const float lineHeight = height * (1.0f + style.lineSpacing);

  // The glyphs of each line laid out from its own start, then the block aligned and offset.
  struct Placed
  {
    osgText::Glyph* glyph;
    osg::Vec2f at;
  };
  std::vector<Placed> placed;
  float blockWidth = 0.0f, cursor = 0.0f;
  int lines = 1;
  for (unsigned int code : string)
  {
    if (code == '\n')
    {
      cursor = 0.0f;
      ++lines;
      continue;
    }
    osgText::Glyph* glyph = font->getGlyph(resolution, code);
    if (!glyph)
      continue;
    placed.push_back({glyph, osg::Vec2f(cursor, -lineHeight * static_cast<float>(lines - 1))});
    cursor += glyph->getHorizontalAdvance() * width;
    blockWidth = std::max(blockWidth, cursor);
  }
  const float blockHeight = lineHeight * static_cast<float>(lines);
  // The first line's base line sits a character height under the block's top, less the descent.
  const osg::Vec2f start = blockOrigin(style.alignment, blockWidth, blockHeight) +
                           osg::Vec2f(style.offset.x(), style.offset.y() - 0.8f * height);

  // Every outline first, so that no glyph's outline covers its neighbour.
  for (const bool outlinePass : {true, false})
  {
    if (outlinePass && !style.outlined)
      continue;
    for (const Placed& glyph : placed)
    {
      const osgText::Glyph::TextureInfo* info = glyph.glyph->getOrCreateTextureInfo(osgText::GREYSCALE);
      if (!info || !info->texture)
        continue;
      // The quad and its texture coordinates widened by a texel, so that the soft edges are drawn
      // whole; the rest of the glyph's margin in the texture is empty, and drawing it would cost
      // as much as the glyph.
      const osg::Vec2f size(glyph.glyph->getWidth() * width, glyph.glyph->getHeight() * height);
      const osg::Vec2f span = info->maxTexCoord - info->minTexCoord;
      const osg::Vec2f texMargin(1.0f / static_cast<float>(info->texture->getTextureWidth()),
        1.0f / static_cast<float>(info->texture->getTextureHeight()));
      const osg::Vec2f quadMargin(span.x() == 0.0f ? 0.0f : size.x() * texMargin.x() / span.x(),
        span.y() == 0.0f ? 0.0f : size.y() * texMargin.y() / span.y());
      const osg::Vec2f low = start + glyph.at - quadMargin +
                             osg::Vec2f(glyph.glyph->getHorizontalBearing().x() * width,
                               glyph.glyph->getHorizontalBearing().y() * height);
      const osg::Vec2f high = low + size + quadMargin * 2.0f;
      const osg::Vec2f t0 = info->minTexCoord - texMargin;
      const osg::Vec2f t1 = info->maxTexCoord + texMargin;
      const auto quad = [&](const osg::Vec2f& shift) {
        quads.push_back(GlyphQuad{info->texture,
          {low + shift, osg::Vec2f(high.x(), low.y()) + shift, high + shift, osg::Vec2f(low.x(), high.y()) + shift},
          {t0, {t1.x(), t0.y()}, t1, {t0.x(), t1.y()}}, outlinePass});
      };
      if (!outlinePass)
        quad(osg::Vec2f());
      else
        for (const osg::Vec2f& direction : kOutlineDirections)
          quad(osg::Vec2f(direction.x() * style.outlineStep.x(), direction.y() * style.outlineStep.y()));
    }
  }
}

void PlatformBatch::addLabel_(const void* key, const std::vector<GlyphQuad>& quads, const osg::Vec3d& position,
  std::optional<double> priority, const osg::Vec4ub& color, const osg::Vec4ub& backdrop,
  std::vector<ScreenBatchGeometry*>& drawnIn)
{
  // The label is one figure in each geometry it draws in.
  drawnIn.clear();
  labelShapes_.clear();
  osg::Texture* texture = nullptr;
  ScreenBatchGeometry::Shape* shape = nullptr;
  for (const GlyphQuad& quad : quads)
  {
    // Glyphs of one texture mostly follow one another.
    if (quad.texture != texture || !shape)
    {
      texture = quad.texture;
      ScreenBatchGeometry* geometry = labelsFor_(texture);
      const auto found = std::find(drawnIn.begin(), drawnIn.end(), geometry);
      if (found != drawnIn.end())
        shape = labelShapes_[static_cast<size_t>(found - drawnIn.begin())];
      else
      {
        shape = &geometry->addFigure(key, position, priority);
        drawnIn.push_back(geometry);
        labelShapes_.push_back(shape);
      }
    }
    addFour(*shape, quad.corners, quad.outline ? backdrop : color, kFill, quad.texCoords);
  }
}

void PlatformBatch::addEntityLabel_(const EntityNode& entity, Shown& shown, const osg::Vec3d& position,
  const osg::StateSet* recolor, const osg::Vec2f& clearance)
{
  const EntityLabelNode& label = *entity.getLabel();
  osgText::Text& text = *label.getTextNode();
  // Unrecoloured, the label's colours are those of its revision.
  LabelLook look{label.revision(), recolor != nullptr, {}, {}, clearance};
  if (look.recolored)
  {
    look.color = ScreenBatchGeometry::toColor(OverrideColor::colorUnder(recolor, text.getColor()));
    look.backdrop = ScreenBatchGeometry::toColor(OverrideColor::colorUnder(recolor, text.getBackdropColor()));
  }
  const double priority = label.priority();
  std::vector<ScreenBatchGeometry*>& drawnIn = shown.labelGeometries;
  // Drawn as it was, the label only moves with its entity. Laid out the same, it is made again in
  // the same geometries where any is not kept.
  if (shown.label && *shown.label == look &&
      std::all_of(drawnIn.begin(), drawnIn.end(), [&](ScreenBatchGeometry* geometry) {
        return geometry->moveFigure(&entity, position, priority);
      }))
    return;
  shown.label = look;
  LabelStyle style = styleOf_(text);
  style.offset += clearOfFigure(style.alignment, look.clearance);
  layOut_(style, text.getText(), labelQuads_);
  addLabel_(&entity, labelQuads_, position, priority,
    ScreenBatchGeometry::toColor(OverrideColor::colorUnder(recolor, text.getColor())),
    ScreenBatchGeometry::toColor(OverrideColor::colorUnder(recolor, text.getBackdropColor())), drawnIn);
}

}
