#pragma once
// The host's real scenario data behind a data API that counts the reads of a platform's stored points, for tests
// that hold how much of the store a writer reads. Header-only; the program links pluginServerDataApi and
// pluginServerDispatchTesting.

#include <algorithm>
#include <memory>
#include <set>
#include <vector>
#include "pluginserver/dataapi/DoVeriImpl.h"
#include "testing/PluginDataHost.h"

namespace kelTest
{

/// The data API that keeps, of its platform reads over a time range, the end and the times of each and the most points
/// and the most times one returned, how many times it was asked for a platform's point after a time, and how many reads
/// of a platform's points it served and how many points they handed back; and that, where it is
/// told to, finds no point after a time and counts a single point of a platform, so that a save walks the platform's
/// stored points in one read up to the window's end (the export's other use of that, the point after a window that
/// ends between two, does not arise where the window ends at a point).
class ReadCountingApi : public PIServer::DoVeriImpl
{
public:
  using DoVeriImpl::DoVeriImpl;
  using DoVeriImpl::getDataPoint;
  using DoVeriImpl::getDataPoints;

  int getDataPoints(unsigned long id, double start, double end, std::vector<DOVeri::PIPlatformPoint>* points,
    const DOVeri::PICoordReferenceFrame& frame) override
  {
    const size_t given = points->size();
    const int result = DoVeriImpl::getDataPoints(id, start, end, points, frame);
    ++storeReads;
    pointsRead += points->size() - given;
    std::set<double> times;
    for (size_t k = given; k < points->size(); ++k)
      times.insert((*points)[k].time);
    reads.push_back(Read{end, times.size()});
    mostPoints = std::max(mostPoints, points->size() - given);
    mostTimes = std::max(mostTimes, times.size());
    return result;
  }

  int getDataPoint(unsigned long id, double time, DOVeri::PIPlatformPoint* point,
    DOVeri::DOVeriRetrievalMethod_t method, const DOVeri::PICoordReferenceFrame& frame) override
  {
    ++storeReads;
    ++pointsRead;
    if (method != DOVeri::PI_RETRIEVE_NEXT)
      return DoVeriImpl::getDataPoint(id, time, point, method, frame);
    ++pointsAfter;
    return inOneRead ? 2 : DoVeriImpl::getDataPoint(id, time, point, method, frame);
  }

  int getNumberDataPoints(unsigned long id) override { return inOneRead ? 1 : DoVeriImpl::getNumberDataPoints(id); }

  int getCalculatedOrientationTimes(unsigned long id, double start, double end, std::vector<double>* times) override
  {
    const size_t given = times->size();
    const int result = DoVeriImpl::getCalculatedOrientationTimes(id, start, end, times);
    ++storeReads;
    pointsRead += times->size() - given;
    return result;
  }

  struct Read
  {
    double end;
    size_t times;
  };
  std::vector<Read> reads;
  size_t mostPoints = 0;
  size_t mostTimes = 0;
  size_t pointsAfter = 0;
  /// Every read of a platform's stored points, and the points (and worked-out times) they handed back.
  size_t storeReads = 0;
  size_t pointsRead = 0;
  bool inOneRead = false;
};

/// A host whose client calls reach a read-counting data API over its store.
struct ReadCountingHost : PluginDataHost
{
  explicit ReadCountingHost(PIServer::DataApiSettings& settings)
  {
    counting.setPluginServer(&server);
    counting.setScenario(&scenario);
    counting.setSettings(&settings);
    context.setDoVeri(std::shared_ptr<PIServer::DoVeriApi>(&counting, [](PIServer::DoVeriApi*) {}));
  }

  ReadCountingApi counting{store};
};

}
