/*
 * Carries a clock along with osgDB's loading options; copies refer to the same clock.
 */
#include "kelVis/ClockOptions.h"

namespace kelVis {

ClockOptions::ClockOptions(kelCore::Clock* clock) : clock_(clock) {}

ClockOptions::ClockOptions(const ClockOptions& rhs, const osg::CopyOp& copyop)
  : osgDB::Options(rhs, copyop), clock_(rhs.clock_)
{
}

ClockOptions::~ClockOptions() = default;

}
