#pragma once

#include <string>

namespace UTILS
{

/// The Earth Gravitational Models whose geoid grids live in libraries opened at run time.
enum GeoidModels_t : int
{
  GEOID_NONE = 0,     ///< no model loaded
  GEOID_EGM84 = 1,    ///< library "geoidgrid84"
  GEOID_EGM96 = 2,    ///< library "geoidgrid96"
  GEOID_EGM2008 = 3,  ///< library "geoidgrid08"
  GEOID_USER = 4      ///< a library named by the caller
};

/**
 * The geoid height of one Earth Gravitational Model, from a grid library opened by file name (with
 * ".so" added unless the name ends in it) through the dynamic loader's usual search or, for a bare
 * file name it does not find, in the installation's library folder (lib/amd64-linux of ORVANE_DIR,
 * where the build stages the grid libraries), and its one exported function getGeoidHeight (latitude and longitude in radians, metres above the WGS-84
 * ellipsoid). Holds at most one open library; without one every geoid height is 0. A library that
 * cannot be opened is reported once on the standard error stream, not again while it keeps failing.
 * One thread at a time.
 */
class DatumGeoid
{
public:
  DatumGeoid();
  ~DatumGeoid();

  DatumGeoid(const DatumGeoid&) = delete;
  DatumGeoid& operator=(const DatumGeoid&) = delete;

  /// Opens the library of the model (of `name` for GEOID_USER); 0 when loaded or already loaded, or
  /// for GEOID_NONE (which changes nothing), 1 when it could not be loaded (nothing is then loaded).
  int loadGeoidModel(GeoidModels_t model, const std::string& name);
  /// The model loaded, GEOID_NONE when none is.
  GeoidModels_t model() const;
  /// The name given with the successful load (empty for the built-in models).
  const std::string& name() const;

  /// Metres of the geoid above the ellipsoid at the latitude and longitude (radians); 0 without a library.
  double getGeoidHeight(double lat, double lon) const;
  /// The ellipsoid height less the geoid height.
  double convertEllipsoidToGeoidHeight(double lat, double lon, double height) const;
  /// The geoid height plus the geoid's height above the ellipsoid.
  double convertGeoidToEllipsoidHeight(double lat, double lon, double height) const;

private:
  using HeightFunction = double (*)(double, double);

  int loadModel_(const std::string& libraryName);
  void unloadModel_();

  GeoidModels_t model_ = GEOID_NONE;
  std::string name_;
  /// The warning of a library that could not be opened was written, and no load has succeeded since.
  bool warned_ = false;
  void* library_ = nullptr;
  HeightFunction height_ = nullptr;
};

}
