#pragma once

#include <atomic>
#include <osg/Notify>

/**
 * The scene graph's message handler while the map and the scene start: it
 * prints every message as the scene graph's standard handler does and
 * remembers whether a fatal or warning message was seen, which usually means
 * that a shader failed to compile. Messages may come from worker threads;
 * the flag is read on the GUI thread.
 */
class ErrorCatchingOsgHandler : public osg::StandardNotifyHandler
{
public:
  ErrorCatchingOsgHandler() = default;

  /// Prints the message and sets the error-seen flag for a fatal or warning message.
  void notify(osg::NotifySeverity severity, const char* message) override;
  /// Whether a fatal or warning message was seen; never cleared.
  bool errorSeen() const;

protected:
  ~ErrorCatchingOsgHandler() override = default;

private:
  std::atomic<bool> errorSeen_{false};
};
