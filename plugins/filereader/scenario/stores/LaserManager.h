#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "plugins/filereader/scenario/stores/Laser.h"
#include "plugins/filereader/support/StringIdCache.h"

/// Told of every laser a manager has just added.
class AddLaserCallback
{
public:
  virtual ~AddLaserCallback() = default;
  virtual void laserAdded(Laser* laser) = 0;
};

/// Told of every laser a manager is about to remove and delete.
class RemoveLaserCallback
{
public:
  virtual ~RemoveLaserCallback() = default;
  virtual void laserRemoving(Laser* laser) = 0;
};

/// The lasers of one scenario, owned and kept by id in ascending order, with an index of their names
/// (a name may stand for several lasers; id 0 is never indexed). The ids are chosen by the caller; an id
/// the manager already holds is refused. Registered callbacks hear of every addition and removal,
/// including the removals of the manager's destructor. Messages go to the standard error stream.
class LaserManager
{
public:
  LaserManager();
  LaserManager(const LaserManager&) = delete;
  LaserManager& operator=(const LaserManager&) = delete;

protected:
  /// The factory of the lasers this manager makes; a plain Laser here.
  virtual std::unique_ptr<Laser> newLaser_(const std::string& name, const uint64_t& id);

public:
  /// Removes and deletes every laser, telling the remove callbacks.
  virtual ~LaserManager();

  /// The laser of the id, or null with false; false with a message for a null output.
  bool findLaser(const uint64_t& id, Laser** laser) const;
  /// The first laser indexed under the name, or null with false; false with a message for a null output.
  bool findLaser(const std::string& name, Laser** laser) const;
  /// Appends every id indexed under the name, in order of insertion; true.
  bool findLaserId(const std::string& name, std::vector<uint64_t>& ids) const;
  /// Files the laser of the id under a new name in the index (the laser's own name is not changed).
  bool renameLaser(const uint64_t& id, const std::string& name);
  /// The number of lasers.
  size_t getNumLasers() const { return lasers_.size(); }
  /// Updates every laser to the time, in ascending id order.
  void update(const double& time);
  /// Re-keys the lasers by (old id, new id) pairs; the lasers no pair names are removed and deleted. Of
  /// the pairs naming one new id the last counts; a laser named for several new ids takes the least. True.
  bool moveLasers(const std::vector<std::pair<uint64_t, uint64_t>>& moves);

  void addCallbackAddLaserPost(AddLaserCallback* callback);
  void removeCallbackAddLaserPost(AddLaserCallback* callback);
  void addCallbackRemoveLaserPre(RemoveLaserCallback* callback);
  void removeCallbackRemoveLaserPre(RemoveLaserCallback* callback);

  /// The lasers by id.
  const std::map<uint64_t, std::unique_ptr<Laser>>& lasers() const { return lasers_; }

protected:
  /// Makes a laser through the factory and adds it; false with a message for a null output, an id in use
  /// or a laser the factory did not make.
  bool createAndAddLaser_(const std::string& name, const uint64_t& id, Laser** laser);
  /// Removes and deletes the laser filed under the laser's own id; false when there is none.
  bool deleteAndRemoveLaser_(Laser* laser);
  /// Removes and deletes the laser of the id; false when there is none.
  bool deleteAndRemoveLaser_(const uint64_t& id);

private:
  /// Tells the remove callbacks, takes the laser's name out of the index, deletes it and erases the entry.
  void removeEntry_(std::map<uint64_t, std::unique_ptr<Laser>>::iterator entry, Laser* announced);

  UTILS::StringIdCache names_;
  std::map<uint64_t, std::unique_ptr<Laser>> lasers_;
  std::vector<AddLaserCallback*> addCallbacks_;
  std::vector<RemoveLaserCallback*> removeCallbacks_;
};
