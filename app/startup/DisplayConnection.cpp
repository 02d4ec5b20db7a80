#include "app/startup/DisplayConnection.h"

#include <cstdlib>
#include <cstring>
#include <X11/Xlib.h>

namespace Orvane
{

std::string displayRefusal(int argc, char** argv)
{
  const char* name = std::getenv("DISPLAY");
  for (int index = 1; index + 1 < argc; ++index)
    if (std::strcmp(argv[index], "-display") == 0)
      name = argv[index + 1];
  if (Display* display = XOpenDisplay(name))
  {
    XCloseDisplay(display);
    return std::string();
  }
  const std::string what = name && *name ? "the display \"" + std::string(name) + "\" could not be opened"
                                         : "no display could be opened: DISPLAY is not set";
  return "ORVANE shows its windows on an X display, and " + what +
         ". Set DISPLAY to the display to show them on (for example DISPLAY=:0).";
}

}
