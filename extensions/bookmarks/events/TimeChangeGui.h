#pragma once

#include <memory>
#include <QObject>

class QWidget;
namespace kelCore { class Clock; }
namespace kelData { class DataStore; }
namespace Ternelo2 { namespace BookmarkEvents { class FrameSignalProvider; class TimeEvent; } }

namespace Orvane { namespace BookmarkEvents {

class Ui_TimeChangeGui;

/**
 * The editor of a time bookmark: one radio button per kind (play, stop, step or real time, rate,
 * pause, jump), the rate and the pause duration, and the jump's target time, whose field takes
 * its bounds from the clock but neither follows nor sets the clock's time. The frame is the
 * page's Qt child and is found again through the page's dynamic property "ui".
 */
class TimeChangeGui : public QObject
{
  Q_OBJECT

public:
  TimeChangeGui(QWidget* parent, kelCore::Clock& clock, kelData::DataStore& dataStore,
    Ternelo2::BookmarkEvents::FrameSignalProvider* provider);
  ~TimeChangeGui() override;

  /// Shows the event; a target before the year the clock starts in shows the clock's start.
  void loadFrom(const Ternelo2::BookmarkEvents::TimeEvent& event) const;
  /// Stores the frame into the event; the event's own time is the window's.
  void saveTo(Ternelo2::BookmarkEvents::TimeEvent& event) const;

private slots:
  void setTimeToNow_();

private:
  std::unique_ptr<Ui_TimeChangeGui> form_;
  kelCore::Clock& clock_;
};

} }

Q_DECLARE_METATYPE(Orvane::BookmarkEvents::TimeChangeGui*)
