/*
 * Draws the lines of a feature source as one geometry placed on the ellipsoid. Opening and closing
 * only pass the call to the source and mark the layer dirty; the scene graph is changed later,
 * when the update traversal reaches the callback on the root node. That callback compares the
 * revision and opacity with those last built, rebuilds the content if either differs, and then
 * shows or hides it. The options supply the source, the style sheet and the render modes.
 */
#include <osgEarth/FeatureModelLayer>

#include <osg/Geode>
#include <osg/Geometry>
#include <osg/MatrixTransform>
#include <osgEarth/Ellipsoid>
#include <osgEarth/HorizonClip>
#include <osgEarth/SpatialReference>

namespace osgEarth {

namespace {

// The comma expression runs the registration while statics are initialised and then yields true.
const bool registeredFeatureModel = (Layer::registerDriver("feature_model", "",
                                                           [](const Config& conf) {
                                                             return new FeatureModelLayer(FeatureModelLayer::Options(conf));
                                                           }),
                                     true);

/// The render bin of lines drawn after the terrain without blending; blended ones go to the
/// transparent bin, which comes later still.
const int kOverTerrainBin = 1;

osg::StateAttribute::GLModeValue mode(bool on)
{
  return on ? osg::StateAttribute::ON : osg::StateAttribute::OFF;
}

}

// Observes the layer instead of owning it: the layer holds the root and the root holds this
// callback, so a counted reference would close a cycle.
class FeatureModelLayer::Updater : public osg::NodeCallback
{
public:
  explicit Updater(FeatureModelLayer* layer) : layer_(layer) {}

  void operator()(osg::Node* node, osg::NodeVisitor* nv) override
  {
    osg::ref_ptr<FeatureModelLayer> layer;
    if (layer_.lock(layer))
      layer->update_();
    // A node callback has to continue the traversal itself, or update callbacks further down would
    // not run.
    traverse(node, nv);
  }

private:
  osg::observer_ptr<FeatureModelLayer> layer_;
};

FeatureModelLayer::Options::Options(const Config& conf) : VisibleLayer::Options(conf)
{
  if (conf_.key().empty())
    conf_.setKey("feature_model");
  Options::readConfig(conf_);
}

void FeatureModelLayer::Options::readConfig(const Config& conf)
{
  VisibleLayer::Options::readConfig(conf);
  featureSource = conf.hasChild("features") ? new FeatureSource(FeatureSource::Options(conf.child("features"))) : nullptr;
  styleSheet = new StyleSheet(conf.child("styles"));
  conf.get("lighting", lighting);
  conf.get("backface_culling", backfaceCulling);
  conf.get("alpha_blending", alphaBlending);
}

Config FeatureModelLayer::Options::getConfig() const
{
  Config conf = VisibleLayer::Options::getConfig();
  conf.set("lighting", lighting);
  conf.set("backface_culling", backfaceCulling);
  conf.set("alpha_blending", alphaBlending);
  // Without a source the child is removed, so that none carried over by the base configuration is
  // written out. The styles below are treated alike.
  if (featureSource.valid())
    conf.set(featureSource->options().getConfig());
  else
    conf.remove("features");
  if (styleSheet->styles().empty())
    conf.remove("styles");
  else
    conf.set(styleSheet->getConfig());
  return conf;
}

FeatureModelLayer::FeatureModelLayer(const Options& options)
  : VisibleLayer(new Options(options)), root_(new osg::Group), content_(new osg::Group)
{
  // The callback sits on the root and not on the content, because a node whose mask is 0 is
  // skipped by the update traversal and could never show itself again.
  root_->setUpdateCallback(new Updater(this));
  root_->addChild(content_.get());
  content_->setNodeMask(0);
}

FeatureModelLayer::~FeatureModelLayer() = default;

Status FeatureModelLayer::openImplementation()
{
  FeatureSource* source = getFeatureSource();
  if (!source)
    return Status(Status::ConfigurationError, "no feature source");
  const Status status = source->open(URIContext(options().getConfig().referrer()));
  dirty();
  return status;
}

void FeatureModelLayer::closeImplementation()
{
  if (FeatureSource* source = getFeatureSource())
    source->close();
  dirty();
}

void FeatureModelLayer::update_()
{
  // Opacity is part of the vertex colour, so changing it needs a rebuild, while visibility needs
  // just the node mask below.
  if (revision_ != builtRevision_ || getOpacity() != builtOpacity_)
    rebuild_();
  content_->setNodeMask(isOpen() && getVisible() ? ~0u : 0u);
}

void FeatureModelLayer::rebuild_()
{
  // Recorded before any early return, so that a source without lines counts as built and is not
  // rebuilt on every update.
  builtRevision_ = revision_;
  builtOpacity_ = getOpacity();
  content_->removeChildren(0, content_->getNumChildren());

  osg::StateSet* state = content_->getOrCreateStateSet();
  state->setMode(GL_LIGHTING, mode(options().lighting.get()));
  state->setMode(GL_CULL_FACE, mode(options().backfaceCulling.get()));
  state->setMode(GL_BLEND, mode(options().alphaBlending.get()));
  // With the depth test off, the drawing order alone puts the lines over the terrain, so the bin
  // chosen below matters.
  state->setMode(GL_DEPTH_TEST, osg::StateAttribute::OFF);
  if (options().alphaBlending.get())
    state->setRenderingHint(osg::StateSet::TRANSPARENT_BIN);
  else
    state->setRenderBinDetails(kOverTerrainBin, "RenderBin");
  HorizonClip::apply(state);

  const FeatureSource* source = getFeatureSource();
  if (!source || source->lines().empty())
    return;
  const Style* style = getStyleSheet()->getStyle("", true);
  osg::ref_ptr<const LineSymbol> line = style ? style->lineSymbol() : nullptr;
  // Without a style or line symbol the lines are still drawn, with the defaults of a new symbol.
  if (!line.valid())
    line = new LineSymbol;

  // The points are kept relative to the first one, in single precision, under a transform to it.
  const Ellipsoid ellipsoid;
  // Taking the first point is valid because the check above rules out an empty list and
  // FeatureSource keeps no line of fewer than two points.
  const osg::Vec3d& first = source->lines().front().points.front();
  const osg::Vec3d origin = ellipsoid.geodeticToGeocentric(first);
  osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
  geometry->setUseDisplayList(false);
  geometry->setUseVertexBufferObjects(true);
  osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
  for (const FeatureSource::Line& feature : source->lines())
  {
    const unsigned start = vertices->size();
    // The subtraction is done in double precision and only the small difference is narrowed. Near
    // 6,378,137 m, neighbouring single precision values lie 0.5 m apart, which would make the
    // lines visibly jagged.
    for (const osg::Vec3d& point : feature.points)
      vertices->push_back(osg::Vec3f(ellipsoid.geodeticToGeocentric(point) - origin));
    // Each line draws its own range of the shared vertex array: lines of 3 and 2 points give the
    // ranges (0, 3) and (3, 2). A loop adds the edge from the last point back to the first.
    geometry->addPrimitiveSet(
      new osg::DrawArrays(feature.closed ? GL_LINE_LOOP : GL_LINE_STRIP, start, vertices->size() - start));
  }
  osg::Vec4f color = line->strokeColor();
  // The layer's opacity scales the stroke's own alpha: 0.8 at an opacity of 0.5 gives 0.4.
  color.a() *= builtOpacity_;
  osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array(osg::Array::BIND_OVERALL);
  colors->push_back(color);
  geometry->setVertexArray(vertices.get());
  geometry->setColorArray(colors.get());
  line->applyTo(geometry->getOrCreateStateSet());

  osg::ref_ptr<osg::Geode> geode = new osg::Geode;
  geode->addDrawable(geometry.get());
  osg::ref_ptr<osg::MatrixTransform> transform = new osg::MatrixTransform(osg::Matrixd::translate(origin));
  transform->addChild(geode.get());
  content_->addChild(transform.get());
}

GeoExtent FeatureModelLayer::getExtent() const
{
  const FeatureSource* source = getFeatureSource();
  if (!isOpen() || !source)
    return GeoExtent::INVALID;
  const SpatialReference* wgs84 = SpatialReference::create("wgs84");
  GeoExtent bounds;
  // Each point enters as an extent of no width or height. The source holds its points as WGS-84
  // longitude and latitude, so they need no conversion here.
  for (const FeatureSource::Line& line : source->lines())
    for (const osg::Vec3d& point : line.points)
      bounds.expandToInclude(GeoExtent(wgs84, point.x(), point.y(), point.x(), point.y()));
  return bounds;
}

}
