#pragma once

#include <QObject>
#include <QPointer>

class QSlider;
class QWidget;
namespace kelCore { class Clock; }
namespace kelQt { class SettingsModel; class TimeSliderClockBinding; }
namespace Orvane { namespace Extensions { class ExtensionSignals; } }

namespace Orvane { namespace Gui {

/**
 * The time slider beside the 3-D view, through which the user scrubs the displayed time: a QSlider
 * named "TimeSlider" with positions 0 to 10000 (page step 100) bound to the clock, hidden and
 * disabled while the clock does not let the user edit the time. Placed in the main view's frame it
 * stands at the edge and in the direction of two settings, which its context menu switches. The
 * slider is a child widget of the window's, deleted with this object. GUI thread only.
 */
class TimeSlider : public QObject
{
  Q_OBJECT

public:
  /// The edges of the main view the slider can stand at, as the position setting stores them.
  enum Edge
  {
    TOP = 1,
    LEFT = 2,
    RIGHT = 4,
    BOTTOM = 8
  };

  /// Makes the slider, a child of the parent, bound to the clock (not owned; it outlives this object).
  TimeSlider(QWidget* parent, kelCore::Clock* clock);
  /// Deletes the slider and its binding, which leaves the clock.
  ~TimeSlider() override;

  /// The slider itself.
  QSlider* slider() const;
  /// Draws the slider from its end to its start, or as usual.
  void setInverted(bool inverted);
  /// Stands the slider at the edge of the frame; any other value, or a slider in no frame yet, leaves it where it is.
  void setEdge(int edge);

  /// Adds the slider to the frame's layout after what it holds, and gives it its settings "Main
  /// Window/Time Slider Inverted" and "Main Window/Time Slider Position" (parented to the slider)
  /// and the context menu "Invert", separator, "Top", "Bottom", "Left", "Right". Once.
  void placeIn(QWidget& frame, kelQt::SettingsModel& settings);

  /// From now on fires the named value TIME_SLIDER_ACTIVE of the extension signals, true when the user
  /// presses the slider and false when they release it, for as long as that object lives.
  void announceHolds(Extensions::ExtensionSignals& extensionSignals);

  /// Lets the slider show while the clock is user-editable (true), or hides it whatever the clock says.
  void setAllowVisible(bool allow);
  /// Whether the slider may show.
  bool allowVisible() const;

  /// Draws the handle green while the user replays the recent past of live data, or as usual.
  void showReplaying(bool replaying);

private:

  QPointer<QSlider> slider_;
  /// A child of the slider.
  kelQt::TimeSliderClockBinding* binding_;
  /// The main view's frame once placed; the slider lives in it, and so do the settings that move it.
  QWidget* frame_ = nullptr;
};

} }
