#pragma once

#include <cstdint>
#include <vector>
#include "pluginapi/DOVeriDataPoints.h"
#include "plugins/scenarioeditor/pointeditor/TimeKeyedSource.h"

namespace QtSep
{

/// The values of a laser's row at one time; each kind of value is optional.
struct LaserEntry
{
  explicit LaserEntry(double rowTime);
  double time;
  bool hasPoint = false;
  DOVeri::PILaserPoint point;
  bool hasColor = false;
  uint32_t color = 0;
  bool hasState = false;
  bool state = false;
  bool hasOffset = false;
  DOVeri::PILaserOffset offset;
  bool hasRange = false;
  double range = 0.0;
  bool hasWidth = false;
  int32_t width = 0;
};

/**
 * One laser's orientation points and its colour, on/off, offset, maximum-range and width updates joined
 * into one row per time. A static row (time -1) holds the values that apply at all times: colour,
 * offset, range and width; its orientation and state are neither shown, nor dirty, nor written, except
 * that what the host held at the static time is written back as it was. A commit flushes the laser's
 * data and writes every row back; when the host refuses a value, the laser's data as loaded is written
 * back instead and the edits stay.
 */
class LaserDataSource : public TimeKeyedSource<LaserEntry>
{
public:
  LaserDataSource(const kelCore::UnitContextFormatter& formatter, const kelCore::UnitContext& units);
  ~LaserDataSource() override;

  bool isValid() const override;

private:
  void read_(uint64_t id) override;
  void fillFirstRow_(Row& row) const override;
  Measure measureOf_(int column) const override;
  QVariant cellData_(const Entry& entry, int column, Role role) const override;
  bool isCellDirty_(const Entry& edited, const Entry& loaded, int column) const override;
  int setCell_(Entry& entry, int column, const QVariant& value) override;
  void revertCell_(Entry& edited, const Entry& loaded, int column) override;
  /// The row's edited entry as the commit writes it (see the class comment for a static row).
  Entry toWrite_(const Row& row) const override;
  bool write_(const std::vector<Entry>& entries) const override;
};

}
