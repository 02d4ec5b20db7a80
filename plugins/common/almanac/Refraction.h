#pragma once

// Atmospheric refraction, two models. refract_sc is the closed formula of the Saemundsson type
// (1.02 arcminutes times the cotangent of the altitude lifted by 10.3/(h + 5.11) degrees) that
// lifts a true altitude. The rigorous model integrates the refraction through a troposphere of
// constant lapse rate up to 11000 m and an isothermal stratosphere up to 80000 m, in the manner of
// Hohenkerk and Sinclair, for an observed zenith distance (ref_zdo) or a computed one (ref_zdc), and
// gives the dip of the sea horizon (ap_dip). Angles in degrees, heights and radii in metres,
// temperatures in kelvin, pressure in millibars. The integration keeps its refinement state in a
// process-wide static: call the rigorous model from one thread at a time.

namespace SLAC
{

/// The conditions at the observer.
struct cond_at_obs
{
  double height = 0.0;        ///< above the ellipsoid, metres
  double lat = 0.0;           ///< geodetic latitude, degrees
  double wavelength = 0.574;  ///< micrometres
  double temp = 283.15;       ///< kelvin
  double pressure = 1010.0;   ///< millibars
  double rel_humidity = 0.0;  ///< 0 to 1
  double lapse_rate = 0.0065; ///< kelvin per metre in the troposphere (its absolute value is used)
};

/// The model atmosphere of one ray, built by init.
struct fun_args
{
  double s = 0.0;      ///< local radius of the Earth
  double ht = 0.0;     ///< tropopause height, 11000 m
  double r0 = 0.0;     ///< geocentric radius of the observer
  double t0 = 0.0;     ///< temperature at the observer
  double sk0 = 0.0;    ///< refraction invariant r n sin z at the observer
  double rt = 0.0;     ///< radius of the tropopause
  double tt = 0.0;     ///< temperature at the tropopause
  double nt = 0.0;     ///< refractive index at the tropopause
  double rs = 0.0;     ///< radius of the model's upper limit
  double gamal = 0.0;
  double alpha = 0.0;  ///< lapse rate
  double gamma = 0.0;
  double delta = 0.0;
  double c1 = 0.0, c2 = 0.0, c3 = 0.0, c4 = 0.0;  ///< refractivity coefficients
  int layer = 0;       ///< 0 troposphere, 1 stratosphere: the model the integrand uses
};

/// The integrand of qsimp and trapzd.
using RefractionIntegrand = double (*)(double zenithAngle, const fun_args& args);

/// The refraction to add to a true altitude; 1 (output untouched) below -1.2 or above 89.891.
short refract_sc(double altitude, double& refraction);

/// The refraction at an observed zenith distance; 0, 1 height not in [0, 11000), 2 no convergence,
/// 3 the ray leaves the model. The precision p is in units of 1e-4 (relative, per integral).
short ref_zdo(double zenithDistance, const cond_at_obs& conditions, double precision, double& refraction);

/// The refraction at a computed zenith distance; 0, 1 height out of range, 2 no convergence of an
/// integral, 3 no convergence of the iteration, 4 the ray leaves the model. p/10000 is also the
/// absolute tolerance of the iteration in degrees.
short ref_zdc(double zenithDistance, const cond_at_obs& conditions, double precision, double& refraction);

/// The dip of the sea horizon; 1 (dip 0) at 11000 m or more.
short ap_dip(const cond_at_obs& conditions, double& dip);

/// The model atmosphere for a ray at the zenith distance.
void init(double zenithDistance, const cond_at_obs& conditions, fun_args& args);

/// Temperature, refractive index and its radial derivative in the troposphere.
void tropo(const fun_args& args, double radius, double& temperature, double& n, double& dndr);

/// Refractive index and its radial derivative in the stratosphere.
void strato(const fun_args& args, double radius, double& n, double& dndr);

/// The refraction integrand at a zenith angle, or 361 when the ray leaves the model.
double refiz(double zenithAngle, const fun_args& args);

/// One refinement of the extended trapezoidal rule (1 evaluates both ends); 1 when the integrand
/// reported an error.
short trapzd(RefractionIntegrand integrand, const fun_args& args, double a, double b, int refinement,
  double& estimate);

/// Simpson's rule to the relative tolerance; 1 no convergence in 19 refinements, 2 integrand error.
short qsimp(RefractionIntegrand integrand, const fun_args& args, double a, double b, double tolerance,
  double& integral);

}
