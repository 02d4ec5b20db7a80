#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class Projector;

/**
 * The projectors of one scenario, owned by id and indexed by name (names are unique). Ids start
 * at 1 and are never reused. Messages go to the standard error stream.
 */
class ProjectorManager
{
public:
  ProjectorManager();
  ProjectorManager(const ProjectorManager&) = delete;
  ProjectorManager& operator=(const ProjectorManager&) = delete;
  virtual ~ProjectorManager();

  /// The number of projectors.
  virtual uint64_t getNumProjectors() const { return byName_.size(); }
  /// Creates a projector with the next id; false, with a message, for an empty name, a null
  /// output or a name in use.
  virtual bool createAndAddProjector(const std::string& name, Projector** projector);
  /// Deletes the projector; false, with a message, for an unknown id.
  virtual bool deleteAndRemoveProjector(const uint64_t& id);
  /// The projector of the name (null when none); false, with a message, for bad arguments.
  virtual bool findProjector(const std::string& name, Projector** projector) const;
  virtual bool findProjector(const uint64_t& id, Projector** projector) const;
  /// Hands the reference position to every projector, by name; true.
  virtual bool updateTextureMatricies(const double* referencePosition);
  /// Tells every projector, by name, that a carrier was renamed.
  virtual void selectableNameNotification(const std::string& name, const void* selectable);
  /// Tells every projector, by name, that a carrier was deleted.
  virtual void selectableDeleteNotification(const void* selectable);
  /// Brings every projector to the time, in ascending id.
  virtual void update(const double& time);

  /// The projectors by ascending id.
  const std::map<uint64_t, std::unique_ptr<Projector>>& projectorsById() const { return byId_; }

protected:
  /// Makes the projector for a new id; a plain one here.
  virtual std::unique_ptr<Projector> _NewProjector(const std::string& name, const uint64_t& id);

private:
  uint64_t nextId_ = 1;
  std::map<std::string, Projector*> byName_;
  std::map<uint64_t, std::unique_ptr<Projector>> byId_;
};
