#pragma once

#include <chrono>
#include <string>
#include <osg/observer_ptr>

namespace osgViewer { class View; }

namespace kelVis {

/// Times spans of work and records them, in milliseconds, in the view's camera statistics under its
/// name for the current frame, where the viewer's statistics show them. Recording follows the
/// frequency: never, only while the camera collects statistics, or always.
class StatsTimer
{
public:
  /// When spans are recorded.
  enum RecordFrequency
  {
    RECORD_NEVER = 0,        ///< only measured (lastMilliseconds)
    RECORD_WHEN_SHOWN = 1,   ///< while the camera's statistics collect this name
    RECORD_ALWAYS = 2        ///< every span
  };

  /// A timer for `name` on the view (not held; may be null).
  StatsTimer(osgViewer::View* view, const std::string& name, RecordFrequency frequency = RECORD_ALWAYS);

  /// Starts a span.
  void start();
  /// Ends the span and records it.
  void stop();
  /// The length of the last span, in milliseconds.
  double lastMilliseconds() const { return lastMilliseconds_; }
  const std::string& name() const { return name_; }

private:
  osg::observer_ptr<osgViewer::View> view_;
  std::string name_;
  RecordFrequency frequency_;
  std::chrono::steady_clock::time_point started_;
  bool running_ = false;
  double lastMilliseconds_ = 0.0;
};

}
