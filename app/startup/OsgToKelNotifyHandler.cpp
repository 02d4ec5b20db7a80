#include "app/startup/OsgToKelNotifyHandler.h"

#include <iterator>
#include "kelNotify/Notify.h"

namespace
{

/// Notification severity of each scene-graph severity, indexed by its value. The scene graph has
/// no error severity, so no scene-graph message becomes an error.
constexpr kelNotify::NotifySeverity SEVERITY_OF_OSG[] = {
  kelNotify::NOTIFY_ALWAYS,      // osg::ALWAYS
  kelNotify::NOTIFY_FATAL,       // osg::FATAL
  kelNotify::NOTIFY_WARN,        // osg::WARN
  kelNotify::NOTIFY_NOTICE,      // osg::NOTICE
  kelNotify::NOTIFY_INFO,        // osg::INFO
  kelNotify::NOTIFY_DEBUG_INFO,  // osg::DEBUG_INFO
  kelNotify::NOTIFY_DEBUG_FP,    // osg::DEBUG_FP
};

kelNotify::NotifySeverity kelSeverity(osg::NotifySeverity severity)
{
  const int index = static_cast<int>(severity);
  if (index < 0 || index >= static_cast<int>(std::size(SEVERITY_OF_OSG)))
    return kelNotify::NOTIFY_NOTICE;
  return SEVERITY_OF_OSG[index];
}

}

void OsgToKelNotifyHandler::notify(osg::NotifySeverity severity, const char* message)
{
  if (!message || !*message)
    return;
  // Scene-graph messages bring their own line breaks.
  kelNotify::notify(kelSeverity(severity)) << message;
}
