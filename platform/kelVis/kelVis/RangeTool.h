#pragma once

#include <osg/Group>
#include <osg/ref_ptr>
#include "kelVis/ScenarioTool.h"

namespace kelVis {

/// The scenario tool that draws range measurements between entities. Its drawings hang under one
/// group, so that the whole range overlay is shown or hidden by that group's node mask.
class RangeTool : public ScenarioTool
{
public:
  RangeTool();
  /// The group that holds the range drawings.
  osg::Node* getNode() const override { return root_.get(); }

protected:
  ~RangeTool() override;

private:
  osg::ref_ptr<osg::Group> root_;
};

}
