#pragma once

#include <string>

namespace kelData { class CustomRenderingPrefs; class DataTable; class DisplayFields; }

namespace Orvane { namespace CustomUncertainties {

class CustomLabelContent;

/// One uncertainty shape as its manager holds it: it binds the table of its
/// name, draws the row in force at a time and tells the time span of its rows.
/// Times are seconds of the data store's time line.
class CustomShape
{
public:
  virtual ~CustomShape() = default;

  /// The name of the entity's table that the shape binds.
  virtual const std::string& tableName() const = 0;
  /// Binds `table` when the shape holds none and the name matches.
  virtual void setDataTable(kelData::DataTable* table) = 0;
  /// Re-reads the bound table: columns, row times and life span.
  virtual void finalize() = 0;
  /// Lets go of the bound table, which is about to be removed.
  virtual void clearTable() = 0;
  /// Forgets the row times; the table stays bound.
  virtual void flush() = 0;
  /// Draws the shape for `time`: 0 when drawn, 1 when not.
  virtual int update(double time) = 0;
  /// The label text of the shape drawn at `time`, built by `content`.
  virtual std::string createString(double time, CustomLabelContent& content, const kelData::CustomRenderingPrefs& prefs,
    const kelData::DisplayFields& fields) const = 0;
  /// The time of the first row of the shape's primary column; -1 without data.
  virtual double getEarliestTime() const = 0;
  /// The time of the last row of the shape's primary column; -1 without data.
  virtual double getLatestTime() const = 0;
};

} }
