#pragma once

#include <cstdint>
#include <memory>
#include <QColor>
#include <QObject>
#include "core/time/TimeStamp.h"

class QWidget;
namespace Orvane { namespace Extensions { class ServiceProvider; } }
namespace Ternelo2 { namespace BookmarkEvents { class FrameSignalProvider; } }

namespace Orvane { namespace BookmarkEvents {

class Ui_HighlightFrame;

/**
 * The editor of a highlight bookmark: the platform, the highlight colour, the duration, wall-clock
 * timing, and Always Highlight, which disables the duration and timing and puts the bookmark at
 * the start of the clock's span. The frame is the page's Qt child and is found again through the
 * page's dynamic property "ui".
 */
class HighlightFrame : public QObject
{
  Q_OBJECT

public:
  HighlightFrame(QWidget* page, const Orvane::Extensions::ServiceProvider& services,
    Ternelo2::BookmarkEvents::FrameSignalProvider* frameSignals);
  ~HighlightFrame() override;

  /// The selected platform; 0 without one.
  uint64_t platformId() const;
  void setSetPlatformId(uint64_t id);
  QColor color() const;
  void setColor(const QColor& color);
  double duration() const;
  /// Limited to 0 to 60.
  void setDuration(double seconds);
  bool useWallClock() const;
  void setUseWallClock(bool useWallClock);
  bool alwaysShow() const;
  void setAlwaysShow(bool alwaysShow);
  /// Tells the window whether Always Highlight now overrides the bookmark's time.
  void signalCurrentEventTimeOverride();

signals:
  void isValidChanged(bool isValid);
  void eventTimeOverridden(bool overrideTime, kelCore::TimeStamp newTime);

private slots:
  void validateHighlight_();
  void overrideEventTime_(bool overrideTime);

private:
  const Orvane::Extensions::ServiceProvider& services_;
  std::unique_ptr<Ui_HighlightFrame> form_;
  bool valid_ = false;
};

} }

Q_DECLARE_METATYPE(Orvane::BookmarkEvents::HighlightFrame*)
