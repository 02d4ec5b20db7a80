// The toolkit's header comes before Qt's, whose keywords would change its declarations.
#include "app/startup/FXAppQtMessageReceiver.h"
#include "app/startup/FoxToolWindows.h"
#include "app/startup/QtFOXApps.h"

#include <cstdio>
#include <iostream>
#include <unistd.h>
#include <utility>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QThread>
#include <QWidget>
#include "app/startup/QApplicationFactory.h"
#include "utils/qt/QtUtils.h"

namespace {

const int FOX_IDLE_INTERVAL_MS = 33;
const int FOX_REFRESH_INTERVAL_MS = 200;

}

QtFOXApps::QtFOXApps(QApplicationFactory* factory, int& argc, char** argv, const FX::FXString& foxName,
  const FX::FXString& foxVendor)
  : foxApp_(std::make_unique<FXAppQtMessageReceiver>(foxName, foxVendor)),
    toolWindows_(std::make_unique<FoxToolWindows>(*foxApp_))
{
  foxApp_->reg().setAsciiMode(true);
  // Qt takes the options it knows out of the arguments before FOX reads them.
  qtApp_ = factory ? factory->newApplication(argc, argv) : std::make_unique<QApplication>(argc, argv);
  connect(&idleTimer_, &QTimer::timeout, this, &QtFOXApps::startFoxIdle_);
  idleTimer_.start(FOX_IDLE_INTERVAL_MS);
  connect(&refreshTimer_, &QTimer::timeout, this, &QtFOXApps::foxGuiRefresh_);
  refreshTimer_.start(FOX_REFRESH_INTERVAL_MS);
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
    &QtFOXApps::endLoopAboutToWait_);
  foxApp_->init(argc, argv, true);
}

QtFOXApps::~QtFOXApps()
{
  idleTimer_.stop();
  refreshTimer_.stop();
  toolWindows_.reset();
  foxApp_.reset();
  qtApp_.reset();
  endProcess(exitStatus_);
}

void QtFOXApps::endProcess(int status)
{
  std::cout.flush();
  std::cerr.flush();
  std::fflush(stdout);
  std::fflush(stderr);
  _exit(status);
}

QApplication* QtFOXApps::getQtApp() const
{
  return qtApp_.get();
}

FX::FXApp* QtFOXApps::getFOXApp() const
{
  return foxApp_.get();
}

void QtFOXApps::setMainWindow(QWidget* mainWindow)
{
  mainWindow_ = mainWindow;
}

void QtFOXApps::endFoxLoopsWhileReadable(int descriptor)
{
  foxApp_->endLoopsWhileReadable(descriptor);
}

bool QtFOXApps::runMainLoop(int& status)
{
  everyLoopEnded_ = false;
  mainLoopRuns_ = true;
  status = QApplication::exec();
  mainLoopRuns_ = false;
  return std::exchange(everyLoopEnded_, false);
}

void QtFOXApps::endLoopAboutToWait_()
{
  if (!endingModalLoops_ || QThread::currentThread()->loopLevel() <= (mainLoopRuns_ ? 1 : 0) ||
      QAbstractEventDispatcher::instance()->hasPendingEvents())
    return;
  // No handle ends a plain loop that another's code runs; the application's exit ends every loop, the main one
  // too, whose caller then takes the main loop's turn.
  everyLoopEnded_ = true;
  QCoreApplication::exit(0);
}

void QtFOXApps::endModalLoops(bool ending)
{
  endingModalLoops_ = ending;
  foxApp_->endEveryLoop(ending);
  qtApp_->removeEventFilter(this);
  if (!ending)
    return;
  qtApp_->installEventFilter(this);
  UTILS::QtUtils::endPopupsAndDrag();
  UTILS::QtUtils::cancelModalDialogs();
}

bool QtFOXApps::eventFilter(QObject* watched, QEvent* event)
{
  auto* widget = event->type() == QEvent::Show ? qobject_cast<QWidget*>(watched) : nullptr;
  // Ended from within its own loop: ended while it shows, before its loop starts, it would leave that loop
  // waiting with nothing to end it. A progress dialog is cancelled at the next events its task lets run.
  if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isModal())
    QMetaObject::invokeMethod(dialog, [dialog] { UTILS::QtUtils::cancelDialog(*dialog); }, Qt::QueuedConnection);
  else if (widget && widget->windowType() == Qt::Popup)
    QMetaObject::invokeMethod(widget, [widget] { widget->close(); }, Qt::QueuedConnection);
  return QObject::eventFilter(watched, event);
}

void QtFOXApps::setExitStatus(int status)
{
  exitStatus_ = status;
}

int QtFOXApps::exitStatus() const
{
  return exitStatus_;
}

void QtFOXApps::startFoxIdle_()
{
  // Before the pass that sends the requests of windows shown since the last one.
  if (mainWindow_)
    toolWindows_->keepAbove(mainWindow_->internalWinId());
  foxApp_->runWhileEvents();
}

void QtFOXApps::foxGuiRefresh_()
{
  if (!foxApp_)
    return;
  foxApp_->forceRefresh();
  if (FX::FXWindow* active = foxApp_->getActiveWindow())
    active->layout();
  foxApp_->getRootWindow()->layout();
  foxApp_->repaint();
}
