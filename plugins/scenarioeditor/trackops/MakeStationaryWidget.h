#pragma once

#include <memory>
#include "plugins/scenarioeditor/shell/TabWidget.h"

namespace PluginUtils
{
class EntityTreeModel;
}

namespace QtSep
{

class SelectableEntityFilter;
class Ui_MakeStationaryWidget;

/**
 * The "Make Stationary" tab: Detect lists every platform whose points all stay within the ticked limits
 * of ground distance, yaw, pitch and roll from its first point; Accept makes the platforms selected in
 * that list stationary, over their life span when "Maintain Life Span" is ticked, and announces them.
 * Each entry into the tab empties the list. The limits are kept in the plug-in registry.
 */
class MakeStationaryWidget : public TabWidget
{
  Q_OBJECT

public:
  MakeStationaryWidget(PluginUtils::EntityTreeModel& model, QWidget* parent);
  ~MakeStationaryWidget() override;
  MakeStationaryWidget(const MakeStationaryWidget&) = delete;
  MakeStationaryWidget& operator=(const MakeStationaryWidget&) = delete;

  /// Entering the tab empties the list.
  void setTabActive(bool active) override;
  void listenToEvents(PIApplicationEvents_t event, void* data) override;
  int handleMouseEvent(PIGUI::PIMouseEventType_t type, const PIGUI::PIMouseEvent& event) override;
  void applyUnitsChange() override;
  /// Never: the tab holds nothing to apply.
  bool dirty() const override;

private slots:
  void updateRegistry_();
  void updateEnable_();
  void setCanDetect_();
  void cancel_();
  void makeSelectedPlatformsStatic_();
  void detectStaticPlatforms_();

private:
  PluginUtils::EntityTreeModel& model_;
  std::unique_ptr<Ui_MakeStationaryWidget> ui_;
  SelectableEntityFilter* detected_;
  bool canDetect_ = true;
};

}
