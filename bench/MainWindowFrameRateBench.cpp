// Frame rate of the main window playing N moving platforms, each with its label and a trail of 100
// points, next to the plain scene-graph scene of N points moved to the same positions, in the same
// window, for N = 1 000 and 10 000: the scene of SceneFrameRateBench, drawn as users see it. The
// window is started on its default map, as the program starts it, with its view 1024 x 768; every
// frame is the window's own redraw (one thread: the frame's events, the data store following the
// clock, the update, cull and draw, the swap), its clock playing in steps of one second, looping over
// the played seconds. The runs of the two are shuffled together and repeated; the medians are
// compared. Next to the frame rates it reports the processor time per frame of all the process's
// threads and of the main thread. With --pictures=<folder> it keeps the view's picture after the
// settling frames of each run as scene-<N>.png and plain-<N>.png there. Needs a display (run it
// under xvfb-run).

#include "bench/MovingPlatforms.h"
#include "bench/InterleavedRuns.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <osgDB/FileNameUtils>
#include <osgDB/Registry>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include "app/mainwindow/kelMainWindow.h"
#include "core/time/Clock.h"
#include "kelData/DataStore.h"
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "qttoolkit/console/ConsoleDataModel.h"
#include "qttoolkit/view/ViewWidget.h"

namespace {

using namespace movingPlatforms;

constexpr int kFrames = 120;
constexpr int kRepetitions = 3;
constexpr int kSettleFrames = 10;
constexpr int kViewWidth = 1024;
constexpr int kViewHeight = 768;

Orvane::Gui::kelMainWindow* window = nullptr;
kelQt::ViewWidget* viewWidget = nullptr;
/// Where the pictures go; empty: none kept.
std::string pictureFolder;
/// The number of platforms the window's data store holds.
int storedCount = 0;

std::map<int, std::unique_ptr<Positions>> positions;

const Positions& positionsFor(int count)
{
  std::unique_ptr<Positions>& found = positions[count];
  if (!found)
    found = std::make_unique<Positions>(count);
  return *found;
}

/// Gives the window's data store the `count` platforms (none: an empty store).
void storePlatforms(int count)
{
  if (count == storedCount)
    return;
  kelData::DataStore& store = *window->dataStore();
  store.clear();
  if (count > 0)
    addPlatforms(positionsFor(count), store);
  storedCount = count;
}

kelCore::TimeStamp timeAt(double seconds)
{
  return kelCore::TimeStamp(window->dataStore()->referenceYear(), kelCore::Seconds(seconds));
}

/// Plays the window's clock over the played seconds, one second at each frame, from their start.
void playClock()
{
  kelCore::Clock& clock = *window->clock();
  clock.stop();
  clock.setMode(kelCore::Clock::MODE_STEP);
  clock.setTimeScale(1.0);
  clock.setStartTime(timeAt(playedTime(0)));
  clock.setEndTime(timeAt(playedTime(kPlayedSeconds - 1)));
  clock.setCanLoop(true);
  clock.setTime(timeAt(playedTime(0)));
  clock.playForward();
}

/// The window's redraw, which moves its clock on.
void windowFrame()
{
  window->redrawOpenGL(true);
}

/// Keeps the view's picture as <pictureFolder>/<name>-<count>.png when pictures are asked for.
void keepPicture(const char* name, int count)
{
  if (pictureFolder.empty())
    return;
  const QImage picture = viewWidget->screen()->grabWindow(viewWidget->winId()).toImage();
  const QString file = QString::fromStdString(pictureFolder) + QString("/%1-%2.png").arg(name).arg(count);
  if (!picture.save(file))
    std::fprintf(stderr, "MainWindowFrameRateBench: could not write %s\n", file.toStdString().c_str());
}

void BM_Frames_Scene(benchmark::State& state)
{
  const int count = int(state.range(0));
  storePlatforms(count);
  playClock();
  for (int i = 0; i < kSettleFrames; ++i)
    windowFrame();
  if (window->dataStore()->updateTime() != playedTime(kSettleFrames))
    state.SkipWithError("the data store does not follow the window's clock");
  keepPicture("scene", count);
  timeFrames(state, windowFrame);
}

void BM_Frames_PlainPoints(benchmark::State& state)
{
  const int count = int(state.range(0));
  storePlatforms(0);
  const Positions& at = positionsFor(count);
  PlainPoints points(count);
  osg::Group* plain = window->viewer()->getSceneManager()->getOrCreateAttachPoint("Plain points");
  plain->addChild(points.geode);
  playClock();
  // The points are moved to the positions at the second the frame plays.
  int step = 1;
  auto frame = [&]() {
    points.moveTo(at.at[size_t(playedTime(step++))]);
    windowFrame();
  };
  for (int i = 0; i < kSettleFrames; ++i)
    frame();
  keepPicture("plain", count);
  timeFrames(state, frame);
  plain->removeChild(points.geode);
}

// Real time: the window draws in one thread, but the driver rasterizes in threads of its own.
BENCHMARK(BM_Frames_Scene)->Arg(1000)->Arg(10000)->Iterations(kFrames)->Repetitions(kRepetitions)->UseRealTime()
  ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frames_PlainPoints)->Arg(1000)->Arg(10000)->Iterations(kFrames)->Repetitions(kRepetitions)
  ->UseRealTime()->Unit(benchmark::kMillisecond);

}

int main(int argc, char** argv)
{
  std::vector<char*> args = interleavedRuns(argc, argv);
  int count = int(args.size());
  benchmark::Initialize(&count, args.data());
  static const char kPictures[] = "--pictures=";
  for (int i = 1; i < count; ++i)
    if (std::strncmp(args[size_t(i)], kPictures, sizeof(kPictures) - 1) == 0)
    {
      pictureFolder = args[size_t(i)] + sizeof(kPictures) - 1;
      args.erase(args.begin() + i);
      --count;
      break;
    }
  if (benchmark::ReportUnrecognizedArguments(count, args.data()))
    return 1;

  int qtCount = 1;
  QApplication application(qtCount, argv);
  // The window's settings, home and map as a first start finds them, in a folder of this run.
  QTemporaryDir home;
  if (!home.isValid())
  {
    std::fprintf(stderr, "MainWindowFrameRateBench: no temporary folder\n");
    return 1;
  }
  QCoreApplication::setOrganizationName("MainWindowFrameRateBench");
  QCoreApplication::setApplicationName("orvane");
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
  qputenv("HOME", home.path().toLocal8Bit());
  qputenv("ORVANE_HOME", home.path().toLocal8Bit());
  qputenv("ORVANE_TERRAIN", QByteArray::fromStdString(osgDB::getFilePath(ORVANE_DEFAULT_MAP)));
  qunsetenv("OSGEARTH_CACHE_PATH");
  osgDB::Registry::instance()->getDataFilePathList().push_front(ORVANE_BUILD_DIR "/ORVANE/data");
  // The map's reader and terrain engine are the build's.
  osgDB::Registry::instance()->getLibraryFilePathList().push_front(ORVANE_BUILD_DIR "/lib");

  kelQt::ConsoleDataModel console;
  auto mainWindow = std::make_unique<Orvane::Gui::kelMainWindow>(nullptr, console);
  window = mainWindow.get();
  QString error;
  if (window->startSdk(QString(), &error) != 0)
  {
    std::fprintf(stderr, "MainWindowFrameRateBench: the window did not start: %s\n", error.toStdString().c_str());
    return 1;
  }
  viewWidget = window->findChild<kelQt::ViewWidget*>("MainViewer");
  if (!viewWidget)
  {
    std::fprintf(stderr, "MainWindowFrameRateBench: the window has no view\n");
    return 1;
  }
  viewWidget->setFixedSize(kViewWidth, kViewHeight);
  window->show();
  if (!QTest::qWaitForWindowExposed(window))
  {
    std::fprintf(stderr, "MainWindowFrameRateBench: the window is not shown (is there a display?)\n");
    return 1;
  }
  QCoreApplication::processEvents();
  // The whole globe in view.
  window->viewer()->getMainView()->lookAt(20.0, 0.0, 0.0, 0.0, -90.0, 2.5e7);
  for (int i = 0; i < kSettleFrames; ++i)
    windowFrame();
  const osg::Viewport* viewport = window->viewer()->getMainView()->getCamera()->getViewport();
  std::printf("The window's view: %.0f x %.0f pixels\n", viewport->width(), viewport->height());

  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  printFrameRatios(reporter, kFrames, kRepetitions);
  storePlatforms(0);
  benchmark::Shutdown();
  return 0;
}
