#include "plugins/scenarioeditor/trackops/TransformPlatformDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include "qttoolkit/helpers/UnitsComboBox.h"
#include "qttoolkit/widgets/FormatTooltip.h"

namespace QtSep
{

namespace
{

/// A row's names, its form text and its addition's range and suffix.
struct RowForm
{
  const char* name;
  const char* text;
  double additionLimit;
  const char* suffix;
};

const RowForm ROW_FORMS[] = {
  {"time", "Time", 1000000, " sec"},
  {"lat", "Lat", 1000000, " deg"},
  {"lon", "Lon", 1000000, " deg"},
  {"alt", "Alt", 1000000, " m"},
  {"yaw", "Yaw", 360, " deg"},
  {"pitch", "Pitch", 360, " deg"},
  {"roll", "Roll", 360, " deg"},
  {"xVel", "Vel X", 1000000, " m/sec"},
  {"yVel", "Vel Y", 1000000, " m/sec"},
  {"zVel", "Vel Z", 1000000, " m/sec"},
};

QDoubleSpinBox* valueBox(QDialog* dialog, const QString& name, double limit, double value)
{
  auto* box = new QDoubleSpinBox(dialog);
  box->setObjectName(name);
  box->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
  box->setDecimals(5);
  box->setRange(-limit, limit);
  box->setValue(value);
  box->setEnabled(false);
  return box;
}

}

/// The dialog's form; its widgets are children of the dialog.
class Ui_TransformPlatformDialog
{
public:
  void setupUi(QDialog* dialog)
  {
    dialog->resize(319, 429);
    auto* layout = new QVBoxLayout(dialog);
    label_5 = new QLabel(dialog);
    label_5->setObjectName("label_5");
    label_5->setWordWrap(true);
    label_5->setAlignment(Qt::AlignJustify | Qt::AlignVCenter);
    layout->addWidget(label_5);
    label_6 = new QLabel(dialog);
    label_6->setObjectName("label_6");
    label_6->setWordWrap(true);
    layout->addWidget(label_6);

    auto* systemRow = new QHBoxLayout;
    label_4 = new QLabel(dialog);
    label_4->setObjectName("label_4");
    coordinateSystemComboBox = new QComboBox(dialog);
    coordinateSystemComboBox->setObjectName("coordinateSystemComboBox");
    systemRow->addWidget(label_4);
    systemRow->addWidget(coordinateSystemComboBox);
    systemRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(systemRow);

    auto* grid = new QGridLayout;
    QFont bold;
    bold.setWeight(75);
    const auto header = [&](QLabel*& label, const char* name, int column) {
      label = new QLabel(dialog);
      label->setObjectName(name);
      label->setFont(bold);
      label->setAlignment(Qt::AlignCenter);
      grid->addWidget(label, 0, column);
    };
    header(fieldLabel, "fieldLabel", 0);
    header(multiplicationLabel, "multiplicationLabel", 1);
    header(additionLabel, "additionLabel", 2);
    QWidget* previous = coordinateSystemComboBox;
    int row = 1;
    for (const RowForm& form : ROW_FORMS)
    {
      const QString name = form.name;
      auto* check = new QCheckBox(dialog);
      check->setObjectName(name + "CheckBox");
      QDoubleSpinBox* multiplication = valueBox(dialog, name + "Multiplication", 1000000, 1.0);
      QDoubleSpinBox* addition = valueBox(dialog, name + "Addition", form.additionLimit, 0.0);
      QObject::connect(check, &QCheckBox::toggled, multiplication, &QWidget::setEnabled);
      QObject::connect(check, &QCheckBox::toggled, addition, &QWidget::setEnabled);
      grid->addWidget(check, row, 0);
      grid->addWidget(multiplication, row, 1);
      grid->addWidget(addition, row, 2);
      for (QWidget* next : std::initializer_list<QWidget*>{check, multiplication, addition})
      {
        QWidget::setTabOrder(previous, next);
        previous = next;
      }
      checks.push_back(check);
      multiplications.push_back(multiplication);
      additions.push_back(addition);
      ++row;
    }
    layout->addLayout(grid);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, dialog);
    buttonBox->setObjectName("buttonBox");
    layout->addWidget(buttonBox);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    retranslateUi(dialog);
  }

  void retranslateUi(QDialog* dialog)
  {
    const auto tr = [](const char* text) { return QCoreApplication::translate("TransformPlatformDialog", text); };
    dialog->setWindowTitle(tr("Transform Platform"));
    label_5->setText(tr("This dialog will perform very basic 'transform' operations on a platform's position.  "
                        "Data points are converted to the selected coordinate system.  For every selected TSPI "
                        "component, the value is multiplied by the Multiplication Value, and then the Addition "
                        "Value is added."));
    label_6->setText(tr("This can be useful for clearing certain values (multiply by zero), adding offsets, or "
                        "scaling units to meters."));
    label_4->setText(tr("Coordinate System for Translation:"));
    fieldLabel->setText(tr("Field"));
    multiplicationLabel->setText(tr("Multiplication"));
    additionLabel->setText(tr("Addition"));
    for (size_t i = 0; i < checks.size(); ++i)
    {
      checks[i]->setText(tr(ROW_FORMS[i].text));
      additions[i]->setSuffix(tr(ROW_FORMS[i].suffix));
    }
  }

  QLabel* label_5 = nullptr;
  QLabel* label_6 = nullptr;
  QLabel* label_4 = nullptr;
  QComboBox* coordinateSystemComboBox = nullptr;
  QLabel* fieldLabel = nullptr;
  QLabel* multiplicationLabel = nullptr;
  QLabel* additionLabel = nullptr;
  std::vector<QCheckBox*> checks;
  std::vector<QDoubleSpinBox*> multiplications;
  std::vector<QDoubleSpinBox*> additions;
  QDialogButtonBox* buttonBox = nullptr;
};

TransformPlatformDialog::TransformPlatformDialog(QWidget* parent)
  : QDialog(parent, Qt::WindowTitleHint | Qt::WindowCloseButtonHint), ui_(new Ui_TransformPlatformDialog)
{
  setObjectName("TransformPlatformDialog");
  ui_->setupUi(this);
  kelQt::UnitsComboBox::addCoordinateSystems(*ui_->coordinateSystemComboBox);
  connect(ui_->coordinateSystemComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
    &TransformPlatformDialog::updateLabels_);
  for (size_t i = 0; i < ui_->checks.size(); ++i)
  {
    rows_.emplace_back(ui_->checks[i], ui_->multiplications[i], ui_->additions[i]);
    connect(ui_->checks[i], &QCheckBox::stateChanged, this, &TransformPlatformDialog::updateEnable_);
    for (QDoubleSpinBox* box : {ui_->multiplications[i], ui_->additions[i]})
      connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &TransformPlatformDialog::updateEnable_);
  }
  addLabels_(kelCore::COORD_SYS_NED, "North", "East", "Down", "Yaw", "Pitch", "Roll", "V(N)", "V(E)", "V(D)");
  addLabels_(kelCore::COORD_SYS_NWU, "North", "West", "Up", "Yaw", "Pitch", "Roll", "V(N)", "V(W)", "V(U)");
  addLabels_(kelCore::COORD_SYS_ENU, "East", "North", "Up", "Yaw", "Pitch", "Roll", "V(E)", "V(N)", "V(U)");
  addLabels_(kelCore::COORD_SYS_LLA, "Lat", "Lon", "Alt", "Yaw", "Pitch", "Roll", "V(E)", "V(N)", "V(U)");
  addLabels_(kelCore::COORD_SYS_ECEF, "X ECEF", "Y ECEF", "Z ECEF", "Psi", "Theta", "Phi", "V(X)", "V(Y)", "V(Z)");
  addLabels_(kelCore::COORD_SYS_ECI, "X ECI", "Y ECI", "Z ECI", "Psi", "Theta", "Phi", "V(X)", "V(Y)", "V(Z)");
  addLabels_(kelCore::COORD_SYS_XEAST, "X East TP", "Y North TP", "Z Up TP", "Yaw", "Pitch", "Roll", "V(E)", "V(N)",
    "V(U)");
  addLabels_(kelCore::COORD_SYS_GTP, "X GTP", "Y GTP", "Z GTP", "Yaw", "Pitch", "Roll", "V(X)", "V(Y)", "V(Z)");
  const auto tip = [](QWidget* widget, const QString& title, const QString& description) {
    widget->setToolTip(kelQt::formatTooltip(title, description));
  };
  tip(ui_->coordinateSystemComboBox, tr("Coordinate System"),
    tr("The coordinate system for applying the transformation."));
  tip(ui_->fieldLabel, tr("Field"), tr("The TSPI component to modify."));
  tip(ui_->multiplicationLabel, tr("Multiplication Value"),
    tr("The multiplication coefficient for the linear transformation."));
  tip(ui_->additionLabel, tr("Addition Value"), tr("The addition coefficient for the linear transformation."));
  updateLabels_();
  updateEnable_();
}

TransformPlatformDialog::~TransformPlatformDialog()
{
  delete ui_;
}

kelCore::CoordinateSystem TransformPlatformDialog::coordinateSystem() const
{
  const QComboBox* box = ui_->coordinateSystemComboBox;
  if (box->currentIndex() < 0)
    return kelCore::COORD_SYS_LLA;
  return static_cast<kelCore::CoordinateSystem>(box->currentData(Qt::UserRole).toInt());
}

void TransformPlatformDialog::getCoefficients(std::vector<Coefficients>& coefficients) const
{
  for (const Row& row : rows_)
    coefficients.emplace_back(row.check->isChecked(), row.multiplication->value(), row.addition->value());
}

void TransformPlatformDialog::updateLabels_()
{
  const kelCore::CoordinateSystem system = coordinateSystem();
  const QString suffix = system == kelCore::COORD_SYS_LLA ? " deg" : " m";
  ui_->additions[1]->setSuffix(suffix);
  ui_->additions[2]->setSuffix(suffix);
  const auto found = labels_.find(system);
  if (found == labels_.end())
    return;
  for (int i = 0; i < found->second.size() && i < static_cast<int>(rows_.size()); ++i)
    rows_[i].check->setText(found->second[i]);
}

void TransformPlatformDialog::updateEnable_()
{
  bool changes = false;
  for (const Row& row : rows_)
    changes = changes || (row.check->isChecked() && (row.multiplication->value() != 1.0 || row.addition->value() != 0.0));
  ui_->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(changes);
}

void TransformPlatformDialog::addLabels_(kelCore::CoordinateSystem system, const QString& first,
  const QString& second, const QString& third, const QString& yaw, const QString& pitch, const QString& roll,
  const QString& xVelocity, const QString& yVelocity, const QString& zVelocity)
{
  labels_[system] = QStringList{"Time", first, second, third, yaw, pitch, roll, xVelocity, yVelocity, zVelocity};
}

}
