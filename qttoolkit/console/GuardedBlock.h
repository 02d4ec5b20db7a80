#pragma once

#include <exception>
#include "time/Exception.h"

namespace kelQt {

/// Reports a core library exception caught by a guarded block labelled with the action text.
void reportGuardedException(const char* action, const kelCore::Exception& exception);
/// Reports another standard exception caught by a guarded block.
void reportGuardedException(const char* action, const std::exception& exception);
/// Reports an exception of any other type caught by a guarded block.
void reportGuardedException(const char* action);

/// Runs the work inside a guarded block: every exception is caught and reported at
/// the error severity, labelled with the action text, and the caller goes on.
/// Returns true when the work ran to its end.
template <typename Work>
bool runGuarded(const char* action, Work&& work)
{
  try
  {
    work();
    return true;
  }
  catch (const kelCore::Exception& exception)
  {
    reportGuardedException(action, exception);
  }
  catch (const std::exception& exception)
  {
    reportGuardedException(action, exception);
  }
  catch (...)
  {
    reportGuardedException(action);
  }
  return false;
}

}
