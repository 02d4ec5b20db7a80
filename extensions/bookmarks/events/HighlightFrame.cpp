/*
 * Edits a highlight bookmark on a page: the platform, colour, duration, clock choice and an
 * always-show option. The constructor wires everything, and the getters and setters then work
 * directly on the widgets, which hold the only copy of the values. User edits leave as guiChanged,
 * while validateHighlight_ reports when a platform becomes selected or unselected. Toggling
 * always-show also disables the timing widgets and sends an event time override through
 * overrideEventTime_. The service provider is kept by reference and asked again at each override,
 * so it must outlive the frame.
 */
#include "extensions/bookmarks/events/HighlightFrame.h"

#include <QCheckBox>
#include <QVariant>
#include <QWidget>
#include "extensions/bookmarks/events/ScenarioBegin.h"
#include "kelVis/SceneManager.h"
#include "pluginapi/ServiceProvider.h"
#include "plugins/common/bookmarks/frames/FrameSignalProvider.h"
#include "qttoolkit/entitylists/CenterEntity.h"
#include "qttoolkit/entitylists/EntityLineEdit.h"
#include "qttoolkit/entitylists/EntityTreeModel.h"
#include "qttoolkit/widgets/ColorWidget.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "utils/qt/SliderSpinBox.h"
#include "ui_HighlightFrame.h"

namespace Orvane { namespace BookmarkEvents {

namespace {

/// The entity type of platforms.
constexpr unsigned int PLATFORM_TYPE = 1;

}

HighlightFrame::HighlightFrame(QWidget* page, const Orvane::Extensions::ServiceProvider& services,
  Ternelo2::BookmarkEvents::FrameSignalProvider* frameSignals)
  : QObject(page),
    services_(services),
    form_(std::make_unique<Ui_HighlightFrame>())
{
  form_->setupUi(page);
  // The disabling hangs on toggled, so it follows setAlwaysShow as well as the user's click.
  // Disabled widgets keep their values, and the getters still return them.
  connect(form_->alwaysCheckBox, &QCheckBox::toggled, form_->wallClockCheckBox, &QWidget::setDisabled);
  connect(form_->alwaysCheckBox, &QCheckBox::toggled, form_->durationSliderSpinBox, &QWidget::setDisabled);
  qRegisterMetaType<HighlightFrame*>("Orvane::BookmarkEvents::HighlightFrame*");
  // Stored as a HighlightFrame*, the type frameOf must be asked for to get the frame back from the
  // page.
  page->setProperty("ui", QVariant::fromValue(this));

  kelQt::EntityLineEdit* platform = form_->entityLineEdit;
  auto* platforms = new kelQt::EntityTreeModel(platform, services_.dataStore());
  platforms->setToListView();
  platform->setModel(platforms, PLATFORM_TYPE, nullptr);
  // Centring needs the host's focus and scenario managers; without them the field only selects.
  kelVis::FocusManager* focus = services_.focusManager();
  kelVis::SceneManager* scene = services_.sceneManager();
  if (focus && scene && scene->getScenarioManager())
    platform->setCenterEntity(new kelQt::CenterEntity(*focus, *scene->getScenarioManager(), this));

  using Signals = Ternelo2::BookmarkEvents::FrameSignalProvider;
  connect(platform, &kelQt::EntityLineEdit::itemSelected, frameSignals, &Signals::guiChanged);
  connect(form_->colorWidget, &kelQt::ColorWidget::colorChanged, frameSignals, &Signals::guiChanged);
  connect(form_->durationSliderSpinBox, &UTILS::SliderSpinBox::valueChanged, frameSignals, &Signals::guiChanged);
  // For the check boxes guiChanged hangs on clicked, which setChecked does not emit, so loading
  // values through the setters does not report these boxes as edited.
  connect(form_->wallClockCheckBox, &QCheckBox::clicked, frameSignals, &Signals::guiChanged);
  connect(form_->alwaysCheckBox, &QCheckBox::clicked, frameSignals, &Signals::guiChanged);
  connect(platform, &kelQt::EntityLineEdit::itemSelected, this, &HighlightFrame::validateHighlight_);
  connect(this, &HighlightFrame::isValidChanged, frameSignals, &Signals::guiValidChanged);
  connect(this, &HighlightFrame::eventTimeOverridden, frameSignals, &Signals::eventTimeOverridden);
  // toggled fires only when the state really changes; signalCurrentEventTimeOverride covers the
  // case where the current state has to be sent without a change.
  connect(form_->alwaysCheckBox, &QCheckBox::toggled, this, &HighlightFrame::overrideEventTime_);

  platform->setToolTip(kelQt::formatTooltip(tr("Platform"), tr("Platform to highlight.")));
  form_->colorWidget->setToolTip(kelQt::formatTooltip(tr("Color"),
    tr("Set the color of the highlight.")));
  form_->durationSliderSpinBox->setToolTip(kelQt::formatTooltip(tr("Duration"),
    tr("Set the duration that highlight is shown.<p>A value of 0 means show indefinitely.<p>The duration "
               "can be either wall clock or scenario time.  When scenario time is used, the highlight will remain "
               "until the scenario time exceeds the duration.  When wall clock time is used, the highlight will "
               "remain for the specified duration, regardless of the scenario playback state.")));
  form_->wallClockCheckBox->setToolTip(kelQt::formatTooltip(tr("Use Wall Clock"),
    tr("Set the highlight to use wall clock time (as opposed to scenario data time) to control the duration "
               "shown.")));
  form_->alwaysCheckBox->setToolTip(kelQt::formatTooltip(tr("Always Show"),
    tr("Always show the highlight for the entirety of the scenario, duration and event time are not "
               "applicable.")));
}

// Defined here, where Ui_HighlightFrame is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete the form.
HighlightFrame::~HighlightFrame() = default;

uint64_t HighlightFrame::platformId() const
{
  return form_->entityLineEdit->selected();
}

void HighlightFrame::setSetPlatformId(uint64_t id)
{
  form_->entityLineEdit->setSelected(id);
}

QColor HighlightFrame::color() const
{
  return form_->colorWidget->color();
}

void HighlightFrame::setColor(const QColor& color)
{
  form_->colorWidget->setColor(color);
}

double HighlightFrame::duration() const
{
  return form_->durationSliderSpinBox->value();
}

void HighlightFrame::setDuration(double seconds)
{
  form_->durationSliderSpinBox->setValue(seconds);
}

bool HighlightFrame::useWallClock() const
{
  return form_->wallClockCheckBox->isChecked();
}

void HighlightFrame::setUseWallClock(bool useWallClock)
{
  form_->wallClockCheckBox->setChecked(useWallClock);
}

bool HighlightFrame::alwaysShow() const
{
  return form_->alwaysCheckBox->isChecked();
}

// A real change emits toggled, which disables or enables the timing widgets and sends the time
// override before this call returns. Setting the state the box already has does nothing.
void HighlightFrame::setAlwaysShow(bool alwaysShow)
{
  form_->alwaysCheckBox->setChecked(alwaysShow);
}

// Sends the override for the box as it stands, whether checked or not, so a receiver also learns
// that no override applies.
void HighlightFrame::signalCurrentEventTimeOverride()
{
  overrideEventTime_(form_->alwaysCheckBox->isChecked());
}

void HighlightFrame::validateHighlight_()
{
  // Platform id 0 means no selection. valid_ starts false, so nothing is emitted until a platform
  // is first selected, and switching between two platforms stays silent.
  const bool valid = platformId() != 0;
  if (valid == valid_)
    return;
  valid_ = valid;
  emit isValidChanged(valid_);
}

void HighlightFrame::overrideEventTime_(bool overrideTime)
{
  // The scenario's begin time is looked up only for an override; otherwise a default TimeStamp
  // accompanies the false flag.
  const kelCore::TimeStamp time =
    overrideTime ? scenarioBeginTime(services_, "KelHighlightChange::overrideEventTime_") : kelCore::TimeStamp();
  emit eventTimeOverridden(overrideTime, time);
}

} }
