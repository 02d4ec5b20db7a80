/*
 * Creates the slider, ties it to the clock and lets two settings decide which way it runs and
 * where it stands. placeIn has to come before setEdge can do anything, because the edge is reached
 * through the layout of the frame placeIn remembers. The menu entries for the edges only write the
 * position setting; its change signal then calls setEdge, so menu and setting take one path.
 * Settings and actions are children of the slider and go when it does.
 */
#include "app/mainwindow/TimeSlider.h"

#include <QAction>
#include <QBoxLayout>
#include <QSlider>
#include "app/mainwindow/MainWindowSettings.h"
#include "pluginapi/ExtensionSignals.h"
#include "qttoolkit/settings/BoundBooleanSetting.h"
#include "qttoolkit/settings/BoundIntegerSetting.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "qttoolkit/widgets/TimeSliderClockBinding.h"

namespace Orvane { namespace Gui {

using kelQt::Settings;
namespace keys = MainWindowSettings;

TimeSlider::TimeSlider(QWidget* parent, kelCore::Clock* clock)
  : slider_(new QSlider(parent))
{
  slider_->setRange(0, 10000);
  slider_->setPageStep(100);
  slider_->setObjectName("TimeSlider");
  binding_ = new kelQt::TimeSliderClockBinding(slider_, clock, kelQt::TimeSliderClockBinding::HIDE_AND_DISABLE_SLIDER);
}

TimeSlider::~TimeSlider()
{
  // The window frees the scenario's clock before its child widgets, so the slider, with the clock's binding
  // under it, goes here; the guarded pointer is null when Qt already took the slider with its parent.
  delete slider_;
}

QSlider* TimeSlider::slider() const
{
  return slider_;
}

void TimeSlider::placeIn(QWidget& frame, kelQt::SettingsModel& settings)
{
  // Has to be stored before setEdge runs below, which returns early while there is no frame.
  frame_ = &frame;
  // The frame must already have a layout, and setEdge acts only if that is a QBoxLayout.
  frame.layout()->addWidget(slider_);

  auto* invertAction = new QAction(tr("Invert"), slider_);
  invertAction->setCheckable(true);
  auto* invertedSetting = new kelQt::BoundBooleanSetting(slider_, settings, keys::TIME_SLIDER_INVERTED,
    Settings::MetaData::makeBoolean(false, kelQt::formatTooltip(tr("Invert"), tr("Inverts the time slider.")),
      Settings::ADVANCED));
  connect(invertedSetting, &kelQt::BoundBooleanSetting::valueChanged, this, &TimeSlider::setInverted);
  invertedSetting->bindTo(invertAction, true);
  // Applies the value held now; the connection above serves later changes.
  setInverted(invertedSetting->value());

  auto* positionSetting = new kelQt::BoundIntegerSetting(slider_, settings, keys::TIME_SLIDER_POSITION,
    Settings::MetaData::makeEnumeration(RIGHT, {{TOP, "Top"}, {LEFT, "Left"}, {RIGHT, "Right"}, {BOTTOM, "Bottom"}},
      kelQt::formatTooltip(tr("Time Slider Position"), tr("Position of the time slider relative to the main view.")),
      Settings::ADVANCED));
  connect(positionSetting, &kelQt::BoundIntegerSetting::valueChanged, this, &TimeSlider::setEdge);
  setEdge(positionSetting->value());

  auto* separator = new QAction(slider_);
  separator->setSeparator(true);
  slider_->addAction(invertAction);
  slider_->addAction(separator);
  const struct { const char* text; Edge edge; } edges[] = {
    {QT_TR_NOOP("Top"), TOP}, {QT_TR_NOOP("Bottom"), BOTTOM}, {QT_TR_NOOP("Left"), LEFT}, {QT_TR_NOOP("Right"), RIGHT}};
  for (const auto& edge : edges)
  {
    auto* action = new QAction(tr(edge.text), slider_);
    // The edge is captured by value because the table is local and gone by the time the user picks
    // an entry.
    connect(action, &QAction::triggered,
      positionSetting, [positionSetting, value = edge.edge] { positionSetting->setValue(value); });
    slider_->addAction(action);
  }
  slider_->setContextMenuPolicy(Qt::ActionsContextMenu);
}

// Each call adds another pair of connections, so a second call would fire the value twice per
// press.
void TimeSlider::announceHolds(Extensions::ExtensionSignals& extensionSignals)
{
  // The extension signals are the context of both connections, which end when it goes.
  connect(slider_, &QSlider::sliderPressed, &extensionSignals,
    [&extensionSignals] { emit extensionSignals.signalFired(Extensions::TIME_SLIDER_ACTIVE, true); });
  connect(slider_, &QSlider::sliderReleased, &extensionSignals,
    [&extensionSignals] { emit extensionSignals.signalFired(Extensions::TIME_SLIDER_ACTIVE, false); });
}

void TimeSlider::setAllowVisible(bool allow)
{
  binding_->setAllowVisible(allow);
}

bool TimeSlider::allowVisible() const
{
  return binding_->allowVisible();
}

// The empty style sheet takes the green rule off again.
void TimeSlider::showReplaying(bool replaying)
{
  // Only the upright slider's handle takes the colour.
  slider_->setStyleSheet(replaying ? "QSlider::handle:vertical { background: green; }" : QString());
}

void TimeSlider::setInverted(bool inverted)
{
  slider_->setInvertedAppearance(inverted);
}

// Moves the slider by turning the layout's direction, not by taking it out and adding it again.
// This relies on the slider being the last item: with LEFT (2) the layout runs right to left, so
// the last item lands at the far left. A value such as 3 matches no row and changes nothing.
void TimeSlider::setEdge(int edge)
{
  auto* layout = frame_ ? qobject_cast<QBoxLayout*>(frame_->layout()) : nullptr;
  if (!layout)
    return;
  const struct { Edge edge; Qt::Orientation orientation; QBoxLayout::Direction direction; } placements[] = {
    {TOP, Qt::Horizontal, QBoxLayout::BottomToTop},
    {LEFT, Qt::Vertical, QBoxLayout::RightToLeft},
    {RIGHT, Qt::Vertical, QBoxLayout::LeftToRight},
    {BOTTOM, Qt::Horizontal, QBoxLayout::TopToBottom},
  };
  for (const auto& placement : placements)
  {
    if (placement.edge != edge)
      continue;
    slider_->setOrientation(placement.orientation);
    // The slider stretches along its length and keeps its thickness, so the policy has to turn
    // with the orientation.
    if (placement.orientation == Qt::Horizontal)
      slider_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    else
      slider_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    layout->setDirection(placement.direction);
  }
}

} }
