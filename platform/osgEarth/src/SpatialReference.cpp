/*
 * Creates geographic spatial references through OGR and compares them. create() caches each
 * success under the trimmed, lower-cased horiz and the exact vert; the cache keeps a reference, so
 * repeated requests return the same object. One mutex guards both the cache and the OGR calls, and
 * systems that are not geographic are refused.
 */
#include <osgEarth/SpatialReference>

#include <map>
#include <mutex>
#include <ogr_spatialref.h>
#include <osg/ref_ptr>
#include <osgEarth/Notify>
#include <osgEarth/StringUtils>

namespace osgEarth {

namespace {

// GDAL's spatial-reference objects are not thread-safe; the library's use of them is serialised.
std::mutex& osrMutex()
{
  static std::mutex mutex;
  return mutex;
}

}

SpatialReference* SpatialReference::create(const std::string& horiz, const std::string& vert)
{
  static std::map<std::pair<std::string, std::string>, osg::ref_ptr<SpatialReference>> cache;
  const std::string name = Util::toLower(Util::trim(horiz));
  std::lock_guard<std::mutex> lock(osrMutex());
  // The lookup inserts an empty entry for a new name, to be filled at the end or erased on
  // failure.
  osg::ref_ptr<SpatialReference>& cached = cache[{name, vert}];
  if (cached.valid())
    return cached.get();

  OGRSpatialReference osr;
  osr.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  const bool wgs84 = name == "wgs84" || name == "epsg:4326" || name == "geographic" || name == "global-geodetic";
  const OGRErr err = wgs84 ? osr.SetWellKnownGeogCS("WGS84") : osr.SetFromUserInput(horiz.c_str());
  if (err != OGRERR_NONE || !osr.IsGeographic())
  {
    // After this the reference cached dangles and must not be touched. The lock is still held
    // during notify(), so a notify handler must not call create().
    cache.erase({name, vert});
    notify(osg::WARN, "unknown or unsupported spatial reference \"" + horiz + "\"");
    return nullptr;
  }
  char* wkt = nullptr;
  osr.exportToWkt(&wkt);
  const std::string wktText = wkt ? wkt : "";
  // exportToWkt() allocates the text, and the caller has to free it with CPLFree().
  CPLFree(wkt);
  const char* srsName = osr.GetName();
  OGRErr axisErr = OGRERR_NONE;
  const double a = osr.GetSemiMajor(&axisErr);
  const double b = osr.GetSemiMinor(&axisErr);
  cached = new SpatialReference(horiz, vert, wktText, srsName ? srsName : horiz, Ellipsoid(a, b));
  return cached.get();
}

SpatialReference::SpatialReference(const std::string& horiz, const std::string& vert, const std::string& wkt,
                                   const std::string& name, const Ellipsoid& ellipsoid)
  : horiz_(horiz), vert_(vert), wkt_(wkt), name_(name), ellipsoid_(ellipsoid)
{
}

SpatialReference::~SpatialReference() = default;

bool SpatialReference::isEquivalentTo(const SpatialReference* rhs) const
{
  if (!rhs)
    return false;
  // Equal text settles most cases without the lock; OGR parses both definitions only when the
  // texts differ and vert agrees.
  if (rhs == this || (rhs->wkt_ == wkt_ && rhs->vert_ == vert_))
    return true;
  if (rhs->vert_ != vert_)
    return false;
  std::lock_guard<std::mutex> lock(osrMutex());
  OGRSpatialReference a(wkt_.c_str());
  OGRSpatialReference b(rhs->wkt_.c_str());
  return a.IsSame(&b) != 0;
}

}
