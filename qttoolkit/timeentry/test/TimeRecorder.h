#pragma once

#include <memory>
#include <vector>
#include <QObject>
#include "core/time/TimeStamp.h"

namespace kelQtTest {

/// The times a signal carrying a time stamp has emitted, in order, for as long as the sender lives.
using RecordedTimes = std::shared_ptr<std::vector<kelCore::TimeStamp>>;

template <typename Sender, typename Signal>
RecordedTimes recordTimes(Sender* sender, Signal signal)
{
  auto times = std::make_shared<std::vector<kelCore::TimeStamp>>();
  QObject::connect(sender, signal, [times](const kelCore::TimeStamp& time) { times->push_back(time); });
  return times;
}

}
