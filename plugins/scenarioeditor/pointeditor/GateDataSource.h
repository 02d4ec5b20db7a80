#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "pluginapi/DOVeriDataPoints.h"
#include "plugins/scenarioeditor/pointeditor/TimeKeyedSource.h"
#include "plugins/scenarioeditor/pointeditor/UpdatesSource.h"

namespace QtSep
{

/// The values of a gate's row at one time; each kind of value is optional.
struct GateEntry
{
  explicit GateEntry(double rowTime);
  double time;
  bool hasPoint = false;
  DOVeri::PIGatePoint point;
  Updates updates;
};

/**
 * One gate's data points, colour, on/off and target updates joined into one row per time. A commit
 * flushes the gate's points and updates and writes every row back at its edited time; when the host
 * refuses a point, the gate's data as loaded is written back instead and the edits stay.
 */
class GateDataSource : public TimeKeyedSource<GateEntry, UpdatesSource>
{
public:
  GateDataSource(const kelCore::UnitContextFormatter& formatter, const kelCore::UnitContext& units);
  ~GateDataSource() override;

  bool isValid() const override;
  bool isColumnEditable(int column) const override;

private:
  void read_(uint64_t id) override;
  void fillFirstRow_(Row& row) const override;
  Measure measureOf_(int column) const override;
  QVariant cellData_(const Entry& entry, int column, Role role) const override;
  bool isCellDirty_(const Entry& edited, const Entry& loaded, int column) const override;
  int setCell_(Entry& entry, int column, const QVariant& value) override;
  void revertCell_(Entry& edited, const Entry& loaded, int column) override;
  bool write_(const std::vector<Entry>& entries) const override;

  /// A width or height in display angle units; -1 (as wide as the beam) is kept as it is.
  int setAngleDimension_(const std::string& text, double& value, bool& hasPoint, bool& dirty) const;
  bool areAngleDimensionsEqual_(bool hasA, double a, bool hasB, double b) const;

  bool targetBeam_ = false;
};

}
