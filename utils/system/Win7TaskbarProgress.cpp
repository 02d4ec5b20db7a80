/*
 * Accepts progress calls and discards them, so callers need no platform check of their own. The
 * two members keep their initial values.
 */
#include "utils/system/Win7TaskbarProgress.h"

namespace UTILS
{

Win7TaskbarProgress::Win7TaskbarProgress()
  : taskbarList_(nullptr),
    initialized_(false)
{
}

Win7TaskbarProgress::~Win7TaskbarProgress() = default;

void Win7TaskbarProgress::setIndeterminate(WindowHandle)
{
}

void Win7TaskbarProgress::setErrorState(WindowHandle)
{
}

void Win7TaskbarProgress::setProgress(WindowHandle, uint64_t, uint64_t)
{
}

void Win7TaskbarProgress::clearProgress(WindowHandle)
{
}

// Changes no member: initialized_ stays false.
int Win7TaskbarProgress::initialize_()
{
  return 1;
}

}
