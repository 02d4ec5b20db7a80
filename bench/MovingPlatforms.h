#pragma once

// The scene that the frame-rate benchmarks of the scene library and of the main window play: N moving
// platforms, each with its label and a trail of 100 points, in a data store, and next to them the plain
// scene-graph reference of N points moved to the same positions; with the counters that both report
// per frame (frames per second, processor time of all threads and of the main thread).

#include "bench/RatioReporter.h"

#include <benchmark/benchmark.h>
#include <osg/CoordinateSystemNode>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/Point>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>
#include "kelData/DataStore.h"

namespace movingPlatforms {

constexpr int kTrailSeconds = 100;
/// Seconds played: the time loops over the last kPlayedSeconds of data.
constexpr int kPlayedSeconds = 60;
constexpr double kAltitude = 10000.0;

/// The positions of N platforms at each whole second: spread over the globe on a spiral, each
/// moving east at its own pace.
struct Positions
{
  explicit Positions(int count)
  {
    osg::ref_ptr<osg::EllipsoidModel> wgs84 = new osg::EllipsoidModel;
    at.resize(kTrailSeconds + kPlayedSeconds + 1);
    for (size_t t = 0; t < at.size(); ++t)
      for (int i = 0; i < count; ++i)
      {
        const double lat = std::asin(2.0 * (i + 0.5) / count - 1.0);
        const double lon = std::fmod(i * 2.399963229728653, 2.0 * osg::PI) + 1e-4 * (1 + i % 7) * t;
        osg::Vec3d p;
        wgs84->convertLatLongHeightToXYZ(lat, lon, kAltitude, p.x(), p.y(), p.z());
        at[t].push_back(p);
      }
  }
  std::vector<std::vector<osg::Vec3d>> at;
};

/// Adds a platform for each of the positions' platforms to `store`, with its name as label, a line
/// trail of kTrailSeconds and one update per second at its positions.
inline void addPlatforms(const Positions& positions, kelData::DataStore& store)
{
  const size_t count = positions.at.front().size();
  for (size_t i = 0; i < count; ++i)
  {
    kelData::DataStore::Transaction txn;
    const kelData::ObjectId id = store.addPlatform(&txn)->id();
    kelData::PlatformPrefs* prefs = store.mutable_platformPrefs(id, &txn);
    prefs->mutable_commonprefs()->set_name("P" + std::to_string(i));
    prefs->mutable_commonprefs()->set_color(0xFFFF00FF);
    prefs->mutable_commonprefs()->mutable_labelprefs()->set_draw(true);
    prefs->mutable_trackprefs()->set_trackdrawmode(kelData::TrackPrefs::LINE);
    prefs->mutable_trackprefs()->set_tracklength(kTrailSeconds - 1);
    for (size_t t = 0; t < positions.at.size(); ++t)
    {
      kelData::PlatformUpdate* update = store.addPlatformUpdate(id, &txn);
      update->set_time(double(t));
      update->set_x(positions.at[t][i].x());
      update->set_y(positions.at[t][i].y());
      update->set_z(positions.at[t][i].z());
    }
    txn.commit();
  }
}

/// The plain reference: N points of 8 pixels in one colour, unlit, in one dynamic geometry whose
/// vertices `moveTo` sets to the platforms' positions at a second.
struct PlainPoints
{
  explicit PlainPoints(int count) : geode(new osg::Geode), vertices(new osg::Vec3Array(count))
  {
    osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
    geometry->setDataVariance(osg::Object::DYNAMIC);
    geometry->setUseDisplayList(false);
    geometry->setUseVertexBufferObjects(true);
    geometry->setVertexArray(vertices);
    osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array;
    colors->push_back(osg::Vec4(1.0f, 1.0f, 0.0f, 1.0f));
    geometry->setColorArray(colors, osg::Array::BIND_OVERALL);
    geometry->addPrimitiveSet(new osg::DrawArrays(GL_POINTS, 0, count));
    geometry->getOrCreateStateSet()->setAttributeAndModes(new osg::Point(8.0f));
    geometry->getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    geode->addDrawable(geometry);
  }

  void moveTo(const std::vector<osg::Vec3d>& now)
  {
    for (size_t i = 0; i < now.size(); ++i)
      (*vertices)[i] = osg::Vec3(now[i]);
    vertices->dirty();
    geode->getDrawable(0)->dirtyBound();
  }

  osg::ref_ptr<osg::Geode> geode;
  osg::ref_ptr<osg::Vec3Array> vertices;
};

/// The data time of the frame after `step` frames: one second on each frame, looping over the
/// played seconds.
inline double playedTime(int step)
{
  return kTrailSeconds + (step % kPlayedSeconds);
}

/// The processor time of all the process's threads, in seconds.
inline double processSeconds()
{
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + 1e-9 * double(now.tv_nsec);
}

/// The processor time of the calling thread, in seconds.
inline double threadSeconds()
{
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + 1e-9 * double(now.tv_nsec);
}

/// Runs `frame` through the benchmark's iterations and counts the frames per second and the
/// processor time per frame of all threads and of the main thread (the one that updates the scene).
template <typename Frame>
void timeFrames(benchmark::State& state, const Frame& frame)
{
  const double start = processSeconds();
  const double startMain = threadSeconds();
  for (auto _ : state)
    frame();
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["cpu_ms_all_threads"] = 1e3 * (processSeconds() - start) / double(state.iterations());
  state.counters["cpu_ms_main_thread"] = 1e3 * (threadSeconds() - startMain) / double(state.iterations());
}

/// Prints, for N = 1 000 and 10 000, the frame rates of BM_Frames_Scene and BM_Frames_PlainPoints (the
/// medians of `repetitions` runs of `frames` frames each) with their ratio, and their processor times
/// per frame of all threads with theirs.
inline void printFrameRatios(const RatioReporter& reporter, int frames, int repetitions)
{
  reporter.printRatios("_Scene", "_PlainPoints", "plain points");
  for (int n : {1000, 10000})
  {
    const std::string run = "/" + std::to_string(n) + "/iterations:" + std::to_string(frames) + "/repeats:" +
                            std::to_string(repetitions) + "/real_time";
    const double scene = reporter.time("BM_Frames_Scene" + run);
    const double plain = reporter.time("BM_Frames_PlainPoints" + run);
    if (scene > 0.0 && plain > 0.0)
      std::printf("N = %d: frames per second (medians): scene %.1f, plain points %.1f; scene/plain = %.3f "
                  "(target >= 0.5)\n",
        n, 1000.0 / scene, 1000.0 / plain, plain / scene);
    const double sceneCpu = reporter.counter("BM_Frames_Scene" + run, "cpu_ms_all_threads");
    const double plainCpu = reporter.counter("BM_Frames_PlainPoints" + run, "cpu_ms_all_threads");
    if (sceneCpu > 0.0 && plainCpu > 0.0)
      std::printf("N = %d: processor time per frame, all threads (medians): scene %.1f ms, plain points %.1f ms; "
                  "plain/scene = %.3f\n",
        n, sceneCpu, plainCpu, plainCpu / sceneCpu);
  }
}

}
