/*
 * Binds the hover text's settings to the pop-up manipulator. For each setting the constructor
 * declares it with its default, connects its change to a small setter and applies the current
 * value, so the balloon matches the settings from the start. The on/off switch takes a longer way,
 * through a checkable action shared by the status bar button and the action registry. The setters
 * pass values to the manipulator or its pop-up handler, converting colours and font sizes to scene
 * units first.
 */
#include "app/mainwindow/HoverModeBalloon.h"

#include <QAction>
#include <QToolButton>
#include "kelUtil/PlatformPopupManipulator.h"
#include "kelVis/Constants.h"
#include "kelVis/PopupHandler.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/BoundBooleanSetting.h"
#include "qttoolkit/settings/BoundColorSetting.h"
#include "qttoolkit/settings/BoundIntegerSetting.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "qttoolkit/widgets/QtConversion.h"

namespace Orvane { namespace Gui {

using kelQt::Settings;

namespace {

osgEarth::Color sceneColor(const QColor& color)
{
  return osgEarth::Color(kelQt::getOsgColorFromQt(color));
}

/// A font size of the settings as the height in pixels of the scene's text.
int sceneFontSize(int size)
{
  // The cast drops the fraction, so a computed height of 21.7 becomes 21 pixels.
  return static_cast<int>(kelVis::osgFontSize(static_cast<float>(size)));
}

}

// The manipulator is made in the initializer list because the setters called in the body already
// use it. The bound settings are children of this object, while the action belongs to the button.
HoverModeBalloon::HoverModeBalloon(kelQt::Settings* settings, QToolButton* button, kelVis::Picker& picker,
  kelVis::View& view, kelQt::ActionRegistry& registry)
  : manipulator_(std::make_shared<kelUtil::PlatformPopupManipulator>(picker, view))
{
  auto* enable = new kelQt::BoundBooleanSetting(this, *settings, MOUSE_OVER_ENABLE,
    Settings::MetaData::makeBoolean(true, tr("Enables entity hover text display"), Settings::ADVANCED));
  auto* action = new QAction(QString(), button);
  action->setCheckable(true);
  // The icon must be taken before setDefaultAction, which makes the button show the icon of its
  // action.
  action->setIcon(button->icon());
  action->setToolTip(kelQt::formatTooltip(tr("Hover Text"), tr("Text briefly appears as the cursor hovers over nearest "
    "platform.<p>The text can be configured via the Label Hover Text settings in Prefs Tool.")));
  connect(action, &QAction::toggled, this, &HoverModeBalloon::toggleEnable_);
  enable->bindTo(action, false);
  button->setDefaultAction(action);
  registry.registerAction("Display", "Toggle Hover Text", action);
  // A new action is unchecked and emits toggled only when its state changes, so a stored "off"
  // might send no signal; this call applies the value in either case.
  toggleEnable_(enable->value());

  // Each row pairs a key with its default, its tool tip and the setter that takes the value, so a
  // new flag needs just a row and a setter.
  const struct { const QString& key; bool value; const char* toolTip; void (HoverModeBalloon::*apply)(bool); } flags[] = {
    {MOUSE_OVER_USE_CORNER, false, QT_TR_NOOP("Control whether entity hover text displays in the lower right corner, "
      "otherwise displays over the entity"), &HoverModeBalloon::setHoverModeUseCorner_},
    {MOUSE_OVER_LIMIT_VISIBILITY, true, QT_TR_NOOP("Control whether hover text will only display for a limited time"),
      &HoverModeBalloon::setHoverModeLimitVisibility_},
  };
  for (const auto& flag : flags)
  {
    auto* setting = new kelQt::BoundBooleanSetting(this, *settings, flag.key,
      Settings::MetaData::makeBoolean(flag.value, tr(flag.toolTip), Settings::ADVANCED));
    connect(setting, &kelQt::BoundBooleanSetting::valueChanged, this, flag.apply);
    (this->*flag.apply)(setting->value());
  }

  // One whole-number setting: its key, default, limits, tool tip and the setter that takes it.
  struct Number
  {
    const QString& key;
    int value;
    // These are variants so that a limit can be left out: the duration has a minimum of 0 and an
    // empty maximum.
    QVariant minimum, maximum;
    const char* toolTip;
    void (HoverModeBalloon::*apply)(int);
  };
  // Captures by reference, which is sound because it is called only while the constructor runs;
  // the connection itself holds just the setter.
  auto addNumber = [&](const Number& number) {
    auto* setting = new kelQt::BoundIntegerSetting(this, *settings, number.key,
      Settings::MetaData::makeInteger(number.value, tr(number.toolTip), Settings::ADVANCED, number.minimum, number.maximum));
    connect(setting, &kelQt::BoundIntegerSetting::valueChanged, this, number.apply);
    (this->*number.apply)(setting->value());
  };
  // In the order of the keys: the border width, the colours, then the other numbers.
  addNumber({MOUSE_OVER_BORDERWIDTH, 2, 0, 8, QT_TR_NOOP("Width of hover text window border.  Use 0 for none."),
    &HoverModeBalloon::setHoverBorderWidth_});
  // The colours are written as alpha, red, green, blue, and fromRgba keeps the alpha. The
  // background 0x80000000 is therefore black with alpha 128 of 255, about half transparent, while
  // 0xFFE6E600 is an opaque yellow with red and green at 230.
  const struct { const QString& key; QColor value; const char* toolTip; void (HoverModeBalloon::*apply)(const QColor&); }
    colors[] = {
    {MOUSE_OVER_BORDERCOLOR, QColor::fromRgba(0xFFFFFF00), QT_TR_NOOP("Color of hover text window border."),
      &HoverModeBalloon::setHoverBorderColor_},
    {MOUSE_OVER_BACKGROUNDCOLOR, QColor::fromRgba(0x80000000), QT_TR_NOOP("Color of hover text window background."),
      &HoverModeBalloon::setHoverBackColor_},
    {MOUSE_OVER_TITLECOLOR, QColor::fromRgba(0xFFE6E600), QT_TR_NOOP("Color of hover text window title."),
      &HoverModeBalloon::setHoverTitleColor_},
    {MOUSE_OVER_CONTENTCOLOR, QColor::fromRgba(0xFFE6E6E6), QT_TR_NOOP("Color of hover text window content."),
      &HoverModeBalloon::setHoverContentColor_},
  };
  for (const auto& color : colors)
  {
    auto* setting = new kelQt::BoundColorSetting(this, *settings, color.key,
      Settings::MetaData::makeColor(color.value, tr(color.toolTip), Settings::ADVANCED));
    connect(setting, &kelQt::BoundColorSetting::valueChanged, this, color.apply);
    (this->*color.apply)(setting->value());
  }
  // The padding and the spacing may go below zero, down to -10; both font sizes are held between 4
  // and 32.
  const Number numbers[] = {
    {MOUSE_OVER_TITLEFONTSIZE, 16, 4, 32, QT_TR_NOOP("Font size for title of hover text window border."),
      &HoverModeBalloon::setHoverTitleFontSize_},
    {MOUSE_OVER_CONTENTFONTSIZE, 14, 4, 32, QT_TR_NOOP("Font size for content of hover text window border."),
      &HoverModeBalloon::setHoverContentFontSize_},
    {MOUSE_OVER_PADDING, 10, -10, 100, QT_TR_NOOP("Padding between text and border for hover text window."),
      &HoverModeBalloon::setHoverPadding_},
    {MOUSE_OVER_SPACING, 4, -10, 100, QT_TR_NOOP("Spacing between title and content of hover text window."),
      &HoverModeBalloon::setHoverSpacing_},
    {MOUSE_OVER_DURATION, 5, 0, QVariant(), QT_TR_NOOP("Duration in seconds the hover text will remain visible."),
      &HoverModeBalloon::setHoverDuration_},
  };
  for (const Number& number : numbers)
    addNumber(number);
}

// Shares ownership, so a holder can keep the manipulator alive after the balloon is gone.
std::shared_ptr<kelUtil::PlatformPopupManipulator> HoverModeBalloon::popupManipulator() const
{
  return manipulator_;
}

// Reached through the action's toggled signal, so a click on the button and the registered command
// take the same path.
void HoverModeBalloon::toggleEnable_(bool enabled)
{
  manipulator_->enable(enabled);
}

// The corner is a matter for the manipulator itself, unlike the look and timing, which go to its
// pop-up handler.
void HoverModeBalloon::setHoverModeUseCorner_(bool useCorner)
{
  manipulator_->setShowInCorner(useCorner);
}

void HoverModeBalloon::setHoverModeLimitVisibility_(bool limit)
{
  manipulator_->popupHandler()->setLimitVisibility(limit);
}

void HoverModeBalloon::setHoverBorderWidth_(int width)
{
  manipulator_->popupHandler()->setBorderWidth(width);
}

void HoverModeBalloon::setHoverBorderColor_(const QColor& color)
{
  manipulator_->popupHandler()->setBorderColor(sceneColor(color));
}

// The alpha of the setting sets how far the scene shows through the balloon.
void HoverModeBalloon::setHoverBackColor_(const QColor& color)
{
  manipulator_->popupHandler()->setBackColor(sceneColor(color));
}

void HoverModeBalloon::setHoverTitleColor_(const QColor& color)
{
  manipulator_->popupHandler()->setTitleColor(sceneColor(color));
}

void HoverModeBalloon::setHoverContentColor_(const QColor& color)
{
  manipulator_->popupHandler()->setContentColor(sceneColor(color));
}

// The setting holds a font size, not pixels, so it is converted before the handler gets it, as for
// the content's text.
void HoverModeBalloon::setHoverTitleFontSize_(int size)
{
  manipulator_->popupHandler()->setTitleFontSize(sceneFontSize(size));
}

void HoverModeBalloon::setHoverContentFontSize_(int size)
{
  manipulator_->popupHandler()->setContentFontSize(sceneFontSize(size));
}

// Passed on unconverted, and may be negative.
void HoverModeBalloon::setHoverPadding_(int padding)
{
  manipulator_->popupHandler()->setPadding(padding);
}

void HoverModeBalloon::setHoverSpacing_(int spacing)
{
  manipulator_->popupHandler()->setChildSpacing(spacing);
}

// Whole seconds, from 0 upwards.
void HoverModeBalloon::setHoverDuration_(int seconds)
{
  manipulator_->popupHandler()->setDuration(seconds);
}

} }
