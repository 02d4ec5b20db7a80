/*
 * Translates between a TimeEvent and the widgets of the time editor. loadFrom() fills the value
 * fields and then checks the radio button for the event's type; saveTo() reads the same widgets
 * back, and the checked button decides the type. The constructor ties the widgets together, so
 * that editing the target time or pressing Now also selects Jump To, and forwards edits to the
 * provider. The clock supplies the initial target, the target for Now and the lower limit used on
 * loading.
 */
#include "extensions/bookmarks/events/TimeChangeGui.h"

#include <tuple>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>
#include <QWidget>
#include "core/time/Clock.h"
#include "plugins/common/bookmarks/TimeEvent.h"
#include "plugins/common/bookmarks/frames/FrameSignalProvider.h"
#include "qttoolkit/timeentry/SliderTimeWidgetBinding.h"
#include "qttoolkit/timeentry/TimeWidget.h"
#include "qttoolkit/timeentry/TimeWidgetClockBinding.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "utils/qt/SliderSpinBox.h"
#include "ui_TimeChangeGui.h"

namespace Orvane { namespace BookmarkEvents {

TimeChangeGui::TimeChangeGui(QWidget* parent, kelCore::Clock& clock, kelData::DataStore& dataStore,
  Ternelo2::BookmarkEvents::FrameSignalProvider* provider)
  : QObject(parent),
    form_(std::make_unique<Ui_TimeChangeGui>()),
    clock_(clock)
{
  form_->setupUi(parent);
  // Uses click() and not setChecked(), because only click() emits clicked, which is what the
  // provider is connected to below.
  connect(form_->nowButton, &QPushButton::clicked, form_->jumpToButton, &QRadioButton::click);
  qRegisterMetaType<TimeChangeGui*>("Orvane::BookmarkEvents::TimeChangeGui*");
  parent->setProperty("ui", QVariant::fromValue(this));

  // Bounds from the clock; the field neither follows nor sets the clock's time.
  auto* clockBinding = new kelQt::TimeWidgetClockBinding(form_->jumpToTime);
  clockBinding->bindDataStore(&dataStore);
  clockBinding->bindClock(&clock_, false);
  new kelQt::SliderTimeWidgetBinding(form_->timeSlider, form_->jumpToTime, form_->jumpToTime);

  // One kind is selected from the start, so saveTo() has a type to store even if no event was
  // loaded.
  form_->playButton->setChecked(true);
  form_->jumpToTime->setTimeStamp(clock_.currentTime());
  connect(form_->nowButton, &QPushButton::clicked, this, &TimeChangeGui::setTimeToNow_);

  const std::initializer_list<std::tuple<QWidget*, const char*, const char*>> tips = {
    {form_->playButton, "Play", "Trigger the scenario to play forward."},
    {form_->stopButton, "Stop", "Trigger the scenario playback to stop."},
    {form_->stepTimeButton, "Step Time", "Set scenario playback to use step time."},
    {form_->realTimeButton, "Real Time", "Set scenario playback to use real time."},
    {form_->rateButton, "Rate", "Set scenario playback rate."},
    {form_->pauseButton, "Pause", "Set the wall clock duration the scenario playback will pause."},
    {form_->jumpToButton, "Jump To", "Set the target scenario time."},
    {form_->nowButton, "Now", "Set the target time to the current scenario time."},
  };
  for (const auto& tip : tips)
    std::get<0>(tip)->setToolTip(kelQt::formatTooltip(tr(std::get<1>(tip)), tr(std::get<2>(tip))));

  using Provider = Ternelo2::BookmarkEvents::FrameSignalProvider;
  // The clicked signal comes from a user's click or from click(), not from setChecked(). So the
  // selection made in loadFrom() is not reported as an edit through these connections.
  for (QRadioButton* button : {form_->playButton, form_->rateButton, form_->stopButton, form_->pauseButton,
         form_->stepTimeButton, form_->realTimeButton, form_->jumpToButton})
    connect(button, &QRadioButton::clicked, provider, &Provider::guiChanged);
  for (UTILS::SliderSpinBox* box : {form_->rateSliderSpinBox, form_->pauseSliderSpinBox})
    connect(box, &UTILS::SliderSpinBox::valueChanged, provider, &Provider::guiChanged);
  connect(form_->jumpToTime, &kelQt::TimeWidget::timeEdited, provider, &Provider::guiChanged);
  // Editing the target implies the jump. The provider hears guiChanged for the edit first and then
  // once more from the button's click.
  connect(form_->jumpToTime, &kelQt::TimeWidget::timeEdited, form_->jumpToButton, &QRadioButton::click);
}

// Defined here because the header only declares Ui_TimeChangeGui, and unique_ptr needs the
// complete type to delete it.
TimeChangeGui::~TimeChangeGui() = default;

void TimeChangeGui::loadFrom(const Ternelo2::BookmarkEvents::TimeEvent& event) const
{
  form_->pauseSliderSpinBox->setValue(event.pauseSeconds());
  form_->rateSliderSpinBox->setValue(event.step());
  const kelCore::TimeStamp start = clock_.startTime();
  const kelCore::TimeStamp target = event.jumpToTime();
  // Only the years are compared. With a clock starting in mid 2024, a target in 2023 is replaced
  // by the start, while one in January 2024 is shown as it is. The field is also what saveTo()
  // reads, so a replaced target is stored as the clock's start.
  form_->jumpToTime->setTimeStamp(target.referenceYear() < start.referenceYear() ? start : target);

  // Stays null for a type the switch does not list, and the current selection is then kept.
  QRadioButton* checked = nullptr;
  switch (event.type())
  {
  case Ternelo2::BookmarkEvents::TIME_PLAY:
    checked = form_->playButton;
    break;
  case Ternelo2::BookmarkEvents::TIME_PAUSE:
    checked = form_->pauseButton;
    break;
  case Ternelo2::BookmarkEvents::TIME_STOP:
    checked = form_->stopButton;
    break;
  case Ternelo2::BookmarkEvents::TIME_REAL_TIME:
    // Two buttons share this one type; the event's realTime flag tells them apart. saveTo() writes
    // the flag and the type to match.
    checked = event.realTime() ? form_->realTimeButton : form_->stepTimeButton;
    break;
  case Ternelo2::BookmarkEvents::TIME_STEP:
    checked = form_->rateButton;
    break;
  case Ternelo2::BookmarkEvents::TIME_JUMP_TO:
    checked = form_->jumpToButton;
    break;
  }
  if (checked)
    checked->setChecked(true);
}

void TimeChangeGui::saveTo(Ternelo2::BookmarkEvents::TimeEvent& event) const
{
  // The pause, rate, flag and target are stored whatever kind is selected, so values belonging to
  // the other kinds are written too.
  event.setPauseSeconds(static_cast<uint32_t>(form_->pauseSliderSpinBox->value()));
  event.setStepValue(form_->rateSliderSpinBox->value());
  // False for Step Time and also for every unrelated kind; it tells the two buttons apart only
  // together with TIME_REAL_TIME.
  event.setRealTime(form_->realTimeButton->isChecked());
  event.setJumpToTime(form_->jumpToTime->timeStamp());
  // If no button is checked, the chain falls through and the event keeps the type it had.
  if (form_->playButton->isChecked())
    event.setType(Ternelo2::BookmarkEvents::TIME_PLAY);
  else if (form_->pauseButton->isChecked())
    event.setType(Ternelo2::BookmarkEvents::TIME_PAUSE);
  else if (form_->stopButton->isChecked())
    event.setType(Ternelo2::BookmarkEvents::TIME_STOP);
  else if (form_->realTimeButton->isChecked() || form_->stepTimeButton->isChecked())
    event.setType(Ternelo2::BookmarkEvents::TIME_REAL_TIME);
  else if (form_->rateButton->isChecked())
    event.setType(Ternelo2::BookmarkEvents::TIME_STEP);
  else if (form_->jumpToButton->isChecked())
    event.setType(Ternelo2::BookmarkEvents::TIME_JUMP_TO);
}

// Takes the clock's time once, at the click; the field does not move on with the clock afterwards.
// Selecting Jump To is done by the separate connection in the constructor.
void TimeChangeGui::setTimeToNow_()
{
  form_->jumpToTime->setTimeStamp(clock_.currentTime());
}

} }
