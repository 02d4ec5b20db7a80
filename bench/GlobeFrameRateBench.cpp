// Frame rate of the default globe next to a plain scene-graph sphere with the same world image, drawn in
// one window (1024 x 768) along the same orbit: 300 frames round the earth at 20 000 km per run. The
// globe's tiles are loaded before it is measured. Each is run five times, the runs of the two shuffled
// together so that both see the same load on the machine; the medians are compared. Needs a display
// (run it under xvfb-run).

#include "bench/InterleavedRuns.h"
#include "bench/RatioReporter.h"

#include <benchmark/benchmark.h>
#include <osg/CullFace>
#include <osg/Geode>
#include <osg/ShapeDrawable>
#include <osg/Texture2D>
#include <osgDB/FileNameUtils>
#include <osgDB/ReadFile>
#include <osgDB/Registry>
#include <osgEarth/Registry>
#include <osgViewer/Viewer>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>
#include "core/geodesy/EarthConstants.h"
#include "testing/TerrainLoading.h"

namespace {

constexpr int kFrames = 300;
constexpr int kRepetitions = 5;
/// Frames drawn after a change of scene before measuring.
constexpr int kSettleFrames = 30;
/// Whole laps drawn at most while waiting for the globe's tiles.
constexpr int kMaxLoadingLaps = 5;
constexpr double kEarthRadius = kelCore::WGS_A;
constexpr double kRange = 2.0e7;

struct Scenes
{
  osg::ref_ptr<osgViewer::Viewer> viewer;
  osg::ref_ptr<osg::Node> globe;
  osg::ref_ptr<osg::Node> sphere;
  bool globeLoaded = false;
  int frame = 0;
};
Scenes* scenes = nullptr;

/// Draws the next frame of the orbit: the eye circles the earth above latitude 20 degrees, looking at
/// its centre, once in kFrames frames.
void drawNextFrame()
{
  const int frame = scenes->frame++;
  const double lon = osg::DegreesToRadians(-180.0 + 360.0 * (frame % kFrames) / kFrames);
  const double lat = osg::DegreesToRadians(20.0);
  const double distance = kEarthRadius + kRange;
  const osg::Vec3d eye(distance * std::cos(lat) * std::cos(lon), distance * std::cos(lat) * std::sin(lon),
    distance * std::sin(lat));
  scenes->viewer->getCamera()->setViewMatrixAsLookAt(eye, osg::Vec3d(), osg::Vec3d(0.0, 0.0, 1.0));
  scenes->viewer->frame();
}

/// Draws laps until one passes without loading terrain.
void loadGlobe()
{
  for (int lap = 0; lap < kMaxLoadingLaps && !scenes->globeLoaded; ++lap)
  {
    bool loading = false;
    for (int i = 0; i < kFrames; ++i)
    {
      drawNextFrame();
      loading = loading || kelTest::terrainLoading();
    }
    scenes->globeLoaded = !loading;
  }
}

void drawFrames(benchmark::State& state, osg::Node* scene)
{
  scenes->viewer->setSceneData(scene);
  if (scene == scenes->globe)
    loadGlobe();
  for (int i = 0; i < kSettleFrames; ++i)
    drawNextFrame();
  for (auto _ : state)
    drawNextFrame();
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_OrbitFrames_DefaultGlobe(benchmark::State& state) { drawFrames(state, scenes->globe); }
void BM_OrbitFrames_PlainSphere(benchmark::State& state) { drawFrames(state, scenes->sphere); }

// Real time: the drawing happens in the driver's threads.
BENCHMARK(BM_OrbitFrames_DefaultGlobe)->Iterations(kFrames)->Repetitions(kRepetitions)->UseRealTime()
  ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrbitFrames_PlainSphere)->Iterations(kFrames)->Repetitions(kRepetitions)->UseRealTime()
  ->Unit(benchmark::kMillisecond);

osg::ref_ptr<osg::Node> plainSphere(const std::string& imageFile)
{
  osg::ref_ptr<osg::Image> image = osgDB::readRefImageFile(imageFile);
  if (!image)
    return nullptr;
  osg::ref_ptr<osg::Geode> geode = new osg::Geode;
  geode->addDrawable(new osg::ShapeDrawable(new osg::Sphere(osg::Vec3(), float(kEarthRadius))));
  osg::StateSet* state = geode->getOrCreateStateSet();
  state->setTextureAttributeAndModes(0, new osg::Texture2D(image), osg::StateAttribute::ON);
  state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
  state->setAttributeAndModes(new osg::CullFace(osg::CullFace::BACK), osg::StateAttribute::ON);
  return geode;
}

}

int main(int argc, char** argv)
{
  std::vector<char*> args = interleavedRuns(argc, argv);
  int count = int(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data()))
    return 1;

  // The map library's plug-ins are in the build's plug-in folder.
  osgDB::Registry::instance()->getLibraryFilePathList().push_front(ORVANE_BUILD_DIR "/lib");
  Scenes loaded;
  loaded.globe = osgDB::readRefNodeFile(ORVANE_DEFAULT_MAP);
  loaded.sphere = plainSphere(osgDB::getFilePath(ORVANE_DEFAULT_MAP) + "/earth.jpg");
  if (!loaded.globe || !loaded.sphere)
  {
    std::fprintf(stderr, "GlobeFrameRateBench: cannot read the default map %s\n", ORVANE_DEFAULT_MAP);
    return 1;
  }
  loaded.viewer = new osgViewer::Viewer;
  loaded.viewer->setThreadingModel(osgViewer::Viewer::SingleThreaded);
  loaded.viewer->setUpViewInWindow(0, 0, 1024, 768);
  loaded.viewer->realize();
  if (!loaded.viewer->isRealized())
  {
    std::fprintf(stderr, "GlobeFrameRateBench: no window (is there a display?)\n");
    return 1;
  }
  scenes = &loaded;

  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios("_DefaultGlobe", "_PlainSphere", "plain sphere");
  const std::string run = "/iterations:" + std::to_string(kFrames) + "/repeats:" + std::to_string(kRepetitions) +
                          "/real_time";
  const double globe = reporter.time("BM_OrbitFrames_DefaultGlobe" + run);
  const double sphere = reporter.time("BM_OrbitFrames_PlainSphere" + run);
  if (globe > 0.0 && sphere > 0.0)
    std::printf("frames per second (medians): default globe %.1f, plain sphere %.1f; "
                "globe/plain sphere = %.3f (target >= 0.5)\n", 1000.0 / globe, 1000.0 / sphere, sphere / globe);
  scenes = nullptr;
  benchmark::Shutdown();
  return 0;
}
