/*
 * Keeps a colour, shows it on a button and lets a click change it through one dialog shared by all
 * these widgets. The value of record is color_; the button only gets a copy from setColorButton_,
 * which also runs when the widget is enabled or disabled. A chosen colour is stored and shown
 * before colorChanged goes out, so a receiver already finds it in color().
 */
#include "qttoolkit/widgets/ColorWidget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include "qttoolkit/widgets/ColorButton.h"
#include "qttoolkit/widgets/ColorDialogApi.h"

namespace kelQt {

namespace {

const QSize BUTTON_SIZE(18, 18);

/// Qt's own modal colour dialog.
class QtColorDialog : public ColorDialogApi
{
public:
  QColor getColor(const QColor& initial, QWidget* parent, const QString& title,
    QColorDialog::ColorDialogOptions options) override
  {
    return QColorDialog::getColor(initial, parent, title, options);
  }
};

std::shared_ptr<ColorDialogApi>& installedDialog()
{
  // Built on first use and returned by reference, which lets setColorDialogApi replace the dialog
  // for widgets that already exist.
  static std::shared_ptr<ColorDialogApi> dialog = std::make_shared<QtColorDialog>();
  return dialog;
}

}

/// The child widgets of the form.
struct ColorWidget::Ui
{
  QHBoxLayout* horizontalLayout;
  ColorButton* colorButton;
  QLabel* colorLabel;
};

ColorWidget::ColorWidget(QWidget* parent)
  : QWidget(parent),
    ui_(std::make_unique<Ui>()),
    color_(0, 0, 0, 255),
    dialogTitle_(tr("Choose Color")),
    text_(tr("Color")),
    showAlpha_(true),
    includeText_(true),
    dialogEnabled_(true),
    labelSpacing_(0)
{
  if (objectName().isEmpty())
    setObjectName("ColorWidget");
  resize(94, 18);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  ui_->horizontalLayout = new QHBoxLayout(this);
  ui_->horizontalLayout->setObjectName("horizontalLayout");
  ui_->horizontalLayout->setContentsMargins(0, 0, 0, 0);
  ui_->colorButton = new ColorButton(this);
  ui_->colorButton->setObjectName("colorButton");
  ui_->colorButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  ui_->colorButton->setMinimumSize(BUTTON_SIZE);
  ui_->colorButton->setMaximumSize(BUTTON_SIZE);
  ui_->colorButton->setAutoFillBackground(false);
  ui_->colorButton->setStyleSheet(QString());
  ui_->colorButton->setFlat(false);
  ui_->colorButton->setText(QString());
  ui_->horizontalLayout->addWidget(ui_->colorButton);
  ui_->colorLabel = new QLabel(tr("Color"), this);
  ui_->colorLabel->setObjectName("colorLabel");
  ui_->horizontalLayout->addWidget(ui_->colorLabel);
  setWindowTitle(tr("Form"));

  ui_->colorLabel->setText(text_);
  ui_->colorButton->setShowAlpha(showAlpha_);
  // Read before anything sets the spacing: updateLabelVisibility_ overwrites the layout's value
  // with 0, and this copy is what brings the gap back.
  labelSpacing_ = ui_->horizontalLayout->spacing();
  setColorButton_();
  connect(ui_->colorButton, &ColorButton::clicked, this, &ColorWidget::showColorDialog_);
}

// Defined here, where Ui is complete, because unique_ptr needs the full type to delete it. Ui
// holds plain pointers; the widgets belong to their Qt parent.
ColorWidget::~ColorWidget()
{
}

QColor ColorWidget::color() const
{
  return color_;
}

QString ColorWidget::text() const
{
  return text_;
}

QString ColorWidget::dialogTitle() const
{
  return dialogTitle_;
}

bool ColorWidget::showAlpha() const
{
  return showAlpha_;
}

bool ColorWidget::includeText() const
{
  return includeText_;
}

bool ColorWidget::dialogEnable() const
{
  return dialogEnabled_;
}

void ColorWidget::setColorDialogApi(std::shared_ptr<ColorDialogApi> dialog)
{
  installedDialog() = dialog ? dialog : std::make_shared<QtColorDialog>();
}

void ColorWidget::setColor(const QColor& color)
{
  color_ = color;
  setColorButton_();
}

void ColorWidget::setText(const QString& text)
{
  if (text == text_)
    return;
  text_ = text;
  // While the text is left out it is only stored; setIncludeText puts it into the label later.
  if (includeText_)
    colorLabel_()->setText(text_);
  updateLabelVisibility_();
}

void ColorWidget::setDialogTitle(const QString& title)
{
  dialogTitle_ = title;
}

void ColorWidget::setShowAlpha(bool showAlpha)
{
  showAlpha_ = showAlpha;
  colorButton_()->setShowAlpha(showAlpha_);
}

void ColorWidget::setIncludeText(bool includeText)
{
  if (includeText == includeText_)
    return;
  includeText_ = includeText;
  colorLabel_()->setText(includeText_ ? text_ : QString());
  updateLabelVisibility_();
}

void ColorWidget::setDialogEnable(bool enable)
{
  dialogEnabled_ = enable;
}

void ColorWidget::changeEvent(QEvent* event)
{
  QWidget::changeEvent(event);
  // Arrives also when a parent is enabled or disabled, so the square follows the effective state.
  if (event->type() == QEvent::EnabledChange)
    setColorButton_();
}

void ColorWidget::showColorDialog_()
{
  if (!dialogEnabled_)
    return;
  QColorDialog::ColorDialogOptions options = QColorDialog::DontUseNativeDialog;
  if (showAlpha_)
    options |= QColorDialog::ShowAlphaChannel;
  const QColor chosen = installedDialog()->getColor(color_, this, dialogTitle_, options);
  // A cancelled dialog leaves the colour alone and emits nothing.
  if (!chosen.isValid())
    return;
  color_ = chosen;
  setColorButton_();
  emit colorChanged(color_);
}

ColorButton* ColorWidget::colorButton_() const
{
  return ui_->colorButton;
}

QLabel* ColorWidget::colorLabel_() const
{
  return ui_->colorLabel;
}

void ColorWidget::setColorButton_()
{
  // Only the button's copy is blanked. color_ stays, so color() is right while disabled and
  // enabling shows the colour again.
  colorButton_()->setColor(isEnabled() ? color_ : QColor(0, 0, 0, 0));
}

void ColorWidget::updateLabelVisibility_()
{
  // The label is emptied rather than hidden, so the layout's spacing has to go to 0 as well, or a
  // gap would stay behind the button.
  const bool textShown = includeText_ && !colorLabel_()->text().isEmpty();
  ui_->horizontalLayout->setSpacing(textShown ? labelSpacing_ : 0);
}

}
