#pragma once

#include <memory>
#include <QColor>
#include <QObject>
#include <QString>

class QToolButton;
namespace kelQt { class ActionRegistry; class Settings; }
namespace kelUtil { class PlatformPopupManipulator; }
namespace kelVis { class Picker; class View; }

namespace Orvane { namespace Gui {

/// The settings of the hover text balloon.
const QString MOUSE_OVER_ENABLE = "Main Window/Mouse/Enable Hover Text";
const QString MOUSE_OVER_USE_CORNER = "Main Window/Mouse/Show Hover Text In Corner";
const QString MOUSE_OVER_LIMIT_VISIBILITY = "Main Window/Mouse/Limit Hover Text Visibility";
const QString MOUSE_OVER_BORDERWIDTH = "Main Window/Mouse/Hover Text Border Width";
const QString MOUSE_OVER_BORDERCOLOR = "Main Window/Mouse/Hover Text Border Color";
const QString MOUSE_OVER_BACKGROUNDCOLOR = "Main Window/Mouse/Hover Text Background Color";
const QString MOUSE_OVER_TITLECOLOR = "Main Window/Mouse/Hover Text Title Color";
const QString MOUSE_OVER_CONTENTCOLOR = "Main Window/Mouse/Hover Text Content Color";
const QString MOUSE_OVER_TITLEFONTSIZE = "Main Window/Mouse/Hover Text Title Font Size";
const QString MOUSE_OVER_CONTENTFONTSIZE = "Main Window/Mouse/Hover Text Content Font Size";
const QString MOUSE_OVER_PADDING = "Main Window/Mouse/Hover Text Padding";
const QString MOUSE_OVER_SPACING = "Main Window/Mouse/Hover Text Spacing";
const QString MOUSE_OVER_DURATION = "Main Window/Mouse/Hover Text Duration";

/**
 * The balloon with the hover text of the platform nearest the mouse over the 3-D view: it makes the
 * pop-up manipulator that finds and draws it, keeps its look and timing in thirteen settings and
 * gives the status bar's hover-text button the checkable "Toggle Hover Text" command. GUI thread only.
 */
class HoverModeBalloon : public QObject
{
  Q_OBJECT

public:
  /// Over the settings, the status bar's button, the picker, the view drawn in and the registry
  /// (none owned; all must outlive the balloon).
  HoverModeBalloon(kelQt::Settings* settings, QToolButton* button, kelVis::Picker& picker, kelVis::View& view,
    kelQt::ActionRegistry& registry);

  /// The manipulator that shows the balloon, for the mouse dispatcher and the right-click menus.
  std::shared_ptr<kelUtil::PlatformPopupManipulator> popupManipulator() const;

private slots:
  void toggleEnable_(bool enabled);
  void setHoverModeUseCorner_(bool useCorner);
  void setHoverModeLimitVisibility_(bool limit);
  void setHoverBorderWidth_(int width);
  void setHoverBorderColor_(const QColor& color);
  void setHoverBackColor_(const QColor& color);
  void setHoverTitleColor_(const QColor& color);
  void setHoverContentColor_(const QColor& color);
  void setHoverTitleFontSize_(int size);
  void setHoverContentFontSize_(int size);
  void setHoverPadding_(int padding);
  void setHoverSpacing_(int spacing);
  void setHoverDuration_(int seconds);

private:
  std::shared_ptr<kelUtil::PlatformPopupManipulator> manipulator_;
};

} }
