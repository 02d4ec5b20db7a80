#pragma once

#include <string>

// Two-line element sets the orbit tests read and propagate.
namespace orbitTest
{

/// The space station, epoch 2008 day 264.
inline const std::string ISS_1 = "1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927";
inline const std::string ISS_2 = "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537";
/// A sun-synchronous earth-observation satellite, epoch 2006 day 177.
inline const std::string SUN_SYNCHRONOUS_1 = "1 28057U 03049A   06177.78615833  .00000060  00000-0  35940-4 0  1836";
inline const std::string SUN_SYNCHRONOUS_2 = "2 28057  98.4283 247.6961 0000884  88.1964 271.9322 14.35478080140550";
/// A shuttle flight, epoch 2005 day 207.
inline const std::string STS_1 = "1 28775U 05028A   05207.31276620  .00010000  00000-0  67905-4 0   112";
inline const std::string STS_2 = "2 28775  51.6441 316.8800 0007470 293.5870  66.4330 15.84910890   276";
/// A geosynchronous satellite, epoch 2005 day 207.
inline const std::string GEO_1 = "1 26038U 00001A   05207.50000000  .00000100  00000-0  10000-3 0  9994";
inline const std::string GEO_2 = "2 26038   0.0500  80.0000 0002000 100.0000 260.0000  1.00273000 20000";
/// An eccentric 12-hour orbit, epoch 2005 day 207.
inline const std::string ECCENTRIC12H_1 = "1 21118U 91012A   05207.50000000  .00000100  00000-0  10000-3 0  9990";
inline const std::string ECCENTRIC12H_2 = "2 21118  63.4000 300.0000 7200000 270.0000  10.0000  2.00560000 10004";
/// A low orbit of high drag that decays, epoch 2005 day 207.
inline const std::string DECAYING_1 = "1 90004U 05099D   05207.50000000  .00000000  00000-0  50000-1 0  9991";
inline const std::string DECAYING_2 = "2 90004  51.6000  10.0000 0000000  45.0000  60.0000 16.20000000   103";

}
