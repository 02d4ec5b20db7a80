#include "plugins/scenarioeditor/trackops/CalculateOriVelDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>
#include "qttoolkit/widgets/FormatTooltip.h"

namespace QtSep
{

/// The dialog's form; its widgets are children of the dialog.
class Ui_CalculateOriVelDialog
{
public:
  void setupUi(QDialog* dialog)
  {
    dialog->resize(360, 445);
    auto* layout = new QVBoxLayout(dialog);
    const auto wrapped = [&](const char* name, const QString& text) {
      auto* label = new QLabel(text, dialog);
      label->setObjectName(name);
      label->setWordWrap(true);
      layout->addWidget(label);
      return label;
    };
    label = wrapped("label",
      QDialog::tr("\"Lagrangian\" derivation uses a third-order Lagrangian polynomial approximation algorithm to "
                  "calculate the attitude; it is more effective with a large set of data points.  The higher the "
                  "data window, the smoother the CPR will change.  However, a larger window may result in "
                  "irregular values if the platform changes course drastically over a short  number of points, "
                  "such as when flying in a small circle."));
    label_2 = wrapped("label_2",
      QDialog::tr("\"Velocity-Based\" derivation uses the velocity vector at a given time  to calculate flight path "
                  "angle and pitch.  This method requires a single  data point and a valid velocity vector, but "
                  "cannot calculate roll. "));
    label_3 = wrapped("label_3",
      QDialog::tr("Recalculated velocities use the average velocity of distance/time at  the given time.  This "
                  "method requires two data points, where the two data points used are the given and previous "
                  "point in order to base velocity on how the platform arrived at the given point."));

    auto* lagrangianRow = new QHBoxLayout;
    lagrangianRadioButton = new QRadioButton(QDialog::tr("Orientation and Velocity via Lagrangian"), dialog);
    lagrangianRadioButton->setObjectName("lagrangianRadioButton");
    lagrangianRadioButton->setChecked(true);
    lagrangianSpinBox = new QSpinBox(dialog);
    lagrangianSpinBox->setObjectName("lagrangianSpinBox");
    lagrangianSpinBox->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    lagrangianSpinBox->setRange(5, 1000);
    lagrangianSpinBox->setValue(10);
    lagrangianSpinBox->setSuffix(QDialog::tr(" points"));
    lagrangianRow->addWidget(lagrangianRadioButton);
    lagrangianRow->addWidget(lagrangianSpinBox);
    lagrangianRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(lagrangianRow);
    frame = panel(dialog, layout, "frame");
    lagrangianOrientationCheckBox = check(frame, "lagrangianOrientationCheckBox", QDialog::tr("Orientation"));
    lagrangianVelocityCheckBox = check(frame, "lagrangianVelocityCheckBox", QDialog::tr("Velocity"));

    deltaRadioButton =
      new QRadioButton(QDialog::tr("Orientation via Velocity, Velocity via Delta Distance / Delta Time"), dialog);
    deltaRadioButton->setObjectName("deltaRadioButton");
    layout->addWidget(deltaRadioButton);
    frame_2 = panel(dialog, layout, "frame_2");
    orientationCheckBox = check(frame_2, "orientationCheckBox", QDialog::tr("Orientation via Velocity"));
    velocityCheckBox = check(frame_2, "velocityCheckBox", QDialog::tr("Velocity via Delta Distance / Delta Time"));
    orientationCheckBox->setEnabled(false);
    velocityCheckBox->setEnabled(false);

    label_4 = wrapped("label_4", QDialog::tr("WARNING: This operation will recalculate all data values for all "
                                             "selected platforms.  Click \"OK\" only if you wish to continue."));
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, dialog);
    buttonBox->setObjectName("buttonBox");
    layout->addWidget(buttonBox);

    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    for (QWidget* widget :
      std::initializer_list<QWidget*>{lagrangianSpinBox, lagrangianOrientationCheckBox, lagrangianVelocityCheckBox})
      QObject::connect(lagrangianRadioButton, &QRadioButton::toggled, widget, &QWidget::setEnabled);
    for (QWidget* widget : std::initializer_list<QWidget*>{orientationCheckBox, velocityCheckBox})
      QObject::connect(deltaRadioButton, &QRadioButton::toggled, widget, &QWidget::setEnabled);
  }

  QLabel* label = nullptr;
  QLabel* label_2 = nullptr;
  QLabel* label_3 = nullptr;
  QRadioButton* lagrangianRadioButton = nullptr;
  QSpinBox* lagrangianSpinBox = nullptr;
  QFrame* frame = nullptr;
  QCheckBox* lagrangianOrientationCheckBox = nullptr;
  QCheckBox* lagrangianVelocityCheckBox = nullptr;
  QRadioButton* deltaRadioButton = nullptr;
  QFrame* frame_2 = nullptr;
  QCheckBox* orientationCheckBox = nullptr;
  QCheckBox* velocityCheckBox = nullptr;
  QLabel* label_4 = nullptr;
  QDialogButtonBox* buttonBox = nullptr;

private:
  static QFrame* panel(QDialog* dialog, QVBoxLayout* layout, const char* name)
  {
    auto* frame = new QFrame(dialog);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    new QVBoxLayout(frame);
    layout->addWidget(frame);
    return frame;
  }

  static QCheckBox* check(QFrame* frame, const char* name, const QString& text)
  {
    auto* box = new QCheckBox(text, frame);
    box->setObjectName(name);
    frame->layout()->addWidget(box);
    return box;
  }
};

CalculateOriVelDialog::CalculateOriVelDialog(QWidget* parent)
  : QDialog(parent, Qt::WindowTitleHint | Qt::WindowCloseButtonHint), ui_(new Ui_CalculateOriVelDialog)
{
  ui_->setupUi(this);
  setObjectName("CalculateOriVel Dialog");
  setWindowTitle(tr("Calculate Orientation/Velocity"));
  const auto tip = [](QWidget* widget, const QString& title, const QString& description) {
    widget->setToolTip(kelQt::formatTooltip(title, description));
  };
  tip(ui_->lagrangianRadioButton, tr("Calculate via Lagrangian"),
    tr("Calculate the orientation and/or velocity via the Lagrangian method as described above."));
  tip(ui_->lagrangianSpinBox, tr("Points"), tr("Number of points to use for the Lagrangian method."));
  tip(ui_->lagrangianOrientationCheckBox, tr("Orientation"), tr("Calculate the orientation by the Lagrangian method."));
  tip(ui_->lagrangianVelocityCheckBox, tr("Velocity"), tr("Calculate the velocity by the Lagrangian method."));
  tip(ui_->deltaRadioButton, tr("Calculate via Data"),
    tr("Orientation via Velocity, Velocity via Delta Distance / Delta Time."));
  tip(ui_->orientationCheckBox, tr("Orientation"), tr("Calculate orientation from the velocity."));
  tip(ui_->velocityCheckBox, tr("Velocity"),
    tr("Calculate the velocity from the delta position divided by the delta time."));
}

CalculateOriVelDialog::~CalculateOriVelDialog()
{
  delete ui_;
}

void CalculateOriVelDialog::setType(Type type)
{
  (type == LAGRANGIAN ? ui_->lagrangianRadioButton : ui_->deltaRadioButton)->setChecked(true);
}

CalculateOriVelDialog::Type CalculateOriVelDialog::type() const
{
  return ui_->lagrangianRadioButton->isChecked() ? LAGRANGIAN : DELTA;
}

void CalculateOriVelDialog::setLagrangianPoints(int points)
{
  ui_->lagrangianSpinBox->setValue(points);
}

int CalculateOriVelDialog::lagrangianPoints() const
{
  return ui_->lagrangianSpinBox->value();
}

void CalculateOriVelDialog::setLagrangianOrientation(bool on)
{
  ui_->lagrangianOrientationCheckBox->setChecked(on);
}

bool CalculateOriVelDialog::lagrangianOrientation() const
{
  return ui_->lagrangianOrientationCheckBox->isChecked();
}

void CalculateOriVelDialog::setLagrangianVelocity(bool on)
{
  ui_->lagrangianVelocityCheckBox->setChecked(on);
}

bool CalculateOriVelDialog::lagrangianVelocity() const
{
  return ui_->lagrangianVelocityCheckBox->isChecked();
}

void CalculateOriVelDialog::setDeltaOrientation(bool on)
{
  ui_->orientationCheckBox->setChecked(on);
}

bool CalculateOriVelDialog::deltaOrientation() const
{
  return ui_->orientationCheckBox->isChecked();
}

void CalculateOriVelDialog::setDeltaVelocity(bool on)
{
  ui_->velocityCheckBox->setChecked(on);
}

bool CalculateOriVelDialog::deltaVelocity() const
{
  return ui_->velocityCheckBox->isChecked();
}

}
