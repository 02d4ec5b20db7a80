#pragma once

#include "pluginapi/DOVeriDataPoints.h"
#include "plugins/filewriter/streaming/SampledChild.h"

namespace FileWriterLib
{

/// A laser's orientation samples; its range, width and offset come as deferred writes.
class Laser : public SampledChild<DOVeri::PILaserPoint>
{
public:
  Laser(FileFormat& format, unsigned long id, Entity& host);
  void addData(const DOVeri::PILaserPoint& point);

private:
  void writeHeader_(const DOVeri::PILaserPoint&, double) override;
  void writeSample_(const DOVeri::PILaserPoint& point) override;
  bool keepsNegativeTimes_() const override { return true; }
};

/// A line of bearing's samples; its draw style comes as deferred writes.
class Lob : public SampledChild<DOVeri::PILobPoint>
{
public:
  Lob(FileFormat& format, unsigned long id, Entity& host);
  void addData(const DOVeri::PILobPoint& point);

private:
  void writeHeader_(const DOVeri::PILobPoint&, double) override;
  void writeSample_(const DOVeri::PILobPoint& point) override;
};

}
