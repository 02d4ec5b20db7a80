#pragma once

#include "qttoolkit/widgets/DockWidget.h"

class QMainWindow;
namespace kelQt { class ConsoleDataModel; class Settings; }

namespace Orvane { namespace Gui {

/**
 * The dock widget "Console", which lists the console's lines in a view named "ConsoleView" and keeps
 * the newest line in sight as lines arrive. GUI thread only.
 */
class ConsoleDock : public kelQt::DockWidget
{
public:
  /// Lists the lines of the model (not owned, outlives the dock) at the bottom of the window, which owns the dock.
  ConsoleDock(kelQt::ConsoleDataModel& lines, kelQt::Settings* settings, QMainWindow& window);
};

} }
