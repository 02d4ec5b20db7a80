#pragma once

// Shape files for the tests, written through GDAL/OGR. Header-only; needs GDAL, which the map library
// brings to every program that links it.

#include <cmath>
#include <string>
#include <vector>
#include <gdal_priv.h>
#include <ogr_geometry.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>
#include <osg/Vec3d>
#include "core/time/Angle.h"

namespace kelTest {

/// Writes a shape file of the features, each a line string, or a polygon of one ring when polygons,
/// in the spatial reference of the EPSG code. True when it was written.
inline bool writeShapeFile(const std::string& path, int epsg, const std::vector<std::vector<osg::Vec3d>>& features,
                           bool polygons = false)
{
  GDALAllRegister();
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("ESRI Shapefile");
  if (!driver)
    return false;
  GDALDataset* dataset = driver->Create(path.c_str(), 0, 0, 0, GDT_Unknown, nullptr);
  if (!dataset)
    return false;
  OGRSpatialReference srs;
  srs.importFromEPSG(epsg);
  OGRLayer* layer = dataset->CreateLayer("features", &srs, polygons ? wkbPolygon25D : wkbLineString25D, nullptr);
  bool written = layer != nullptr;
  for (const std::vector<osg::Vec3d>& points : features)
  {
    if (!written)
      break;
    OGRFeature feature(layer->GetLayerDefn());
    OGRLineString line;
    OGRLinearRing ring;
    OGRSimpleCurve& curve = polygons ? static_cast<OGRSimpleCurve&>(ring) : line;
    for (const osg::Vec3d& p : points)
      curve.addPoint(p.x(), p.y(), p.z());
    OGRPolygon polygon;
    if (polygons)
    {
      ring.closeRings();
      polygon.addRing(&ring);
      feature.SetGeometry(&polygon);
    }
    else
      feature.SetGeometry(&line);
    written = layer->CreateFeature(&feature) == OGRERR_NONE;
  }
  GDALClose(dataset);
  return written;
}

/// The web-mercator northing of a latitude (degrees).
inline double mercatorY(double latDeg)
{
  const double pi = 3.14159265358979323846;
  return 6378137.0 * std::log(std::tan(pi / 4.0 + latDeg * pi / 360.0));
}

/// The web-mercator easting of a longitude (degrees).
inline double mercatorX(double lonDeg)
{
  return 6378137.0 * lonDeg * kelCore::DEG2RAD;
}

}
