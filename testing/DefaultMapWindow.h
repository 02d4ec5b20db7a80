#pragma once

#include <gtest/gtest.h>
#include <osg/Camera>
#include <osgDB/FileUtils>
#include <osgDB/ReadFile>
#include <osgEarth/MapNode>
#include "kelVis/View.h"
#include "kelVis/Viewer.h"

namespace kelTest
{

/// The default map drawn in a window, for the tests that read back pictures of it. While it lives,
/// the build's data folder stands first on the file search path. Header-only; needs kelVis and the
/// default map's location (orvaneDefaultMap), which every such test links already.
class DefaultMapWindow
{
public:
  DefaultMapWindow() { osgDB::getDataFilePathList().push_front(ORVANE_BUILD_DIR "/ORVANE/data"); }
  ~DefaultMapWindow() { osgDB::getDataFilePathList().pop_front(); }
  DefaultMapWindow(const DefaultMapWindow&) = delete;
  DefaultMapWindow& operator=(const DefaultMapWindow&) = delete;

  /// Reads the default map into the viewer, gives the view a window of the size at the screen's
  /// lower left with the final draw callback, and realizes the viewer. A map that cannot be read
  /// or a window that does not open (no display) is a fatal failure: call it under
  /// ASSERT_NO_FATAL_FAILURE.
  void show(kelVis::Viewer& viewer, kelVis::View& view, int width, int height, osg::Camera::DrawCallback* finalDraw)
  {
    osg::ref_ptr<osg::Node> loaded = osgDB::readRefNodeFile(ORVANE_DEFAULT_MAP);
    mapNode_ = osgEarth::MapNode::findMapNode(loaded.get());
    ASSERT_NE(mapNode_, nullptr) << "cannot read " << ORVANE_DEFAULT_MAP;
    view.setUpViewInWindow(0, 0, width, height);
    view.getCamera()->setFinalDrawCallback(finalDraw);
    viewer.setMapNode(mapNode_);
    viewer.realize();
    ASSERT_TRUE(viewer.getViewer()->isRealized()) << "no window: the test needs a display";
  }

  /// The map node shown (held by the viewer), or null before show().
  osgEarth::MapNode* mapNode() const { return mapNode_; }

private:
  osgEarth::MapNode* mapNode_ = nullptr;
};

}
