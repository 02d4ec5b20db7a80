#pragma once

#include <string>

namespace kelVis {
class View;
}

namespace Orvane::Plugin {

/// The viewport a plug-in names: the main view itself for its own name or "MainView", otherwise
/// the main view's first inset of that name (names compared exactly); null when there is none or
/// no main view.
kelVis::View* viewportByName(kelVis::View* mainView, const std::string& name);

}
