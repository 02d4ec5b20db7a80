/*
 * Hides the application's cursor after a time without mouse activity and shows it again on the
 * next mouse event. One single-shot timer drives this: eventFilter restarts it, its time-out calls
 * hideCursor_, and a changed setting goes through setDuration_. The caller must install the object
 * as an event filter, or activity goes unseen. The flag cursorHidden_ keeps calls that set and
 * restore the override cursor in pairs.
 */
#include "utils/qt/InactivityEventFilter.h"

#include <algorithm>
#include <QBitmap>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include "qttoolkit/settings/BoundIntegerSetting.h"
#include "qttoolkit/widgets/FormatTooltip.h"

namespace UTILS
{

namespace
{

const QString HIDE_CURSOR_DURATION = QStringLiteral("Main Window/Mouse/Hide Cursor Duration");
const int DEFAULT_SECONDS = 5;
const int MINIMUM_SECONDS = 0;
const int MAXIMUM_SECONDS = 150;

/// The duration kept within the declared range, so that a value edited by hand in the settings file
/// cannot overflow the interval in milliseconds.
int boundedSeconds(int seconds)
{
  return std::clamp(seconds, MINIMUM_SECONDS, MAXIMUM_SECONDS);
}

// Key events do not count, so the cursor can vanish while the user types.
bool isMouseActivity(QEvent::Type type)
{
  return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ||
    type == QEvent::Wheel;
}

}

InactivityEventFilter::InactivityEventFilter(kelQt::Settings& settings, QObject* parent)
  : QObject(parent),
    cursorHidden_(false),
    enabled_(false),
    duration_(nullptr)
{
  const QString toolTip = kelQt::formatTooltip(tr("Hide Cursor Duration"),
    tr("Set the number of seconds of inactivity required before the cursor is hidden. "
       "Set to 0 to never hide the cursor."));
  duration_ = new kelQt::BoundIntegerSetting(this, settings, HIDE_CURSOR_DURATION,
    kelQt::Settings::MetaData::makeInteger(DEFAULT_SECONDS, toolTip, kelQt::Settings::ADVANCED, MINIMUM_SECONDS,
      MAXIMUM_SECONDS));
  connect(duration_, &kelQt::BoundIntegerSetting::valueChanged, this, &InactivityEventFilter::setDuration_);

  const int seconds = boundedSeconds(duration_->value());
  // Zero seconds means never hide: the timer is not started and eventFilter ignores activity.
  enabled_ = seconds != 0;
  timer_.setSingleShot(true);
  timer_.setInterval(seconds * 1000);
  connect(&timer_, &QTimer::timeout, this, &InactivityEventFilter::hideCursor_);
  if (enabled_)
    timer_.start();
}

// The override cursor belongs to the whole application and would outlive this object if left set.
InactivityEventFilter::~InactivityEventFilter()
{
  showCursor_();
}

bool InactivityEventFilter::eventFilter(QObject* watched, QEvent* event)
{
  if (enabled_ && isMouseActivity(event->type()))
  {
    showCursor_();
    timer_.start();
  }
  // The event is only observed; the base class lets it travel on to its receiver.
  return QObject::eventFilter(watched, event);
}

bool InactivityEventFilter::isCursorHidden() const
{
  return cursorHidden_;
}

// In milliseconds; -1 while the timer is not running, as after the cursor was hidden.
int InactivityEventFilter::remainingTime() const
{
  return timer_.remainingTime();
}

void InactivityEventFilter::hideCursor_()
{
  // A second override would need a second restore, and showCursor_ makes only one.
  if (cursorHidden_)
    return;
  if (!blankCursor_)
  {
    QBitmap blank(32, 32);
    // Color0 in both bitmap and mask makes each pixel transparent.
    blank.fill(Qt::color0);
    blankCursor_ = std::make_unique<QCursor>(blank, blank, -1, -1);
  }
  QGuiApplication::setOverrideCursor(*blankCursor_);
  cursorHidden_ = true;
}

void InactivityEventFilter::setDuration_(int seconds)
{
  // Stopping and showing come first, so that a change to 0 leaves neither a pending time-out nor a
  // hidden cursor.
  timer_.stop();
  showCursor_();
  const int bounded = boundedSeconds(seconds);
  enabled_ = bounded != 0;
  if (!enabled_)
    return;
  timer_.setInterval(bounded * 1000);
  timer_.start();
}

void InactivityEventFilter::showCursor_()
{
  // Restoring without the flag could remove an override cursor set elsewhere.
  if (cursorHidden_)
    QGuiApplication::restoreOverrideCursor();
  cursorHidden_ = false;
}

}
