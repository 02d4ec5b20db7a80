// A small legacy plug-in built the way every plug-in is built: its own copy
// of the client library, hidden visibility, and only the XPI_* entry points
// exported. It remembers a greeting from the host's registry at start-up and
// stores it again with its configuration.

#include <string>
#include "pluginapi/PIMainViewMouse.h"
#include "pluginapi/PIRegistry.h"
#include "pluginapi/XPIEntryPoints.h"

/// The plug-in's name; an ordinary function of the plug-in that no host can look up.
std::string examplePluginName()
{
  return "Example Plug-in";
}

namespace
{

const char GREETING_KEY[] = "greeting";

class ExamplePlugin : public PIApp::PIApplication_v1_24
{
public:
  using PIApp::PIApplication_v1_24::saveConfigOptions;
  using PIApp::PIApplication_v1_24::StartUp;

  std::string Name() override { return examplePluginName(); }
  std::string Description() const override { return "Keeps a greeting from the host's registry"; }

  int StartUp() override
  {
    greeting_ = PIGUI::PIRegistry::getValue(GREETING_KEY);
    PIGUI::grabMouse();
    return 0;
  }

  int handleMouseEvent(PIGUI::PIMouseEventType_t type, const PIGUI::PIMouseEvent&) override
  {
    return type == PIGUI::PI_MOUSEEVENT_LEFTPRESS ? 1 : 0;
  }

  void saveConfigOptions(ConfigOptions& options) override { options.add(GREETING_KEY, greeting_); }

  // Only for this program: not for the plotting program, in any version.
  bool LoadInLintra() override { return false; }

private:
  std::string greeting_;
};

}

XPI_DEFINE_ENTRY_POINTS(ExamplePlugin)
