#include "extensions/bookmarks/events/ImageChangeFrame.h"

#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>
#include "core/time/Clock.h"
#include "extensions/bookmarks/events/AlignmentCombos.h"
#include "kelUtil/HudManager.h"
#include "pluginapi/ServiceProvider.h"
#include "plugins/common/bookmarks/frames/FrameSignalProvider.h"
#include "qttoolkit/widgets/FileSelectorWidget.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "utils/qt/SliderSpinBox.h"

namespace Orvane { namespace BookmarkEvents {

namespace {

QString trScreenImage(const char* text)
{
  return QCoreApplication::translate("ScreenImage", text);
}

/// The maximum of the position and size boxes in pixels and in percent.
constexpr double PIXEL_MAXIMUM = 4096.0;
constexpr double PERCENT_MAXIMUM = 100.0;

/// A position or size box; it starts at 100 (given while the box still shows whole numbers up to
/// 100) and holds pixels.
UTILS::SliderSpinBox* placementBox(QWidget* parent, const char* name, const char* prefix)
{
  auto* box = new UTILS::SliderSpinBox(parent);
  box->setObjectName(name);
  box->setPrefix(trScreenImage(prefix));
  box->setSuffix(trScreenImage(" px"));
  box->setValue(99.94);
  box->setMaximum(PIXEL_MAXIMUM);
  box->setDecimals(2);
  return box;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const char* text)
{
  auto* box = new QCheckBox(trScreenImage(text), parent);
  box->setObjectName(name);
  return box;
}

}

/// The form's elements; the widgets belong to the editor widget.
struct ImageChangeFrame::Form
{
  kelQt::FileSelectorWidget* fileSelector = nullptr;
  UTILS::SliderSpinBox* durationSliderSpinBox = nullptr;
  QCheckBox* wallClock = nullptr;
  QCheckBox* alwaysShowCheckBox = nullptr;
  UTILS::SliderSpinBox* posXSliderSpinBox = nullptr;
  UTILS::SliderSpinBox* posYSliderSpinBox = nullptr;
  QCheckBox* usePercentages = nullptr;
  UTILS::SliderSpinBox* widthSliderSpinBox = nullptr;
  UTILS::SliderSpinBox* heightSliderSpinBox = nullptr;
  QCheckBox* originalSizeCheckBox = nullptr;
  QComboBox* justifyHzCombo = nullptr;
  QComboBox* justifyVertCombo = nullptr;

  void setupUi(QWidget* parent)
  {
    if (parent->objectName().isEmpty())
      parent->setObjectName("ScreenImage");
    parent->resize(569, 362);
    parent->setWindowTitle(tr("Screen Image Bookmark Event"));
    auto* verticalLayout = new QVBoxLayout(parent);
    auto* fileRow = new QHBoxLayout;
    auto* label = new QLabel(tr("File:"), parent);
    label->setObjectName("label");
    fileSelector = new kelQt::FileSelectorWidget(parent);
    fileSelector->setObjectName("fileSelector");
    fileSelector->setLabel(tr("File"));
    fileSelector->setBrowserTitle(tr("Find Image File"));
    fileSelector->setRegistryKey(QStringLiteral("SETTINGS/LastBookmarkScreenImageFile"));
    fileSelector->setDefaultPath(QStringLiteral("$(ORVANE_HOME)"));
    fileSelector->setFilterOption(kelQt::FileSelectorWidget::ALL_ORVANE_TEXTURE_FILE_PATTERNS);
    fileRow->addWidget(label);
    fileRow->addWidget(fileSelector);
    verticalLayout->addLayout(fileRow);

    auto* grid = new QGridLayout;
    auto* label_2 = new QLabel(tr("Duration:"), parent);
    durationSliderSpinBox = new UTILS::SliderSpinBox(parent);
    durationSliderSpinBox->setObjectName("durationSliderSpinBox");
    durationSliderSpinBox->setSuffix(tr(" sec"));
    durationSliderSpinBox->setRange(0.0, 86400.0);
    durationSliderSpinBox->setDecimals(0);
    durationSliderSpinBox->setKeyboardTracking(false);
    wallClock = checkBox(parent, "wallClock", "Use Wall Clock Time");
    alwaysShowCheckBox = checkBox(parent, "alwaysShowCheckBox", "Always Show");
    grid->addWidget(label_2, 0, 0);
    grid->addWidget(durationSliderSpinBox, 0, 1);
    grid->addWidget(wallClock, 0, 2);
    grid->addWidget(alwaysShowCheckBox, 0, 3);

    auto* label_3 = new QLabel(tr("Position:"), parent);
    posXSliderSpinBox = placementBox(parent, "posXSliderSpinBox", "X: ");
    posYSliderSpinBox = placementBox(parent, "posYSliderSpinBox", "Y: ");
    posYSliderSpinBox->setKeyboardTracking(false);
    usePercentages = checkBox(parent, "usePercentages", "Use Percentages");
    grid->addWidget(label_3, 1, 0);
    grid->addWidget(posXSliderSpinBox, 1, 1);
    grid->addWidget(posYSliderSpinBox, 1, 2);
    grid->addWidget(usePercentages, 1, 3);

    auto* label_4 = new QLabel(tr("Size:"), parent);
    widthSliderSpinBox = placementBox(parent, "widthSliderSpinBox", "W: ");
    heightSliderSpinBox = placementBox(parent, "heightSliderSpinBox", "H: ");
    for (UTILS::SliderSpinBox* box : {widthSliderSpinBox, heightSliderSpinBox})
    {
      box->setEnabled(false);
      box->setKeyboardTracking(false);
    }
    originalSizeCheckBox = checkBox(parent, "originalSizeCheckBox", "Use Original Size");
    originalSizeCheckBox->setChecked(true);
    grid->addWidget(label_4, 2, 0);
    grid->addWidget(widthSliderSpinBox, 2, 1);
    grid->addWidget(heightSliderSpinBox, 2, 2);
    grid->addWidget(originalSizeCheckBox, 2, 3);

    auto* label_5 = new QLabel(tr("Justification:"), parent);
    justifyHzCombo = new QComboBox(parent);
    justifyHzCombo->setObjectName("justifyHzCombo");
    justifyVertCombo = new QComboBox(parent);
    justifyVertCombo->setObjectName("justifyVertCombo");
    grid->addWidget(label_5, 3, 0);
    grid->addWidget(justifyHzCombo, 3, 1);
    grid->addWidget(justifyVertCombo, 3, 2);
    verticalLayout->addLayout(grid);
    verticalLayout->addStretch();

    QObject::connect(alwaysShowCheckBox, &QCheckBox::toggled, wallClock, &QWidget::setDisabled);
    QObject::connect(alwaysShowCheckBox, &QCheckBox::toggled, durationSliderSpinBox, &QWidget::setDisabled);
    QObject::connect(originalSizeCheckBox, &QCheckBox::toggled, heightSliderSpinBox, &QWidget::setDisabled);
    QObject::connect(originalSizeCheckBox, &QCheckBox::toggled, widthSliderSpinBox, &QWidget::setDisabled);
  }
};

ImageChangeFrame::ImageChangeFrame(const Orvane::Extensions::ServiceProvider& services, QWidget* parent,
  Ternelo2::BookmarkEvents::FrameSignalProvider* provider, const kelUtil::HudManager* hudManager)
  : QObject(parent),
    form_(std::make_unique<Form>()),
    services_(services),
    hudManager_(hudManager)
{
  form_->setupUi(parent);
  qRegisterMetaType<ImageChangeFrame*>("Orvane::BookmarkEvents::ImageChangeFrame*");
  parent->setProperty("ui", QVariant::fromValue(this));

  using Provider = Ternelo2::BookmarkEvents::FrameSignalProvider;
  connect(form_->usePercentages, &QCheckBox::toggled, this, &ImageChangeFrame::setUsePercentages);
  connect(form_->fileSelector, &kelQt::FileSelectorWidget::filenameChanged, provider, &Provider::guiChanged);
  for (UTILS::SliderSpinBox* box : {form_->durationSliderSpinBox, form_->posXSliderSpinBox, form_->posYSliderSpinBox,
         form_->widthSliderSpinBox, form_->heightSliderSpinBox})
    connect(box, &UTILS::SliderSpinBox::valueChanged, provider, &Provider::guiChanged);
  for (QCheckBox* box : {form_->wallClock, form_->alwaysShowCheckBox, form_->usePercentages, form_->originalSizeCheckBox})
    connect(box, &QCheckBox::clicked, provider, &Provider::guiChanged);
  for (QComboBox* combo : {form_->justifyHzCombo, form_->justifyVertCombo})
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), provider, &Provider::guiChanged);
  connect(form_->fileSelector, &kelQt::FileSelectorWidget::filenameChanged, this, &ImageChangeFrame::validateImage_);
  connect(this, &ImageChangeFrame::isValidChanged, provider, &Provider::guiValidChanged);
  connect(this, &ImageChangeFrame::eventTimeOverridden, provider, &Provider::eventTimeOverridden);
  connect(form_->alwaysShowCheckBox, &QCheckBox::toggled, this, &ImageChangeFrame::overrideEventTime_);

  addHorizontalAlignments(*form_->justifyHzCombo);
  addVerticalAlignments(*form_->justifyVertCombo);
  form_->justifyVertCombo->setCurrentIndex(2);

  form_->durationSliderSpinBox->setToolTip(kelQt::formatTooltip(tr("Duration"),
    tr("Set the duration an image file is shown.<p>A value of 0 means show indefinitely.<p>The duration can be "
       "either wall clock or scenario time.  When scenario time is used, the image will remain until the scenario "
       "time exceeds the duration.  When wall clock time is used, the image will remain for the specified duration, "
       "regardless of the scenario playback state.")));
  form_->wallClock->setToolTip(kelQt::formatTooltip(tr("Use Wall Clock"),
    tr("Set the image to use wall clock time (as opposed to scenario data time) to control the duration shown.")));
  form_->alwaysShowCheckBox->setToolTip(kelQt::formatTooltip(tr("Always Show"),
    tr("Always show the screen image for the entirety of the scenario, duration and event time are not "
       "applicable.")));
  form_->posXSliderSpinBox->setToolTip(kelQt::formatTooltip(tr("X Position"),
    tr("Set the X position for the screen image. The screen reference is the bottom left corner.")));
  form_->posYSliderSpinBox->setToolTip(kelQt::formatTooltip(tr("Y Position"),
    tr("Set the Y position for the screen image. The screen reference is the bottom left corner.")));
  form_->usePercentages->setToolTip(kelQt::formatTooltip(tr("Use Percentages"),
    tr("Treat the position and size fields as a percentage instead of an absolute screen value.")));
  form_->widthSliderSpinBox->setToolTip(kelQt::formatTooltip(tr("Width"),
    tr("Set the width of the screen image.<p>If Use Percentages is not enabled, the units are pixels.")));
  form_->heightSliderSpinBox->setToolTip(kelQt::formatTooltip(tr("Height"),
    tr("Set the height of the screen image.<p>If Use Percentages is not enabled, the units are pixels.")));
  form_->originalSizeCheckBox->setToolTip(kelQt::formatTooltip(tr("Use Original Size"),
    tr("Display image at original size.")));
  form_->justifyHzCombo->setToolTip(kelQt::formatTooltip(tr("Horizontal Alignment"),
    tr("Set the horizontal anchor for the screen image.")));
  form_->justifyVertCombo->setToolTip(kelQt::formatTooltip(tr("Vertical Alignment"),
    tr("Set the vertical anchor for the screen image.")));
}

ImageChangeFrame::~ImageChangeFrame() = default;

QString ImageChangeFrame::filename() const
{
  return form_->fileSelector->filename();
}

void ImageChangeFrame::setFilename(const QString& filename)
{
  const QSignalBlocker blocker(form_->fileSelector);
  form_->fileSelector->setFilename(filename);
}

int ImageChangeFrame::duration() const
{
  return static_cast<int>(form_->durationSliderSpinBox->value());
}

void ImageChangeFrame::setDuration(int seconds)
{
  form_->durationSliderSpinBox->setValue(seconds);
}

bool ImageChangeFrame::useWallClock() const
{
  return form_->wallClock->isChecked();
}

void ImageChangeFrame::setUseWallClock(bool useWallClock)
{
  form_->wallClock->setChecked(useWallClock);
}

bool ImageChangeFrame::alwaysShow() const
{
  return form_->alwaysShowCheckBox->isChecked();
}

void ImageChangeFrame::setAlwaysShow(bool alwaysShow)
{
  form_->alwaysShowCheckBox->setChecked(alwaysShow);
}

bool ImageChangeFrame::useOriginalSize() const
{
  return form_->originalSizeCheckBox->isChecked();
}

void ImageChangeFrame::setUseOriginalSize(bool useOriginalSize)
{
  form_->originalSizeCheckBox->setChecked(useOriginalSize);
}

bool ImageChangeFrame::usePercentages() const
{
  return form_->usePercentages->isChecked();
}

double ImageChangeFrame::xPosition() const
{
  return form_->posXSliderSpinBox->value();
}

void ImageChangeFrame::setXposition(double x)
{
  form_->posXSliderSpinBox->setValue(x);
}

double ImageChangeFrame::yPosition() const
{
  return form_->posYSliderSpinBox->value();
}

void ImageChangeFrame::setYposition(double y)
{
  form_->posYSliderSpinBox->setValue(y);
}

double ImageChangeFrame::width() const
{
  return form_->widthSliderSpinBox->value();
}

void ImageChangeFrame::setWidth(double width)
{
  form_->widthSliderSpinBox->setValue(width);
}

double ImageChangeFrame::height() const
{
  return form_->heightSliderSpinBox->value();
}

void ImageChangeFrame::setHeight(double height)
{
  form_->heightSliderSpinBox->setValue(height);
}

int ImageChangeFrame::horizontalAlignment() const
{
  return form_->justifyHzCombo->currentData().toInt();
}

void ImageChangeFrame::setHorizontalAlignment(int alignment)
{
  selectAlignment(*form_->justifyHzCombo, alignment);
}

int ImageChangeFrame::verticalAlignment() const
{
  return form_->justifyVertCombo->currentData().toInt();
}

void ImageChangeFrame::setVerticalAlignment(int alignment)
{
  selectAlignment(*form_->justifyVertCombo, alignment);
}

void ImageChangeFrame::setUsePercentages(bool usePercentages)
{
  // Checking the box comes back here through its signal, which converts; this call then finds
  // the boxes in the new unit already.
  form_->usePercentages->setChecked(usePercentages);
  const QString suffix = usePercentages ? tr("%") : tr(" px");
  const double maximum = usePercentages ? PERCENT_MAXIMUM : PIXEL_MAXIMUM;
  UTILS::SliderSpinBox* const boxes[] = {form_->posXSliderSpinBox, form_->posYSliderSpinBox,
    form_->widthSliderSpinBox, form_->heightSliderSpinBox};
  const double current = boxes[0]->maximum();
  for (const UTILS::SliderSpinBox* box : boxes)
  {
    if (box->maximum() != current)
      return;
  }
  if (current == maximum)
    return;
  int width = 0;
  int height = 0;
  if (hudManager_)
    hudManager_->getWindowSize(width, height);
  const double viewSizes[] = {static_cast<double>(std::max(width, 1)), static_cast<double>(std::max(height, 1))};
  for (int i = 0; i < 4; ++i)
  {
    const double size = viewSizes[i % 2];
    const double value = boxes[i]->value();
    const double converted = usePercentages ? value / size * 100.0 : value * size / 100.0;
    boxes[i]->setSuffix(suffix);
    boxes[i]->setMaximum(maximum);
    boxes[i]->setValue(converted);
  }
}

void ImageChangeFrame::signalCurrentEventTimeOverride()
{
  overrideEventTime_(form_->alwaysShowCheckBox->isChecked());
}

void ImageChangeFrame::overrideEventTime_(bool overrideTime)
{
  // The bookmark of an always shown picture starts with the scenario.
  const kelCore::TimeStamp time = overrideTime ? services_.clock()->startTime() : kelCore::TimeStamp();
  emit eventTimeOverridden(overrideTime, time);
}

void ImageChangeFrame::validateImage_()
{
  const bool valid = !filename().isEmpty();
  if (valid == valid_)
    return;
  valid_ = valid;
  emit isValidChanged(valid_);
}

} }
