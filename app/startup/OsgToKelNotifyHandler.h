#pragma once

#include <osg/Notify>

/**
 * Forwards the messages of the scene graph and of the map library to the
 * notification library, so that they reach the console with a matching
 * severity. Keeps no state; may be called from any thread.
 */
class OsgToKelNotifyHandler : public osg::NotifyHandler
{
public:
  OsgToKelNotifyHandler() = default;

  /// Writes the message, as it is, to the notification stream of the matching severity; a null or empty message is dropped.
  void notify(osg::NotifySeverity severity, const char* message) override;

protected:
  ~OsgToKelNotifyHandler() override = default;
};
