#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include "pluginapi/DOVeriDataPoints.h"
#include "pluginapi/DOVeriTypes.h"

namespace FileWriterLib
{

class FileFormat;

/**
 * One time-tagged change of an entity's attribute, held until its entity writes it into the current file.
 * A time of exactly -1 marks a timeless value: it is written in every window and never re-timed. The
 * entity that receives a delay owns it.
 */
class Delay
{
public:
  virtual ~Delay() = default;
  virtual double time() const = 0;
  virtual void setTime(double time) = 0;
  /// Writes the value when it is timeless or t0 <= time <= t1; never filters.
  virtual void write(double t0, double t1) = 0;
  /// Separates the kinds, category names and generic-data tags within one entity.
  virtual std::string key() const = 0;
  /// A new delay of the same kind and payload at the given time, owned by the caller.
  virtual std::unique_ptr<Delay> clone(double time) const = 0;
  /// Whether a value that repeats the last one of its key may be dropped.
  virtual bool canFilter() const = 0;
  /// Whether other is of the same kind and holds the same value; times never take part.
  virtual bool areEqual(const Delay* other) const = 0;
  /// Whether the delay repeats last (the entity's last state of the same key, or null) and may be dropped.
  virtual bool shouldFilter(const Delay* last) const = 0;
};

/// The base of every delay kind: the format it is written to and the id of its entity.
class DelayAdapter : public Delay
{
public:
  DelayAdapter(FileFormat& format, unsigned long uniqueId) : format_(format), uniqueId_(uniqueId) {}
  bool shouldFilter(const Delay* last) const override { return canFilter() && areEqual(last); }

protected:
  /// Whether time lies in the window, both ends included, or is timeless.
  static bool inWindow(double time, double t0, double t1) { return time == -1.0 || (t0 <= time && time <= t1); }

  FileFormat& format_;
  uint64_t uniqueId_;
};

/// A delay of one kind whose payload is held beside its time or inside a record that carries the time.
template <typename Kind>
class DelayOf : public DelayAdapter
{
public:
  using DelayAdapter::DelayAdapter;
  bool areEqual(const Delay* other) const override
  {
    const Kind* same = dynamic_cast<const Kind*>(other);
    return same != nullptr && static_cast<const Kind*>(this)->sameValue(*same);
  }
  std::unique_ptr<Delay> clone(double time) const override
  {
    auto copy = std::make_unique<Kind>(static_cast<const Kind&>(*this));
    copy->setTime(time);
    return copy;
  }
};

class LaserMaxRangeDelay : public DelayOf<LaserMaxRangeDelay>
{
public:
  LaserMaxRangeDelay(FileFormat& format, unsigned long uniqueId, double time, double maxRange);
  double time() const override { return time_; }
  void setTime(double time) override { time_ = time; }
  void write(double t0, double t1) override;
  std::string key() const override { return "LaserMaxRangeDelay"; }
  bool canFilter() const override { return false; }
  bool sameValue(const LaserMaxRangeDelay& other) const { return maxRange_ == other.maxRange_; }

private:
  double time_;
  double maxRange_;
};

class LaserWidthDelay : public DelayOf<LaserWidthDelay>
{
public:
  LaserWidthDelay(FileFormat& format, unsigned long uniqueId, double time, int width);
  double time() const override { return time_; }
  void setTime(double time) override { time_ = time; }
  void write(double t0, double t1) override;
  std::string key() const override { return "LaserWidthDelay"; }
  bool canFilter() const override { return false; }
  bool sameValue(const LaserWidthDelay& other) const { return width_ == other.width_; }

private:
  double time_;
  int32_t width_;
};

class LaserOffsetDelay : public DelayOf<LaserOffsetDelay>
{
public:
  LaserOffsetDelay(FileFormat& format, unsigned long uniqueId, const DOVeri::PILaserOffset& offset);
  double time() const override { return offset_.time; }
  void setTime(double time) override { offset_.time = time; }
  void write(double t0, double t1) override;
  std::string key() const override { return "LaserOffsetDelay"; }
  bool canFilter() const override { return false; }
  bool sameValue(const LaserOffsetDelay& other) const;

private:
  DOVeri::PILaserOffset offset_;
};

class LobDrawStyleDelay : public DelayOf<LobDrawStyleDelay>
{
public:
  LobDrawStyleDelay(FileFormat& format, unsigned long uniqueId, const DOVeri::PILobDrawStyle& style);
  double time() const override { return style_.time; }
  void setTime(double time) override { style_.time = time; }
  void write(double t0, double t1) override;
  std::string key() const override { return "LobDrawStyleDelay"; }
  bool canFilter() const override { return true; }
  bool sameValue(const LobDrawStyleDelay& other) const;

private:
  DOVeri::PILobDrawStyle style_;
};

class ColorDelay : public DelayOf<ColorDelay>
{
public:
  ColorDelay(FileFormat& format, unsigned long uniqueId, double time, DOVeri::PIScenarioObjectType_t type,
    unsigned int color);
  double time() const override { return time_; }
  void setTime(double time) override { time_ = time; }
  void write(double t0, double t1) override;
  std::string key() const override { return "ColorDelay"; }
  bool canFilter() const override { return true; }
  bool sameValue(const ColorDelay& other) const { return color_ == other.color_; }

private:
  double time_;
  DOVeri::PIScenarioObjectType_t type_;
  uint32_t color_;
};

class StateDelay : public DelayOf<StateDelay>
{
public:
  StateDelay(FileFormat& format, unsigned long uniqueId, double time, DOVeri::PIScenarioObjectType_t type,
    bool state);
  double time() const override { return time_; }
  void setTime(double time) override { time_ = time; }
  void write(double t0, double t1) override;
  std::string key() const override { return "StateDelay"; }
  bool canFilter() const override { return true; }
  bool sameValue(const StateDelay& other) const { return state_ == other.state_; }

private:
  double time_;
  DOVeri::PIScenarioObjectType_t type_;
  bool state_;
};

class ProjectorOnOffDelay : public DelayOf<ProjectorOnOffDelay>
{
public:
  ProjectorOnOffDelay(FileFormat& format, unsigned long uniqueId, double time, bool on);
  double time() const override { return time_; }
  void setTime(double time) override { time_ = time; }
  void write(double t0, double t1) override;
  std::string key() const override { return "ProjectorOnOffDelay"; }
  bool canFilter() const override { return true; }
  bool sameValue(const ProjectorOnOffDelay& other) const { return on_ == other.on_; }

private:
  double time_;
  bool on_;
};

class CategoryDataDelay : public DelayOf<CategoryDataDelay>
{
public:
  CategoryDataDelay(FileFormat& format, unsigned long uniqueId, const DOVeri::PICategoryDataPoint& point);
  double time() const override { return point_.time; }
  void setTime(double time) override { point_.time = time; }
  void write(double t0, double t1) override;
  std::string key() const override { return "CategoryDataDelay:" + point_.category; }
  bool canFilter() const override { return true; }
  bool sameValue(const CategoryDataDelay& other) const;
  const DOVeri::PICategoryDataPoint& point() const { return point_; }

private:
  DOVeri::PICategoryDataPoint point_;
};

/// Generic data; its point's expireTime is held as a duration in seconds from the point's time.
class GenericDataDelay : public DelayOf<GenericDataDelay>
{
public:
  GenericDataDelay(FileFormat& format, unsigned long uniqueId, const DOVeri::PIGenericDataPoint& point);
  double time() const override { return point_.time; }
  void setTime(double time) override { point_.time = time; }
  void write(double t0, double t1) override;
  std::string key() const override { return "GenericDataDelay:" + point_.tag; }
  bool canFilter() const override { return true; }
  bool sameValue(const GenericDataDelay& other) const;
  double duration() const { return point_.expireTime; }
  void setDuration(double duration) { point_.expireTime = duration; }

private:
  DOVeri::PIGenericDataPoint point_;
};

}
