/*
 * Each delay holds one value with its time and, in write, hands it to the FileFormat call of its
 * kind if inWindow accepts that time. Writing leaves the delay unchanged, so the same one can
 * serve several windows. The sameValue methods supply the comparison behind areEqual, and through
 * it shouldFilter for the kinds whose canFilter is true.
 */
#include "plugins/filewriter/streaming/Delay.h"
#include "plugins/filewriter/format/FileFormat.h"

namespace FileWriterLib
{

LaserMaxRangeDelay::LaserMaxRangeDelay(FileFormat& format, unsigned long uniqueId, double time, double maxRange)
  : DelayOf(format, uniqueId), time_(time), maxRange_(maxRange)
{
}

void LaserMaxRangeDelay::write(double t0, double t1)
{
  // Both ends count, so a range at time 10 is written for the window 0 to 10 and again for 10 to
  // 20. A NaN time fits no window.
  if (inWindow(time_, t0, t1))
    format_.writeLaserMaxRange(uniqueId_, time_, maxRange_);
}

LaserWidthDelay::LaserWidthDelay(FileFormat& format, unsigned long uniqueId, double time, int width)
  : DelayOf(format, uniqueId), time_(time), width_(width)
{
}

void LaserWidthDelay::write(double t0, double t1)
{
  if (inWindow(time_, t0, t1))
    format_.writeLaserWidth(uniqueId_, time_, width_);
}

LaserOffsetDelay::LaserOffsetDelay(FileFormat& format, unsigned long uniqueId, const DOVeri::PILaserOffset& offset)
  : DelayOf(format, uniqueId), offset_(offset)
{
}

void LaserOffsetDelay::write(double t0, double t1)
{
  // The time sits inside the record, so setTime on a clone changes both this test and the time
  // handed to the format.
  if (inWindow(offset_.time, t0, t1))
    format_.writeLaserOffset(uniqueId_, offset_);
}

bool LaserOffsetDelay::sameValue(const LaserOffsetDelay& other) const
{
  // Exact comparison without tolerance. It answers areEqual only, since canFilter is false here
  // and repeated offsets are never filtered.
  return offset_.x == other.offset_.x && offset_.y == other.offset_.y && offset_.z == other.offset_.z;
}

LobDrawStyleDelay::LobDrawStyleDelay(FileFormat& format, unsigned long uniqueId, const DOVeri::PILobDrawStyle& style)
  : DelayOf(format, uniqueId), style_(style)
{
}

void LobDrawStyleDelay::write(double t0, double t1)
{
  if (inWindow(style_.time, t0, t1))
    format_.writeLobDrawStyle(uniqueId_, style_);
}

bool LobDrawStyleDelay::sameValue(const LobDrawStyleDelay& other) const
{
  // All five fields must match; a change of pixelWidth alone makes a new style.
  return style_.color1 == other.style_.color1 && style_.color2 == other.style_.color2 &&
    style_.stipple1 == other.style_.stipple1 && style_.stipple2 == other.style_.stipple2 &&
    style_.pixelWidth == other.style_.pixelWidth;
}

ColorDelay::ColorDelay(FileFormat& format, unsigned long uniqueId, double time, DOVeri::PIScenarioObjectType_t type,
  unsigned int color)
  : DelayOf(format, uniqueId), time_(time), type_(type), color_(color)
{
}

void ColorDelay::write(double t0, double t1)
{
  // The entity type only goes along to the format; sameValue compares the colour alone.
  if (inWindow(time_, t0, t1))
    format_.writeColor(type_, uniqueId_, time_, color_);
}

StateDelay::StateDelay(FileFormat& format, unsigned long uniqueId, double time, DOVeri::PIScenarioObjectType_t type,
  bool state)
  : DelayOf(format, uniqueId), time_(time), type_(type), state_(state)
{
}

void StateDelay::write(double t0, double t1)
{
  if (inWindow(time_, t0, t1))
    format_.writeState(type_, uniqueId_, time_, state_);
}

ProjectorOnOffDelay::ProjectorOnOffDelay(FileFormat& format, unsigned long uniqueId, double time, bool on)
  : DelayOf(format, uniqueId), time_(time), on_(on)
{
}

void ProjectorOnOffDelay::write(double t0, double t1)
{
  if (inWindow(time_, t0, t1))
    format_.writeProjectorOnOff(uniqueId_, time_, on_);
}

CategoryDataDelay::CategoryDataDelay(FileFormat& format, unsigned long uniqueId,
  const DOVeri::PICategoryDataPoint& point)
  : DelayOf(format, uniqueId), point_(point)
{
}

void CategoryDataDelay::write(double t0, double t1)
{
  if (inWindow(point_.time, t0, t1))
    format_.writeCategoryData(uniqueId_, point_);
}

bool CategoryDataDelay::sameValue(const CategoryDataDelay& other) const
{
  // The key already holds the category, but areEqual accepts any delay, so "mode" and another
  // category with equal values must still differ.
  return point_.category == other.point_.category && point_.value == other.point_.value;
}

GenericDataDelay::GenericDataDelay(FileFormat& format, unsigned long uniqueId, const DOVeri::PIGenericDataPoint& point)
  : DelayOf(format, uniqueId), point_(point)
{
}

void GenericDataDelay::write(double t0, double t1)
{
  // Only the start is tested, not the duration: data at 10 lasting 5 seconds is not written for
  // the window 12 to 20.
  if (inWindow(point_.time, t0, t1))
    format_.writeGenericData(uniqueId_, point_);
}

bool GenericDataDelay::sameValue(const GenericDataDelay& other) const
{
  // The duration takes no part, so the same tag and data with another expireTime still count as a
  // repeat.
  return point_.tag == other.point_.tag && point_.data == other.point_.data;
}

}
