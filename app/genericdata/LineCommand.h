#pragma once

#include <map>
#include <memory>
#include <utility>
#include "app/genericdata/TimedCommand.h"
#include "app/genericdata/TimedLine.h"
#include "core/text/NumberUtils.h"

namespace Orvane::Plugin {

/// What the animated line and bearing line commands share: their lines by host entity and line
/// number, and the listener that removes a host's lines when the data store removes the host.
template <class Data>
class LineCommand : public TimedCommand
{
public:
  /// A line: the host entity and the number after the command in the key.
  typedef std::pair<uint64_t, uint64_t> Key;
  typedef TimedLine<Data> AnimatedLine;

  explicit LineCommand(kelData::DataStore& store) : store_(store) {}
  ~LineCommand() override
  {
    if (removeListener_)
      store_.removeListener(removeListener_);
  }

  /// Deletes every line of the host.
  void remove(uint64_t entityId) override
  {
    auto it = lines_.lower_bound(Key(entityId, 0));
    while (it != lines_.end() && it->first.first == entityId)
      it = lines_.erase(it);
  }

  /// Lines and their entries survive a clear.
  void clearStorage() override {}

  /// The line, or null.
  AnimatedLine* line(uint64_t entityId, uint64_t lineId) const
  {
    const auto it = lines_.find(Key(entityId, lineId));
    return it == lines_.end() ? nullptr : it->second.get();
  }

protected:
  /// The line of the host named by the key's argument text (0 when it is no number), made when
  /// missing; registers the removal listener the first time.
  AnimatedLine& line_(uint64_t entityId, const std::string& arguments)
  {
    uint64_t lineId = 0;
    if (!kelCore::isValidNumber(arguments, lineId, true))
      lineId = 0;
    if (!removeListener_)
    {
      removeListener_ = std::make_shared<EntityRemoveListener>(*this);
      store_.addListener(removeListener_);
    }
    std::unique_ptr<AnimatedLine>& line = lines_[Key(entityId, lineId)];
    if (!line)
      line = std::make_unique<AnimatedLine>();
    return *line;
  }

  kelData::DataStore& store_;
  std::map<Key, std::unique_ptr<AnimatedLine>> lines_;

private:
  class EntityRemoveListener : public kelData::DataStore::DefaultListener
  {
  public:
    explicit EntityRemoveListener(LineCommand& command) : command_(command) {}
    void onRemoveEntity(kelData::DataStore*, kelData::ObjectId id, kelData::ObjectType) override { command_.remove(id); }

  private:
    LineCommand& command_;
  };

  std::shared_ptr<kelData::DataStore::Listener> removeListener_;
};

}
