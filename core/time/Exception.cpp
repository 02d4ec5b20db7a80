#include "core/time/Exception.h"

#include <cxxabi.h>
#include <cstdlib>
#include <locale>
#include <memory>
#include <sstream>
#include <typeinfo>
#include "core/time/Calendar.h"
#include "core/time/OrdinalTimeFormatter.h"
#include "core/time/Seconds.h"
#include "core/time/TimeStamp.h"
#include "kelNotify/Notify.h"

namespace kelCore
{

namespace
{
// The readable class name of a type ("kelCore::TimeException"); the compiler's name when it cannot be demangled.
std::string className(const std::type_info& type)
{
  const char* name = type.name();
  // Types local to one translation unit may carry a leading '*'.
  if (*name == '*')
    ++name;
  int status = 0;
  const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  return (status == 0 && demangled) ? std::string(demangled.get()) : std::string(name);
}
}

Exception::Exception(const std::string& name, const std::string& description, int lineNumber)
  : whatText_(description),
    description_(description),
    lineNumber_(lineNumber),
    rawTime_(getSystemTime())
{
  std::ostringstream composed;
  composed.imbue(std::locale::classic());
  composed << name << description << " at line " << lineNumber;
  composedText_ = composed.str();
}

Exception::~Exception()
{
  if (!told_ && kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << whatText_ << std::endl;
}

const char* Exception::what() const noexcept
{
  return whatText_.c_str();
}

std::string Exception::timeStamp(double rawTime)
{
  // A stamp of 1970 normalises itself into the year the time falls in.
  return OrdinalTimeFormatter().toString(TimeStamp(1970, Seconds(rawTime)), 1970, 2);
}

void Exception::addName_()
{
  whatText_ = className(typeid(*this)) + " : " + composedText_;
}

TimeException::TimeException(int code, const std::string& message)
  : Exception("", message, 0),
    code_(code),
    message_(message)
{
  addName_();
}

TimeException::~TimeException() = default;

}
