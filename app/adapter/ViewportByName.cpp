/*
 * Resolves a name to a view, trying the main view first, so it wins over an inset named alike.
 */
#include "app/adapter/ViewportByName.h"

#include "kelVis/View.h"

namespace Orvane::Plugin {

kelVis::View* viewportByName(kelVis::View* mainView, const std::string& name)
{
  if (!mainView)
    return nullptr;
  if (name == mainView->getName() || name == kelVis::MAIN_VIEW_NAME)
    return mainView;
  return mainView->getInsetByName(name);
}

}
