/*
 * Resolves a display name from the arguments or the environment, opens it through Xlib during
 * construction, and turns a failure into a sentence for the user instead of an exception.
 */
#include "app/startup/DisplayConnection.h"

#include <algorithm>
#include <cstdlib>
#include <X11/Xlib.h>

namespace Orvane
{

std::vector<std::string> withoutDisplayOption(const std::vector<std::string>& arguments, std::string& display)
{
  display.clear();
  std::vector<std::string> rest;
  for (std::size_t index = 0; index < arguments.size(); ++index)
  {
    // Option and value are consumed together: {"-display", ":1", "a", "--display"} leaves {"a",
    // "--display"} and names ":1".
    if ((arguments[index] == "-display" || arguments[index] == "--display") && index + 1 < arguments.size())
      display = arguments[++index];
    else
      rest.push_back(arguments[index]);
  }
  return rest;
}

DisplayConnection::DisplayConnection(int argc, const char* const* argv)
{
  std::string named;
  // With argc 0 the range must start at argv itself, since argv + 1 would lie beyond its end.
  withoutDisplayOption(std::vector<std::string>(argv + std::min(argc, 1), argv + argc), named);
  // An empty name on the command line leaves the display to DISPLAY, for Qt and Xlib alike.
  const char* const variable = std::getenv("DISPLAY");
  name_ = !named.empty() ? named : variable ? variable : "";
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
  // Cleared so that the destructor, running after an explicit close(), does not close the
  // connection twice.
  display_ = nullptr;
}

}
