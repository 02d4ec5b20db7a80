#pragma once

#include <cstdint>
#include <utility>
#include <vector>
#include "plugins/scenarioeditor/pointeditor/TimeKeyedSource.h"

namespace QtSep
{

/// The values of a projector's row at one time; each is optional.
struct ProjectorEntry
{
  explicit ProjectorEntry(double rowTime) : time(rowTime) {}
  double time;
  bool hasFov = false;
  double fov = 0.0;
  bool hasState = false;
  bool state = false;
};

/**
 * One projector's fields of view and its on/off states in one row per time. The table shows the
 * states within the clock's span only; a commit reads the states outside it before the flush and
 * writes them back unchanged, so that they survive. When the host refuses a field of view, the
 * projector's data as loaded is written back instead and the edits stay.
 */
class ProjectorDataSource : public TimeKeyedSource<ProjectorEntry>
{
public:
  ProjectorDataSource(const kelCore::UnitContextFormatter& formatter, const kelCore::UnitContext& units);
  ~ProjectorDataSource() override;

  /// At least one row with a field of view.
  bool isValid() const override;

private:
  void read_(uint64_t id) override;
  void fillFirstRow_(Row& row) const override;
  Measure measureOf_(int column) const override;
  QVariant cellData_(const Entry& entry, int column, Role role) const override;
  bool isCellDirty_(const Entry& edited, const Entry& loaded, int column) const override;
  int setCell_(Entry& entry, int column, const QVariant& value) override;
  void revertCell_(Entry& edited, const Entry& loaded, int column) override;
  /// Keeps the states outside the clock's span as the host holds them.
  void beforeFlush_() override;
  /// Writes the entries and the states kept outside the clock's span; false when the host refused a
  /// field of view.
  bool write_(const std::vector<Entry>& entries) const override;

  /// The states outside the clock's span that the commit under way writes back.
  std::vector<std::pair<double, bool>> outside_;
};

}
