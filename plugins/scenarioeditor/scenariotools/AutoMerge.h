#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "pluginapi/DOVeriHeaders.h"

namespace QtSep
{

/**
 * Finds the platforms that belong together with a platform (the same name, and optionally the same original
 * id) and folds such a group into its first member through the platform merge. The headers are read once,
 * on the first search of an engine, so each detection run and each merge uses an engine of its own.
 */
class AutoMerge
{
public:
  AutoMerge() = default;
  virtual ~AutoMerge() = default;

  /**
   * Appends the platforms of the platform's name (and original id when asked) to the candidates, the
   * platform itself among them, and sorts the whole list so that platforms with data start earliest first;
   * platforms without a time of their own (static or without data) follow, and equal times keep id order.
   * True when the candidates hold at least two ids; false, and nothing appended, for an unknown platform.
   */
  bool possibleMergeCandidates(uint64_t platform, bool compareOriginalIds, std::vector<uint64_t>& candidates);

  /**
   * Merges every further id into the first over the span from the earliest data time of the group to the
   * scenario's latest time, children keeping their names. The sources stay; those whose points the first
   * took are appended to merged (when given), so that the caller removes only them. A source whose points
   * were refused is named in a warning. False with fewer than two ids.
   */
  bool merge(const std::vector<uint64_t>& ids, std::vector<uint64_t>* merged = nullptr);

private:
  std::map<uint64_t, std::unique_ptr<DOVeri::PIPlatformHeader>> headers_;
};

/// A detected group as the Auto Merge tab lists it: its ids in merge order and its first platform's name.
struct MergeInfo
{
  explicit MergeInfo(const std::vector<uint64_t>& ids);

  std::vector<uint64_t> platformIds;
  bool selected = true;
  std::string platformName;
  uint64_t originalId = 0;
};

/// Groups by their first platform's name; false when either is null.
bool compareByName(const MergeInfo* first, const MergeInfo* second);

}
