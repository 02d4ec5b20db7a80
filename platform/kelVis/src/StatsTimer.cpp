/*
 * Measures the wall time between start and stop in milliseconds and files it under a name in the
 * view camera's stats for the current frame.
 */
#include "kelVis/StatsTimer.h"

#include <osg/FrameStamp>
#include <osg/Stats>
#include <osgViewer/View>

namespace kelVis {

StatsTimer::StatsTimer(osgViewer::View* view, const std::string& name, RecordFrequency frequency)
  : view_(view), name_(name), frequency_(frequency)
{
}

void StatsTimer::start()
{
  started_ = std::chrono::steady_clock::now();
  running_ = true;
}

void StatsTimer::stop()
{
  // A second stop without a new start keeps the earlier measurement.
  if (!running_)
    return;
  running_ = false;
  lastMilliseconds_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started_).count();
  osg::ref_ptr<osgViewer::View> view;
  // The duration is already stored, so it stays readable even when recording is off or the view is
  // gone.
  if (frequency_ == RECORD_NEVER || !view_.lock(view))
    return;
  osg::Stats* stats = view->getCamera()->getStats();
  const osg::FrameStamp* frame = view->getFrameStamp();
  if (!stats || !frame)
    return;
  if (frequency_ == RECORD_WHEN_SHOWN && !stats->collectStats(name_))
    return;
  stats->setAttribute(frame->getFrameNumber(), name_, lastMilliseconds_);
}

}
