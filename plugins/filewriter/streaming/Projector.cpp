/*
 * Drops samples and deferred writes until the projector has both a name and a raster file, then
 * leaves buffering and window writes to SampledChild. The last written sample is kept across
 * windows, so that a file without a new sample still begins with a known field of view.
 */
#include <vector>
#include "pluginapi/DOVeriEntities.h"
#include "core/time/Angle.h"
#include "pluginapi/DOVeriHeaders.h"
#include "plugins/filewriter/streaming/Delay.h"
#include "plugins/filewriter/streaming/Projector.h"

namespace FileWriterLib
{

Projector::Projector(FileFormat& format, unsigned long id, Entity& host, const std::string& name)
  : SampledChild(format, id, id, host, DOVeri::PI_OBJECT_PROJECTOR), name_(name)
{
  if (!name_.empty())
    return;
  DOVeri::PIProjectorHeader header("Unknown", 0);
  DOVeri::getHeader(id, &header);
  name_ = header.name;
  DOVeri::getProjectorRasterFileName(id, &rasterFile_);
  interpolate_ = DOVeri::getProjectorInterpolateFov(id);
  const double now = format.scenarioTime();
  std::vector<DOVeri::PIProjectorPoint> stored;
  // The newest stored value up to now becomes a sample dated now, converted from radians to
  // degrees.
  DOVeri::getDataPoints(id, 0.0, now, &stored);
  if (!stored.empty() && !ignoringTopLevelHost())
    addPoint_(DOVeri::PIProjectorPoint(now, stored.back().fov * kelCore::RAD2DEG));
}

void Projector::addData(const DOVeri::PIProjectorPoint& point)
{
  if (!ignoringTopLevelHost() && complete_())
    receive_(point);
}

void Projector::addDelay(std::unique_ptr<Delay> delay)
{
  if (complete_())
    SampledChild::addDelay(std::move(delay));
}

void Projector::close(double start, double end)
{
  if (!complete_())
    return;
  if (!active())
  {
    // Time -1.0 means that nothing was written yet. Otherwise the last value, redated to start,
    // gives make_ a sample to write the header with.
    if (points_.empty() && lastWrittenPoint_.time != -1.0)
      points_.push_back(DOVeri::PIProjectorPoint(start, lastWrittenPoint_.fov));
    if (!points_.empty())
      make_(start, end);
    return;
  }
  SampledChild::close(start, end);
}

void Projector::writeHeader_(const DOVeri::PIProjectorPoint& first, double start)
{
  format_.writeProjectorInitialization(host_.uniqueId(), uniqueId_, name_, rasterFile_, interpolate_);
  // Fills the gap before a late first sample: with start 20, first sample 25 and last value 30,
  // the file gets 30 at 20.
  if (lastWrittenPoint_.time != -1.0 && first.time > start)
    format_.writeProjectorData(uniqueId_, start, lastWrittenPoint_.fov);
}

void Projector::writeSample_(const DOVeri::PIProjectorPoint& point)
{
  format_.writeProjectorData(uniqueId_, point.time, point.fov);
  lastWrittenPoint_ = point;
}

}
