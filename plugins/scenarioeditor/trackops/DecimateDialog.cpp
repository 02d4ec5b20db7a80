#include "plugins/scenarioeditor/trackops/DecimateDialog.h"

#include <algorithm>
#include <cmath>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include "qttoolkit/widgets/FormatTooltip.h"

namespace QtSep
{

/// The dialog's form; its widgets are children of the dialog.
class Ui_DecimateDialog
{
public:
  void setupUi(QDialog* dialog)
  {
    dialog->setObjectName("DecimateDialog");
    dialog->resize(199, 298);
    auto* layout = new QVBoxLayout(dialog);
    const auto radio = [&](const char* name, const QString& text) {
      auto* button = new QRadioButton(text, dialog);
      button->setObjectName(name);
      layout->addWidget(button);
      return button;
    };
    byPointRadioButton = radio("byPointRadioButton", QDialog::tr("By Point"));
    byTimeRadioButton = radio("byTimeRadioButton", QDialog::tr("By Time"));
    byAngleRadioButton = radio("byAngleRadioButton", QDialog::tr("By Angle"));
    byDistanceRadioButton = radio("byDistanceRadioButton", QDialog::tr("By Distance"));
    byAreaRadioButton = radio("byAreaRadioButton", QDialog::tr("By Area"));
    byPointRadioButton->setChecked(true);

    groupBox = new QGroupBox(QDialog::tr("Configuration"), dialog);
    groupBox->setObjectName("groupBox");
    auto* groupLayout = new QVBoxLayout(groupBox);
    alwaysKeepCheckBox = new QCheckBox(QDialog::tr("Always keep last data point"), groupBox);
    alwaysKeepCheckBox->setObjectName("alwaysKeepCheckBox");
    groupLayout->addWidget(alwaysKeepCheckBox);
    stackedWidget = new QStackedWidget(groupBox);
    stackedWidget->setObjectName("stackedWidget");
    groupLayout->addWidget(stackedWidget);
    const auto page = [&](const char* name) {
      auto* widget = new QWidget(stackedWidget);
      widget->setObjectName(name);
      stackedWidget->addWidget(widget);
      auto* form = new QFormLayout(widget);
      form->setContentsMargins(0, 0, 0, 0);
      return form;
    };
    const auto spin = [](QSpinBox* box, const char* name, int minimum, int maximum, int value) {
      box->setObjectName(name);
      box->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
      box->setRange(minimum, maximum);
      box->setValue(value);
      return box;
    };

    QFormLayout* pointPage = page("page");
    everyNPointSpinBox = spin(new QSpinBox(stackedWidget), "everyNPointSpinBox", 2, 99, 10);
    pointPage->addRow(QDialog::tr("Keep every 'n' points:"), everyNPointSpinBox);

    QFormLayout* timePage = page("page_2");
    interpolateCheckBox = new QCheckBox(QDialog::tr("Interpolate data points"), stackedWidget);
    interpolateCheckBox->setObjectName("interpolateCheckBox");
    timePage->addRow(interpolateCheckBox);
    timeSpinBox = spin(new QSpinBox(stackedWidget), "timeSpinBox", 1, 1000, 1);
    timeSpinBox->setSuffix(QDialog::tr(" sec"));
    timePage->addRow(QDialog::tr("Keep points every:"), timeSpinBox);

    QFormLayout* anglePage = page("page_3");
    angleSpinBox = new QDoubleSpinBox(stackedWidget);
    angleSpinBox->setObjectName("angleSpinBox");
    angleSpinBox->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    angleSpinBox->setDecimals(2);
    angleSpinBox->setRange(0.01, 180.0);
    angleSpinBox->setSuffix(QDialog::tr(" deg"));
    angleSpinBox->setValue(0.01);
    anglePage->addRow(QDialog::tr("Angle:"), angleSpinBox);

    QFormLayout* distancePage = page("page_4");
    distanceSpinBox = new QSpinBox(stackedWidget);
    distanceSpinBox->setObjectName("distanceSpinBox");
    distanceSpinBox->setRange(1, 10000);
    distanceSpinBox->setSingleStep(100);
    distanceSpinBox->setSuffix(QDialog::tr(" m"));
    distanceSpinBox->setValue(1000);
    distancePage->addRow(QDialog::tr("Distance:"), distanceSpinBox);

    QFormLayout* areaPage = page("page_5");
    percentageSpinBox = new QDoubleSpinBox(stackedWidget);
    percentageSpinBox->setObjectName("percentageSpinBox");
    percentageSpinBox->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    percentageSpinBox->setDecimals(1);
    percentageSpinBox->setRange(0.1, 99.9);
    percentageSpinBox->setSuffix(QDialog::tr(" %"));
    percentageSpinBox->setValue(75.0);
    areaPage->addRow(QDialog::tr("Percentage Drop:"), percentageSpinBox);
    stackedWidget->setCurrentIndex(1);
    layout->addWidget(groupBox);

    appendSuffixCheckBox = new QCheckBox(QDialog::tr("Append suffix to source platform"), dialog);
    appendSuffixCheckBox->setObjectName("appendSuffixCheckBox");
    layout->addWidget(appendSuffixCheckBox);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, dialog);
    buttonBox->setObjectName("buttonBox");
    layout->addWidget(buttonBox);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  }

  QRadioButton* byPointRadioButton = nullptr;
  QRadioButton* byTimeRadioButton = nullptr;
  QRadioButton* byAngleRadioButton = nullptr;
  QRadioButton* byDistanceRadioButton = nullptr;
  QRadioButton* byAreaRadioButton = nullptr;
  QGroupBox* groupBox = nullptr;
  QCheckBox* alwaysKeepCheckBox = nullptr;
  QStackedWidget* stackedWidget = nullptr;
  QSpinBox* everyNPointSpinBox = nullptr;
  QCheckBox* interpolateCheckBox = nullptr;
  QSpinBox* timeSpinBox = nullptr;
  QDoubleSpinBox* angleSpinBox = nullptr;
  QSpinBox* distanceSpinBox = nullptr;
  QDoubleSpinBox* percentageSpinBox = nullptr;
  QCheckBox* appendSuffixCheckBox = nullptr;
  QDialogButtonBox* buttonBox = nullptr;
};

DecimateDialog::DecimateDialog(QWidget* parent)
  : QDialog(parent, Qt::WindowCloseButtonHint | Qt::WindowTitleHint),
    ui_(new Ui_DecimateDialog),
    buttons_(new QButtonGroup(this))
{
  ui_->setupUi(this);
  setObjectName("Decimate Dialog");
  setWindowTitle(tr("Decimate"));
  buttons_->addButton(ui_->byPointRadioButton, BY_POINT);
  buttons_->addButton(ui_->byTimeRadioButton, BY_TIME);
  buttons_->addButton(ui_->byAngleRadioButton, BY_ANGLE);
  buttons_->addButton(ui_->byDistanceRadioButton, BY_DISTANCE);
  buttons_->addButton(ui_->byAreaRadioButton, BY_AREA);
  connect(buttons_, &QButtonGroup::idClicked, ui_->stackedWidget,
    &QStackedWidget::setCurrentIndex);

  ui_->byPointRadioButton->setToolTip(
    kelQt::formatTooltip(tr("By Points"), tr("Removes (n-1) out of every (n) data points.")));
  ui_->byTimeRadioButton->setToolTip(
    kelQt::formatTooltip(tr("By Time"), tr("Removes points to keep data at or over a minimum data rate.")));
  ui_->byAngleRadioButton->setToolTip(kelQt::formatTooltip(tr("By Angle"),
    tr("Removes points using an angular tolerance > 0 and &lt; 180. Two composite angles are compared between 3 "
       "successive points. Angles less than the specified tolerance will cull the middle point.")));
  ui_->byDistanceRadioButton->setToolTip(kelQt::formatTooltip(tr("By Distance"),
    tr("Removes successive TSPI points until the distance traveled between two TSPI points is at least the "
       "specified distance.")));
  ui_->byAreaRadioButton->setToolTip(kelQt::formatTooltip(tr("Area"),
    tr("Reduces points by a percentage, implementing the Visvalingam line simplification algorithm.")));
  ui_->alwaysKeepCheckBox->setToolTip(
    kelQt::formatTooltip(tr("Last Data Point"), tr("Always keeps the last data point.")));
  ui_->interpolateCheckBox->setToolTip(kelQt::formatTooltip(tr("Interpolate Data Points"),
    tr("Interpolate data points, instead of picking the point at/after the planned time.")));
  ui_->timeSpinBox->setToolTip(
    kelQt::formatTooltip(tr("Time Interval"), tr("Time, in seconds, between saved data points.")));
  ui_->angleSpinBox->setToolTip(kelQt::formatTooltip(tr("Angle"),
    tr("Remove points that are within this angle tolerance from previous points.")));
  ui_->distanceSpinBox->setToolTip(kelQt::formatTooltip(tr("Distance"),
    tr("Drop TSPI points until the distance traveled between remaining points is at least the specified "
       "distance in meters.")));
}

DecimateDialog::~DecimateDialog()
{
  delete ui_;
}

void DecimateDialog::setType(Type type)
{
  if (QAbstractButton* button = buttons_->button(type))
    button->setChecked(true);
  if (type >= 0 && type < ui_->stackedWidget->count())
    ui_->stackedWidget->setCurrentIndex(type);
}

DecimateDialog::Type DecimateDialog::type() const
{
  return static_cast<Type>(ui_->stackedWidget->currentIndex());
}

void DecimateDialog::setKeepLastPoint(bool keep)
{
  ui_->alwaysKeepCheckBox->setChecked(keep);
}

bool DecimateDialog::keepLastPoint() const
{
  return ui_->alwaysKeepCheckBox->isChecked();
}

void DecimateDialog::setEveryNPoint(int every)
{
  ui_->everyNPointSpinBox->setValue(every);
}

int DecimateDialog::everyNPoint() const
{
  return ui_->everyNPointSpinBox->value();
}

void DecimateDialog::setAppendSuffix(bool append)
{
  ui_->appendSuffixCheckBox->setChecked(append);
}

bool DecimateDialog::appendSuffix() const
{
  return ui_->appendSuffixCheckBox->isChecked();
}

void DecimateDialog::setInterpolate(bool interpolate)
{
  ui_->interpolateCheckBox->setChecked(interpolate);
}

bool DecimateDialog::interpolate() const
{
  return ui_->interpolateCheckBox->isChecked();
}

void DecimateDialog::setTimeInterval(int seconds)
{
  ui_->timeSpinBox->setValue(seconds);
}

int DecimateDialog::timeInterval() const
{
  return ui_->timeSpinBox->value();
}

void DecimateDialog::setAngle(double degrees)
{
  ui_->angleSpinBox->setValue(degrees);
}

double DecimateDialog::angle() const
{
  return ui_->angleSpinBox->value();
}

void DecimateDialog::setDistance(double metres)
{
  // Held within the box's range before it becomes an int; a value that is not a number changes nothing.
  const double whole = std::trunc(metres);
  if (!std::isnan(whole))
    ui_->distanceSpinBox->setValue(static_cast<int>(std::clamp(whole,
      static_cast<double>(ui_->distanceSpinBox->minimum()), static_cast<double>(ui_->distanceSpinBox->maximum()))));
}

double DecimateDialog::distance() const
{
  return ui_->distanceSpinBox->value();
}

void DecimateDialog::setPercentage(double fraction)
{
  ui_->percentageSpinBox->setValue(fraction * 100.0);
}

double DecimateDialog::percentage() const
{
  return ui_->percentageSpinBox->value() / 100.0;
}

}
