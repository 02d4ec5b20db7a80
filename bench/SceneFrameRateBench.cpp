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

#include "bench/MovingPlatforms.h"
#include "bench/InterleavedRuns.h"

#include <benchmark/benchmark.h>
#include <osgDB/Registry>

#include <chrono>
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

using namespace movingPlatforms;

constexpr int kFrames = 120;
constexpr int kRepetitions = 3;
constexpr int kSettleFrames = 10;

/// One N: the store with its platforms and data, and the plain points.
struct Setup
{
  explicit Setup(int count) : positions(count), points(count) { addPlatforms(positions, store); }

  Positions positions;
  kelData::MemoryDataStore store;
  PlainPoints points;
  int step = 0;
};

osg::ref_ptr<kelVis::Viewer> viewer;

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
  return playedTime(setup.step++);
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
  plain->addChild(setup.points.geode);
  auto frame = [&]() {
    setup.points.moveTo(setup.positions.at[size_t(nextTime(setup))]);
    viewer->frame();
  };
  for (int i = 0; i < kSettleFrames; ++i)
    frame();
  timeFrames(state, frame);
  plain->removeChild(setup.points.geode);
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
  std::vector<char*> args = interleavedRuns(argc, argv);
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
  printFrameRatios(reporter, kFrames, kRepetitions);
  setups.clear();
  viewer = nullptr;
  benchmark::Shutdown();
  return 0;
}
