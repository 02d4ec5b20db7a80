#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "core/extras/MagneticDatumConvert.h"
#include "utils/qt/DatumConvertInterface.h"
#include "utils/qt/DatumGeoid.h"

namespace Atmosphere
{
class DefaultModelManager;
}

namespace UTILS
{

/**
 * The full datum converter. Altitudes move between the WGS-84 ellipsoid, mean sea level (the geoid
 * of the Earth Gravitational Model of the time's year: EGM84 before 1996, EGM96 to 2007, EGM2008
 * from 2008) and a user height (the ellipsoid height less the user offset); local tangent-plane
 * positions get only the user offset, earth-centred ones no conversion. Geoid libraries are opened
 * when a conversion first needs them; a model whose library failed to load is remembered, so it is
 * tried and reported once, and its altitudes pass through the geoid step unchanged. Bearings go to
 * the core magnetic converter; speed of sound and Mach come from the default atmosphere model,
 * created on first use. One thread at a time.
 */
class DatumConvert : public DatumConvertInterface
{
public:
  DatumConvert();
  ~DatumConvert() override;

  double convertMagneticDatum(const kelCore::Vec3& position, const kelCore::TimeStamp& time, double angle,
    kelCore::CoordinateSystem system, kelCore::MagneticVariance from, kelCore::MagneticVariance to,
    double userOffset) const override;
  double convertVerticalDatum(const kelCore::Vec3& position, const kelCore::TimeStamp& time,
    kelCore::CoordinateSystem system, kelCore::VerticalDatum from, kelCore::VerticalDatum to,
    double userOffset) override;
  /// Replaces the list with the atmosphere model names.
  void getAtmosphereModelNames(std::vector<std::string>& names) override;
  int setAtmosphereModelName(const std::string& name) override;
  int getSpeedSound(const kelCore::TimeStamp& time, double lat, double lon, double alt, double& speedSound) override;
  /// -1 in `mach` and 1 for a negative speed or without a positive speed of sound.
  int getMach(const kelCore::TimeStamp& time, double lat, double lon, double alt, double speed,
    double& mach) override;

private:
  DatumGeoid* findGeoidModel_(GeoidModels_t model, const std::string& name) const;
  DatumGeoid* loadGeoidModel_(GeoidModels_t model, const std::string& name);
  DatumGeoid* getEGMGeoidModelBasedOnYear_(int year);
  Atmosphere::DefaultModelManager& atmosphere_();

  kelCore::MagneticDatumConvert magnetic_;
  std::vector<std::unique_ptr<DatumGeoid>> geoids_;
  /// The models (with their names) whose libraries failed to load.
  std::vector<std::pair<GeoidModels_t, std::string>> failed_;
  std::unique_ptr<Atmosphere::DefaultModelManager> atmosphereManager_;
};

}
