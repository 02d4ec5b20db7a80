#include "kelVis/PlatformBatch.h"

#include <algorithm>
#include <osg/AlphaFunc>
#include <osg/BlendFunc>
#include <osg/Depth>
#include <osg/LineWidth>
#include <osg/Point>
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
  // A texel of nothing would blend to what lies under it: the renderer leaves it out instead.
  labelState->setAttributeAndModes(new osg::AlphaFunc(osg::AlphaFunc::GREATER, 0.0f));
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
  previousTickImages_.swap(tickImages_);
  tickImages_.clear();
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
  // for alike: the record twice as far ahead, the label picture it holds a few ahead.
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
      prefetch(previousShownOrder_[shownAt + kPrefetchAhead]->labelImage.get());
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
      else
        forgetLabel_(shown);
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
  previousTickImages_.clear();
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
  const LabelImages::Style tickStyle = LabelImages::Style::of(style);
  for (const TrackHistoryNode::TickLabel& label : track.getTickLabels())
  {
    tickImages_.push_back(labelImages_.imageOf(tickStyle, label.text, color, backdrop));
    addLabel_(nullptr, *tickImages_.back(), label.position, std::nullopt);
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
    // The page's picture changes while it is drawn.
    osg::StateSet* state = geometry->getOrCreateStateSet();
    state->setDataVariance(osg::Object::DYNAMIC);
    state->setTextureAttributeAndModes(0, texture);
    osgEarth::VirtualProgram::describeFixedFunction(geometry->getStateSet());
    labelGeode_->addDrawable(geometry);
  }
  return geometry.get();
}

void PlatformBatch::addLabel_(const void* key, const LabelImages::Image& image, const osg::Vec3d& position,
  std::optional<double> priority)
{
  if (!image.texture)
    return;
  // Its picture holds its colours.
  const osg::Vec2f corners[] = {image.low, {image.high.x(), image.low.y()}, image.high, {image.low.x(), image.high.y()}};
  const osg::Vec2f texCoords[] = {
    image.texLow, {image.texHigh.x(), image.texLow.y()}, image.texHigh, {image.texLow.x(), image.texHigh.y()}};
  addFour(labelsFor_(image.texture)->addFigure(key, position, priority), corners, osg::Vec4ub(255, 255, 255, 255),
    kFill, texCoords);
}

void PlatformBatch::forgetLabel_(Shown& shown)
{
  shown.label.reset();
  shown.labelImage.reset();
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
  // Drawn as it was, the label only moves with its entity. Its picture kept, it is made again in
  // its page's geometry where that does not keep it.
  if (shown.label && *shown.label == look && shown.labelImage &&
      (!shown.labelImage->texture ||
        labelsFor_(shown.labelImage->texture)->moveFigure(&entity, position, priority)))
    return;
  if (!shown.label || !(*shown.label == look) || !shown.labelImage)
  {
    LabelImages::Style style = LabelImages::Style::of(text);
    style.offset += clearOfFigure(style.alignment, look.clearance);
    shown.labelImage = labelImages_.imageOf(style, text.getText(),
      ScreenBatchGeometry::toColor(OverrideColor::colorUnder(recolor, text.getColor())),
      ScreenBatchGeometry::toColor(OverrideColor::colorUnder(recolor, text.getBackdropColor())));
  }
  shown.label = look;
  addLabel_(&entity, *shown.labelImage, position, priority);
}

}
