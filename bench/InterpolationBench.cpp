// One time step of the memory data store over 10 000 moving platforms with orientations, with the
// store's interpolator between their points, next to the same step without interpolation and to a
// plain straight-line blend of the same positions in a vector.
//
// Each platform flies a circle about the earth's centre, 0 to 12 km wider than the equator, at its own
// speed (20 to 300 m/s) and course, level and heading along its track, with one update every 10 s that carries its
// earth-fixed position, orientation and velocity (the velocity the exact derivative of the track).
// `velocities:0` leaves the velocities out. A frame moves the store on by 0.5 s, so that time stays
// between the same two points for 20 frames, as in playback. time_per_platform is the frame time over
// the number of platforms; the lines printed at the end set each interpolated step against the step
// without interpolation.

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/EarthConstants.h"
#include "core/geodesy/VectorMath.h"
#include "kelData/LinearInterpolator.h"
#include "kelData/MemoryDataStore.h"

namespace
{

constexpr int PLATFORMS = 10000;
constexpr int POINTS = 61;
constexpr double POINT_SECONDS = 10.0;
constexpr double FRAME_SECONDS = 0.5;

/// A circle about the earth's centre: radius, angular rate, and the two axes of its plane.
struct Track
{
  double radius;
  double rate;
  kelCore::Vec3 u;
  kelCore::Vec3 v;

  kelCore::Vec3 position(double t) const
  {
    return radius * (std::cos(rate * t) * u + std::sin(rate * t) * v);
  }

  kelCore::Vec3 velocity(double t) const
  {
    return radius * rate * (std::cos(rate * t) * v - std::sin(rate * t) * u);
  }
};

std::vector<Track> tracks()
{
  std::mt19937_64 random(20270101);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_real_distribution<double> fraction(0.0, 1.0);
  std::vector<Track> out(PLATFORMS);
  for (Track& track : out)
  {
    const kelCore::Vec3 u = kelCore::v3Unit(kelCore::Vec3(unit(random), unit(random), unit(random)));
    const kelCore::Vec3 v = kelCore::v3Unit(kelCore::v3Cross(u, kelCore::Vec3(unit(random), unit(random), unit(random))));
    track.radius = kelCore::WGS_A + 12000.0 * fraction(random);
    track.rate = (20.0 + 280.0 * fraction(random)) / track.radius;
    track.u = u;
    track.v = v;
  }
  return out;
}

/// A store of the platforms, each with POINTS updates, interpolating with `interpolator` when set.
std::unique_ptr<kelData::MemoryDataStore> storeOf(bool velocities, kelData::Interpolator* interpolator)
{
  auto store = std::make_unique<kelData::MemoryDataStore>();
  for (const Track& track : tracks())
  {
    kelData::DataStore::Transaction txn;
    const kelData::ObjectId id = store->addPlatform(&txn)->id();
    for (int i = 0; i < POINTS; ++i)
    {
      const double t = i * POINT_SECONDS;
      const kelCore::Vec3 p = track.position(t);
      const kelCore::Vec3 v = track.velocity(t);
      kelCore::Vec3 lla;
      kelCore::CoordinateConverter::convertEcefToGeodeticPos(p, lla);
      kelCore::Vec3 enu;
      kelCore::CoordinateConverter::convertEcefToGeodeticVel(lla, v, enu);
      kelCore::Vec3 orientation;
      kelCore::CoordinateConverter::convertGeodeticOriToEcef(lla, kelCore::Vec3(std::atan2(enu[0], enu[1]), 0.0, 0.0), orientation);
      kelData::PlatformUpdate* update = store->addPlatformUpdate(id, &txn);
      update->set_time(t);
      update->set_x(p[0]);
      update->set_y(p[1]);
      update->set_z(p[2]);
      update->set_psi(static_cast<float>(orientation[0]));
      update->set_theta(static_cast<float>(orientation[1]));
      update->set_phi(static_cast<float>(orientation[2]));
      if (velocities)
      {
        update->set_vx(static_cast<float>(v[0]));
        update->set_vy(static_cast<float>(v[1]));
        update->set_vz(static_cast<float>(v[2]));
      }
    }
    txn.commit();
  }
  store->setInterpolator(interpolator);
  store->enableInterpolation(interpolator != nullptr);
  return store;
}

/// The time at which the frames start, and again after the points' span.
constexpr double FIRST_FRAME = 0.25;

/// The time of the frame after `time`, looping over the points' span.
double nextFrame(double time)
{
  time += FRAME_SECONDS;
  return time >= (POINTS - 1) * POINT_SECONDS ? FIRST_FRAME : time;
}

/// Plays the store forward a frame at a time, looping over the points' span.
void playFrames(benchmark::State& state, kelData::DataStore& store)
{
  double time = FIRST_FRAME;
  for (auto _ : state)
  {
    time = nextFrame(time);
    store.update(time);
  }
  state.counters["time_per_platform"] =
    benchmark::Counter(static_cast<double>(state.iterations()) * PLATFORMS, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Step_Interpolated(benchmark::State& state)
{
  kelData::LinearInterpolator interpolator;
  const std::unique_ptr<kelData::MemoryDataStore> store = storeOf(state.range(0) != 0, &interpolator);
  playFrames(state, *store);
  store->setInterpolator(nullptr);
}
BENCHMARK(BM_Step_Interpolated)->ArgName("velocities")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->Repetitions(3);

void BM_Step_NotInterpolated(benchmark::State& state)
{
  const std::unique_ptr<kelData::MemoryDataStore> store = storeOf(state.range(0) != 0, nullptr);
  playFrames(state, *store);
}
BENCHMARK(BM_Step_NotInterpolated)->ArgName("velocities")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->Repetitions(3);

/// The floor: a + (b - a) f over the same pairs of positions, held in a plain vector.
void BM_StraightLineInVector(benchmark::State& state)
{
  std::vector<kelCore::Vec3> pairs;
  for (const Track& track : tracks())
    for (int i = 0; i < POINTS; ++i)
      pairs.push_back(track.position(i * POINT_SECONDS));
  std::vector<kelCore::Vec3> blended(PLATFORMS);
  double time = FIRST_FRAME;
  for (auto _ : state)
  {
    time = nextFrame(time);
    const int index = static_cast<int>(time / POINT_SECONDS);
    const double f = time / POINT_SECONDS - index;
    for (int p = 0; p < PLATFORMS; ++p)
    {
      const kelCore::Vec3& a = pairs[static_cast<size_t>(p) * POINTS + index];
      const kelCore::Vec3& b = pairs[static_cast<size_t>(p) * POINTS + index + 1];
      blended[p] = a + (b - a) * f;
    }
    benchmark::DoNotOptimize(blended.data());
  }
  state.counters["time_per_platform"] =
    benchmark::Counter(static_cast<double>(state.iterations()) * PLATFORMS, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StraightLineInVector)->Unit(benchmark::kMicrosecond)->Repetitions(3);

}

int main(int argc, char** argv)
{
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios("_Interpolated", "_NotInterpolated", "not interpolated");
  benchmark::Shutdown();
  return 0;
}
