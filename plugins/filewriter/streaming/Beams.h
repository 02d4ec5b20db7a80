#pragma once

#include <cstdint>
#include "pluginapi/DOVeriDataPoints.h"
#include "plugins/filewriter/streaming/SampledChild.h"

namespace FileWriterLib
{

/// A target beam's change of target: from time on it points at the platform targetId.
struct BeamTargetPoint
{
  double time;
  uint64_t targetId;
};

/// A beam whose samples are azimuth, elevation and length.
class BeamRae : public InterpolatedChild<DOVeri::PIBeamPoint>
{
public:
  BeamRae(FileFormat& format, unsigned long id, Entity& host);
  void addData(const DOVeri::PIBeamPoint& point);

private:
  void writeHeader_(const DOVeri::PIBeamPoint&, double) override;
  void writeSample_(const DOVeri::PIBeamPoint& point) override;
};

/// A target beam: which platform it points at from which time on.
class BeamTarget : public SampledChild<BeamTargetPoint>
{
public:
  using TargetPoint = BeamTargetPoint;

  BeamTarget(FileFormat& format, unsigned long id, Entity& host);
  void addTarget(double time, unsigned long targetId);

private:
  void writeHeader_(const TargetPoint&, double) override;
  void writeSample_(const TargetPoint& point) override;
  /// Remembers the latest target passed over, to start the next window with it.
  void passedOver_(const TargetPoint& point) override;
  void addFirstPoint_(double start) override;

  TargetPoint lastDroppedTarget_{-1.0, 0};
};

/// A gate on a beam, written with its host beam's widths.
class Gate : public InterpolatedChild<DOVeri::PIGatePoint>
{
public:
  Gate(FileFormat& format, unsigned long id, Entity& host);
  void addData(const DOVeri::PIGatePoint& point);

private:
  void writeHeader_(const DOVeri::PIGatePoint&, double) override;
  void writeSample_(const DOVeri::PIGatePoint& point) override;
  double windowStart_() const override { return host_.startTime(); }
  void askHostToMake_(double) override {}

  double horizontalBeamWidth_ = 0.0;
  double verticalBeamWidth_ = 0.0;
};

}
