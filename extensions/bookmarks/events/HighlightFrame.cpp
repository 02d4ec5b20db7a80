#include "extensions/bookmarks/events/HighlightFrame.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>
#include "kelVis/SceneManager.h"
#include "pluginapi/ServiceProvider.h"
#include "pluginserver/dispatch/PluginApi.h"
#include "pluginserver/dispatch/ScopedApiToken.h"
#include "plugins/common/bookmarks/frames/FrameSignalProvider.h"
#include "qttoolkit/extras/CenterEntity.h"
#include "qttoolkit/extras/EntityLineEdit.h"
#include "qttoolkit/extras/EntityTreeModel.h"
#include "qttoolkit/widgets/ColorWidget.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "utils/qt/SliderSpinBox.h"

namespace Orvane { namespace BookmarkEvents {

namespace {

/// A text of the form, translated in the form's context.
QString trHighlight(const char* text)
{
  return QCoreApplication::translate("Highlight", text);
}

/// The entity type of platforms.
constexpr unsigned int PLATFORM_TYPE = 1;

QLabel* label(QWidget* page, const char* name, const char* text)
{
  auto* made = new QLabel(trHighlight(text), page);
  made->setObjectName(name);
  return made;
}

QCheckBox* checkBox(QWidget* page, const char* name, const char* text)
{
  auto* box = new QCheckBox(trHighlight(text), page);
  box->setObjectName(name);
  box->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
  return box;
}

}

/// The form's elements; the widgets belong to the page.
struct HighlightFrame::Form
{
  kelQt::EntityLineEdit* entityLineEdit = nullptr;
  kelQt::ColorWidget* colorWidget = nullptr;
  UTILS::SliderSpinBox* durationSliderSpinBox = nullptr;
  QCheckBox* wallClockCheckBox = nullptr;
  QCheckBox* alwaysCheckBox = nullptr;

  void setupUi(QWidget* page)
  {
    if (page->objectName().isEmpty())
      page->setObjectName("Highlight");
    page->resize(271, 107);
    page->setWindowTitle(trHighlight("Form"));
    auto* verticalLayout = new QVBoxLayout(page);
    verticalLayout->setObjectName("verticalLayout");
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    auto* formLayout = new QFormLayout;
    formLayout->setObjectName("formLayout");

    entityLineEdit = new kelQt::EntityLineEdit(page);
    entityLineEdit->setObjectName("entityLineEdit");
    entityLineEdit->setPlaceholderText(trHighlight("Enter Platform Name..."));
    formLayout->addRow(label(page, "entityLabel", "Platform:"), entityLineEdit);

    auto* horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setObjectName("horizontalLayout_2");
    colorWidget = new kelQt::ColorWidget(page);
    colorWidget->setObjectName("colorWidget");
    colorWidget->setColor(QColor(255, 255, 255, 255));
    colorWidget->setIncludeText(false);
    horizontalLayout_2->addWidget(colorWidget);
    horizontalLayout_2->addStretch();
    formLayout->addRow(label(page, "colorLabel", "Color:"), horizontalLayout_2);

    QLabel* durationLabel = label(page, "durationLabel", "Duration:");
    durationLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    durationSliderSpinBox = new UTILS::SliderSpinBox(page);
    durationSliderSpinBox->setObjectName("durationSliderSpinBox");
    durationSliderSpinBox->setValue(5.0);
    durationSliderSpinBox->setMaximum(60.0);
    durationSliderSpinBox->setDecimals(3);
    durationSliderSpinBox->setKeyboardTracking(false);
    durationSliderSpinBox->setSuffix(trHighlight(" sec"));
    formLayout->addRow(durationLabel, durationSliderSpinBox);

    auto* frame = new QFrame(page);
    frame->setObjectName("frame");
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto* horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName("horizontalLayout");
    wallClockCheckBox = checkBox(page, "wallClockCheckBox", "Use Wall Time");
    alwaysCheckBox = checkBox(page, "alwaysCheckBox", "Always Highlight");
    horizontalLayout->addWidget(wallClockCheckBox);
    horizontalLayout->addWidget(alwaysCheckBox);
    horizontalLayout->addStretch();
    formLayout->addRow(frame, horizontalLayout);
    verticalLayout->addLayout(formLayout);

    QObject::connect(alwaysCheckBox, &QCheckBox::toggled, wallClockCheckBox, &QWidget::setDisabled);
    QObject::connect(alwaysCheckBox, &QCheckBox::toggled, durationSliderSpinBox, &QWidget::setDisabled);
  }
};

HighlightFrame::HighlightFrame(QWidget* page, const Orvane::Extensions::ServiceProvider& services,
  Ternelo2::BookmarkEvents::FrameSignalProvider* frameSignals)
  : QObject(page),
    services_(services),
    form_(std::make_unique<Form>())
{
  form_->setupUi(page);
  qRegisterMetaType<HighlightFrame*>("Orvane::BookmarkEvents::HighlightFrame*");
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
  connect(form_->wallClockCheckBox, &QCheckBox::clicked, frameSignals, &Signals::guiChanged);
  connect(form_->alwaysCheckBox, &QCheckBox::clicked, frameSignals, &Signals::guiChanged);
  connect(platform, &kelQt::EntityLineEdit::itemSelected, this, &HighlightFrame::validateHighlight_);
  connect(this, &HighlightFrame::isValidChanged, frameSignals, &Signals::guiValidChanged);
  connect(this, &HighlightFrame::eventTimeOverridden, frameSignals, &Signals::eventTimeOverridden);
  connect(form_->alwaysCheckBox, &QCheckBox::toggled, this, &HighlightFrame::overrideEventTime_);

  platform->setToolTip(kelQt::formatTooltip(trHighlight("Platform"), trHighlight("Platform to highlight.")));
  form_->colorWidget->setToolTip(kelQt::formatTooltip(trHighlight("Color"),
    trHighlight("Set the color of the highlight.")));
  form_->durationSliderSpinBox->setToolTip(kelQt::formatTooltip(trHighlight("Duration"),
    trHighlight("Set the duration that highlight is shown.<p>A value of 0 means show indefinitely.<p>The duration "
               "can be either wall clock or scenario time.  When scenario time is used, the highlight will remain "
               "until the scenario time exceeds the duration.  When wall clock time is used, the highlight will "
               "remain for the specified duration, regardless of the scenario playback state.")));
  form_->wallClockCheckBox->setToolTip(kelQt::formatTooltip(trHighlight("Use Wall Clock"),
    trHighlight("Set the highlight to use wall clock time (as opposed to scenario data time) to control the duration "
               "shown.")));
  form_->alwaysCheckBox->setToolTip(kelQt::formatTooltip(trHighlight("Always Show"),
    trHighlight("Always show the highlight for the entirety of the scenario, duration and event time are not "
               "applicable.")));
}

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

void HighlightFrame::setAlwaysShow(bool alwaysShow)
{
  form_->alwaysCheckBox->setChecked(alwaysShow);
}

void HighlightFrame::signalCurrentEventTimeOverride()
{
  overrideEventTime_(form_->alwaysCheckBox->isChecked());
}

void HighlightFrame::validateHighlight_()
{
  const bool valid = platformId() != 0;
  if (valid == valid_)
    return;
  valid_ = valid;
  emit isValidChanged(valid_);
}

void HighlightFrame::overrideEventTime_(bool overrideTime)
{
  kelCore::TimeStamp time;
  const std::shared_ptr<PIServer::PluginApi> api = services_.pluginApi();
  if (overrideTime && api)
  {
    PIServer::ScopedApiToken token(*api, "KelHighlightChange::overrideEventTime_");
    time = kelCore::TimeStamp(api->getReferenceYear(), kelCore::Seconds(api->clockGetBegin()));
  }
  emit eventTimeOverridden(overrideTime, time);
}

} }
