#pragma once

#include <string>
#include "pluginapi/DOVeriDataPoints.h"
#include "plugins/filewriter/streaming/SampledChild.h"

namespace FileWriterLib
{

/**
 * A projector's field-of-view samples. It is written only once it has both a name and a raster file, and
 * carries its last field of view into the next window and the next file. Created without a name, it takes
 * its name, raster file, interpolation and current field of view from the host.
 */
class Projector : public SampledChild<DOVeri::PIProjectorPoint>
{
public:
  Projector(FileFormat& format, unsigned long id, Entity& host, const std::string& name);
  void addData(const DOVeri::PIProjectorPoint& point);
  void setRasterFile(const std::string& rasterFile) { rasterFile_ = rasterFile; }
  void setInterpolate(bool interpolate) { interpolate_ = interpolate; }
  void addDelay(std::unique_ptr<Delay> delay) override;
  void close(double start, double end) override;

private:
  bool complete_() const { return !name_.empty() && !rasterFile_.empty(); }
  void writeHeader_(const DOVeri::PIProjectorPoint& first, double start) override;
  void writeSample_(const DOVeri::PIProjectorPoint& point) override;
  double windowStart_() const override { return host_.startTime(); }
  double windowEnd_() const override { return host_.endTime(); }
  bool keepsNegativeTimes_() const override { return true; }

  DOVeri::PIProjectorPoint lastWrittenPoint_{-1.0};
  std::string name_;
  std::string rasterFile_;
  bool interpolate_ = true;
};

}
