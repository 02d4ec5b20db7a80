/*
 * Keeps a flag that is true from construction until reset or destruction clears it.
 */
#include "pluginserver/server/ScopedWindowsErrorPopup.h"

namespace PIServer
{

ScopedWindowsErrorPopup::ScopedWindowsErrorPopup()
  : armed_(true)
{
}

ScopedWindowsErrorPopup::~ScopedWindowsErrorPopup()
{
  if (armed_)
    reset();
}

void ScopedWindowsErrorPopup::reset()
{
  armed_ = false;
}

}
