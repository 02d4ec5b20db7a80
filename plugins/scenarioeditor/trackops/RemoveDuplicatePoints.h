#pragma once

#include <cstdint>
#include <vector>

namespace QtSep
{

/**
 * Thins the time-tagged points of entities: wherever three consecutive times hold points with the same values
 * apart from their times, the middle time's points go, so that a run of equal points keeps its first and last
 * time and with them the time span over which the values held. The points of one time are taken as the host
 * draws them (PUDrawnPoints): a time whose points differ, such as a turn written at a fix, stays whole, and so does
 * the time before one of several points, from which the host gives their jump its velocity. A platform is thinned together with
 * its beams (and their gates and projectors), lasers, line-of-bearing groups and projectors.
 */
class RemoveDuplicatePoints
{
public:
  RemoveDuplicatePoints() = default;
  virtual ~RemoveDuplicatePoints() = default;

  /// Thins the entities in order; the ids whose points changed, in the order they were rewritten.
  std::vector<uint64_t> remove(const std::vector<uint64_t>& ids);

private:
  using Ids = std::vector<uint64_t>;

  /// Thins an entity not yet visited by its kind; kinds without points to thin are left alone.
  void reduceEntity_(uint64_t id, Ids& changed, Ids& visited);
  void reducePlatform_(uint64_t id, Ids& changed, Ids& visited);
  void reduceBeam_(uint64_t id, Ids& changed, Ids& visited);
  void reduceGate_(uint64_t id, Ids& changed, Ids& visited);
  void reduceLaser_(uint64_t id, Ids& changed, Ids& visited);
  void reduceLob_(uint64_t id, Ids& changed, Ids& visited);
  void reduceProjector_(uint64_t id, Ids& changed, Ids& visited);
  void reduceBeams_(uint64_t host, Ids& changed, Ids& visited);
  void reduceGates_(uint64_t host, Ids& changed, Ids& visited);
  void reduceLasers_(uint64_t host, Ids& changed, Ids& visited);
  void reduceLobs_(uint64_t host, Ids& changed, Ids& visited);
  void reduceProjectors_(uint64_t host, Ids& changed, Ids& visited);
};

}
