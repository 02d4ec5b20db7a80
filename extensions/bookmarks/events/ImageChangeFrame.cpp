/*
 * Edits a screen image bookmark on a page: the file, timing, position, size, alignment and the
 * unit of the position and size boxes. The widgets hold the values, so the getters and setters
 * pass straight through to them, and the constructor routes their change signals to the signal
 * provider. The unit switch is the involved part: setUsePercentages rescales four boxes between
 * pixels and percent of the window size. Always-show disables the timing widgets and sends the
 * scenario's begin time as an override. The services and the HUD manager are not owned and must
 * outlive the frame.
 */
#include "extensions/bookmarks/events/ImageChangeFrame.h"

#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QVariant>
#include <QWidget>
#include "extensions/bookmarks/events/AlignmentCombos.h"
#include "extensions/bookmarks/events/ScenarioBegin.h"
#include "kelUtil/HudManager.h"
#include "plugins/common/bookmarks/frames/FrameSignalProvider.h"
#include "qttoolkit/widgets/FileSelectorWidget.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "utils/qt/SliderSpinBox.h"
#include "ui_ImageChangeFrame.h"

namespace Orvane { namespace BookmarkEvents {

namespace {

/// The maximum of the position and size boxes in pixels and in percent. The form starts the boxes
/// at 100 pixels: it gives 99.94 while they still show whole numbers up to 100.
constexpr double PIXEL_MAXIMUM = 4096.0;
constexpr double PERCENT_MAXIMUM = 100.0;

}

ImageChangeFrame::ImageChangeFrame(const Orvane::Extensions::ServiceProvider& services, QWidget* parent,
  Ternelo2::BookmarkEvents::FrameSignalProvider* provider, const kelUtil::HudManager* hudManager)
  : QObject(parent),
    form_(std::make_unique<Ui_ImageChangeFrame>()),
    services_(services),
    hudManager_(hudManager)
{
  // Creates the widgets behind form_, so it has to precede every connection and setter below. The
  // parent is the page itself and must not be null.
  form_->setupUi(parent);
  connect(form_->alwaysShowCheckBox, &QCheckBox::toggled, form_->wallClock, &QWidget::setDisabled);
  connect(form_->alwaysShowCheckBox, &QCheckBox::toggled, form_->durationSliderSpinBox, &QWidget::setDisabled);
  // Original size disables the height and width boxes without clearing them, so width() and
  // height() still return the numbers last entered.
  connect(form_->originalSizeCheckBox, &QCheckBox::toggled, form_->heightSliderSpinBox, &QWidget::setDisabled);
  connect(form_->originalSizeCheckBox, &QCheckBox::toggled, form_->widthSliderSpinBox, &QWidget::setDisabled);
  qRegisterMetaType<ImageChangeFrame*>("Orvane::BookmarkEvents::ImageChangeFrame*");
  // frameOf finds the frame through this property and needs the stored type to be
  // ImageChangeFrame*.
  parent->setProperty("ui", QVariant::fromValue(this));

  using Provider = Ternelo2::BookmarkEvents::FrameSignalProvider;
  // toggled is used so that the boxes are converted for a click and for a setChecked alike. Qt
  // emits toggled before clicked, so the conversion is done when the click is reported as
  // guiChanged below.
  connect(form_->usePercentages, &QCheckBox::toggled, this, &ImageChangeFrame::setUsePercentages);
  connect(form_->fileSelector, &kelQt::FileSelectorWidget::filenameChanged, provider, &Provider::guiChanged);
  for (UTILS::SliderSpinBox* box : {form_->durationSliderSpinBox, form_->posXSliderSpinBox, form_->posYSliderSpinBox,
         form_->widthSliderSpinBox, form_->heightSliderSpinBox})
    connect(box, &UTILS::SliderSpinBox::valueChanged, provider, &Provider::guiChanged);
  // clicked leaves out changes made by setChecked, so setting these boxes from code is not itself
  // reported as an edit.
  for (QCheckBox* box : {form_->wallClock, form_->alwaysShowCheckBox, form_->usePercentages, form_->originalSizeCheckBox})
    connect(box, &QCheckBox::clicked, provider, &Provider::guiChanged);
  // QOverload picks the int version of the signal, which Qt 5 also offers with a string. It fires
  // for changes made from code too.
  for (QComboBox* combo : {form_->justifyHzCombo, form_->justifyVertCombo})
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), provider, &Provider::guiChanged);
  connect(form_->fileSelector, &kelQt::FileSelectorWidget::filenameChanged, this, &ImageChangeFrame::validateImage_);
  connect(this, &ImageChangeFrame::isValidChanged, provider, &Provider::guiValidChanged);
  connect(this, &ImageChangeFrame::eventTimeOverridden, provider, &Provider::eventTimeOverridden);
  connect(form_->alwaysShowCheckBox, &QCheckBox::toggled, this, &ImageChangeFrame::overrideEventTime_);

  addHorizontalAlignments(*form_->justifyHzCombo);
  addVerticalAlignments(*form_->justifyVertCombo);
  // Preselects the third vertical entry. This has to follow the filling of the combo, since an
  // index beyond its entries would select nothing.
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

// The form's type is complete only in this file, so the destructor that deletes it through
// unique_ptr is defined here.
ImageChangeFrame::~ImageChangeFrame() = default;

QString ImageChangeFrame::filename() const
{
  return form_->fileSelector->filename();
}

void ImageChangeFrame::setFilename(const QString& filename)
{
  // While the blocker lives the selector emits no filenameChanged, so a name set from code
  // triggers neither guiChanged nor validateImage_. Signals resume when the function returns.
  const QSignalBlocker blocker(form_->fileSelector);
  form_->fileSelector->setFilename(filename);
}

int ImageChangeFrame::duration() const
{
  // The cast drops any fraction: 2.9 in the box is returned as 2.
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

// A change of state emits toggled, so the timing widgets and the event time override follow before
// this call returns; an unchanged state sends nothing.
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
  // The alignment is the data stored with the entry, not its index; with no current entry the
  // empty QVariant converts to 0.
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
  // The boxes' common maximum decides whether there is anything to convert, so no separate flag of
  // the current unit is kept.
  const double current = boxes[0]->maximum();
  for (const UTILS::SliderSpinBox* box : boxes)
  {
    // The loop at the end switches the boxes one by one and each setValue can emit guiChanged. A
    // call made from there would find unequal maxima and must not convert the boxes already
    // switched a second time.
    if (box->maximum() != current)
      return;
  }
  if (current == maximum)
    return;
  int width = 0;
  int height = 0;
  if (hudManager_)
    hudManager_->getWindowSize(width, height);
  // Sizes are raised to at least 1, so the division below never has a zero divisor, even without a
  // HUD manager or with a window of size 0.
  const double viewSizes[] = {static_cast<double>(std::max(width, 1)), static_cast<double>(std::max(height, 1))};
  for (int i = 0; i < 4; ++i)
  {
    // The boxes are ordered x, y, width, height, so even positions scale by the window's width and
    // odd ones by its height.
    const double size = viewSizes[i % 2];
    const double value = boxes[i]->value();
    // In a window 1920 wide, an x of 480 px becomes 480 / 1920 * 100 = 25 percent, and 25 percent
    // becomes 25 * 1920 / 100 = 480 px again.
    const double converted = usePercentages ? value / size * 100.0 : value * size / 100.0;
    boxes[i]->setSuffix(suffix);
    // The value was read before this line because a lower maximum can cut it: 480 px would not fit
    // under 100. The new maximum in turn comes before setValue, so that 480 px is accepted when
    // leaving percent.
    boxes[i]->setMaximum(maximum);
    boxes[i]->setValue(converted);
  }
}

// Repeats the override for the box's present state, for use when no toggled signal has announced
// it.
void ImageChangeFrame::signalCurrentEventTimeOverride()
{
  overrideEventTime_(form_->alwaysShowCheckBox->isChecked());
}

void ImageChangeFrame::overrideEventTime_(bool overrideTime)
{
  // The bookmark of an always shown picture starts with the scenario.
  const kelCore::TimeStamp time =
    overrideTime ? scenarioBeginTime(services_, "KelImageChange::overrideEventTime_") : kelCore::TimeStamp();
  emit eventTimeOverridden(overrideTime, time);
}

void ImageChangeFrame::validateImage_()
{
  // Valid means that a file name is present; whether the file exists is not checked here. valid_
  // starts false, and replacing one name by another emits nothing.
  const bool valid = !filename().isEmpty();
  if (valid == valid_)
    return;
  valid_ = valid;
  emit isValidChanged(valid_);
}

} }
