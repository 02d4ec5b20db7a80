/*
 * Sends messages to the installed handler, or to OSG's own stream when there is none.
 */
#include <osgEarth/Notify>

#include <mutex>
#include <osg/ref_ptr>

namespace osgEarth {

namespace {

std::mutex& notifyMutex()
{
  static std::mutex mutex;
  return mutex;
}

osg::ref_ptr<osg::NotifyHandler>& installedHandler()
{
  static osg::ref_ptr<osg::NotifyHandler> handler;
  return handler;
}

}

void setNotifyHandler(osg::NotifyHandler* handler)
{
  std::lock_guard<std::mutex> lock(notifyMutex());
  installedHandler() = handler;
}

void notify(osg::NotifySeverity severity, const std::string& message)
{
  if (!osg::isNotifyEnabled(severity))
    return;
  const std::string line = "[osgEarth] " + message + "\n";
  // Held through the handler's call, so lines sent here do not interleave; a handler that calls
  // back into notify() would deadlock on this non-recursive mutex.
  std::lock_guard<std::mutex> lock(notifyMutex());
  if (installedHandler().valid())
    installedHandler()->notify(severity, line.c_str());
  else
    osg::notify(severity) << line << std::flush;
}

}
