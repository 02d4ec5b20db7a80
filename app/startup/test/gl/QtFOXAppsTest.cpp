// The combined Qt and FOX application under an X display: the Qt loop drives FOX, and destroying the
// object ends the process with the status it was given, after flushing the standard streams and
// without running exit handlers.

// The toolkit's header comes before Qt's, whose keywords would change its declarations.
#include "app/startup/FXAppQtMessageReceiver.h"

#include <gtest/gtest.h>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>
#include <functional>
#include <string>
#include <QApplication>
#include <QDrag>
#include <QEventLoop>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QTimer>
#include "app/startup/QtFOXApps.h"
#include "app/startup/SafeAppFactory.h"
#include "app/startup/TerminationSignals.h"
#include "utils/qt/SafeApplication.h"
#include "app/startup/test/StartupTestSupport.h"
#include "app/startup/test/gl/PrivateDisplay.h"
#include "testing/ScratchDirectory.h"

namespace {

int argc = 1;
char name[] = "QtFOXAppsTest";
char* argv[] = {name, nullptr};

/// Counts the FOX time-outs that fired.
class FoxTimeoutCounter : public FX::FXObject
{
  FXDECLARE(FoxTimeoutCounter)
public:
  enum { ID_TIMEOUT = 1 };
  long onTimeout(FX::FXObject*, FX::FXSelector, void*)
  {
    ++fired;
    return 1;
  }
  int fired = 0;
};

FXDEFMAP(FoxTimeoutCounter) FoxTimeoutCounterMap[] = {
  FXMAPFUNC(FX::SEL_TIMEOUT, FoxTimeoutCounter::ID_TIMEOUT, FoxTimeoutCounter::onTimeout),
};
FXIMPLEMENT(FoxTimeoutCounter, FX::FXObject, FoxTimeoutCounterMap, ARRAYNUMBER(FoxTimeoutCounterMap))

/// At its first FOX time-out starts counting the FOX application's fetches of events, at its second
/// stops counting and then raises a termination signal or ends the innermost modal loop.
class ModalLoopSteps : public FX::FXObject
{
  FXDECLARE(ModalLoopSteps)
public:
  enum { ID_COUNT = 1, ID_END };
  long onCount(FX::FXObject*, FX::FXSelector, void*)
  {
    counting = true;
    return 1;
  }
  long onEnd(FX::FXObject* sender, FX::FXSelector, void*)
  {
    counting = false;
    if (raiseSignal)
      std::raise(SIGTERM);
    else
      static_cast<FX::FXApp*>(sender)->stopModal(2);
    return 1;
  }
  bool raiseSignal = false;
  bool counting = false;
};

FXDEFMAP(ModalLoopSteps) ModalLoopStepsMap[] = {
  FXMAPFUNC(FX::SEL_TIMEOUT, ModalLoopSteps::ID_COUNT, ModalLoopSteps::onCount),
  FXMAPFUNC(FX::SEL_TIMEOUT, ModalLoopSteps::ID_END, ModalLoopSteps::onEnd),
};
FXIMPLEMENT(ModalLoopSteps, FX::FXObject, ModalLoopStepsMap, ARRAYNUMBER(ModalLoopStepsMap))

/// The program's FOX application, counting the fetches of events while its steps count.
class CountingFoxApplication : public FXAppQtMessageReceiver
{
public:
  CountingFoxApplication() : FXAppQtMessageReceiver("QtFOXAppsTest", "Tarnwick") {}
  ModalLoopSteps steps;
  int fetches = 0;

protected:
  bool getNextEvent(FX::FXRawEvent& event, bool blocking) override
  {
    fetches += steps.counting ? 1 : 0;
    return FXAppQtMessageReceiver::getNextEvent(event, blocking);
  }
};

/// Opens a FOX message box as the recorder opens its "File Write Error" box; its answer.
FX::FXuint fileWriteErrorBox(FX::FXApp* application)
{
  return FX::FXMessageBox::error(application, FX::MBOX_OK, "File Write Error", "%s",
    "Unable to write to directory due to insufficient access privileges: /videos\n\nPermission denied");
}

/// In a child process with standard output in the file: a FOX message box that is open for 300 ms, over
/// the FOX application alone, then ended; reports what it answered and how often its loop fetched events.
void waitInABox(const std::string& outputFile)
{
  if (!std::freopen(outputFile.c_str(), "w", stdout))
    std::abort();
  auto* application = new CountingFoxApplication;
  application->init(argc, argv, true);
  application->create();
  application->addTimeout(&application->steps, ModalLoopSteps::ID_COUNT, 100);
  application->addTimeout(&application->steps, ModalLoopSteps::ID_END, 400);
  const FX::FXuint answer = fileWriteErrorBox(application);
  std::printf("box answered %u after %s", answer, application->fetches < 100 ? "a few fetches" : "many fetches");
  std::fflush(stdout);
  _exit(0);
}

/// In a child process: standard output goes to the file, the child ends after a minute, and the applications
/// are built.
QtFOXApps* childApplications(const std::string& outputFile)
{
  if (!std::freopen(outputFile.c_str(), "w", stdout))
    std::abort();
  alarm(60);
  auto* apps = new QtFOXApps(nullptr, argc, argv, "QtFOXAppsTest", "Tarnwick");
  apps->getFOXApp()->create();
  return apps;
}

/// In a child process with standard output in the file: a FOX message box opened in a Qt handler, as the
/// plug-ins open theirs, and a termination signal that arrives while it is open, with the signals' descriptor
/// watched or watched and then no longer; reports what the box answered and the signal that Qt's loop
/// announced, after which it ends the loop. A box that the signal did not end is ended 100 ms later when the
/// watch was stopped, else it ends the child after a minute.
void signalWhileABoxIsOpen(const std::string& outputFile, bool watchStopped)
{
  QtFOXApps* apps = childApplications(outputFile);
  Orvane::TerminationSignals termination;
  termination.watch();
  apps->endFoxLoopsWhileReadable(termination.waitingDescriptor());
  if (watchStopped)
    apps->endFoxLoopsWhileReadable(-1);
  ModalLoopSteps ender;
  if (watchStopped)
    apps->getFOXApp()->addTimeout(&ender, ModalLoopSteps::ID_END, 400);
  int announced = 0;
  QObject::connect(&termination, &Orvane::TerminationSignals::received, [&announced](int signalNumber) {
    announced = signalNumber;
    QApplication::quit();
  });
  ModalLoopSteps steps;
  steps.raiseSignal = true;
  apps->getFOXApp()->addTimeout(&steps, ModalLoopSteps::ID_END, 300);
  FX::FXuint answer = 9;
  QTimer::singleShot(0, apps->getQtApp(), [&] { answer = fileWriteErrorBox(apps->getFOXApp()); });
  QApplication::exec();
  std::printf("box answered %u, Qt's loop announced signal %d", answer, announced);
  apps->endFoxLoopsWhileReadable(-1);
  delete apps;
}

/// Opens a Qt message box as the start opens its "Problem Loading File" box; whether it was answered rather
/// than rejected.
bool problemLoadingFileBox()
{
  QMessageBox box(QMessageBox::Warning, "Problem Loading File", "Check console for messages about the file load.",
    QMessageBox::Ok);
  box.exec();
  return box.clickedButton() != nullptr;
}

/// In a child process with standard output in the file: a Qt box that is open when every modal loop is set to
/// end (as a signal ends the start), a FOX box, a Qt box and a menu opened while they end, and a FOX box opened once
/// they no longer do, which a time-out answers; reports each answer. A box that does not end ends the child
/// after a minute.
void boxesWhileModalLoopsEnd(const std::string& outputFile)
{
  QtFOXApps* apps = childApplications(outputFile);
  ModalLoopSteps ender;
  QTimer::singleShot(0, apps->getQtApp(), [&] {
    QTimer::singleShot(100, apps->getQtApp(), [&] { apps->endModalLoops(true); });
    const bool open = problemLoadingFileBox();
    const FX::FXuint fox = fileWriteErrorBox(apps->getFOXApp());
    const bool later = problemLoadingFileBox();
    QMenu menu;
    menu.addAction("Remove Layer");
    const bool laterMenu = menu.exec(QPoint(40, 40)) != nullptr;
    apps->endModalLoops(false);
    apps->getFOXApp()->addTimeout(&ender, ModalLoopSteps::ID_END, 100);
    const FX::FXuint after = fileWriteErrorBox(apps->getFOXApp());
    std::printf("open Qt box answered %d, FOX box %u, later Qt box answered %d, later menu chose %d, FOX box after %u",
      open, fox, later, laterMenu, after);
    QApplication::quit();
  });
  QApplication::exec();
  delete apps;
}

/// Sends the process SIGTERM once, shortly, as another process would, whatever loop runs then (a loop that a FOX
/// handler runs holds FOX's time-outs, and one that Qt's FOX pass runs holds Qt's timers too). Called just
/// before a loop starts: the signal is announced from within that loop, however late it starts.
void sendTerminationSoon()
{
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGTERM;
  timer_t timer;
  itimerspec when{};
  when.it_value.tv_nsec = 50 * 1000000L;
  if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0)
    std::abort();
}

/// Opens a FOX box or a Qt box at its FOX time-out, as a plug-in's handler opens one; the boxes' answers.
class BoxOpener : public FX::FXObject
{
  FXDECLARE(BoxOpener)
public:
  enum { ID_FOX_BOX = 1, ID_QT_BOX };
  long onFoxBox(FX::FXObject* sender, FX::FXSelector, void*)
  {
    sendTerminationSoon();
    foxAnswer = static_cast<int>(fileWriteErrorBox(static_cast<FX::FXApp*>(sender)));
    return 1;
  }
  long onQtBox(FX::FXObject*, FX::FXSelector, void*)
  {
    sendTerminationSoon();
    qtAnswered = problemLoadingFileBox() ? 1 : 0;
    return 1;
  }
  int foxAnswer = 9;
  int qtAnswered = 9;
};

FXDEFMAP(BoxOpener) BoxOpenerMap[] = {
  FXMAPFUNC(FX::SEL_TIMEOUT, BoxOpener::ID_FOX_BOX, BoxOpener::onFoxBox),
  FXMAPFUNC(FX::SEL_TIMEOUT, BoxOpener::ID_QT_BOX, BoxOpener::onQtBox),
};
FXIMPLEMENT(BoxOpener, FX::FXObject, BoxOpenerMap, ARRAYNUMBER(BoxOpenerMap))

/// A loop nested in Qt's main loop, run over the applications until it returns; what it returned.
using NestedLoopRun = std::function<std::string(QtFOXApps&)>;

/// A kind of loop nested in the main loop, as the program and its plug-ins run them, and what it returns when a
/// termination signal ends it as cancelled.
struct NestedLoopKind
{
  const char* name;
  NestedLoopRun run;
  const char* ended;
};

const NestedLoopKind NESTED_LOOP_KINDS[] = {
  {"a context menu",
    [](QtFOXApps&) {
      QMenu menu;
      menu.addAction("Remove Layer");
      sendTerminationSoon();
      QAction* chosen = menu.exec(QPoint(40, 40));
      return std::string(chosen ? "chose " + chosen->text().toStdString() : "chose nothing") +
             (menu.isVisible() ? ", still shown" : "");
    },
    "chose nothing"},
  {"a context menu with its sub menu open",
    [](QtFOXApps&) {
      QMenu menu;
      QMenu* layers = menu.addMenu("Layers");
      layers->addAction("Remove Layer");
      // The sub menu opens over the menu once the menu's loop runs, and the signal comes once it shows.
      QObject::connect(layers, &QMenu::aboutToShow, [] { sendTerminationSoon(); });
      QTimer::singleShot(0, &menu, [&menu, layers] { menu.setActiveAction(layers->menuAction()); });
      QAction* chosen = menu.exec(QPoint(40, 40));
      return std::string(chosen ? "chose " + chosen->text().toStdString() : "chose nothing") +
             (menu.isVisible() ? ", menu still shown" : "") + (layers->isVisible() ? ", sub menu still shown" : "");
    },
    "chose nothing"},
  {"a drag",
    [](QtFOXApps&) {
      QWidget source;
      source.show();
      auto* drag = new QDrag(&source);
      auto* data = new QMimeData;
      data->setText("platform 101");
      drag->setMimeData(data);
      sendTerminationSoon();
      return std::string(drag->exec(Qt::CopyAction) == Qt::IgnoreAction ? "dropped nothing" : "dropped");
    },
    "dropped nothing"},
  {"a progress dialog whose task listens to its cancel",
    [](QtFOXApps&) {
      QProgressDialog progress("Synchronizing", "Cancel", 0, 100);
      progress.setWindowModality(Qt::ApplicationModal);
      bool told = false;
      QObject::connect(&progress, &QProgressDialog::canceled, [&told] { told = true; });
      sendTerminationSoon();
      progress.exec();
      return std::string(told ? "told" : "not told") + (progress.wasCanceled() ? ", cancelled" : ", running") +
             (progress.isVisible() ? ", still shown" : "");
    },
    "told, cancelled"},
  {"a plain event loop",
    [](QtFOXApps&) {
      QEventLoop loop;
      sendTerminationSoon();
      return "returned " + std::to_string(loop.exec());
    },
    "returned 0; every loop ended"},
  {"a FOX pop-up",
    [](QtFOXApps& apps) {
      FX::FXMainWindow owner(apps.getFOXApp(), "Owner");
      owner.create();
      FX::FXMenuPane pane(&owner);
      new FX::FXMenuCommand(&pane, "Center On Platform");
      pane.create();
      pane.popup(nullptr, 40, 40);
      sendTerminationSoon();
      apps.getFOXApp()->runPopup(&pane);
      return std::string(pane.shown() ? "still shown" : "down");
    },
    "down"},
  {"a FOX pop-up with its cascaded pane up",
    [](QtFOXApps& apps) {
      FX::FXMainWindow owner(apps.getFOXApp(), "Owner");
      owner.create();
      FX::FXMenuPane pane(&owner);
      FX::FXMenuPane layers(&owner);
      new FX::FXMenuCascade(&pane, "Layers", nullptr, &layers);
      new FX::FXMenuCommand(&layers, "Remove Layer");
      pane.create();
      layers.create();
      pane.popup(nullptr, 40, 40);
      layers.popup(&pane, 200, 40);
      sendTerminationSoon();
      apps.getFOXApp()->runPopup(&pane);
      return std::string(pane.shown() ? "pane still shown" : "pane down") +
             (layers.shown() ? ", cascaded pane still shown" : ", cascaded pane down");
    },
    "pane down, cascaded pane down"},
  {"a FOX plug-in's progress task",
    [](QtFOXApps& apps) {
      FX::FXMainWindow owner(apps.getFOXApp(), "Owner");
      owner.create();
      FX::FXProgressDialog progress(&owner, "Loading", "Loading terrain",
        FX::PROGRESSDIALOG_NORMAL | FX::PROGRESSDIALOG_CANCEL);
      progress.create();
      progress.show(FX::PLACEMENT_SCREEN);
      // The task works in steps and lets FOX's events run between them, until it reads its cancel; a task
      // that reads none in ten seconds tells so.
      const auto hung = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      sendTerminationSoon();
      while (!progress.isCancelled())
      {
        if (std::chrono::steady_clock::now() > hung)
          return std::string("no cancel within 10 s");
        usleep(1000);
        apps.getFOXApp()->runModalWhileEvents(&progress);
      }
      return std::string(progress.shown() ? "cancelled, still shown" : "cancelled");
    },
    "cancelled"},
  {"a Qt box opened from a FOX handler",
    [](QtFOXApps& apps) {
      BoxOpener opener;
      apps.getFOXApp()->addTimeout(&opener, BoxOpener::ID_QT_BOX, 0);
      while (opener.qtAnswered == 9)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
      return std::string(opener.qtAnswered ? "Qt box answered" : "Qt box rejected");
    },
    "Qt box rejected"},
  {"a FOX box over a Qt box",
    [](QtFOXApps& apps) {
      BoxOpener opener;
      apps.getFOXApp()->addTimeout(&opener, BoxOpener::ID_FOX_BOX, 0);
      const bool answered = problemLoadingFileBox();
      return "FOX box answered " + std::to_string(opener.foxAnswer) + ", Qt box " + (answered ? "answered" : "rejected");
    },
    "FOX box answered 0, Qt box rejected"},
};

void PrintTo(const NestedLoopKind& kind, std::ostream* out)
{
  *out << kind.name;
}

/// In a child process with standard output in the file: the loop runs from Qt's main loop and a termination
/// signal comes while its innermost loop runs, whose announcement ends every modal loop as the program's does; reports what the
/// loop returned, and whether a loop that nothing of its own ended had to end every loop. A loop that the signal
/// does not end ends the child after a minute.
void signalInANestedLoop(const NestedLoopRun& loop, const std::string& outputFile)
{
  QtFOXApps* apps = childApplications(outputFile);
  Orvane::TerminationSignals termination;
  termination.watch();
  apps->endFoxLoopsWhileReadable(termination.waitingDescriptor());
  QObject::connect(&termination, &Orvane::TerminationSignals::received, [apps](int) { apps->endModalLoops(true); });
  QTimer::singleShot(0, apps->getQtApp(), [&] {
    std::fputs(loop(*apps).c_str(), stdout);
    QApplication::quit();
  });
  int status = 0;
  if (apps->runMainLoop(status))
    std::fputs("; every loop ended", stdout);
  apps->endModalLoops(false);
  apps->endFoxLoopsWhileReadable(-1);
  delete apps;
}

void announceExitHandlers()
{
  std::fputs(" exit handlers ran", stdout);
}

/// In a child process with standard output in the file (fully buffered there): builds the
/// applications, runs the Qt loop briefly, reports on standard output without flushing, then
/// destroys the applications with the status.
void runAndDestroy(QApplicationFactory* factory, int status, const std::string& outputFile)
{
  if (!std::freopen(outputFile.c_str(), "w", stdout))
    std::abort();
  std::atexit(announceExitHandlers);
  auto* apps = new QtFOXApps(factory, argc, argv, "QtFOXAppsTest", "Tarnwick");
  apps->getFOXApp()->create();
  FoxTimeoutCounter counter;
  apps->getFOXApp()->addTimeout(&counter, FoxTimeoutCounter::ID_TIMEOUT, 10);
  QTimer::singleShot(300, apps->getQtApp(), &QApplication::quit);
  QApplication::exec();
  std::printf("FOX time-outs %d, %s", counter.fired,
    UTILS::SafeApplication::safeInstance() ? "safe application" : "plain application");
  apps->setExitStatus(status);
  delete apps;
}

/// Runs each test's applications in a child process under an X display.
class ChildApplications
{
protected:
  void setUpChild()
  {
    if (!std::getenv("DISPLAY"))
      GTEST_SKIP() << "FOX needs an X display: run under xvfb-run";
    // The child is forked from the test without a new start, so that it writes where the test reads;
    // only the children build applications, so the test has no threads of its own to lose.
    GTEST_FLAG_SET(death_test_style, "fast");
  }

  kelTest::ScratchDirectory scratch_;
  const std::string output_ = scratch_.file("stdout.txt");
};

class QtFOXAppsTest : public testing::Test, protected ChildApplications
{
protected:
  void SetUp() override { setUpChild(); }
};

class SignalInNestedLoopTest : public testing::TestWithParam<NestedLoopKind>, protected ChildApplications
{
protected:
  void SetUp() override { setUpChild(); }
};

// Every kind of loop that the program and its plug-ins nest in the main loop ends, as cancelled, on a termination
// signal: a menu returns no action, a drag drops nothing, a progress dialog's task hears its cancel, a plain event
// loop returns (by the end of every loop, as nothing else ends it), a FOX pop-up goes down, a FOX progress task reads its cancel, and boxes of either toolkit opened
// over the other's end both.
TEST_P(SignalInNestedLoopTest, ASignalEndsTheLoopAsCancelled)
{
  const NestedLoopKind& kind = GetParam();
  EXPECT_EXIT(signalInANestedLoop(kind.run, output_), testing::ExitedWithCode(0), "");
  EXPECT_EQ(kind.ended, startupTest::readFile(output_));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SignalInNestedLoopTest, testing::ValuesIn(NESTED_LOOP_KINDS),
  [](const testing::TestParamInfo<NestedLoopKind>& info) {
    std::string name;
    bool wordStarts = true;
    for (const char* c = info.param.name; *c; ++c)
    {
      const auto character = static_cast<unsigned char>(*c);
      if (std::isalnum(character))
        name += static_cast<char>(wordStarts ? std::toupper(character) : character);
      wordStarts = *c == ' ';
    }
    return name;
  });

TEST_F(QtFOXAppsTest, TheEndCarriesTheStatusFlushesOutputAndRunsNoExitHandler)
{
  const struct { int status; } cases[] = {{0}, {1}, {3}};
  for (const auto& row : cases)
  {
    EXPECT_EXIT(runAndDestroy(nullptr, row.status, output_), testing::ExitedWithCode(row.status), "");
    // The FOX time-out fired once, from the Qt loop; the last unflushed output arrived.
    EXPECT_EQ("FOX time-outs 1, plain application", startupTest::readFile(output_)) << "status " << row.status;
  }
}

TEST_F(QtFOXAppsTest, TheProgramsFactoryMakesTheSafeApplication)
{
  SafeAppFactory factory;
  EXPECT_EXIT(runAndDestroy(&factory, 0, output_), testing::ExitedWithCode(0), "");
  EXPECT_EQ("FOX time-outs 1, safe application", startupTest::readFile(output_));
}

// A FOX dialog's loop waits for its events as FOX does, where a loop that fetched without waiting
// would keep a processor busy while the dialog is open. The box is on a display of its own: the
// windows of other tests on a shared display would send it events of their own to fetch.
TEST_F(QtFOXAppsTest, AFoxDialogsLoopWaitsForItsEvents)
{
  const startupTest::PrivateDisplay display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  EXPECT_EXIT((setenv("DISPLAY", display.name().c_str(), 1), waitInABox(output_)), testing::ExitedWithCode(0), "");
  EXPECT_EQ("box answered 2 after a few fetches", startupTest::readFile(output_));
}

// A FOX dialog's loop holds Qt's loop, which announces termination signals: a signal that arrives while a FOX
// message box is open ends the box, answered as cancelled, and reaches Qt's loop. Once the watch is stopped
// (as the shutdown begins), the box stays open for its own answer, and Qt's loop still hears of the signal.
TEST_F(QtFOXAppsTest, ASignalWhileAFoxBoxIsOpenEndsTheBoxAndReachesQtsLoop)
{
  EXPECT_EXIT(signalWhileABoxIsOpen(output_, false), testing::ExitedWithCode(0), "");
  EXPECT_EQ("box answered 0, Qt's loop announced signal 15", startupTest::readFile(output_));
  EXPECT_EXIT(signalWhileABoxIsOpen(output_, true), testing::ExitedWithCode(0), "");
  EXPECT_EQ("box answered 2, Qt's loop announced signal 15", startupTest::readFile(output_));
}

// While a signal ends the start, every modal loop of both toolkits ends as cancelled: the Qt box open then, and
// the FOX and Qt boxes and the menu opened later, which the signal that was read already would not end. Afterwards a FOX
// box waits for its own answer.
TEST_F(QtFOXAppsTest, WhileModalLoopsEndTheBoxesOfBothToolkitsEndAsCancelled)
{
  EXPECT_EXIT(boxesWhileModalLoopsEnd(output_), testing::ExitedWithCode(0), "");
  EXPECT_EQ("open Qt box answered 0, FOX box 0, later Qt box answered 0, later menu chose 0, FOX box after 2",
    startupTest::readFile(output_));
}

}
