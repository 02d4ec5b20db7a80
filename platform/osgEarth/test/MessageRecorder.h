#pragma once

#include <mutex>
#include <string>
#include <vector>
#include <osg/Notify>
#include <osgEarth/Notify>

namespace osgEarthTest {

/// Receives the map library's messages for its lifetime (installed with osgEarth::setNotifyHandler and
/// removed again when destroyed).
class MessageRecorder
{
public:
  MessageRecorder() : handler_(new Handler) { osgEarth::setNotifyHandler(handler_.get()); }
  ~MessageRecorder() { osgEarth::setNotifyHandler(nullptr); }
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  /// The messages so far, each as the handler got it (prefix and line break included).
  std::vector<std::string> messages() const
  {
    std::lock_guard<std::mutex> lock(handler_->mutex);
    return handler_->messages;
  }

private:
  struct Handler : osg::NotifyHandler
  {
    void notify(osg::NotifySeverity, const char* message) override
    {
      std::lock_guard<std::mutex> lock(mutex);
      messages.emplace_back(message);
    }
    mutable std::mutex mutex;
    std::vector<std::string> messages;
  };
  osg::ref_ptr<Handler> handler_;
};

}
