/*
 * Tells the window search whether its bounds are reversed, raising an error notice if so.
 */
#include "plugins/filereader/legacy/TimeWindowSelection.h"
#include "pluginapi/ZADezuriNotify.h"

bool reportReversedTimeWindow(const kelCore::TimeStamp* lowerBound, const kelCore::TimeStamp* upperBound)
{
  // A missing bound cannot be reversed; equal bounds pass.
  if (!lowerBound || !upperBound || *lowerBound <= *upperBound)
    return false;
  ZADezuri::notify("Time range minTimeFilter is > maxTimeFilter\n", ZADezuri::NOTIFY_ERROR);
  return true;
}
