/*
 * Passes each message to the standard handler, then latches an atomic flag for the two severities
 * tested.
 */
#include "app/startup/ErrorCatchingOsgHandler.h"

void ErrorCatchingOsgHandler::notify(osg::NotifySeverity severity, const char* message)
{
  osg::StandardNotifyHandler::notify(severity, message);
  if (severity == osg::FATAL || severity == osg::WARN)
    errorSeen_ = true;
}

bool ErrorCatchingOsgHandler::errorSeen() const
{
  return errorSeen_;
}
