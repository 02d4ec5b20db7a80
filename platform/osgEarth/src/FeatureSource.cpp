/*
 * Loads the line work of a vector file through GDAL into plain lists of WGS-84 points. Opening
 * resolves the path, refuses what cannot be read, then walks every layer and feature, breaking
 * geometries down into single lines. The points are copied out, so the dataset can close when the
 * call ends. The lines stay in memory for drawing and for computing extents.
 */
#include <osgEarth/FeatureSource>

#include <memory>
#include <gdal_priv.h>
#include <ogr_geometry.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>
#include <osgEarth/URI>
#include "src/GDALDatasetCloser.h"
#include "src/GDALDatasetPath.h"

namespace osgEarth {

namespace {

/// Adds the line, moved into WGS-84 by the transform when there is one.
void addLine(const OGRSimpleCurve& curve, bool closed, OGRCoordinateTransformation* toWgs84,
             std::vector<FeatureSource::Line>& out)
{
  // Transforming changes a curve in place, and this one belongs to the dataset's feature, so a
  // copy is used.
  std::unique_ptr<OGRSimpleCurve> line(curve.clone());
  // A line that cannot be converted is left out, and the rest of the file still loads.
  if (toWgs84 && line->transform(toWgs84) != OGRERR_NONE)
    return;
  FeatureSource::Line result;
  result.closed = closed;
  for (int i = 0; i < line->getNumPoints(); ++i)
    result.points.emplace_back(line->getX(i), line->getY(i), line->getZ(i));
  // Code that takes a line's first point relies on this minimum.
  if (result.points.size() >= 2)
    out.push_back(std::move(result));
}

/// Adds the lines of the geometry: line strings, the rings of polygons, collections part by part.
void addLines(const OGRGeometry* geometry, OGRCoordinateTransformation* toWgs84, std::vector<FeatureSource::Line>& out)
{
  if (!geometry)
    return;
  // Flattening drops the Z and M variants, so a line string with heights is matched too.
  const OGRwkbGeometryType type = wkbFlatten(geometry->getGeometryType());
  if (type == wkbLineString)
    addLine(*geometry->toLineString(), false, toWgs84, out);
  else if (type == wkbPolygon)
  {
    // Holes are rings as well, so each becomes a closed line of its own.
    for (const OGRLinearRing* ring : *geometry->toPolygon())
      addLine(*ring, true, toWgs84, out);
  }
  else if (OGR_GT_IsSubClassOf(type, wkbGeometryCollection))
  {
    // Multi-part lines and polygons count as collections and come through here, nested ones by
    // recursion. Other types, such as points, add nothing.
    for (const OGRGeometry* part : *geometry->toGeometryCollection())
      addLines(part, toWgs84, out);
  }
}

}

FeatureSource::Options::Options(const Config& conf) : ConfigOptions(conf)
{
  if (conf_.key().empty())
    conf_.setKey("features");
  Options::readConfig(conf_);
}

void FeatureSource::Options::readConfig(const Config& conf)
{
  conf.get("url", url);
}

Config FeatureSource::Options::getConfig() const
{
  Config conf = ConfigOptions::getConfig();
  conf.set("driver", std::string("ogr"));
  conf.set("url", url);
  return conf;
}

FeatureSource::FeatureSource(const Options& options) : options_(options) {}

Status FeatureSource::open(const URIContext& context)
{
  // Cleared first, so that a failed reopening does not leave the lines of the earlier file.
  lines_.clear();
  const std::string path = URI(options_.url.get(), context).full();
  if (path.empty())
    return Status(Status::ConfigurationError, "no feature file given");
  // A shape file is opened by name, so what is no regular file (a FIFO would hold the open) is refused first.
  const std::string unreadable = GDAL::unreadableDataset(path);
  if (!unreadable.empty())
    return Status(Status::ResourceUnavailable, unreadable);
  GDALAllRegister();
  std::unique_ptr<GDALDataset, GDAL::DatasetCloser> dataset(
    GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, nullptr, nullptr, nullptr));
  if (!dataset)
    return Status(Status::ResourceUnavailable, "cannot read features from \"" + path + "\"");

  OGRSpatialReference wgs84;
  wgs84.SetWellKnownGeogCS("WGS84");
  // Makes longitude come before latitude, whatever axis order the definition declares; the rest of
  // the code reads x as longitude.
  wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  for (OGRLayer* layer : dataset->GetLayers())
  {
    // A layer without a spatial reference is taken to be in WGS-84 already.
    std::unique_ptr<OGRCoordinateTransformation> toWgs84;
    if (const OGRSpatialReference* srs = layer->GetSpatialRef())
    {
      // The layer owns its reference and hands it out as const, so the axis order is set on a
      // copy. This comes before the comparison, so that both sides use the same order.
      std::unique_ptr<OGRSpatialReference> source(srs->Clone());
      source->SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
      if (!source->IsSame(&wgs84))
      {
        toWgs84.reset(OGRCreateCoordinateTransformation(source.get(), &wgs84));
        if (!toWgs84)
          return Status(Status::ResourceUnavailable,
                        "cannot convert the features of \"" + path + "\" to WGS-84 longitude and latitude");
      }
    }
    // The geometry is only borrowed from the feature, which lives for one pass of the loop. The
    // transformation is null when the layer needs no conversion.
    for (const auto& feature : *layer)
      addLines(feature->GetGeometryRef(), toWgs84.get(), lines_);
  }
  return Status();
}

}
