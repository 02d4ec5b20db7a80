#pragma once

#include <memory>
#include <QObject>
#include <QString>
#include "core/time/TimeStamp.h"

class QWidget;
namespace kelUtil { class HudManager; }
namespace Orvane { namespace Extensions { class ServiceProvider; } }
namespace Ternelo2 { namespace BookmarkEvents { class FrameSignalProvider; } }

namespace Orvane { namespace BookmarkEvents {

class Ui_ImageChangeFrame;

/**
 * The editor of a screen-image bookmark: the picture file, duration, wall clock, Always Show,
 * position and size in pixels or in percent of the view (switching converts by the HUD's window
 * size), the picture's own size and the two anchors. Always Show makes the bookmark start with
 * the scenario. The frame is the editor widget's Qt child and is found again through the widget's
 * dynamic property "ui".
 */
class ImageChangeFrame : public QObject
{
  Q_OBJECT

public:
  ImageChangeFrame(const Orvane::Extensions::ServiceProvider& services, QWidget* parent,
    Ternelo2::BookmarkEvents::FrameSignalProvider* provider, const kelUtil::HudManager* hudManager);
  ~ImageChangeFrame() override;

  QString filename() const;
  /// Sets the name without reporting an edit.
  void setFilename(const QString& filename);
  /// Whole seconds.
  int duration() const;
  bool useWallClock() const;
  bool alwaysShow() const;
  bool useOriginalSize() const;
  bool usePercentages() const;
  double xPosition() const;
  double yPosition() const;
  double width() const;
  double height() const;
  int horizontalAlignment() const;
  void setHorizontalAlignment(int alignment);
  int verticalAlignment() const;
  void setVerticalAlignment(int alignment);
  /// Reports the event-time override of the Always Show box as it stands.
  void signalCurrentEventTimeOverride();

signals:
  void eventTimeOverridden(bool overrideTime, kelCore::TimeStamp newTime);
  void isValidChanged(bool isValid);

public slots:
  void setAlwaysShow(bool alwaysShow);
  void setDuration(int seconds);
  void setUseWallClock(bool useWallClock);
  void setXposition(double x);
  void setYposition(double y);
  /// Switches the position and size between pixels and percent of the view, converting them.
  void setUsePercentages(bool usePercentages);
  void setWidth(double width);
  void setHeight(double height);
  void setUseOriginalSize(bool useOriginalSize);

private slots:
  void overrideEventTime_(bool overrideTime);
  void validateImage_();

private:
  std::unique_ptr<Ui_ImageChangeFrame> form_;
  const Orvane::Extensions::ServiceProvider& services_;
  /// The view size for the unit switch; without it the view counts as one pixel.
  const kelUtil::HudManager* hudManager_;
  bool valid_ = false;
};

} }

Q_DECLARE_METATYPE(Orvane::BookmarkEvents::ImageChangeFrame*)
