#pragma once

#include <osgDB/Options>

namespace kelCore { class Clock; }

namespace kelVis {

/// Reading options that carry the scenario clock to the readers that follow it (such as media
/// readers). The clock is not owned: it must outlive the options and whatever is read with them.
/// Copies (osgDB clones options as it reads) carry the same clock.
class ClockOptions : public osgDB::Options
{
public:
  explicit ClockOptions(kelCore::Clock* clock = nullptr);
  ClockOptions(const ClockOptions& rhs, const osg::CopyOp& copyop = osg::CopyOp::SHALLOW_COPY);
  META_Object(kelVis, ClockOptions)

  /// The scenario clock; null when none.
  kelCore::Clock* clock() const { return clock_; }
  void setClock(kelCore::Clock* clock) { clock_ = clock; }

protected:
  ~ClockOptions() override;

private:
  kelCore::Clock* clock_;
};

}
