#include "qttoolkit/console/GuardedBlock.h"

#include <string>
#include "kelNotify/Notify.h"
#include "time/Calendar.h"
#include "time/OrdinalTimeFormatter.h"
#include "time/Seconds.h"
#include "time/TimeStamp.h"

namespace kelQt {

namespace {

/// Seconds since 1970 as ordinal time text with two decimals, the time of every report.
std::string timeText(double seconds)
{
  return kelCore::OrdinalTimeFormatter().toString(kelCore::TimeStamp(1970, kelCore::Seconds(seconds)), 1970, 2);
}

}

void reportGuardedException(const char* action, const kelCore::Exception& exception)
{
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "\n< KELCORE EXC > " << timeText(exception.rawTime())
      << " The following exception was raised " << action << ":\n\t " << exception.what() << " ("
      << exception.lineNumber() << ")" << std::endl;
}

void reportGuardedException(const char* action, const std::exception& exception)
{
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "\n< STD EXC > " << timeText(kelCore::getSystemTime())
      << " The following std exception was raised " << action << ":\n\t " << exception.what() << std::endl;
}

void reportGuardedException(const char* action)
{
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "\n< UNKNOWN EXC > " << timeText(kelCore::getSystemTime())
      << " An unexpected exception was raised " << action << "." << std::endl;
}

}
