#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "pluginapi/DOVeriTypes.h"

namespace FileWriterLib
{

class ChildEntity;
class Delay;
class FileFormat;
class GenericDataDelay;

/**
 * One entity of the streaming model: live logging writes the data the host reports while it runs, and an
 * entity buffers its own until it is made in the current file (its header written) and as time advances.
 * It owns its deferred writes, the last state of every delay key (from which the next file starts) and its
 * timed generic data; it lists its hosted entities without owning them. A time of exactly -1 means no time.
 */
class Entity
{
public:
  Entity(FileFormat& format, unsigned long uniqueId, unsigned long mapIndex, DOVeri::PIScenarioObjectType_t type);
  virtual ~Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  /// Writes what is due in the current file up to t1 and closes the children; called at every file end.
  virtual void close(double t0, double t1) = 0;
  /// Ends the entity at t because the host removed it; appends every descendant, depth first in children
  /// order, to removed (not the entity itself). The caller drops and deletes them all.
  virtual void remove(double t, std::vector<Entity*>& removed) = 0;
  /// Forgets the child; nothing when it is not one.
  virtual void losingChild(ChildEntity* child);
  /// Whether the entity was made (its header written) in the current file.
  virtual bool active() const { return active_; }
  /// Whether the top-level host is ignored, and with it everything it hosts.
  virtual bool ignoringTopLevelHost() const = 0;
  virtual DOVeri::PIScenarioObjectType_t type() const { return type_; }
  virtual unsigned long uniqueId() const { return uniqueId_; }
  virtual unsigned long mapIndex() const { return mapIndex_; }
  virtual double startTime() const = 0;
  virtual double endTime() const = 0;
  virtual double toplevelStartTime() const = 0;
  virtual void addChild(ChildEntity* child);
  /// Takes a deferred write; written at once when due in an active entity.
  virtual void addDelay(std::unique_ptr<Delay> delay);
  /// Takes generic data with a positive duration; written at the next close.
  virtual void addGeneric(std::unique_ptr<GenericDataDelay> delay);
  /// Takes a delay recording a state the host already has, without writing it.
  virtual void updateInitial(std::unique_ptr<Delay> delay);
  /// Prepares the entity and its children for a file whose data start at t: the last states are re-timed
  /// to t and queued. keepActive is true when logging starts and false after a file transition.
  virtual void configure(double t, bool keepActive);
  /// A pending file transition cuts the file at t; nothing later is written into it.
  virtual void startTransition(double t);
  virtual void endTransition();

protected:
  /// Whether a's time is strictly less than b's.
  static bool lessThan_(const std::unique_ptr<Delay>& a, const std::unique_ptr<Delay>& b);
  /// Writes the queued delays due in [t0, t1], in time order, dropping repeats of the last state.
  void writeDelay_(double t0, double t1);
  /// The last-state delay of the key; null when there is none.
  Delay* getLastDelay_(const std::string& key) const;
  /// Writes the timed generic data that overlap [t0, t1], clipped to it; the rest waits.
  void writeGeneric_(double t0, double t1);
  /// The format's scenario time, or the transition time while a transition is pending.
  double transitionOrScenarioTime_() const;

  FileFormat& format_;
  unsigned long uniqueId_;
  unsigned long mapIndex_;
  DOVeri::PIScenarioObjectType_t type_;
  bool active_ = false;
  bool inTransition_ = false;
  double transitionTime_ = 0.0;
  std::vector<ChildEntity*> children_;
  std::deque<std::unique_ptr<Delay>> delays_;
  std::map<std::string, std::unique_ptr<Delay>> lastDelays_;
  std::vector<std::unique_ptr<GenericDataDelay>> generics_;

private:
  /// Records the delay as the last state of its key unless the recorded one is later: of two at equal times
  /// the one queued later is kept, so that the next file starts with the state this file ended with.
  void recordLastState_(std::unique_ptr<Delay> delay);
};

/// The base of every hosted kind: beams, gates, lasers, lines of bearing, projectors, custom renderings and
/// data tables.
class ChildEntity : public Entity
{
public:
  ChildEntity(FileFormat& format, unsigned long uniqueId, unsigned long mapIndex, Entity& host,
    DOVeri::PIScenarioObjectType_t type);

  void remove(double t, std::vector<Entity*>& removed) override;
  bool ignoringTopLevelHost() const override { return host_.ignoringTopLevelHost(); }
  double startTime() const override { return startTime_; }
  double endTime() const override { return transitionOrScenarioTime_(); }
  double toplevelStartTime() const override { return host_.toplevelStartTime(); }
  void configure(double t, bool keepActive) override;
  /// Makes the entity for the window once its host is made, when it has data for it.
  virtual void createIfPossible(double t0, double t1) = 0;
  Entity& host() const { return host_; }

protected:
  Entity& host_;
  double startTime_ = -1.0;
  double lastDataTime_ = -1.0;
};

/// The scenario pseudo-entity, id 0: its header opens every file, and it hosts entities without a platform.
class Scenario : public Entity
{
public:
  Scenario(FileFormat& format, unsigned long uniqueId);

  void close(double t0, double t1) override;
  void remove(double t, std::vector<Entity*>& removed) override;
  bool ignoringTopLevelHost() const override { return false; }
  double startTime() const override { return startTime_; }
  double endTime() const override { return transitionOrScenarioTime_(); }
  double toplevelStartTime() const override { return startTime(); }
  void configure(double t, bool keepActive) override;
  /// Whether deferred writes wait; the times are not used.
  virtual bool pending(double t0, double t1) const;
  /// Makes the scenario in the current file from t.
  void writeHeader(double t);

private:
  double startTime_ = -1.0;
};

}
