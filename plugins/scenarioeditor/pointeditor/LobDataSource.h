#pragma once

#include <cstdint>
#include <vector>
#include <QVariant>
#include "pluginapi/DOVeriDataPoints.h"
#include "plugins/scenarioeditor/pointeditor/TimeKeyedSource.h"

namespace QtSep
{

/// The values of a line-of-bearing group's row at one time; each kind of value is optional.
struct LobEntry
{
  explicit LobEntry(double rowTime);
  double time;
  bool hasPoint = false;
  DOVeri::PILobPoint point;
  /// One flag for all five style values.
  bool hasStyle = false;
  DOVeri::PILobDrawStyle style;
};

/**
 * One line-of-bearing group's data points (azimuth, elevation, range) and draw styles (two colours, two
 * stipples, a pixel width) joined into one row per time. A commit flushes the group's points, replaces
 * its draw-style table and writes every row back; when the host refuses a point or a style, the group's
 * data as loaded is written back instead and the edits stay.
 */
class LobDataSource : public TimeKeyedSource<LobEntry>
{
public:
  LobDataSource(const kelCore::UnitContextFormatter& formatter, const kelCore::UnitContext& units);
  ~LobDataSource() override;

  /// At least one row with a point.
  bool isValid() const override;

private:
  void read_(uint64_t id) override;
  void fillFirstRow_(Row& row) const override;
  Measure measureOf_(int column) const override;
  QVariant cellData_(const Entry& entry, int column, Role role) const override;
  bool isCellDirty_(const Entry& edited, const Entry& loaded, int column) const override;
  int setCell_(Entry& entry, int column, const QVariant& value) override;
  void revertCell_(Entry& edited, const Entry& loaded, int column) override;
  /// Replaces the group's draw styles and writes the entries after a flush; false when the host refused one.
  bool write_(const std::vector<Entry>& entries) const override;

  /// "--" or a null value removes the style; other text is hexadecimal, other values unsigned; 16 bits kept.
  int setStipple_(const QVariant& value, uint16_t& stipple, bool& hasStyle, bool& dirty) const;
  /// "--" or a null value removes the style; text must be a whole unsigned number, other values are unsigned.
  int setPixelWidth_(const QVariant& value, uint32_t& width, bool& hasStyle, bool& dirty) const;
};

}
