#include "plugins/common/almanac/Ephemeris.h"
#include "plugins/common/almanac/LunarSeriesTerms.h"

#include <cmath>
#include <cstddef>

namespace SLAC
{

namespace
{

/// One term of the solar series: l and r in 1e-7 radians and astronomical units, the phase alpha
/// in radians and the rate nu in radians per 10 000 Julian years.
struct SolarTerm
{
  double l;
  double r;
  double alpha;
  double nu;
};

constexpr SolarTerm con[50] = {
  {403406.0, 0.0, 4.721964, 1.621043},
  {195207.0, -97597.0, 5.937458, 62830.348067},
  {119433.0, -59715.0, 1.115589, 62830.821524},
  {112392.0, -56188.0, 5.781616, 62829.634302},
  {3891.0, -1556.0, 5.5474, 125660.5691},
  {2819.0, -1126.0, 1.5120, 125660.9845},
  {1721.0, -861.0, 4.1897, 62832.4766},
  {0.0, 941.0, 1.163, 0.813},
  {660.0, -264.0, 5.415, 125659.310},
  {350.0, -163.0, 4.315, 57533.850},
  {334.0, 0.0, 4.553, -33.931},
  {314.0, 309.0, 5.198, 777137.715},
  {268.0, -158.0, 5.989, 78604.191},
  {242.0, 0.0, 2.911, 5.412},
  {234.0, -54.0, 1.423, 39302.098},
  {158.0, 0.0, 0.061, -34.861},
  {132.0, -93.0, 2.317, 115067.698},
  {129.0, -20.0, 3.193, 15774.337},
  {114.0, 0.0, 2.828, 5296.670},
  {99.0, -47.0, 0.52, 58849.27},
  {93.0, 0.0, 4.65, 5296.11},
  {86.0, 0.0, 4.35, -3980.70},
  {78.0, -33.0, 2.75, 52237.69},
  {72.0, -32.0, 4.50, 55076.47},
  {68.0, 0.0, 3.23, 261.08},
  {64.0, -10.0, 1.22, 15773.85},
  {46.0, -16.0, 0.14, 188491.03},
  {38.0, 0.0, 3.44, -7756.55},
  {37.0, 0.0, 4.37, 264.89},
  {32.0, -24.0, 1.14, 117906.27},
  {29.0, -13.0, 2.84, 55075.75},
  {28.0, 0.0, 5.96, -7961.39},
  {27.0, -9.0, 5.09, 188489.81},
  {27.0, 0.0, 1.72, 2132.19},
  {25.0, -17.0, 2.56, 109771.03},
  {24.0, -11.0, 1.92, 54868.56},
  {21.0, 0.0, 0.09, 25443.93},
  {21.0, 31.0, 5.98, -55731.43},
  {20.0, -10.0, 4.03, 60697.74},
  {18.0, 0.0, 4.27, 2132.79},
  {17.0, -12.0, 0.79, 109771.63},
  {14.0, 0.0, 4.24, -7752.82},
  {13.0, -5.0, 2.01, 188491.91},
  {13.0, 0.0, 2.65, 207.81},
  {13.0, 0.0, 4.98, 29424.63},
  {12.0, 0.0, 0.93, -7.99},
  {10.0, 0.0, 2.21, 46941.14},
  {10.0, 0.0, 3.59, -68.29},
  {10.0, 0.0, 1.50, 21463.25},
  {10.0, -9.0, 2.55, 157208.40},
};

/// A polynomial in T, coefficients from the constant term up.
template <size_t N>
double polynomial(const double (&c)[N], double t)
{
  double value = 0.0;
  for (size_t k = N; k-- > 0;)
    value = value * t + c[k];
  return value;
}

/// The Delaunay arguments D, l', l and F in radians as polynomials in T (Julian centuries); the
/// perturbations use their constant and linear terms only.
constexpr double delaunay[4][5] = {
  {5.198466741027444, 7771.37714681205, -2.844935162118868e-5, 3.19734622691739e-8, -1.5436467606527627e-10},
  {6.2400601269714615, 628.3019551680031, -2.680534842854624e-6, 7.126761112310178e-10, 0.0},
  {2.355555898265799, 8328.69142695536, 1.570277576156109e-4, 2.504111144298865e-7, -1.1863390776750345e-9},
  {1.6279052333714679, 8433.46615813083, -5.939210000432371e-5, -4.9499476841283615e-9, 2.0216730502267646e-11},
};

/// The further base arguments of the perturbations, radians, constant and rate per Julian
/// century: three times the mean longitude of Mercury, those of Venus, the Earth, Mars, Jupiter
/// and Saturn, and zeta, the Moon's mean longitude W1 with the precession rate added.
constexpr double planetary[7][2] = {
  {3.0 * 4.4026088424029615, 3.0 * 2608.79031415741},
  {3.1761466969075944, 1021.3285546211089},
  {1.7534703431506578, 628.3075849621554},
  {6.203480913399945, 334.0612431492296},
  {0.5995464973886735, 52.969096509472045},
  {0.8740167565184807, 21.329909543800003},
  {3.810344430588308, 8399.709113522267},
};

/// Sum of c sin(argument) (cosine false) or c cos(argument) (cosine true) over main-problem terms.
template <size_t N>
double sumMain(const lunar_series::MainTerm (&terms)[N], const double (&arguments)[4], bool cosine)
{
  double sum = 0.0;
  for (const lunar_series::MainTerm& term : terms)
  {
    const double a =
      term.d * arguments[0] + term.lp * arguments[1] + term.l * arguments[2] + term.f * arguments[3];
    sum += term.c * (cosine ? std::cos(a) : std::sin(a));
  }
  return sum;
}

/// Sum of c cos(argument) + s sin(argument) over perturbation terms.
template <size_t N>
double sumPerturbations(const lunar_series::PerturbationTerm (&terms)[N], const double (&arguments)[11])
{
  double sum = 0.0;
  for (const lunar_series::PerturbationTerm& term : terms)
  {
    double a = 0.0;
    for (size_t k = 0; k < 11; ++k)
      a += term.k[k] * arguments[k];
    sum += term.c * std::cos(a) + term.s * std::sin(a);
  }
  return sum;
}


}

cel_pos sun(double jdTT)
{
  const double u = (jdTT - T0) / 3652500.0;
  double sumL = 0.0;
  double sumR = 0.0;
  for (const SolarTerm& term : con)
  {
    const double a = term.alpha + term.nu * u;
    sumL += term.l * std::sin(a);
    sumR += term.r * std::cos(a);
  }
  const double longitude = 4.9353929 + 62833.196168 * u + 1.0e-7 * sumL;
  cel_pos place;
  place.body = BODY_SUN;
  place.jd = jdTT;
  place.ra = reducePeriod(longitude - long_corr(BODY_SUN, 100.0 * u), TWOPI);
  place.dec = 0.0;
  place.dist = 1.0001026 + 1.0e-7 * sumR;
  return place;
}

cel_pos moon(double jdTT)
{
  const double t = (jdTT - T0) / 36525.0;
  // Precession in longitude, arcseconds: from the fixed equinox of J2000 to the mean equinox of date.
  const double precession = polynomial({0.0, 5029.0966, 1.112, 0.000077, -0.00002353}, t);
  double longitude = 0.0;
  double latitude = 0.0;
  double distance = 0.0;
  elp_calu(t, longitude, latitude, distance);
  cel_pos place;
  place.body = BODY_MOON;
  place.jd = jdTT;
  place.ra = reducePeriod((longitude + precession) / RAD2SEC - long_corr(BODY_MOON, t), TWOPI);
  place.dec = latitude / RAD2SEC;
  place.dist = distance;
  return place;
}

void elp_calu(double t, double& longitude, double& latitude, double& distance)
{
  elp_m(t, longitude, latitude, distance);
  double perturbedLongitude = 0.0;
  double perturbedLatitude = 0.0;
  double perturbedDistance = 0.0;
  elp_p(t, perturbedLongitude, perturbedLatitude, perturbedDistance);
  longitude += perturbedLongitude;
  latitude += perturbedLatitude;
  distance += perturbedDistance;
}

void elp_m(double t, double& longitude, double& latitude, double& distance)
{
  double arguments[4];
  for (size_t k = 0; k < 4; ++k)
    arguments[k] = polynomial(delaunay[k], t);
  const double w1 =
    std::fmod(polynomial({785939.95571, 1732559343.73604, -5.8883, 0.006604, -0.00003169}, t), ASEC360);
  longitude = w1 + sumMain(lunar_series::mainLongitude, arguments, false);
  latitude = sumMain(lunar_series::mainLatitude, arguments, false);
  distance = sumMain(lunar_series::mainDistance, arguments, true);
}

void elp_p(double t, double& longitude, double& latitude, double& distance)
{
  double arguments[11];
  for (size_t k = 0; k < 4; ++k)
    arguments[k] = delaunay[k][0] + delaunay[k][1] * t;
  for (size_t k = 0; k < 7; ++k)
    arguments[4 + k] = planetary[k][0] + planetary[k][1] * t;
  using namespace lunar_series;
  longitude = sumPerturbations(perturbationLongitudeT0, arguments) +
    t * (sumPerturbations(perturbationLongitudeT1, arguments) +
         t * sumPerturbations(perturbationLongitudeT2, arguments));
  latitude =
    sumPerturbations(perturbationLatitudeT0, arguments) + t * sumPerturbations(perturbationLatitudeT1, arguments);
  distance = sumPerturbations(perturbationDistanceT0, arguments) +
    t * (sumPerturbations(perturbationDistanceT1, arguments) +
         t * sumPerturbations(perturbationDistanceT2, arguments));
}

double long_corr(short body, double t)
{
  switch (body)
  {
  case BODY_SUN:
    return (0.1455299599 + 0.27057537 * t) / RAD2SEC;
  case BODY_MOON:
    return (0.1227361881 + t * (0.6948070211 + 0.9609472503 * t)) / RAD2SEC;
  default:
    return 0.0;
  }
}

double eval_cheby(const cheby_parms& series, double x)
{
  if (series.degree == 0)
    return series.coef[0];
  const double t = (x - series.centre) / series.half_range;
  double b1 = 0.0;  // b(k+1)
  double b2 = 0.0;  // b(k+2)
  // A degree beyond the 25 stored coefficients is read as the highest one stored.
  for (int k = series.degree < 24 ? series.degree : 24; k >= 1; --k)
  {
    const double bk = 2.0 * t * b1 - b2 + series.coef[k];
    b2 = b1;
    b1 = bk;
  }
  return t * b1 - b2 + series.coef[0];
}

}
