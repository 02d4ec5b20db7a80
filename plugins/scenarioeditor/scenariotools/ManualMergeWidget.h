#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include <QColor>
#include "plugins/scenarioeditor/scenariotools/DropOut.h"
#include "plugins/scenarioeditor/shell/ManualMergeTab.h"

class QTreeWidgetItem;
class Ui_ManualMergeWidget;

namespace kelQt
{
class EntityTreeComposite;
}

namespace QtSep
{

/**
 * The "Manual Merge" tab: an ordered priority list of platforms from the editor's entity list. Detect finds the
 * drop-outs of the first platform's track within the time slice and which lower platform fills each; Preview
 * shows the filled track in the view with colour marks; Merge makes "<call sign>_Merge" holding the first
 * platform's data over the slice and the fill-ins that are checked. The listed platforms are not changed. The
 * scenario's close empties the lists and ends the preview.
 */
class ManualMergeWidget : public ManualMergeTab
{
  Q_OBJECT

public:
  ManualMergeWidget(kelQt::EntityTreeComposite& composite, QWidget* parent);
  ~ManualMergeWidget() override;

  void setTabActive(bool active) override;
  void listenToEvents(PIApplicationEvents_t event, void* data) override;
  int handleMouseEvent(PIGUI::PIMouseEventType_t type, const PIGUI::PIMouseEvent& event) override;
  void applyUnitsChange() override;
  /// Whether the detected list has a row.
  bool dirty() const override;

  /// The text with a backslash before every character that a name expression would read as a pattern, and
  /// every double quote written by its code, so that it matches exactly that name inside a quoted rule field.
  static void escapeForRegex(std::string& text);

public slots:
  void addSelectedPlatforms() override;
  void clearAll() override;

private slots:
  void removePlatform_();
  void raisePlatform_();
  void lowerPlatform_();
  void showTimeEditor_();
  void detectDropouts_();
  void previewDropouts_();
  void mergeDropouts_();
  void updateEnables_();
  void setDirty_();
  void setDropoutColor_(const QColor& color);
  void updateDropoutColorWidget_();
  void setScenarioTimeAndView_(QTreeWidgetItem* item, int column);

private:
  bool isDuplicateId_(uint64_t id) const;
  bool atLeastOneUnique_() const;
  std::vector<uint64_t> platformIds_() const;
  void updateTimes_();
  void updateTimeLabels_();
  void clearDirty_();
  void preview_();
  void removePreview_();
  void previewRemovalCleanup_();
  void addRules_(uint64_t previewId);
  void removeRules_();
  /// Moves the current row of the ordered list by the step when it can.
  void moveCurrentPlatform_(int step);
  /**
   * The row's run goes into the preview and the merge: its Use box is checked and a platform supplies it.
   * A drop-out that no platform fills has no source; its id 0 would name the scenario itself.
   */
  bool used_(size_t row) const;

  kelQt::EntityTreeComposite& composite_;
  std::unique_ptr<Ui_ManualMergeWidget> ui_;
  uint64_t primaryId_ = 0;
  uint64_t previewId_ = 0;
  std::vector<uint32_t> dropoutColors_;
  std::vector<DropOut> dropouts_;
  bool dirty_ = true;
  std::vector<uint32_t> ruleIds_;
  double sliceStart_ = -1.0;
  double sliceEnd_ = -1.0;
};

}
