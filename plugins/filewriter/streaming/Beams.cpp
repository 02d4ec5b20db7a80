/*
 * Passes beam and gate samples on to the FileFormat. Points enter through addData or addTarget and
 * go to the base's receive_; the writeHeader_ and writeSample_ overrides make the format calls. A
 * target beam also keeps one passed-over target, and a gate adds its host beam's widths.
 */
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "plugins/filewriter/streaming/Beams.h"

namespace FileWriterLib
{

BeamRae::BeamRae(FileFormat& format, unsigned long id, Entity& host)
  : InterpolatedChild(format, id, id, host, DOVeri::PI_OBJECT_BEAM)
{
}

void BeamRae::addData(const DOVeri::PIBeamPoint& point)
{
  if (!ignoringTopLevelHost())
    receive_(point);
}

void BeamRae::writeHeader_(const DOVeri::PIBeamPoint&, double)
{
  format_.writeBeamHeader(host_.uniqueId(), uniqueId_);
}

void BeamRae::writeSample_(const DOVeri::PIBeamPoint& point)
{
  format_.writeBeamData(uniqueId_, point);
}

BeamTarget::BeamTarget(FileFormat& format, unsigned long id, Entity& host)
  : SampledChild(format, id, id, host, DOVeri::PI_OBJECT_BEAM)
{
}

void BeamTarget::addTarget(double time, unsigned long targetId)
{
  receive_(TargetPoint{time, targetId});
}

void BeamTarget::writeHeader_(const TargetPoint&, double)
{
  format_.writeBeamHeader(host_.uniqueId(), uniqueId_);
}

void BeamTarget::writeSample_(const TargetPoint& point)
{
  format_.writeTarget(uniqueId_, point.time, point.targetId);
}

void BeamTarget::passedOver_(const TargetPoint& point)
{
  // Strictly later, so of two targets at the same time the first stays; drops at 5, 8 and 3 leave
  // the one at 8.
  if (point.time > lastDroppedTarget_.time)
    lastDroppedTarget_ = point;
}

void BeamTarget::addFirstPoint_(double start)
{
  // A time still at -1 means no target was kept. Otherwise target 7 dropped at 12 opens a window
  // starting at 20 as {20, 7}.
  if (lastDroppedTarget_.time > -1.0)
    points_.push_front(TargetPoint{start, lastDroppedTarget_.targetId});
}

Gate::Gate(FileFormat& format, unsigned long id, Entity& host)
  : InterpolatedChild(format, id, id, host, DOVeri::PI_OBJECT_GATE)
{
  DOVeri::PIBeamHeader beam;
  // Zero means the header was found; otherwise both widths stay 0.0. They are read only here, at
  // construction.
  if (DOVeri::getHeader(host.uniqueId(), &beam) == 0)
  {
    horizontalBeamWidth_ = beam.horizontalBeamWidth;
    verticalBeamWidth_ = beam.verticalBeamWidth;
  }
}

void Gate::addData(const DOVeri::PIGatePoint& point)
{
  if (!ignoringTopLevelHost())
    receive_(point);
}

void Gate::writeHeader_(const DOVeri::PIGatePoint&, double)
{
  format_.writeGateHeader(host_.uniqueId(), uniqueId_);
}

void Gate::writeSample_(const DOVeri::PIGatePoint& point)
{
  format_.writeGateData(uniqueId_, point, horizontalBeamWidth_, verticalBeamWidth_);
}

}
