/*
 * Moves the main window's status bar into a movable tool bar, adds the form's widgets to its
 * permanent area and refreshes a UTC clock label from a timer. The timer runs from construction
 * until stopClock.
 */
#include "app/mainwindow/WindowStatusBar.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QSysInfo>
#include <QToolBar>
#include "ui_StatusBarWidget.h"
#include "core/time/Calendar.h"
#include "core/time/Exception.h"
#include "kelNotify/Notify.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "utils/time/TimeString.h"

namespace Orvane { namespace Gui {

namespace {

/// How often the clock is brought up to date.
const int CLOCK_INTERVAL_MS = 1000;

}

WindowStatusBar::WindowStatusBar(QMainWindow& window)
  : form_(std::make_unique<Ui_StatusBarWidget>()),
    statusBar_(window.statusBar())
{
  toolBar_ = new QToolBar(statusBar_->windowTitle(), &window);
  // QMainWindow saves and restores tool bar positions by object name, so a changed name would lose
  // the place the user gave this bar.
  toolBar_->setObjectName("OrvaneStatusBar");
  toolBar_->setAllowedAreas(Qt::BottomToolBarArea);
  // The tool bar becomes the status bar's parent here, which takes it out of the window's own
  // layout.
  toolBar_->addWidget(statusBar_);
  window.addToolBar(Qt::BottomToolBarArea, toolBar_);

  auto* widget = new QWidget;
  form_->setupUi(widget);
  statusBar_->addPermanentWidget(widget);
  form_->computerNameLabel->setText(QSysInfo::machineHostName());
  form_->timeLabel->setToolTip(kelQt::formatTooltip(tr("Time"), tr("The current UTC time from the host computer.")));
  form_->versionLabel->setText("#21755");

  // This class is no QObject, so the timer itself is the context. It is declared last and thus
  // destroyed first, so no tick can find the form gone.
  QObject::connect(&clockTimer_, &QTimer::timeout, &clockTimer_, [this] { updateClock(); });
  clockTimer_.start(CLOCK_INTERVAL_MS);
  // The first tick comes a full interval later; this call fills the label until then.
  updateClock();
}

WindowStatusBar::~WindowStatusBar() = default;

QToolBar* WindowStatusBar::toolBar() const
{
  return toolBar_;
}

QStatusBar* WindowStatusBar::statusBar() const
{
  return statusBar_;
}

Ui_StatusBarWidget& WindowStatusBar::form() const
{
  return *form_;
}

void WindowStatusBar::stopClock()
{
  clockTimer_.stop();
}

void WindowStatusBar::updateClock()
{
  QLabel* label = form_->timeLabel;
  try
  {
    // Hours since 1970 wrapped at 24: the time of day.
    label->setText(QString::fromStdString(UTILS::printTimeString(kelCore::getSystemTime(), 1970,
      kelCore::TIMEFORMAT_HOURS, 0, true, true, UTILS::NUMERIC_BASE_DECIMAL)) + tr(" UTC"));
    // Undoes the hiding after an earlier failure, so the clock comes back by itself at the next
    // good tick.
    label->show();
  }
  catch (const kelCore::TimeException& exception)
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Caught exception printing system time: " << exception.what() << "\n";
    label->hide();
  }
}

} }
