#pragma once

#include <string>
#include <osg/ref_ptr>
#include "kelVis/View.h"

namespace Orvane { namespace BookmarkEvents { namespace test {

/// A new view with the given name, for a test's view manager to hold.
inline osg::ref_ptr<kelVis::View> namedView(const std::string& name)
{
  osg::ref_ptr<kelVis::View> view = new kelVis::View;
  view->setName(name);
  return view;
}

} } }
