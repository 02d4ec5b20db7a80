#pragma once

#include <cstdint>
#include <memory>
#include <vector>
#include <QWidget>
#include "plugins/scenarioeditor/pointeditor/BoxSelectMouseHandler.h"

class QToolButton;

namespace QtSep
{

/**
 * The fence selection of a platform's points: while its one checkable button is checked, the plug-in
 * holds the host's mouse grab and a box dragged on the globe selects the platform's points inside it;
 * each finished box emits their times. Hiding the widget, an entity id of 0 and the destructor end
 * the selection.
 */
class FenceSelectionWidget : public QWidget
{
  Q_OBJECT

public:
  explicit FenceSelectionWidget(QWidget* parent = nullptr);
  ~FenceSelectionWidget() override;

  /// The platform whose points a box selects; 0 ends the selection.
  void setUniqueId(uint64_t id);
  /// True when the selection used the event.
  bool handleMouseEvent(PIGUI::PIMouseEventType_t type, const PIGUI::PIMouseEvent& event);

signals:
  /// The times of the platform's points inside a finished box, in ascending order; possibly none.
  void selectedTimes(std::vector<double> times);

protected:
  void hideEvent(QHideEvent* event) override;

private slots:
  void activateFenceSelection_(bool on);

private:
  /// Selects the times of the points inside a finished box.
  class FenceSelectMouseHandler : public PluginUtils::BoxSelectMouseHandler
  {
  public:
    const std::vector<double>& selectedTimes() const { return selectedTimes_; }

  protected:
    bool process_(std::vector<unsigned long>& ids) override;

  private:
    std::vector<double> selectedTimes_;
  };

  /// Ends the selection and unchecks the button; nothing while it is off.
  void freeMouse_();

  std::unique_ptr<FenceSelectMouseHandler> handler_;
  uint64_t uniqueId_ = 0;
  QToolButton* button_;
};

}
