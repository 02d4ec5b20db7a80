#pragma once

// The Gauss coefficients of the published World Magnetic Model releases to degree and order 12,
// one pair of tables per five-year epoch: the main field (nT) and its secular variation (nT per
// year). g(n,m) stands at [m][n] and h(n,m) at [n][m-1]; [0][0] is 0. Every entry is already
// multiplied by the Schmidt semi-normalisation factor of its degree and order. Generated at build
// time from the coefficient files in extras/wmm/.

namespace kelCore
{

extern const double WMM1985_C[13][13];
extern const double WMM1985_CD[13][13];
extern const double WMM1990_C[13][13];
extern const double WMM1990_CD[13][13];
extern const double WMM1995_C[13][13];
extern const double WMM1995_CD[13][13];
extern const double WMM2000_C[13][13];
extern const double WMM2000_CD[13][13];
extern const double WMM2005_C[13][13];
extern const double WMM2005_CD[13][13];
extern const double WMM2010_C[13][13];
extern const double WMM2010_CD[13][13];
extern const double WMM2015_C[13][13];
extern const double WMM2015_CD[13][13];
extern const double WMM2020_C[13][13];
extern const double WMM2020_CD[13][13];

}
