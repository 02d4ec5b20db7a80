#pragma once

#include <memory>
#include <vector>
#include "plugins/scenarioeditor/scenariotools/Warning.h"
#include "plugins/scenarioeditor/shell/TabWidget.h"

class Ui_AutomaticMergeWidget;

namespace QtSep
{

struct MergeInfo;

/// The setting that keeps the compare check box's state between runs of the editor.
inline constexpr char COMPARE_ORIGINAL_IDS_KEY[] = "Compare Original IDs";

/**
 * The "Auto Merge" tab: Detect lists every group of platforms of one name (and original id, when compared)
 * in a check list; Accept merges each checked group into its earliest-starting member and removes the
 * members whose data reached it. A platform of a listed group removed from elsewhere clears the list, with a
 * warning; the scenario's close clears it without one.
 */
class AutomaticMergeWidget : public TabWidget
{
  Q_OBJECT

public:
  /// Warnings go to warn; by default to a modal warning box.
  explicit AutomaticMergeWidget(QWidget* parent, Warning warn = showWarningBox);
  ~AutomaticMergeWidget() override;

  void setTabActive(bool active) override;
  void listenToEvents(PIApplicationEvents_t event, void* data) override;
  int handleMouseEvent(PIGUI::PIMouseEventType_t type, const PIGUI::PIMouseEvent& event) override;
  void applyUnitsChange() override;
  bool dirty() const override;

private slots:
  void detectPlatformMatches_();
  void mergePlatforms_();
  void cancel_();
  void checkAll_();
  void uncheckAll_();

private:
  void updateEnable_();
  void clearMergeList_();
  void setAllChecked_(bool checked);
  void warn_(const QString& text);

  std::unique_ptr<Ui_AutomaticMergeWidget> ui_;
  std::vector<std::unique_ptr<MergeInfo>> mergeList_;
  bool merging_ = false;
  Warning warning_;
};

}
