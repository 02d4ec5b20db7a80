/*
 * Passes laser and line-of-bearing samples to the format. In both classes addData drops a point
 * while the top-level host is ignored and otherwise hands it to receive_ of the shared
 * SampledChild base, whose header and sample hooks are filled in here.
 */
#include "plugins/filewriter/streaming/LasersAndLobs.h"

namespace FileWriterLib
{

Laser::Laser(FileFormat& format, unsigned long id, Entity& host)
  : SampledChild(format, id, id, host, DOVeri::PI_OBJECT_LASER)
{
}

void Laser::addData(const DOVeri::PILaserPoint& point)
{
  if (!ignoringTopLevelHost())
    receive_(point);
}

void Laser::writeHeader_(const DOVeri::PILaserPoint&, double)
{
  // The host's id goes first, then the laser's own; the sample and time are not used.
  format_.writeLaserHeader(host_.uniqueId(), uniqueId_);
}

void Laser::writeSample_(const DOVeri::PILaserPoint& point)
{
  format_.writeLaserData(uniqueId_, point);
}

Lob::Lob(FileFormat& format, unsigned long id, Entity& host) : SampledChild(format, id, id, host, DOVeri::PI_OBJECT_LOB)
{
}

void Lob::addData(const DOVeri::PILobPoint& point)
{
  if (!ignoringTopLevelHost())
    receive_(point);
}

void Lob::writeHeader_(const DOVeri::PILobPoint&, double)
{
  format_.writeLobHeader(host_.uniqueId(), uniqueId_);
}

void Lob::writeSample_(const DOVeri::PILobPoint& point)
{
  format_.writeLobData(uniqueId_, point);
}

}
