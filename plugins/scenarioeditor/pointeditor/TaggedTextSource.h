#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>
#include <QObject>
#include "plugins/scenarioeditor/pointeditor/DataSource.h"

namespace kelCore
{
class UnitContextFormatter;
}

namespace QtSep
{

class FilterWidget;

/**
 * The rows of keyed texts over time that an entity carries (its generic data or its category data):
 * three editable columns (time, key, value) and a key filter that counts the keys of the rows. The
 * derived sources read the points from the host and replace them there; everything else is shared.
 */
class TaggedTextSource : public QObject, public DataSource
{
  Q_OBJECT
  Q_INTERFACES(QtSep::DataSource)

public:
  ~TaggedTextSource() override;

  void setUniqueId(uint64_t id, bool load) override;
  uint64_t uniqueId() const override { return uniqueId_; }
  int rowCount() const override { return static_cast<int>(entries_.size()); }
  int columnCount() const override { return 3; }
  double time(int row) const override;
  QVariant data(int row, int column, Role role) const override;
  std::string columnName(int column) const override;
  bool isValid() const override { return true; }
  bool canDeleteRow() const override { return !entries_.empty(); }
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
  QWidget* widget() override;
  int handleMouseEvent(PIGUI::PIMouseEventType_t, const PIGUI::PIMouseEvent&) override { return 0; }
  void applyUnitsChange() override {}

signals:
  /// The key selected in the filter, empty for all keys.
  void currentKeyChanged(const QString& key);

protected:
  /// One keyed text at a time; the expiry is kept as loaded and written back, never shown.
  struct TextPoint
  {
    double time = 0.0;
    double expiry = -1.0;
    std::string key;
    std::string value;
  };

  /// The formatter prints times; the key header names column 1, and a new row of an empty table carries
  /// the default key. With allowStatic, the time text "static" or -1 makes a row static. With
  /// allowEmptyValue, a value of blanks only is taken as an empty value instead of being refused.
  TaggedTextSource(const kelCore::UnitContextFormatter& formatter, const std::string& keyHeader,
    const std::string& valueHeader, const std::string& defaultKey, bool allowStatic, bool allowEmptyValue);

  /// Whether the entity's points are read from the host on a load.
  virtual bool readsEntity_(uint64_t id) const = 0;
  /// The entity's points as the host holds them.
  virtual std::vector<TextPoint> readPoints_(uint64_t id) const = 0;
  /// Replaces the entity's points in the host with the edited points; false when there is nothing to write to.
  virtual bool replaceInHost_(const std::vector<TextPoint>& points) = 0;

private:
  struct Entry
  {
    TextPoint loaded;
    TextPoint edited;
    bool added = false;
  };

  bool inTable_(int row) const { return row >= 0 && row < rowCount(); }

  const kelCore::UnitContextFormatter& formatter_;
  uint64_t uniqueId_ = 0;
  const std::vector<std::string> columnNames_;
  const std::string defaultKey_;
  const bool allowStatic_;
  const bool allowEmptyValue_;
  std::deque<Entry> entries_;
  /// The number of rows of the last load.
  size_t loadedRows_ = 0;
  bool dirty_ = false;
  std::unique_ptr<FilterWidget> filterWidget_;
};

}
