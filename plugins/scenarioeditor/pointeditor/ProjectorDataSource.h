#pragma once

#include <cstdint>
#include <optional>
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
 * One projector's fields of view and its on/off states in one row per time. The point editor's table
 * shows the states within the clock's span only; a commit reads the states outside it before the flush
 * and writes them back unchanged, so that they survive. A source over all states, for edits of the
 * whole time line such as the time shift, shows every state and keeps none aside. When the host refuses
 * a field of view, the projector's data as loaded is written back instead and the edits stay.
 */
class ProjectorDataSource : public TimeKeyedSource<ProjectorEntry>
{
public:
  /// The states that the table shows.
  enum class States
  {
    IN_CLOCK_SPAN,
    ALL
  };

  ProjectorDataSource(const kelCore::UnitContextFormatter& formatter, const kelCore::UnitContext& units,
    States states = States::IN_CLOCK_SPAN);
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
  /// Keeps the states outside the shown span as the host holds them.
  void beforeFlush_() override;
  /// Writes the entries and the states kept outside the shown span; false when the host refused a
  /// field of view.
  bool write_(const std::vector<Entry>& entries) const override;

  /// The span of the states that the table shows: the clock's, or the whole time line.
  std::pair<double, double> shownSpan_() const;

  const States states_;
  /// The span of the states that the last load read into the rows; none before a load.
  std::optional<std::pair<double, double>> readSpan_;
  /// The states outside the shown span that the commit under way writes back.
  std::vector<std::pair<double, bool>> outside_;
};

}
