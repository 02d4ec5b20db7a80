#pragma once

#include <map>
#include <osg/ref_ptr>
#include "app/genericdata/TimedData.h"
#include "kelVis/AnimatedLineNode.h"
#include "kelVis/EntityNode.h"

namespace Orvane::Plugin {

/// One animated line of a line command: its node under the host's entity node and the timeline of
/// its entries (`Data` derives from LineStyle).
template <class Data>
class TimedLine
{
public:
  TimedLine() : node_(new kelVis::AnimatedLineNode(1.f, true)) { node_->setNodeMask(0); }
  ~TimedLine()
  {
    while (node_->getNumParents() > 0)
      node_->getParent(0)->removeChild(node_.get());
  }
  TimedLine(const TimedLine&) = delete;
  TimedLine& operator=(const TimedLine&) = delete;

  /// Stores the entry at `time`, after dropping the run of off entries that follows it.
  void addDataOn(double time, const Data& record)
  {
    eraseOffRun_(time);
    store_(time, record);
  }

  /// Stores the entry at `start` and an off entry at `end` unless another entry takes over first.
  void addDataOnOff(double start, double end, const Data& record)
  {
    addDataOn(start, record);
    const auto next = entries_.upper_bound(start);
    if (next != entries_.end() && next->first <= end)
      return;
    Data off = record;
    off.on = false;
    store_(end, off);
  }

  /// Trims the timeline by the data limits of the host (0: of the scenario).
  void limitData(const kelData::DataStore& store, uint64_t entityId) { Orvane::Plugin::limitData(entries_, store, entityId); }

  /// The entry in force at `time`, or null.
  Data* entryAt(double time, double* entryTime)
  {
    const auto it = entryInForce(entries_, time);
    if (it == entries_.end())
      return nullptr;
    *entryTime = it->first;
    return &it->second;
  }

  /// Shows the node under the host, pushing the style when the entry in force changed.
  void show(kelVis::EntityNode& host, const Data& entry, double entryTime)
  {
    if (!attached_)
    {
      host.addChild(node_.get());
      attached_ = true;
    }
    if (!applied_ || entryTime != lastTime_)
    {
      entry.applyTo(*node_);
      lastTime_ = entryTime;
      applied_ = true;
    }
    node_->setNodeMask(~0u);
  }

  /// Whether the style of the entry at that time was pushed last.
  bool applied(double entryTime) const { return applied_ && lastTime_ == entryTime; }

  void hide() { node_->setNodeMask(0); }

  kelVis::AnimatedLineNode* node() const { return node_.get(); }
  const std::map<double, Data>& entries() const { return entries_; }

private:
  /// Stores the entry at `time`. An entry that replaces the one pushed last is pushed at the next showing.
  void store_(double time, const Data& record)
  {
    entries_[time] = record;
    if (applied_ && time == lastTime_)
      applied_ = false;
  }

  void eraseOffRun_(double time)
  {
    auto it = entries_.upper_bound(time);
    while (it != entries_.end() && !it->second.on)
      it = entries_.erase(it);
  }

  osg::ref_ptr<kelVis::AnimatedLineNode> node_;
  std::map<double, Data> entries_;
  bool attached_ = false;
  double lastTime_ = 0.0;
  bool applied_ = false;
};

}
