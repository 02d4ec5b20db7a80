/*
 * Finds platforms that share a callsign, and optionally an original id, and merges a group of them
 * into its first member. Candidates come out sorted by their earliest time, so a list passed on to
 * merge() makes the platform that starts first the receiver. MergeInfo describes such a group by
 * the header of its first platform, and compareByName orders the descriptions for display.
 */
#include "plugins/scenarioeditor/scenariotools/AutoMerge.h"

#include <algorithm>
#include "kelNotify/Notify.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/scenariotools/CommonMerge.h"
#include "plugins/scenarioeditor/scenariotools/PlatformMerge.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"

namespace QtSep
{

namespace
{

/**
 * Whether the first platform starts earlier. A platform without a time of its own (static, or without data)
 * comes after those with one: it cannot take the timed points of the others.
 */
bool compareByTime(uint64_t first, uint64_t second)
{
  const double firstTime = DOVeri::getEarliestTime(first);
  const double secondTime = DOVeri::getEarliestTime(second);
  // A platform starting at 500 thus comes before one without a time, whichever way round they are
  // passed.
  if (hasTime(firstTime) != hasTime(secondTime))
    return hasTime(firstTime);
  // Two platforms without a time are equal in both directions, as a sort needs, and the stable
  // sort keeps them in the order found.
  return hasTime(firstTime) && firstTime < secondTime;
}

}

bool AutoMerge::possibleMergeCandidates(uint64_t platform, bool compareOriginalIds, std::vector<uint64_t>& candidates)
{
  // The headers are read on the first call and reused by later calls on the same object.
  if (headers_.empty())
  {
    std::vector<DOVeri::UniqueID_t> platforms;
    DOVeri::getPlatformList(&platforms);
    for (const DOVeri::UniqueID_t id : platforms)
    {
      auto header = std::make_unique<DOVeri::PIPlatformHeader>();
      // A platform whose header cannot be read is left out and can be neither reference nor
      // candidate.
      if (DOVeri::getHeader(id, header.get()) == 0)
        headers_[id] = std::move(header);
    }
  }
  const auto reference = headers_.find(platform);
  if (reference == headers_.end())
    return false;
  for (const auto& [id, header] : headers_)
  {
    if (header->callsign == reference->second->callsign &&
        (!compareOriginalIds || header->originalID == reference->second->originalID))
      candidates.push_back(id);
  }
  std::stable_sort(candidates.begin(), candidates.end(), compareByTime);
  // The platform matches itself and is in the list, so a real partner exists only from two entries
  // on. Matches are appended, so the caller should pass an empty list.
  return candidates.size() >= 2;
}

// The first id receives the points of all others. True means that the merge was run, not that
// every source went in; "merged" gets the ids that did, and a refused one is skipped with a
// warning while the rest go on.
bool AutoMerge::merge(const std::vector<uint64_t>& ids, std::vector<uint64_t>* merged)
{
  if (ids.size() < 2)
    return false;
  // The span starts with the earliest data of the whole group, so nothing a source holds before the
  // receiver's own start is lost when the source is removed.
  double begin = DOVeri::getEarliestTime(ids.front());
  for (const uint64_t id : ids)
  {
    const double earliest = DOVeri::getEarliestTime(id);
    // The first platform may have no time, in which case any real time replaces it.
    if (hasTime(earliest) && (!hasTime(begin) || earliest < begin))
      begin = earliest;
  }
  const double end = DOVeri::getLatestTime(0);
  PlatformMerge platformMerge;
  platformMerge.setMergeSuffix("");
  for (auto source = ids.begin() + 1; source != ids.end(); ++source)
  {
    if (platformMerge.mergePlatform(ids.front(), *source, begin, end))
    {
      if (merged)
        merged->push_back(*source);
      continue;
    }
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "The points of platform " << CommonMerge::GetPlatformCallSign(*source)
                                              << " (" << *source << ") were refused by platform "
                                              << CommonMerge::GetPlatformCallSign(ids.front()) << " ("
                                              << ids.front() << "); it stays in the scenario.\n";
  }
  return true;
}

// Without ids the name and original id keep their initial values.
MergeInfo::MergeInfo(const std::vector<uint64_t>& ids) : platformIds(ids)
{
  if (ids.empty())
    return;
  DOVeri::PIPlatformHeader header;
  DOVeri::getHeader(ids.front(), &header);
  platformName = header.callsign;
  originalId = header.originalID;
}

// A null on either side gives false and is not dereferenced.
bool compareByName(const MergeInfo* first, const MergeInfo* second)
{
  return first && second && first->platformName < second->platformName;
}

}
