#pragma once

#include "core/time/CaughtExceptionReport.h"

namespace kelQt {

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
  catch (...)
  {
    kelCore::reportCaughtException(action);
  }
  return false;
}

}
