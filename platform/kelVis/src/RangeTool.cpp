/*
 * Holds a named scene group that starts out without children.
 */
#include "kelVis/RangeTool.h"

namespace kelVis {

RangeTool::RangeTool() : root_(new osg::Group)
{
  root_->setName("RangeTool");
}

RangeTool::~RangeTool() = default;

}
