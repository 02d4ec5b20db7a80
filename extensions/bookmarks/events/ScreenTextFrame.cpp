/*
 * Edits a screen text's wording, duration, position, font and alignment, and lets the mouse set
 * the position. Widget changes go to the provider as guiChanged, and validateText_ adds
 * guiValidChanged when the text turns blank or stops being so. For placement, toggleByMouse_ saves
 * the position and activates the manipulator, whose move events write the cursor's position into
 * the boxes. A left click keeps that position through setPositionByMouse_, while switching the
 * mode off in another way puts the saved one back.
 */
#include "extensions/bookmarks/events/ScreenTextFrame.h"

#include <cmath>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QVariant>
#include <QWidget>
#include "extensions/bookmarks/events/AlignmentCombos.h"
#include "kelUtil/MouseDispatcher.h"
#include "plugins/common/bookmarks/frames/FrameSignalProvider.h"
#include "qttoolkit/widgets/FontWidget.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "utils/files/FontPath.h"
#include "utils/qt/SliderSpinBox.h"
#include "ui_ScreenTextFrame.h"

namespace Orvane { namespace BookmarkEvents {

namespace {

/// Whole percent, half up, as the position boxes show it; truncated as a double, so that a value
/// far outside the view still reaches the boxes' limits.
double wholePercent(double value)
{
  // For example, 49.4 gives 49 and 49.5 gives 50.
  return std::trunc(value + 0.5);
}

}

ScreenTextFrame::ScreenTextFrame(QWidget* parent, Ternelo2::BookmarkEvents::FrameSignalProvider* provider,
  kelUtil::MouseDispatcher& dispatcher)
  : QObject(parent),
    form_(std::make_unique<Ui_ScreenTextFrame>()),
    dispatcher_(dispatcher)
{
  form_->setupUi(parent);
  // The combos are filled before any signal is connected, so filling them is not reported to the
  // provider as an edit.
  addHorizontalAlignments(*form_->justifyHzCombo);
  addVerticalAlignments(*form_->justifyVertCombo);
  qRegisterMetaType<ScreenTextFrame*>("Orvane::BookmarkEvents::ScreenTextFrame*");
  // Stores a plain pointer to this frame on the page, so that code holding only the page can reach
  // its editor.
  parent->setProperty("ui", QVariant::fromValue(this));
  form_->font->setFontDir(QString::fromStdString(UTILS::fontGetFontPath()));

  using Provider = Ternelo2::BookmarkEvents::FrameSignalProvider;
  // textChanged also fires when setText changes the text, so loading an event into the editor
  // reports a change too.
  connect(form_->textLineEdit, &QLineEdit::textChanged, provider, &Provider::guiChanged);
  for (UTILS::SliderSpinBox* box : {form_->durationSliderSpinBox, form_->posXSliderSpinBox, form_->posYSliderSpinBox})
    connect(box, &UTILS::SliderSpinBox::valueChanged, provider, &Provider::guiChanged);
  // clicked, unlike the line edit's signal, stays silent when setUseWallClock changes the box from
  // code.
  connect(form_->wallClock, &QCheckBox::clicked, provider, &Provider::guiChanged);
  for (QComboBox* combo : {form_->justifyHzCombo, form_->justifyVertCombo})
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), provider, &Provider::guiChanged);
  connect(form_->font, &kelQt::FontWidget::fontFileChanged, provider, &Provider::guiChanged);
  connect(form_->font, &kelQt::FontWidget::fontSizeChanged, provider, &Provider::guiChanged);
  connect(form_->font, &kelQt::FontWidget::fontColorChanged, provider, &Provider::guiChanged);
  // Connected after guiChanged, so with direct connections the provider hears of the edit before
  // it hears of a change in validity.
  connect(form_->textLineEdit, &QLineEdit::textChanged, this, &ScreenTextFrame::validateText_);
  connect(this, &ScreenTextFrame::isValidChanged, provider, &Provider::guiValidChanged);
  // clicked carries the button's checked state, which toggleByMouse_ takes as on or off.
  connect(form_->mouseButton, &QToolButton::clicked, this, &ScreenTextFrame::toggleByMouse_);

  form_->textLineEdit->setToolTip(kelQt::formatTooltip(tr("Text"), tr("Set text that will be shown on the screen.")));
  form_->durationSliderSpinBox->setToolTip(kelQt::formatTooltip(tr("Duration"),
    tr("Set the duration that text is shown.<p>A value of 0 means show indefinitely.<p>The duration can be either "
       "wall clock or scenario time.  When scenario time is used, the text will remain until the scenario time "
       "exceeds the duration.  When wall clock time is used, the text will remain for the specified duration, "
       "regardless of the scenario playback state.")));
  form_->wallClock->setToolTip(kelQt::formatTooltip(tr("Use Wall Clock"),
    tr("Set the text to use wall clock time (as opposed to scenario data time) to control the duration shown.")));
  form_->posXSliderSpinBox->setToolTip(kelQt::formatTooltip(tr("X Position"),
    tr("Set the X position for the screen text. The screen reference is the bottom left corner.")));
  form_->posYSliderSpinBox->setToolTip(kelQt::formatTooltip(tr("Y Position"),
    tr("Set the Y position for the screen text. The screen reference is the bottom left corner.")));
  form_->mouseButton->setToolTip(kelQt::formatTooltip(tr("Cursor Position"),
    tr("Use the cursor location to specify the position of the text.<p>After enabling, click within the viewport "
       "to set the text position values.")));
  form_->label_5->setToolTip(kelQt::formatTooltip(tr("Justification"),
    tr("Set the horizontal and vertical screen text justification.")));
  form_->justifyHzCombo->setToolTip(kelQt::formatTooltip(tr("Horizontal"),
    tr("Set the horizontal anchor for the screen text.")));
  form_->justifyVertCombo->setToolTip(kelQt::formatTooltip(tr("Vertical"),
    tr("Set the vertical anchor for the screen text.")));

  // The manipulator keeps a reference to this frame, and the dispatcher is handed a shared pointer
  // to it, so the frame has to withdraw it in the destructor.
  manipulator_ = std::make_shared<Manipulator>(*this);
  dispatcher_.addExclusiveManipulator(manipulator_);
}

ScreenTextFrame::~ScreenTextFrame()
{
  // Done in the destructor's body, while form_ and the other members still exist; a manipulator
  // left registered would refer to a destroyed frame.
  dispatcher_.removeManipulator(manipulator_);
}

QString ScreenTextFrame::text() const
{
  return form_->textLineEdit->text();
}

void ScreenTextFrame::setText(const QString& text)
{
  form_->textLineEdit->setText(text);
}

double ScreenTextFrame::duration() const
{
  return form_->durationSliderSpinBox->value();
}

void ScreenTextFrame::setDuration(double seconds)
{
  form_->durationSliderSpinBox->setValue(seconds);
}

bool ScreenTextFrame::useWallClock() const
{
  return form_->wallClock->isChecked();
}

void ScreenTextFrame::setUseWallClock(bool useWallClock)
{
  form_->wallClock->setChecked(useWallClock);
}

double ScreenTextFrame::xPosition() const
{
  return form_->posXSliderSpinBox->value();
}

void ScreenTextFrame::setXposition(double x)
{
  // Rounded first, so the box gets a whole percent: a cursor at 33.3 is stored and read back as
  // 33.
  form_->posXSliderSpinBox->setValue(wholePercent(x));
}

double ScreenTextFrame::yPosition() const
{
  return form_->posYSliderSpinBox->value();
}

void ScreenTextFrame::setYposition(double y)
{
  form_->posYSliderSpinBox->setValue(wholePercent(y));
}

QString ScreenTextFrame::fontName() const
{
  return form_->font->fontFile();
}

void ScreenTextFrame::setFontName(const QString& fontName)
{
  form_->font->setFontFile(fontName);
}

int ScreenTextFrame::fontSize() const
{
  return form_->font->fontSize();
}

void ScreenTextFrame::setFontSize(int size)
{
  form_->font->setFontSize(size);
}

QColor ScreenTextFrame::fontColor() const
{
  return form_->font->fontColor();
}

void ScreenTextFrame::setFontColor(const QColor& color)
{
  form_->font->setFontColor(color);
}

int ScreenTextFrame::horizontalAlignment() const
{
  // The value comes from the item's data, not its row, so the order of the rows does not matter;
  // with no item selected the result is 0.
  return form_->justifyHzCombo->currentData().toInt();
}

void ScreenTextFrame::setHorizontalAlignment(int alignment)
{
  selectAlignment(*form_->justifyHzCombo, alignment);
}

int ScreenTextFrame::verticalAlignment() const
{
  return form_->justifyVertCombo->currentData().toInt();
}

void ScreenTextFrame::setVerticalAlignment(int alignment)
{
  selectAlignment(*form_->justifyVertCombo, alignment);
}

void ScreenTextFrame::validateText_()
{
  // simplified drops leading and trailing white space, so a text of three blanks counts as empty
  // and is not valid.
  const bool valid = !text().simplified().isEmpty();
  // Further typing that leaves the verdict unchanged emits nothing.
  if (valid == valid_)
    return;
  valid_ = valid;
  emit isValidChanged(valid_);
}

void ScreenTextFrame::toggleByMouse_(bool state)
{
  // Keeps the button in step when the call comes from the manipulator and not from a click.
  // setChecked does not emit clicked, so this slot is not entered again through the button.
  form_->mouseButton->setChecked(state);
  if (state)
  {
    // Saved before the manipulator is activated, because its first move event already overwrites
    // the boxes.
    savedX_ = xPosition();
    savedY_ = yPosition();
    dispatcher_.activateExclusive(manipulator_);
    return;
  }
  // The largest double marks that there is no position to restore, which is how a finished
  // placement keeps its new values.
  const double none = std::numeric_limits<double>::max();
  if (savedX_ != none && savedY_ != none)
  {
    setXposition(savedX_);
    setYposition(savedY_);
  }
  dispatcher_.deactivateExclusive(manipulator_);
}

void ScreenTextFrame::setPositionByMouse_()
{
  // Both marks are set before switching off, or toggleByMouse_ would put the old position back
  // over the one just clicked. They stay until the next activation, so a deactivate() that follows
  // keeps the new position as well.
  savedX_ = std::numeric_limits<double>::max();
  savedY_ = std::numeric_limits<double>::max();
  toggleByMouse_(false);
}

ScreenTextFrame::Manipulator::Manipulator(ScreenTextFrame& frame)
  : frame_(frame)
{
}

int ScreenTextFrame::Manipulator::push(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter&)
{
  // Only the left button ends the placement; with another button the position goes on following
  // the cursor.
  if (ea.getButton() == osgGA::GUIEventAdapter::LEFT_MOUSE_BUTTON)
    frame_.setPositionByMouse_();
  return 0;
}

int ScreenTextFrame::Manipulator::move(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter&)
{
  // The cursor's share of the view's extent in percent: x 320 with a maximum of 1280 gives 25.
  // Writing it to the boxes on each move lets the provider follow the position before the click.
  frame_.setXposition(ea.getX() / ea.getXmax() * 100.f);
  frame_.setYposition(ea.getY() / ea.getYmax() * 100.f);
  return 0;
}

void ScreenTextFrame::Manipulator::activate()
{
  // Goes through the same path as the button, so the position is saved and the button checked on
  // activation from the dispatcher's side too.
  frame_.toggleByMouse_(true);
}

void ScreenTextFrame::Manipulator::deactivate()
{
  // Ending the mode without a left click restores the position saved when it began.
  frame_.toggleByMouse_(false);
}

} }
