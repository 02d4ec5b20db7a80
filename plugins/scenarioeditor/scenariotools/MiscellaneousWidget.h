#pragma once

#include <functional>
#include "plugins/scenarioeditor/shell/TabWidget.h"

class QDialog;

namespace QtSep
{

/**
 * The "Miscellaneous" tab: four buttons open the scenario properties, the scenario times (applied with the
 * time shift), the unit settings and the scenario validation, and apply what they return.
 */
class MiscellaneousWidget : public TabWidget
{
  Q_OBJECT

public:
  /// Runs a dialog modally and gives its result; tests answer in place of the user.
  using DialogRunner = std::function<int(QDialog&)>;

  explicit MiscellaneousWidget(QWidget* parent, DialogRunner run = {});

  void setTabActive(bool active) override;
  void listenToEvents(PIApplicationEvents_t event, void* data) override;
  int handleMouseEvent(PIGUI::PIMouseEventType_t type, const PIGUI::PIMouseEvent& event) override;
  void applyUnitsChange() override;
  bool dirty() const override;

signals:
  /// The units editor closed with at least one setting changed.
  void unitsChanged();

private slots:
  void displayScenarioEditor_();
  void displayTimesEditor_();
  void displayUnitsEditor_();
  void displayValidationEditor_();

private:
  DialogRunner run_;
};

}
