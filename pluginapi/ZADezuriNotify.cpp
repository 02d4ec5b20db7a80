#include "pluginapi/ZADezuriNotify.h"

#include <locale>
#include "pluginapi/CatchAllRequest.h"
#include "pluginapi/NotifyRecorder.h"

using PIBase::CatchAllRequest;

namespace ZADezuri
{

namespace
{

enum NotifySelector : int32_t
{
  NOTIFY_SET_LEVEL = 0,
  NOTIFY_GET_LEVEL = 1,
  NOTIFY_ADD_ENTRY = 2
};

}

void notify(const std::string& text, NotifySeverity severity, const std::string& overrideChannel)
{
  NotifyRecorder::record(text, severity);
  CatchAllRequest(PI_SERVERFUNC_COMMON_NOTIFY).ints({NOTIFY_ADD_ENTRY, severity}).strings({text, overrideChannel}).send();
}

void setNotifyLevel(NotifySeverity severity)
{
  CatchAllRequest(PI_SERVERFUNC_COMMON_NOTIFY).ints({NOTIFY_SET_LEVEL, severity}).send();
}

NotifySeverity getNotifyLevel()
{
  return NotifySeverity(CatchAllRequest(PI_SERVERFUNC_COMMON_NOTIFY).ints({NOTIFY_GET_LEVEL, NOTIFY_INFO}).send().ints[1]);
}

int showToastNotification(const std::string& text, ToastDuration duration)
{
  return CatchAllRequest(PI_SERVERFUNC_COMMON_TOAST).ints({0, 1, duration}).strings({text}).send().ints[1];
}

Notify::Notify(NotifySeverity severity)
  : severity_(severity)
{
  stream_.imbue(std::locale::classic());
}

Notify::~Notify()
{
  notify(stream_.str(), severity_, "");
}

Notify& Notify::operator<<(std::ostream& (*manipulator)(std::ostream&))
{
  stream_ << manipulator;
  return *this;
}

Notify& Notify::operator<<(std::ios_base& (*manipulator)(std::ios_base&))
{
  stream_ << manipulator;
  return *this;
}

}
