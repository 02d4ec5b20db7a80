#pragma once

#include "app/genericdata/GenericDataCommand.h"

namespace Orvane::Plugin {

/// A command whose values apply over scenario time: each value from the time of its record.
class TimedCommand : public GenericDataCommand
{
public:
  /// Applies the state in force at `time` (scenario seconds).
  virtual void update(double time) = 0;
  /// Forgets every stored value and undoes what is displayed.
  virtual void clearStorage() = 0;
};

}
