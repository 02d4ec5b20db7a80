/*
 * Converts angles between magnetic datums and heights between vertical datums, and answers
 * speed-of-sound and Mach queries. Height conversion goes through the ellipsoid height and, for
 * mean sea level, a geoid model picked by year and loaded on first need. Loaded geoids, failed
 * loads and the atmosphere manager are kept in the object, so later calls reuse them and a chosen
 * atmosphere model applies to the queries after it.
 */
#include "utils/qt/DatumConvert.h"

#include <algorithm>
#include "core/extras/DefaultModelManager.h"
#include "core/geodesy/CoordinateSystem.h"
#include "core/geodesy/Vec3.h"
#include "core/time/TimeStamp.h"

namespace UTILS
{

namespace
{

bool isTangentPlane(kelCore::CoordinateSystem system)
{
  return kelCore::isFlatEarth(system) || system == kelCore::COORD_SYS_XEAST || system == kelCore::COORD_SYS_GTP;
}

/// Datums other than the ellipsoid and mean sea level count as user heights.
kelCore::VerticalDatum normalised(kelCore::VerticalDatum datum)
{
  return datum == kelCore::VERTDATUM_WGS84 || datum == kelCore::VERTDATUM_MSL ? datum : kelCore::VERTDATUM_USER;
}

}

DatumConvert::DatumConvert() = default;

DatumConvert::~DatumConvert() = default;

double DatumConvert::convertMagneticDatum(const kelCore::Vec3& position, const kelCore::TimeStamp& time, double angle,
  kelCore::CoordinateSystem system, kelCore::MagneticVariance from, kelCore::MagneticVariance to,
  double userOffset) const
{
  return magnetic_.convertMagneticDatum(position, time, angle, system, from, to, userOffset);
}

// Only position[2] is converted. With a user offset of 20 and a geoid height of 30, a user height
// of 100 is 120 above the ellipsoid and 90 above mean sea level.
double DatumConvert::convertVerticalDatum(const kelCore::Vec3& position, const kelCore::TimeStamp& time,
  kelCore::CoordinateSystem system, kelCore::VerticalDatum from, kelCore::VerticalDatum to, double userOffset)
{
  const double height = position[2];
  from = normalised(from);
  to = normalised(to);
  // The geoid is looked up by latitude and longitude, which tangent-plane coordinates do not hold.
  // User and ellipsoid heights need just the offset and still convert.
  if (isTangentPlane(system) && (from == kelCore::VERTDATUM_MSL || to == kelCore::VERTDATUM_MSL))
    return height;
  // In ECEF and ECI the third coordinate is not a height.
  if (from == to || system == kelCore::COORD_SYS_ECEF || system == kelCore::COORD_SYS_ECI)
    return height;

  // The geoid's height above the ellipsoid; 0 when the year has no model or its library is missing.
  const auto geoidHeight = [&]() {
    const int year = time.referenceYear();
    const DatumGeoid* geoid = year >= 1970 && year <= 2200 ? getEGMGeoidModelBasedOnYear_(year) : nullptr;
    return geoid ? geoid->getGeoidHeight(position[0], position[1]) : 0.0;
  };
  // The ellipsoid height of the input, then the output datum's height.
  double ellipsoid = height;
  if (from == kelCore::VERTDATUM_MSL)
    ellipsoid = height + geoidHeight();
  else if (from == kelCore::VERTDATUM_USER)
    ellipsoid = height + userOffset;
  if (to == kelCore::VERTDATUM_MSL)
    return ellipsoid - geoidHeight();
  if (to == kelCore::VERTDATUM_USER)
    return ellipsoid - userOffset;
  return ellipsoid;
}

// A given name decides alone and the model is ignored; the model counts only when the name is
// empty.
DatumGeoid* DatumConvert::findGeoidModel_(GeoidModels_t model, const std::string& name) const
{
  for (const auto& geoid : geoids_)
    if (name.empty() ? geoid->model() == model : geoid->name() == name)
      return geoid.get();
  return nullptr;
}

DatumGeoid* DatumConvert::loadGeoidModel_(GeoidModels_t model, const std::string& name)
{
  if (DatumGeoid* found = findGeoidModel_(model, name))
    return found;
  const std::pair<GeoidModels_t, std::string> key(model, name);
  // A pair that failed once is not tried again, which spares each later conversion another load
  // attempt.
  if (std::find(failed_.begin(), failed_.end(), key) != failed_.end())
    return nullptr;
  auto geoid = std::make_unique<DatumGeoid>();
  if (geoid->loadGeoidModel(model, name) != 0)
  {
    failed_.push_back(key);
    return nullptr;
  }
  geoids_.push_back(std::move(geoid));
  return geoids_.back().get();
}

// Picks the newest model not later than the year: 2000 gives EGM96, and years before 1996 give
// EGM84.
DatumGeoid* DatumConvert::getEGMGeoidModelBasedOnYear_(int year)
{
  const GeoidModels_t model = year >= 2008 ? GEOID_EGM2008 : (year >= 1996 ? GEOID_EGM96 : GEOID_EGM84);
  return loadGeoidModel_(model, std::string());
}

// Created on first use, so an object that only converts datums never builds the manager.
Atmosphere::DefaultModelManager& DatumConvert::atmosphere_()
{
  if (!atmosphereManager_)
    atmosphereManager_ = std::make_unique<Atmosphere::DefaultModelManager>();
  return *atmosphereManager_;
}

void DatumConvert::getAtmosphereModelNames(std::vector<std::string>& names)
{
  atmosphere_().getModelNames(names);
}

int DatumConvert::setAtmosphereModelName(const std::string& name)
{
  return atmosphere_().selectModel(name);
}

int DatumConvert::getSpeedSound(const kelCore::TimeStamp& time, double lat, double lon, double alt,
  double& speedSound)
{
  const double lla[3] = {lat, lon, alt};
  return atmosphere_().getSpeedOfSound(time, lla, &speedSound);
}

// The speed must be in the unit of the speed of sound: 170 against 340 gives Mach 0.5.
int DatumConvert::getMach(const kelCore::TimeStamp& time, double lat, double lon, double alt, double speed,
  double& mach)
{
  // Set first, so that every failure leaves -1 in the output.
  mach = -1.0;
  if (speed < 0.0)
    return 1;
  double speedSound = 0.0;
  // Written as a negated comparison so that NaN is refused along with zero and negative values,
  // before the division.
  if (getSpeedSound(time, lat, lon, alt, speedSound) != 0 || !(speedSound > 0.0))
    return 1;
  mach = speed / speedSound;
  return 0;
}

}
