#pragma once

#include <string>
#include <vector>

// Xlib's display, without the X11 headers, whose macros (None, Status) break Qt's.
struct _XDisplay;

namespace Orvane
{

/// The arguments without the windowing toolkit's display option, which names the display and is no argument of the
/// program: each "-display" or "--display" followed by a value goes, with its value, as Qt takes them, while a last
/// one without a value stays among the arguments. `display` is given the value of the last such option, empty where
/// none is given.
std::vector<std::string> withoutDisplayOption(const std::vector<std::string>& arguments, std::string& display);

/**
 * The connection to the X display that the windowing applications show on, opened before they exist and held
 * until they hold connections of their own. The display is the one named after the last "-display" or "--display"
 * on the command line, as Qt takes it from the arguments, or else by DISPLAY. An X server with no other client
 * resets when its last client leaves (a virtual frame buffer's does unless told not to): a connection closed just
 * before the applications open theirs would let them meet that reset, where Qt aborts the process, so the
 * connection is kept open until close() is called once they are connected.
 */
class DisplayConnection
{
public:
  /// Opens a connection to the display that the arguments (argv[1] to argv[argc-1]) or DISPLAY name.
  DisplayConnection(int argc, const char* const* argv);
  /// Closes the connection where it is still open.
  ~DisplayConnection();
  DisplayConnection(const DisplayConnection&) = delete;
  DisplayConnection& operator=(const DisplayConnection&) = delete;

  /// The display's name as the command line or DISPLAY gives it ("host:0", ":99"); empty where neither names one.
  const std::string& name() const { return name_; }
  /// Why no connection could be opened, with what the user is to do; empty where one was opened.
  const std::string& refusal() const { return refusal_; }
  /// Closes the connection, once the windowing applications hold theirs.
  void close();

private:
  std::string name_;
  std::string refusal_;
  _XDisplay* display_ = nullptr;
};

}
