#include "extensions/bookmarks/events/TimeChangeGui.h"

#include <array>
#include <tuple>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>
#include "core/time/Clock.h"
#include "plugins/common/bookmarks/TimeEvent.h"
#include "plugins/common/bookmarks/frames/FrameSignalProvider.h"
#include "qttoolkit/extras/SliderTimeWidgetBinding.h"
#include "qttoolkit/extras/TimeWidget.h"
#include "qttoolkit/extras/TimeWidgetClockBinding.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "utils/qt/SliderSpinBox.h"

namespace Orvane { namespace BookmarkEvents {

namespace {

QString trTimeEvent(const char* text)
{
  return QCoreApplication::translate("TimeEvent", text);
}

QRadioButton* radioButton(QWidget* parent, const char* name, const char* text, const char* icon = nullptr)
{
  auto* button = new QRadioButton(trTimeEvent(text), parent);
  button->setObjectName(name);
  if (icon)
  {
    button->setIcon(QIcon(QStringLiteral(":/BookmarksExt/images/%1.png").arg(icon)));
    button->setIconSize(QSize(24, 24));
  }
  return button;
}

UTILS::SliderSpinBox* secondsBox(QWidget* parent, const char* name, double minimum, double maximum, int decimals)
{
  auto* box = new UTILS::SliderSpinBox(parent);
  box->setObjectName(name);
  box->setSuffix(trTimeEvent(" sec"));
  box->setRange(minimum, maximum);
  box->setDecimals(decimals);
  box->setValue(1.0);
  box->setKeyboardTracking(false);
  return box;
}

}

/// The form's elements; the widgets belong to the page.
struct TimeChangeGui::Form
{
  QRadioButton* playButton = nullptr;
  QRadioButton* rateButton = nullptr;
  UTILS::SliderSpinBox* rateSliderSpinBox = nullptr;
  QRadioButton* stopButton = nullptr;
  QRadioButton* pauseButton = nullptr;
  UTILS::SliderSpinBox* pauseSliderSpinBox = nullptr;
  QRadioButton* stepTimeButton = nullptr;
  QRadioButton* realTimeButton = nullptr;
  QRadioButton* jumpToButton = nullptr;
  kelQt::TimeWidget* jumpToTime = nullptr;
  QPushButton* nowButton = nullptr;
  QSlider* timeSlider = nullptr;

  void setupUi(QWidget* parent)
  {
    if (parent->objectName().isEmpty())
      parent->setObjectName("TimeEvent");
    parent->resize(441, 167);
    parent->setWindowTitle(tr("Time Bookmark Event"));
    auto* gridLayout = new QGridLayout(parent);
    gridLayout->setObjectName("gridLayout");
    gridLayout->setContentsMargins(0, 0, 0, 0);

    playButton = radioButton(parent, "playButton", "Play", "Navigation Blue Next");
    rateButton = radioButton(parent, "rateButton", "Rate:");
    rateSliderSpinBox = secondsBox(parent, "rateSliderSpinBox", 0.0, 600.0, 4);
    stopButton = radioButton(parent, "stopButton", "Stop", "Navigation Blue Stop");
    pauseButton = radioButton(parent, "pauseButton", "Pause Duration:");
    pauseSliderSpinBox = secondsBox(parent, "pauseSliderSpinBox", 1.0, 86400.0, 0);
    stepTimeButton = radioButton(parent, "stepTimeButton", "Use Step Time", "Navigation Blue Last");
    realTimeButton = radioButton(parent, "realTimeButton", "Use Real Time", "Symbol Clock");
    realTimeButton->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    jumpToButton = radioButton(parent, "jumpToButton", "Jump To:");
    jumpToButton->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    gridLayout->addWidget(playButton, 0, 0);
    gridLayout->addWidget(rateButton, 0, 3);
    gridLayout->addWidget(rateSliderSpinBox, 0, 4);
    gridLayout->addWidget(stopButton, 1, 0);
    gridLayout->addWidget(pauseButton, 1, 3);
    gridLayout->addWidget(pauseSliderSpinBox, 1, 4);
    gridLayout->addWidget(stepTimeButton, 3, 0);
    gridLayout->addWidget(realTimeButton, 3, 3);
    gridLayout->addWidget(jumpToButton, 4, 0);

    auto* verticalLayout = new QVBoxLayout;
    verticalLayout->setObjectName("verticalLayout");
    auto* horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setObjectName("horizontalLayout_2");
    jumpToTime = new kelQt::TimeWidget(parent);
    jumpToTime->setObjectName("jumpToTime");
    jumpToTime->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    nowButton = new QPushButton(tr("Now"), parent);
    nowButton->setObjectName("nowButton");
    nowButton->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    horizontalLayout_2->addWidget(jumpToTime);
    horizontalLayout_2->addWidget(nowButton);
    verticalLayout->addLayout(horizontalLayout_2);
    timeSlider = new QSlider(Qt::Horizontal, parent);
    timeSlider->setObjectName("timeSlider");
    verticalLayout->addWidget(timeSlider);
    gridLayout->addLayout(verticalLayout, 4, 3, 1, 2);
    gridLayout->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 2);

    QObject::connect(nowButton, &QPushButton::clicked, jumpToButton, &QRadioButton::click);
  }

  std::array<QRadioButton*, 7> radioButtons() const
  {
    return {playButton, rateButton, stopButton, pauseButton, stepTimeButton, realTimeButton, jumpToButton};
  }
};

TimeChangeGui::TimeChangeGui(QWidget* parent, kelCore::Clock& clock, kelData::DataStore& dataStore,
  Ternelo2::BookmarkEvents::FrameSignalProvider* provider)
  : QObject(parent),
    form_(std::make_unique<Form>()),
    clock_(clock)
{
  form_->setupUi(parent);
  qRegisterMetaType<TimeChangeGui*>("Orvane::BookmarkEvents::TimeChangeGui*");
  parent->setProperty("ui", QVariant::fromValue(this));

  // Bounds from the clock; the field neither follows nor sets the clock's time.
  auto* clockBinding = new kelQt::TimeWidgetClockBinding(form_->jumpToTime);
  clockBinding->bindDataStore(&dataStore);
  clockBinding->bindClock(&clock_, false);
  new kelQt::SliderTimeWidgetBinding(form_->timeSlider, form_->jumpToTime, form_->jumpToTime);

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
  for (QRadioButton* button : form_->radioButtons())
    connect(button, &QRadioButton::clicked, provider, &Provider::guiChanged);
  for (UTILS::SliderSpinBox* box : {form_->rateSliderSpinBox, form_->pauseSliderSpinBox})
    connect(box, &UTILS::SliderSpinBox::valueChanged, provider, &Provider::guiChanged);
  connect(form_->jumpToTime, &kelQt::TimeWidget::timeEdited, provider, &Provider::guiChanged);
  connect(form_->jumpToTime, &kelQt::TimeWidget::timeEdited, form_->jumpToButton, &QRadioButton::click);
}

TimeChangeGui::~TimeChangeGui() = default;

void TimeChangeGui::loadFrom(const Ternelo2::BookmarkEvents::TimeEvent& event) const
{
  form_->pauseSliderSpinBox->setValue(event.pauseSeconds());
  form_->rateSliderSpinBox->setValue(event.step());
  const kelCore::TimeStamp start = clock_.startTime();
  const kelCore::TimeStamp target = event.jumpToTime();
  form_->jumpToTime->setTimeStamp(target.referenceYear() < start.referenceYear() ? start : target);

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
  event.setPauseSeconds(static_cast<uint32_t>(form_->pauseSliderSpinBox->value()));
  event.setStepValue(form_->rateSliderSpinBox->value());
  event.setRealTime(form_->realTimeButton->isChecked());
  event.setJumpToTime(form_->jumpToTime->timeStamp());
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

void TimeChangeGui::setTimeToNow_()
{
  form_->jumpToTime->setTimeStamp(clock_.currentTime());
}

} }
