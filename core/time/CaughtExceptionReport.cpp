/*
 * Sorts the exception in flight by kind and writes one message for it to the error stream, or does
 * nothing when that severity is disabled.
 */
#include "core/time/CaughtExceptionReport.h"

#include <exception>
#include "core/time/Calendar.h"
#include "core/time/Exception.h"
#include "kelNotify/Notify.h"

namespace kelCore
{

void reportCaughtException(const char* action)
{
  if (!kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
    return;
  std::ostream& out = kelNotify::notify(kelNotify::NOTIFY_ERROR);
  try
  {
    // Rethrows the exception that the caller's catch block is handling, so that the clauses below
    // can tell its type; with none being handled, this would end the program through
    // std::terminate.
    throw;
  }
  catch (const kelCore::Exception& exception)
  {
    out << "\n< KELCORE EXC > " << kelCore::Exception::timeStamp(exception.rawTime())
        << " The following exception was raised " << action << ":\n\t " << exception.what() << " ("
        << exception.lineNumber() << ")" << std::endl;
  }
  catch (const std::exception& exception)
  {
    out << "\n< STD EXC > " << kelCore::Exception::timeStamp(kelCore::getSystemTime())
        << " The following std exception was raised " << action << ":\n\t " << exception.what() << std::endl;
  }
  catch (...)
  {
    out << "\n< UNKNOWN EXC > " << kelCore::Exception::timeStamp(kelCore::getSystemTime())
        << " An unexpected exception was raised " << action << "." << std::endl;
  }
}

}
