#pragma once

#include <cstdint>
#include <vector>
#include "pluginapi/DOVeriDataPoints.h"
#include "plugins/scenarioeditor/pointeditor/TimeKeyedSource.h"
#include "plugins/scenarioeditor/pointeditor/UpdatesSource.h"

namespace QtSep
{

/// The values of a beam's row at one time; each kind of value is optional.
struct BeamEntry
{
  explicit BeamEntry(double rowTime) : time(rowTime) {}
  double time;
  bool hasPoint = false;
  DOVeri::PIBeamPoint point;
  Updates updates;
};

/**
 * One beam's data points (azimuth, elevation, length) and its colour, on/off and target updates
 * joined into one row per time. A target beam has no points: its point columns stay empty and locked,
 * and a valid table needs a target. A commit flushes the beam's points and updates and writes every
 * row back; when the host refuses a point, the beam's data as loaded is written back instead and the
 * edits stay.
 */
class BeamDataSource : public TimeKeyedSource<BeamEntry, UpdatesSource>
{
public:
  BeamDataSource(const kelCore::UnitContextFormatter& formatter, const kelCore::UnitContext& units);
  ~BeamDataSource() override;

  bool isValid() const override;
  bool isColumnEditable(int column) const override;

private:
  void read_(uint64_t id) override;
  void fillFirstRow_(Row& row) const override;
  Measure measureOf_(int column) const override;
  /// Raw target: the platform's name ("None" for 0, "--" without a target) and its id.
  QVariant cellData_(const Entry& entry, int column, Role role) const override;
  bool isCellDirty_(const Entry& edited, const Entry& loaded, int column) const override;
  int setCell_(Entry& entry, int column, const QVariant& value) override;
  void revertCell_(Entry& edited, const Entry& loaded, int column) override;
  bool write_(const std::vector<Entry>& entries) const override;

  bool targetBeam_ = false;
};

}
