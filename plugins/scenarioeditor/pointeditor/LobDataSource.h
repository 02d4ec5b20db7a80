#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "pluginapi/DOVeriDataPoints.h"
#include "plugins/scenarioeditor/pointeditor/DataSource.h"
#include "plugins/scenarioeditor/pointeditor/TimeKeyedRows.h"

namespace kelCore
{
class UnitContext;
class UnitContextFormatter;
}

namespace QtSep
{

/**
 * One line-of-bearing group's data points (azimuth, elevation, range) and draw styles (two colours, two
 * stipples, a pixel width) joined into one row per time. A commit flushes the group's points, replaces
 * its draw-style table and writes every row back; when the host refuses a point or a style, the group's
 * data as loaded is written back instead and the edits stay.
 */
class LobDataSource : public DataSource
{
public:
  LobDataSource(const kelCore::UnitContextFormatter& formatter, const kelCore::UnitContext& units);
  ~LobDataSource() override;

  void setUniqueId(uint64_t id, bool load) override;
  uint64_t uniqueId() const override { return uniqueId_; }
  int rowCount() const override { return rows_.size(); }
  int columnCount() const override { return 9; }
  double time(int row) const override;
  QVariant data(int row, int column, Role role) const override;
  std::string columnName(int column) const override;
  /// At least one row with a point.
  bool isValid() const override;
  bool canDeleteRow() const override { return rows_.size() > 1; }
  bool isDirty() const override { return dirty_; }
  bool isDirty(int row, int column) const override;
  void commitChanges(bool reload) override;
  void deleteRows(const std::vector<int>& rows) override;
  int setData(int row, int column, const QVariant& value) override;
  int revert(int row, int column) override;
  bool isColumnEditable(int) const override { return true; }
  int moveRow(int from, int to) override;
  int getCopyDestination(int row) const override;
  void copyRow(int from, int to) override;
  bool isAddedRow(int row) const override;
  QWidget* widget() override { return nullptr; }
  int handleMouseEvent(PIGUI::PIMouseEventType_t, const PIGUI::PIMouseEvent&) override { return 0; }
  void applyUnitsChange() override {}

private:
  struct Entry
  {
    explicit Entry(double rowTime);
    double time;
    bool hasPoint = false;
    DOVeri::PILobPoint point;
    /// One flag for all five style values.
    bool hasStyle = false;
    DOVeri::PILobDrawStyle style;
  };

  struct Pair
  {
    explicit Pair(double rowTime) : loaded(rowTime), edited(rowTime) {}
    void setPoint(const DOVeri::PILobPoint& point);
    void setStyle(const DOVeri::PILobDrawStyle& style);
    Entry loaded;
    Entry edited;
    bool added = false;
  };

  /// Replaces the group's draw styles and writes the entries after a flush; false when the host refused one.
  bool write_(const std::vector<Entry>& entries) const;
  /// "--" or a null value removes the style; other text is hexadecimal, other values unsigned; 16 bits kept.
  int setStipple_(const QVariant& value, uint16_t& stipple, bool& hasStyle, bool& dirty) const;
  /// "--" or a null value removes the style; text must be a whole unsigned number, other values are unsigned.
  int setPixelWidth_(const QVariant& value, uint32_t& width, bool& hasStyle, bool& dirty) const;
  static double& pointField_(Entry& entry, int column);
  static double pointField_(const Entry& entry, int column);
  /// The style field of the column (4 to 8) as a number, for the comparison.
  static uint32_t styleField_(const Entry& entry, int column);

  const kelCore::UnitContextFormatter& formatter_;
  const kelCore::UnitContext& units_;
  uint64_t uniqueId_ = 0;
  const std::vector<std::string> columnNames_;
  TimeKeyedRows<Pair> rows_;
  bool dirty_ = false;
};

}
