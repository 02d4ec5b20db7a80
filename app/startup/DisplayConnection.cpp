#include "app/startup/DisplayConnection.h"

#include <cstdlib>
#include <cstring>
#include <X11/Xlib.h>

namespace Orvane
{

DisplayConnection::DisplayConnection(int argc, const char* const* argv)
{
  // Qt takes the value after either spelling, the last one where several are given, and leaves a last
  // "-display" without a value among the arguments.
  const char* named = nullptr;
  for (int index = 1; index + 1 < argc; ++index)
    if (std::strcmp(argv[index], "-display") == 0 || std::strcmp(argv[index], "--display") == 0)
      named = argv[++index];
  // An empty name on the command line leaves the display to DISPLAY, for Qt and Xlib alike.
  const char* const variable = std::getenv("DISPLAY");
  name_ = named && *named ? named : variable ? variable : "";
  display_ = XOpenDisplay(name_.c_str());
  if (display_)
    return;
  std::string what;
  if (!name_.empty())
    what = "the display \"" + name_ + "\" could not be opened";
  else if (variable)
    what = "no display could be opened: DISPLAY is set but empty";
  else
    what = "no display could be opened: DISPLAY is not set";
  refusal_ = "ORVANE shows its windows on an X display, and " + what +
             ". Set DISPLAY to the display to show them on (for example DISPLAY=:0).";
}

DisplayConnection::~DisplayConnection()
{
  close();
}

void DisplayConnection::close()
{
  if (display_)
    XCloseDisplay(display_);
  display_ = nullptr;
}

}
