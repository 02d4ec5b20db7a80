#pragma once

#include <map>
#include <string>
#include <vector>
#include "pluginapi/DOVeriDataPoints.h"
#include "pluginapi/DOVeriDataTables.h"
#include "pluginapi/DOVeriTypes.h"

namespace QtSep
{

/**
 * Copies what one platform (the source) holds within a time span into another (the destination): its
 * points, its beams with their gates, lasers and line-of-bearing groups paired by name (a child without a
 * partner gets a new, empty one named with the merge suffix), their time-tagged values, category data,
 * generic data and data tables, and the overlay files attached to the source. The source is not changed.
 */
class PlatformMerge
{
public:
  /// A merge with the suffix "_Merge".
  PlatformMerge();
  virtual ~PlatformMerge() = default;

  std::string mergeSuffix() const;
  /// Replaces the suffix; with the empty suffix children pair with children of their own name.
  void setMergeSuffix(const std::string& suffix);

  /**
   * Merges the source into the destination over [begin, end], ends included. Every step runs whatever
   * the steps before it did. False when the destination refused the source's points, so the caller
   * keeps the source; true when they were taken or there were none to copy (a static source's point
   * is never copied).
   */
  bool mergePlatform(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin, double end);

private:
  using NameTable = std::map<std::string, DOVeri::UniqueID_t>;

  void mergeBeamsToPlatform_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin, double end);
  void mergeLasersToPlatform_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin, double end);
  void mergeLobGroupsToPlatform_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin,
    double end);
  /// Pairs each source child with the destination child of its merge name, creating the partner when missing.
  template <typename Header, typename Create, typename Merge>
  void pairChildren_(NameTable names, const std::vector<DOVeri::UniqueID_t>& sourceChildren, const Header& preset,
    Create create, Merge merge) const;

  void getPlatformBeamNames_(DOVeri::UniqueID_t platform, NameTable* names) const;
  void getBeamGateNames_(DOVeri::UniqueID_t beam, NameTable* names) const;
  void getPlatformLaserNames_(DOVeri::UniqueID_t platform, NameTable* names) const;
  void getPlatformLobGroupNames_(DOVeri::UniqueID_t platform, NameTable* names) const;

  DOVeri::UniqueID_t createEmptyBeam_(DOVeri::UniqueID_t platform, DOVeri::UniqueID_t sourceBeam) const;
  DOVeri::UniqueID_t createEmptyGate_(DOVeri::UniqueID_t beam, DOVeri::UniqueID_t sourceGate) const;
  DOVeri::UniqueID_t createEmptyLaser_(DOVeri::UniqueID_t platform, DOVeri::UniqueID_t sourceLaser) const;
  DOVeri::UniqueID_t createEmptyLobGroup_(DOVeri::UniqueID_t platform, DOVeri::UniqueID_t sourceLob) const;

  void mergeBeam_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin, double end,
    bool targetBeam);
  void mergeGate_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin, double end);
  void mergeLaser_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin, double end);
  void mergeLobGroup_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin, double end);
  /// The category data, generic data and data tables that every entity kind merges first.
  void mergeEntityData_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin, double end);

  void mergeColors_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin, double end,
    bool staticValues);
  void mergeStates_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin, double end,
    bool staticValues);
  void mergeTargets_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin, double end);
  void mergeLaserMaxRange_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin, double end);
  void mergeLaserWidth_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin, double end);
  void mergeLaserOffset_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin, double end);
  void mergeLobGroupDrawStyles_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin,
    double end);

  void mergePlatformGogs_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source);

  void mergeCategoryData_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin, double end);
  void mergeGenericData_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin, double end);
  /// Every generic value of the entity but its call-sign key, in any letter case, in the order read.
  void getGenericDataNoCallsign_(DOVeri::UniqueID_t entity, std::vector<DOVeri::PIGenericDataPoint>* out) const;

  void mergeDataTables_(DOVeri::UniqueID_t destination, DOVeri::UniqueID_t source, double begin, double end);
  void mergeDataTable_(DOVeri::UniqueID_t destination, DataTableId_t sourceTable, double begin, double end);

  std::string createMergeName_(const std::string& name) const;

  std::string mergeSuffix_;
};

}
