#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include <osg/ref_ptr>
#include "core/geodesy/Vec3.h"
#include "extensions/labelcontent/uncertainties/CustomShape.h"
#include "extensions/labelcontent/uncertainties/ShapeTable.h"

namespace kelVis { class CustomRenderingNode; }

namespace Orvane { namespace CustomUncertainties {

class CustomShapeManager;
struct ShapeConvention;

/// What every uncertainty shape shares: its table, bound by the convention's
/// name and read through the convention's columns; the entity's
/// custom-rendering preferences that the drawing uses, mirrored at each
/// drawing; the life span written as data-draw commands; and the redraw
/// whenever the scene updates the entity's node.
class CustomShapeAdapter : public CustomShape
{
public:
  ~CustomShapeAdapter() override;

  CustomShapeAdapter(const CustomShapeAdapter&) = delete;
  CustomShapeAdapter& operator=(const CustomShapeAdapter&) = delete;

  const std::string& tableName() const override { return table_.tableName(); }
  /// Binds the table and registers it with the manager.
  void setDataTable(kelData::DataTable* table) override;
  /// Re-reads the table and rewrites the life span.
  void finalize() override;
  void clearTable() override { clearTable_(); }
  void flush() override { table_.flush(); }
  /// The label of the shape where the node's locator stands; "" while it stands nowhere.
  std::string createString(double time, CustomLabelContent& content, const kelData::CustomRenderingPrefs& prefs,
    const kelData::DisplayFields& fields) const override;
  double getEarliestTime() const override { return table_.columns().getEarliestTime(); }
  double getLatestTime() const override { return table_.columns().getLatestTime(); }

  /// The mirrored preferences.
  double persistence() const { return persistence_; }
  double secondsHistory() const { return secondsHistory_; }
  uint32_t pointsHistory() const { return pointsHistory_; }
  bool showOutline() const { return showOutline_; }
  bool showCenter() const { return showCenter_; }
  bool useHistoryOverrideColor() const { return useHistoryOverrideColor_; }
  uint32_t historyOverrideColor() const { return historyOverrideColor_; }

protected:
  /// A shape on `node` reading the table and columns of `convention`.
  CustomShapeAdapter(CustomShapeManager& manager, kelVis::CustomRenderingNode* node, const ShapeConvention& convention);

  CustomShapeManager& manager() const { return manager_; }
  kelVis::CustomRenderingNode* node() const { return node_.get(); }
  kelData::DataTable* dataTable() const { return table_.dataTable(); }
  const std::vector<double>& rowTimes() const { return table_.rowTimes().times(); }

  /// Reads a declared column at `rowTime`: 0 on success.
  template <class T>
  int getValue(const std::string& name, double rowTime, T& value) const { return table_.columns().getValue(name, rowTime, value); }
  /// The latest row time at or before `time`: 0 on success, 1 when there is none.
  int getRowTimeAtOrBeforeCurrentTime_(double time, double& rowTime) const { return table_.rowTimeAtOrBefore(time, rowTime); }

  /// Mirrors the entity's preferences; a changed persistence rewrites the life span.
  virtual void updatePreferences_();
  /// The ECEF position of platform `id` at `time`, interpolated between its
  /// updates when its preferences say so: 0 on success, 1 without an update at or before `time`.
  int getPlatformPosition_(uint64_t id, double time, kelCore::Vec3& ecef) const;
  /// Lets go of the table, its row times and its columns.
  void clearTable_();

private:
  class UpdateFromDataStore;

  /// Whether platform `id` interpolates its position; false without preferences.
  bool getInterpolationFlag_(uint64_t id) const;
  /// Rewrites the entity's data-draw commands for `persistence`; nothing without a table.
  void setLifeSpan_(double persistence);

  CustomShapeManager& manager_;
  osg::ref_ptr<kelVis::CustomRenderingNode> node_;
  ShapeTable table_;
  double persistence_ = 5.0;
  double secondsHistory_ = 5.0;
  uint32_t pointsHistory_ = 0;
  bool showOutline_ = false;
  bool showCenter_ = false;
  bool useHistoryOverrideColor_ = false;
  uint32_t historyOverrideColor_ = 0xffffffff;
};

} }
