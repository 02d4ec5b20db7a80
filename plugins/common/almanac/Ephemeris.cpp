#include "plugins/common/almanac/Ephemeris.h"

#include <cmath>
#include <cstdlib>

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

/// One periodic lunar term: multipliers of the mean elongation D, the Sun's mean anomaly M, the
/// Moon's mean anomaly M' and its argument of latitude F, and two coefficients.
struct LunarTerm
{
  int d, m, mm, f;
  double first;   ///< sine coefficient: longitude or latitude, 1e-6 degrees
  double second;  ///< cosine coefficient: distance, 1e-3 km
};

/// Longitude (1e-6 degrees) and distance (1e-3 km) terms: multipliers of D, M, M', F.
constexpr LunarTerm lunarLongitudeDistance[60] = {
  {0, 0, 1, 0, 6288774, -20905355},
  {2, 0, -1, 0, 1274027, -3699111},
  {2, 0, 0, 0, 658314, -2955968},
  {0, 0, 2, 0, 213618, -569925},
  {0, 1, 0, 0, -185116, 48888},
  {0, 0, 0, 2, -114332, -3149},
  {2, 0, -2, 0, 58793, 246158},
  {2, -1, -1, 0, 57066, -152138},
  {2, 0, 1, 0, 53322, -170733},
  {2, -1, 0, 0, 45758, -204586},
  {0, 1, -1, 0, -40923, -129620},
  {1, 0, 0, 0, -34720, 108743},
  {0, 1, 1, 0, -30383, 104755},
  {2, 0, 0, -2, 15327, 10321},
  {0, 0, 1, 2, -12528, 0},
  {0, 0, 1, -2, 10980, 79661},
  {4, 0, -1, 0, 10675, -34782},
  {0, 0, 3, 0, 10034, -23210},
  {4, 0, -2, 0, 8548, -21636},
  {2, 1, -1, 0, -7888, 24208},
  {2, 1, 0, 0, -6766, 30824},
  {1, 0, -1, 0, -5163, -8379},
  {1, 1, 0, 0, 4987, -16675},
  {2, -1, 1, 0, 4036, -12831},
  {2, 0, 2, 0, 3994, -10445},
  {4, 0, 0, 0, 3861, -11650},
  {2, 0, -3, 0, 3665, 14403},
  {0, 1, -2, 0, -2689, -7003},
  {2, 0, -1, 2, -2602, 0},
  {2, -1, -2, 0, 2390, 10056},
  {1, 0, 1, 0, -2348, 6322},
  {2, -2, 0, 0, 2236, -9884},
  {0, 1, 2, 0, -2120, 5751},
  {0, 2, 0, 0, -2069, 0},
  {2, -2, -1, 0, 2048, -4950},
  {2, 0, 1, -2, -1773, 4130},
  {2, 0, 0, 2, -1595, 0},
  {4, -1, -1, 0, 1215, -3958},
  {0, 0, 2, 2, -1110, 0},
  {3, 0, -1, 0, -892, 3258},
  {2, 1, 1, 0, -810, 2616},
  {4, -1, -2, 0, 759, -1897},
  {0, 2, -1, 0, -713, -2117},
  {2, 2, -1, 0, -700, 2354},
  {2, 1, -2, 0, 691, 0},
  {2, -1, 0, -2, 596, 0},
  {4, 0, 1, 0, 549, -1423},
  {0, 0, 4, 0, 537, -1117},
  {4, -1, 0, 0, 520, -1571},
  {1, 0, -2, 0, -487, -1739},
  {2, 1, 0, -2, -399, 0},
  {0, 0, 2, -2, -381, -4421},
  {1, 1, 1, 0, 351, 0},
  {3, 0, -2, 0, -340, 0},
  {4, 0, -3, 0, 330, 0},
  {2, -1, 2, 0, 327, 0},
  {0, 2, 1, 0, -323, 1165},
  {1, 1, -1, 0, 299, 0},
  {2, 0, 3, 0, 294, 0},
  {2, 0, -1, -2, 0, 8752},
};

/// Latitude terms (1e-6 degrees).
constexpr LunarTerm lunarLatitude[60] = {
  {0, 0, 0, 1, 5128122, 0},
  {0, 0, 1, 1, 280602, 0},
  {0, 0, 1, -1, 277693, 0},
  {2, 0, 0, -1, 173237, 0},
  {2, 0, -1, 1, 55413, 0},
  {2, 0, -1, -1, 46271, 0},
  {2, 0, 0, 1, 32573, 0},
  {0, 0, 2, 1, 17198, 0},
  {2, 0, 1, -1, 9266, 0},
  {0, 0, 2, -1, 8822, 0},
  {2, -1, 0, -1, 8216, 0},
  {2, 0, -2, -1, 4324, 0},
  {2, 0, 1, 1, 4200, 0},
  {2, 1, 0, -1, -3359, 0},
  {2, -1, -1, 1, 2463, 0},
  {2, -1, 0, 1, 2211, 0},
  {2, -1, -1, -1, 2065, 0},
  {0, 1, -1, -1, -1870, 0},
  {4, 0, -1, -1, 1828, 0},
  {0, 1, 0, 1, -1794, 0},
  {0, 0, 0, 3, -1749, 0},
  {0, 1, -1, 1, -1565, 0},
  {1, 0, 0, 1, -1491, 0},
  {0, 1, 1, 1, -1475, 0},
  {0, 1, 1, -1, -1410, 0},
  {0, 1, 0, -1, -1344, 0},
  {1, 0, 0, -1, -1335, 0},
  {0, 0, 3, 1, 1107, 0},
  {4, 0, 0, -1, 1021, 0},
  {4, 0, -1, 1, 833, 0},
  {0, 0, 1, -3, 777, 0},
  {4, 0, -2, 1, 671, 0},
  {2, 0, 0, -3, 607, 0},
  {2, 0, 2, -1, 596, 0},
  {2, -1, 1, -1, 491, 0},
  {2, 0, -2, 1, -451, 0},
  {0, 0, 3, -1, 439, 0},
  {2, 0, 2, 1, 422, 0},
  {2, 0, -3, -1, 421, 0},
  {2, 1, -1, 1, -366, 0},
  {2, 1, 0, 1, -351, 0},
  {4, 0, 0, 1, 331, 0},
  {2, -1, 1, 1, 315, 0},
  {2, -2, 0, -1, 302, 0},
  {0, 0, 1, 3, -283, 0},
  {2, 1, 1, -1, -229, 0},
  {1, 1, 0, -1, 223, 0},
  {1, 1, 0, 1, 223, 0},
  {0, 1, -2, -1, -220, 0},
  {2, 1, -1, -1, -220, 0},
  {1, 0, 1, 1, -185, 0},
  {2, -1, -2, -1, 181, 0},
  {0, 1, 2, 1, -177, 0},
  {4, 0, -2, -1, 176, 0},
  {4, -1, -1, -1, 166, 0},
  {1, 0, 1, -1, -164, 0},
  {4, 0, 1, -1, 132, 0},
  {1, 0, -1, -1, -119, 0},
  {4, -1, 0, -1, 115, 0},
  {2, -2, 0, 1, 107, 0},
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
  // Mean longitude referred to the mean equinox of date: the mean longitude W1 on the fixed
  // ecliptic of J2000 plus the precession in longitude, arcseconds.
  const double w1 =
    std::fmod(polynomial({785939.95571, 1732559343.73604, -5.8883, 0.006604, -0.00003169}, t), ASEC360);
  const double precession = polynomial({0.0, 5029.0966, 1.112, 0.000077, -0.00002353}, t);
  const double meanLongitude = (w1 + precession) / 3600.0 * DEG2RAD;

  const double d =
    polynomial({297.8501921, 445267.1114034, -0.0018819, 1.0 / 545868.0, -1.0 / 113065000.0}, t) * DEG2RAD;
  const double m = polynomial({357.5291092, 35999.0502909, -0.0001536, 1.0 / 24490000.0}, t) * DEG2RAD;
  const double mm =
    polynomial({134.9633964, 477198.8675055, 0.0087414, 1.0 / 69699.0, -1.0 / 14712000.0}, t) * DEG2RAD;
  const double f =
    polynomial({93.2720950, 483202.0175233, -0.0036539, -1.0 / 3526000.0, 1.0 / 863310000.0}, t) * DEG2RAD;
  const double a1 = (119.75 + 131.849 * t) * DEG2RAD;
  const double a2 = (53.09 + 479264.290 * t) * DEG2RAD;
  const double a3 = (313.45 + 481266.484 * t) * DEG2RAD;
  // The terms in M shrink with the decreasing eccentricity of the Earth's orbit.
  const double e = 1.0 - 0.002516 * t - 0.0000074 * t * t;
  const double eccentricityFactor[3] = {1.0, e, e * e};

  double sumL = 3958.0 * std::sin(a1) + 1962.0 * std::sin(meanLongitude - f) + 318.0 * std::sin(a2);
  double sumR = 0.0;
  double sumB = -2235.0 * std::sin(meanLongitude) + 382.0 * std::sin(a3) + 175.0 * std::sin(a1 - f) +
    175.0 * std::sin(a1 + f) + 127.0 * std::sin(meanLongitude - mm) - 115.0 * std::sin(meanLongitude + mm);
  for (const LunarTerm& term : lunarLongitudeDistance)
  {
    const double argument = term.d * d + term.m * m + term.mm * mm + term.f * f;
    const double factor = eccentricityFactor[std::abs(term.m)];
    sumL += term.first * factor * std::sin(argument);
    sumR += term.second * factor * std::cos(argument);
  }
  for (const LunarTerm& term : lunarLatitude)
    sumB += term.first * eccentricityFactor[std::abs(term.m)] *
      std::sin(term.d * d + term.m * m + term.mm * mm + term.f * f);

  cel_pos place;
  place.body = BODY_MOON;
  place.jd = jdTT;
  place.ra = reducePeriod(meanLongitude + sumL * 1e-6 * DEG2RAD - long_corr(BODY_MOON, t), TWOPI);
  place.dec = sumB * 1e-6 * DEG2RAD;
  place.dist = 385000.56 + sumR * 1e-3;
  return place;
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
