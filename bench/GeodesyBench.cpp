// Runs the geodetic/ECEF conversions and the inverse and direct geodesic
// problems on 100 000 random points and pairs, with this library and with
// GeographicLib on the same data in the same run, then prints the time ratio
// of each pair (ours / GeographicLib) and the largest difference in position
// between the two.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/Geodesic.hpp>

#include "bench/RatioReporter.h"
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/Geodesy.h"
#include "core/time/Angle.h"

namespace
{

// One benchmark iteration goes through this many samples, so a reported time of 1 ms per iteration
// means 10 ns per conversion.
constexpr size_t COUNT = 100000;

/// One random case: a geodetic point (altitude -500 m to 40000 km, denser low) with its ECEF position,
/// a second surface point, and a line (azimuth, length up to 20000 km) leaving the first.
struct Sample
{
  // Each position and azimuth is kept twice, in degrees for GeographicLib and in radians for this
  // library, so that converting the inputs costs no measured time. Heights and lengths are in
  // metres.
  double latDeg, lonDeg, alt;
  double lat, lon;
  double x, y, z;
  double lat2Deg, lon2Deg;
  double lat2, lon2;
  double azDeg, az, length;
};

// Built on the first call and shared by reference afterwards, so both libraries and the accuracy
// check read identical data.
const std::vector<Sample>& samples()
{
  static const std::vector<Sample> all = [] {
    // The fixed seed repeats the same engine sequence in every run. The draws below share this one
    // engine, so adding, removing or reordering one changes the samples that follow.
    std::mt19937_64 rng(20240611);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_real_distribution<double> fraction(0.0, 1.0);
    std::vector<Sample> out(COUNT);
    for (Sample& s : out)
    {
      // The arcsine of a uniform value spreads points evenly over a sphere's area instead of
      // crowding them at the poles: a draw of 0.5 gives 30 degrees, so half the points lie within
      // 30 degrees of the equator.
      s.latDeg = std::asin(unit(rng)) * kelCore::RAD2DEG;
      s.lonDeg = 180.0 * unit(rng);
      // Multiplying two draws favours small values: 0.5 and 0.5 give a quarter of the span, 9 999
      // 625 m, where a single draw of 0.5 would give about 20 000 km.
      s.alt = -500.0 + 40000500.0 * fraction(rng) * fraction(rng);
      s.lat = s.latDeg * kelCore::DEG2RAD;
      s.lon = s.lonDeg * kelCore::DEG2RAD;
      // GeographicLib supplies the ECEF position, which serves both as input to the reverse
      // conversions and as the reference for our forward one.
      GeographicLib::Geocentric::WGS84().Forward(s.latDeg, s.lonDeg, s.alt, s.x, s.y, s.z);
      s.lat2Deg = std::asin(unit(rng)) * kelCore::RAD2DEG;
      s.lon2Deg = 180.0 * unit(rng);
      s.lat2 = s.lat2Deg * kelCore::DEG2RAD;
      s.lon2 = s.lon2Deg * kelCore::DEG2RAD;
      s.azDeg = 360.0 * fraction(rng);
      s.az = s.azDeg * kelCore::DEG2RAD;
      // The upper limit stays just under half a meridian, about 20 004 km.
      s.length = 2.0e7 * fraction(rng);
    }
    return out;
  }();
  return all;
}

/// Runs `work` on every sample per iteration and counts the samples as items.
template <typename Work>
void runOverSamples(benchmark::State& state, Work work)
{
  // Fetched before the timed loop, so that building the samples is not measured even if this is
  // the first use.
  const std::vector<Sample>& all = samples();
  for (auto _ : state)
  {
    // The sum mixes units and means nothing; it makes every result used, and DoNotOptimize then
    // keeps the compiler from dropping the work.
    double sum = 0.0;
    for (const Sample& s : all)
      sum += work(s);
    benchmark::DoNotOptimize(sum);
  }
  // Iterations times samples: 20 iterations count as 2 000 000 items, from which the library
  // derives items per second.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(all.size()));
}

void BM_GeodeticToEcef_Ours(benchmark::State& state)
{
  runOverSamples(state, [](const Sample& s) {
    kelCore::Vec3 ecef;
    // The input vector holds latitude and longitude in radians, then altitude in metres.
    kelCore::CoordinateConverter::convertGeodeticPosToEcef(kelCore::Vec3(s.lat, s.lon, s.alt), ecef);
    return ecef[0] + ecef[1] + ecef[2];
  });
}

void BM_GeodeticToEcef_GeographicLib(benchmark::State& state)
{
  const GeographicLib::Geocentric& earth = GeographicLib::Geocentric::WGS84();
  runOverSamples(state, [&earth](const Sample& s) {
    double x, y, z;
    earth.Forward(s.latDeg, s.lonDeg, s.alt, x, y, z);
    return x + y + z;
  });
}

void BM_EcefToGeodetic_Ours(benchmark::State& state)
{
  runOverSamples(state, [](const Sample& s) {
    kelCore::Vec3 lla;
    kelCore::CoordinateConverter::convertEcefToGeodeticPos(kelCore::Vec3(s.x, s.y, s.z), lla);
    return lla[0] + lla[1] + lla[2];
  });
}

void BM_EcefToGeodetic_GeographicLib(benchmark::State& state)
{
  const GeographicLib::Geocentric& earth = GeographicLib::Geocentric::WGS84();
  runOverSamples(state, [&earth](const Sample& s) {
    double lat, lon, h;
    // The angles come back in degrees here but in radians from our conversion, so the two sums
    // differ even where the positions agree.
    earth.Reverse(s.x, s.y, s.z, lat, lon, h);
    return lat + lon + h;
  });
}

void BM_InverseGeodesic_Ours(benchmark::State& state)
{
  runOverSamples(state, [](const Sample& s) {
    double azimuth, back;
    return kelCore::sodanoInverse(s.lat, s.lon, 0.0, s.lat2, s.lon2, &azimuth, &back) + azimuth + back;
  });
}

void BM_InverseGeodesic_GeographicLib(benchmark::State& state)
{
  const GeographicLib::Geodesic& geodesic = GeographicLib::Geodesic::WGS84();
  runOverSamples(state, [&geodesic](const Sample& s) {
    double s12, azi1, azi2;
    // This overload asks for both azimuths as well as the distance, to match the outputs requested
    // from our function.
    geodesic.Inverse(s.latDeg, s.lonDeg, s.lat2Deg, s.lon2Deg, s12, azi1, azi2);
    return s12 + azi1 + azi2;
  });
}

void BM_DirectGeodesic_Ours(benchmark::State& state)
{
  runOverSamples(state, [](const Sample& s) {
    double lat, lon, back;
    // Length comes before azimuth here, while GeographicLib's Direct takes azimuth before length.
    kelCore::sodanoDirect(s.lat, s.lon, 0.0, s.length, s.az, &lat, &lon, &back);
    return lat + lon + back;
  });
}

void BM_DirectGeodesic_GeographicLib(benchmark::State& state)
{
  const GeographicLib::Geodesic& geodesic = GeographicLib::Geodesic::WGS84();
  runOverSamples(state, [&geodesic](const Sample& s) {
    double lat, lon, azi2;
    geodesic.Direct(s.latDeg, s.lonDeg, s.azDeg, s.length, lat, lon, azi2);
    return lat + lon + azi2;
  });
}

// The part of the name before the suffix must be the same for both functions of a pair, since main
// hands the two suffixes to the reporter to form the ratios.
BENCHMARK(BM_GeodeticToEcef_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeodeticToEcef_GeographicLib)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EcefToGeodetic_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EcefToGeodetic_GeographicLib)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InverseGeodesic_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InverseGeodesic_GeographicLib)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectGeodesic_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectGeodesic_GeographicLib)->Unit(benchmark::kMillisecond);

/// Largest differences between the two libraries over all samples, in metres.
void printLargestDifferences()
{
  const GeographicLib::Geocentric& earth = GeographicLib::Geocentric::WGS84();
  const GeographicLib::Geodesic& geodesic = GeographicLib::Geodesic::WGS84();
  double toEcef = 0.0, toGeodetic = 0.0, inverse = 0.0, direct = 0.0;
  for (const Sample& s : samples())
  {
    kelCore::Vec3 ecef;
    kelCore::CoordinateConverter::convertGeodeticPosToEcef(kelCore::Vec3(s.lat, s.lon, s.alt), ecef);
    toEcef = std::max(toEcef, std::hypot(ecef[0] - s.x, ecef[1] - s.y, ecef[2] - s.z));

    // Our geodetic position of the ECEF point, taken back to ECEF exactly, lands this far from it.
    kelCore::Vec3 lla;
    kelCore::CoordinateConverter::convertEcefToGeodeticPos(kelCore::Vec3(s.x, s.y, s.z), lla);
    double x, y, z;
    // Our angles are in radians and Forward expects degrees. Comparing in ECEF gives one error in
    // metres that covers latitude, longitude and height together.
    earth.Forward(lla[0] * kelCore::RAD2DEG, lla[1] * kelCore::RAD2DEG, lla[2], x, y, z);
    toGeodetic = std::max(toGeodetic, std::hypot(x - s.x, y - s.y, z - s.z));

    double s12;
    geodesic.Inverse(s.latDeg, s.lonDeg, s.lat2Deg, s.lon2Deg, s12);
    // Compares lengths, not positions; the azimuths are not wanted, so null is passed for them.
    inverse = std::max(inverse, std::fabs(kelCore::sodanoInverse(s.lat, s.lon, 0.0, s.lat2, s.lon2, nullptr, nullptr) - s12));

    double lat, lon, glLat, glLon;
    kelCore::sodanoDirect(s.lat, s.lon, 0.0, s.length, s.az, &lat, &lon, nullptr);
    geodesic.Direct(s.latDeg, s.lonDeg, s.azDeg, s.length, glLat, glLon);
    double miss;
    // The geodesic between the two end points turns their angular difference into metres. It also
    // copes with the date line: longitudes 180 and -180 count as 0 m apart, where subtracting them
    // would give 360 degrees.
    geodesic.Inverse(glLat, glLon, lat * kelCore::RAD2DEG, lon * kelCore::RAD2DEG, miss);
    direct = std::max(direct, miss);
  }
  std::printf("largest differences from GeographicLib over %zu samples:\n", samples().size());
  std::printf("  geodetic->ECEF position %.3e m\n", toEcef);
  std::printf("  ECEF->geodetic position %.3e m\n", toGeodetic);
  std::printf("  inverse geodesic distance %.3e m (all pairs, antipodes included)\n", inverse);
  std::printf("  direct geodesic end point %.3e m (lines up to 20000 km)\n", direct);
}

}

int main(int argc, char** argv)
{
  // Initialize removes the flags it recognises from argv, so whatever remains is reported as
  // unknown and ends the program before any work.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  // Runs ahead of the benchmarks and outside their timing, whatever filter is given, and also
  // builds the shared samples.
  printLargestDifferences();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Needs the times the reporter gathered during the run, so it must follow
  // RunSpecifiedBenchmarks.
  reporter.printRatios("_Ours", "_GeographicLib", "GeographicLib");
  benchmark::Shutdown();
  return 0;
}
