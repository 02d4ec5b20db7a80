// Frame rate of the scene library playing N moving platforms, each with its label and a trail of
// 100 points, updated every frame from the data store, next to a plain scene-graph scene that draws
// N points moved to the same positions, in the same window (1024 x 768), for N = 1 000 and 10 000.
// Each frame moves the time on by one second (the data have one update per second). The update cost
// (the store's time update with the scene's nodes following it) is reported per entity and frame,
// once within the drawn frames (where it competes with the renderer's threads) and once alone.
// The runs of the two are shuffled together and repeated; the medians are compared. Next to the
// frame rates it reports the processor time per frame of all the process's threads (the software
// renderer's threads included) and of the main thread alone, which a loaded machine disturbs far less
// than the wall time. Needs a display (run it under xvfb-run).

#include "bench/RatioReporter.h"

#include <benchmark/benchmark.h>
#include <osg/CoordinateSystemNode>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/Point>
#include <osgDB/Registry>

#include <chrono>
#include <cmath>
#include <ctime>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include "kelData/MemoryDataStore.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"

namespace {

constexpr int kTrailSeconds = 100;
/// Seconds played: the time loops over the last kPlayedSeconds of data.
constexpr int kPlayedSeconds = 60;
constexpr int kFrames = 120;
constexpr int kRepetitions = 3;
constexpr int kSettleFrames = 10;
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

/// One N: the store with its platforms and data, and the plain points.
struct Setup
{
  explicit Setup(int count) : positions(count), points(new osg::Geode), vertices(new osg::Vec3Array(count))
  {
    for (int i = 0; i < count; ++i)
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
    points->addDrawable(geometry);
  }

  Positions positions;
  kelData::MemoryDataStore store;
  osg::ref_ptr<osg::Geode> points;
  osg::ref_ptr<osg::Vec3Array> vertices;
  int step = 0;
};

osg::ref_ptr<kelVis::Viewer> viewer;

/// The processor time of all the process's threads, in seconds.
double processSeconds()
{
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + 1e-9 * double(now.tv_nsec);
}

/// The processor time of the calling thread, in seconds.
double threadSeconds()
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
std::map<int, std::unique_ptr<Setup>> setups;

Setup& setupFor(int count)
{
  std::unique_ptr<Setup>& setup = setups[count];
  if (!setup)
    setup = std::make_unique<Setup>(count);
  return *setup;
}

/// The data time of the next frame: one second on, looping over the played seconds.
double nextTime(Setup& setup)
{
  return kTrailSeconds + (setup.step++ % kPlayedSeconds);
}

void BM_Frames_Scene(benchmark::State& state)
{
  Setup& setup = setupFor(int(state.range(0)));
  kelVis::ScenarioManager* scenario = viewer->getSceneManager()->getScenario();
  scenario->bind(&setup.store);
  double updateSeconds = 0.0;
  int updates = 0;
  auto frame = [&]() {
    const auto start = std::chrono::steady_clock::now();
    setup.store.update(nextTime(setup));
    updateSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++updates;
    viewer->frame();
  };
  for (int i = 0; i < kSettleFrames; ++i)
    frame();
  updateSeconds = 0.0;
  updates = 0;
  timeFrames(state, frame);
  state.counters["update_us_per_entity"] = 1e6 * updateSeconds / updates / double(state.range(0));
  scenario->unbind(&setup.store);
}

/// The update alone, without drawing: the store's time update with the scene's nodes following it.
void BM_Update_Scene(benchmark::State& state)
{
  Setup& setup = setupFor(int(state.range(0)));
  kelVis::ScenarioManager* scenario = viewer->getSceneManager()->getScenario();
  scenario->bind(&setup.store);
  for (int i = 0; i < kSettleFrames; ++i)
    setup.store.update(nextTime(setup));
  const auto start = std::chrono::steady_clock::now();
  const double startCpu = threadSeconds();
  for (auto _ : state)
    setup.store.update(nextTime(setup));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double perEntity = 1.0 / double(state.iterations()) / double(state.range(0));
  state.counters["update_us_per_entity"] = 1e6 * seconds * perEntity;
  state.counters["update_cpu_us_per_entity"] = 1e6 * (threadSeconds() - startCpu) * perEntity;
  scenario->unbind(&setup.store);
}

void BM_Frames_PlainPoints(benchmark::State& state)
{
  Setup& setup = setupFor(int(state.range(0)));
  osg::Group* plain = viewer->getSceneManager()->getOrCreateAttachPoint("Plain points");
  plain->addChild(setup.points);
  auto frame = [&]() {
    const std::vector<osg::Vec3d>& now = setup.positions.at[size_t(nextTime(setup))];
    for (size_t i = 0; i < now.size(); ++i)
      (*setup.vertices)[i] = osg::Vec3(now[i]);
    setup.vertices->dirty();
    setup.points->getDrawable(0)->dirtyBound();
    viewer->frame();
  };
  for (int i = 0; i < kSettleFrames; ++i)
    frame();
  timeFrames(state, frame);
  plain->removeChild(setup.points);
}

// Real time: the drawing happens in the driver's threads.
BENCHMARK(BM_Frames_Scene)->Arg(1000)->Arg(10000)->Iterations(kFrames)->Repetitions(kRepetitions)->UseRealTime()
  ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Update_Scene)->Arg(1000)->Arg(10000)->Iterations(kFrames)->Repetitions(kRepetitions)->UseRealTime()
  ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frames_PlainPoints)->Arg(1000)->Arg(10000)->Iterations(kFrames)->Repetitions(kRepetitions)
  ->UseRealTime()->Unit(benchmark::kMillisecond);

}

int main(int argc, char** argv)
{
  std::vector<char*> args(argv, argv + argc);
  static char interleave[] = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave);
  int count = int(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data()))
    return 1;

  osgDB::Registry::instance()->getDataFilePathList().push_front(ORVANE_BUILD_DIR "/ORVANE/data");
  viewer = new kelVis::Viewer(kelVis::Viewer::WINDOWED, 0, 0, 1024, 768);
  viewer->realize();
  if (!viewer->getViewer()->isRealized())
  {
    std::fprintf(stderr, "SceneFrameRateBench: no window (is there a display?)\n");
    return 1;
  }
  // The whole globe in view.
  viewer->getMainView()->lookAt(20.0, 0.0, 0.0, 0.0, -90.0, 2.5e7);

  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios("_Scene", "_PlainPoints", "plain points");
  for (int n : {1000, 10000})
  {
    const std::string run = "/" + std::to_string(n) + "/iterations:" + std::to_string(kFrames) + "/repeats:" +
                            std::to_string(kRepetitions) + "/real_time";
    const double scene = reporter.time("BM_Frames_Scene" + run);
    const double plain = reporter.time("BM_Frames_PlainPoints" + run);
    if (scene > 0.0 && plain > 0.0)
      std::printf("N = %d: frames per second (medians): scene %.1f, plain points %.1f; scene/plain = %.3f%s\n", n,
        1000.0 / scene, 1000.0 / plain, plain / scene, n == 1000 ? " (target >= 0.5)" : "");
    const double sceneCpu = reporter.counter("BM_Frames_Scene" + run, "cpu_ms_all_threads");
    const double plainCpu = reporter.counter("BM_Frames_PlainPoints" + run, "cpu_ms_all_threads");
    if (sceneCpu > 0.0 && plainCpu > 0.0)
      std::printf("N = %d: processor time per frame, all threads (medians): scene %.1f ms, plain points %.1f ms; "
                  "plain/scene = %.3f\n",
        n, sceneCpu, plainCpu, plainCpu / sceneCpu);
  }
  setups.clear();
  viewer = nullptr;
  benchmark::Shutdown();
  return 0;
}
