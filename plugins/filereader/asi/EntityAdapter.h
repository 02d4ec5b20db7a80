#pragma once

#include <atomic>
#include <mutex>
#include <set>
#include "plugins/filereader/asi/Entity.h"

namespace AsiInterface
{

/**
 * The fields every entity kind shares: stage 1 of a line (on the reader
 * thread or the GUI thread) and stage 2 of another (on the GUI thread) may
 * use one entity at the same time. The ids and flags, which every data line
 * reads, are atomic; the name and the tables are read and written under the
 * entity's own lock, and the kinds guard their own fields with the same lock.
 */
class EntityAdapter : public Entity
{
public:
  // Final and inline: the second stage of every data line asks both through its platform.
  uint64_t uniqueId() const final { return uniqueId_; }
  void setUniqueId(uint64_t id) override;
  std::string name() const override;
  void setName(const std::string& name) override;
  uint64_t originalId() const override;
  void setOriginalId(uint64_t id) override;
  uint64_t asiId() const override;
  void setAsiId(uint64_t id) override;
  bool addTable(const std::string& name) override;
  bool doesExist() const final { return exists_; }
  bool ignore() const override;
  void setIgnore(bool value) override;
  bool isMerging() const override;
  void setMerging(bool value) override;

protected:
  /// Guards the fields of the entity and of its kind.
  mutable std::mutex mutex_;

private:
  std::string name_;
  std::atomic<uint64_t> uniqueId_{0};
  std::atomic<uint64_t> originalId_{0};
  std::atomic<uint64_t> asiId_{0};
  std::set<std::string> tables_;
  /// Set after uniqueId_, so whoever sees it set reads the host id.
  std::atomic<bool> exists_{false};
  std::atomic<bool> ignore_{false};
  std::atomic<bool> merging_{false};
};

}
