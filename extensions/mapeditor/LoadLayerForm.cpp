#include "extensions/mapeditor/LoadLayerForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include "qttoolkit/widgets/ColorWidget.h"
#include "qttoolkit/widgets/FileSelectorWidget.h"

namespace Orvane { namespace MapEditor {

namespace {

QString translated(const char* text)
{
  return QCoreApplication::translate("LoadLayerDialog", text);
}

template <class Widget>
Widget* named(Widget* widget, const char* name)
{
  widget->setObjectName(QLatin1String(name));
  return widget;
}

/// A page of the attribute stack with a form layout.
QWidget* page(QStackedWidget* stack, const char* name, QFormLayout*& form)
{
  auto* widget = named(new QWidget, name);
  form = new QFormLayout(widget);
  stack->addWidget(widget);
  return widget;
}

}

void Ui_LoadLayerDialog::setupUi(QDialog* dialog)
{
  if (dialog->objectName().isEmpty())
    dialog->setObjectName(QStringLiteral("LoadLayerDialog"));
  dialog->setWindowTitle(translated("Load Layer"));
  auto* outer = new QVBoxLayout(dialog);

  auto* top = new QFormLayout;
  layerNameEdit = named(new QLineEdit(dialog), "layerNameEdit");
  top->addRow(translated("Name:"), layerNameEdit);
  layerDriverComboBox = named(new QComboBox(dialog), "layerDriverComboBox");
  top->addRow(translated("Driver:"), layerDriverComboBox);
  fileRadio = named(new QRadioButton(translated("File:"), dialog), "fileRadio");
  layerFileWidget = named(new kelQt::FileSelectorWidget(dialog), "layerFileWidget");
  top->addRow(fileRadio, layerFileWidget);
  urlRadio = named(new QRadioButton(translated("URL:"), dialog), "urlRadio");
  auto* urlRow = new QHBoxLayout;
  layerUrlComboBox = named(new QComboBox(dialog), "layerUrlComboBox");
  layerUrlComboBox->setEditable(true);
  layerUrlComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  clearHistoryButton = named(new QPushButton(translated("Clear"), dialog), "clearHistoryButton");
  urlRow->addWidget(layerUrlComboBox);
  urlRow->addWidget(clearHistoryButton);
  top->addRow(urlRadio, urlRow);
  loadFilesButton = named(new QPushButton(translated("Load Files..."), dialog), "loadFilesButton");
  top->addRow(QString(), loadFilesButton);
  outer->addLayout(top);

  attributesGroupBox = named(new QGroupBox(translated("Attributes"), dialog), "attributesGroupBox");
  auto* attributes = new QVBoxLayout(attributesGroupBox);
  attributeStack = named(new QStackedWidget(attributesGroupBox), "attributeStack");
  attributes->addWidget(attributeStack);
  QFormLayout* form = nullptr;
  dbPage = page(attributeStack, "dbPage", form);
  gdalPage = page(attributeStack, "gdalPage", form);
  gdalMaxDataLevelSpinBox = named(new QSpinBox(gdalPage), "gdalMaxDataLevelSpinBox");
  gdalMaxDataLevelSpinBox->setRange(0, 30);
  form->addRow(translated("Max Data Level:"), gdalMaxDataLevelSpinBox);
  gdalInterpolationComboBox = named(new QComboBox(gdalPage), "gdalInterpolationComboBox");
  form->addRow(translated("Interpolation:"), gdalInterpolationComboBox);
  mbPage = page(attributeStack, "mbPage", form);
  mbFormatEdit = named(new QLineEdit(mbPage), "mbFormatEdit");
  form->addRow(translated("Format:"), mbFormatEdit);
  weatherPage = page(attributeStack, "weatherPage", form);
  weatherComboBox = named(new QComboBox(weatherPage), "weatherComboBox");
  form->addRow(translated("Weather Map:"), weatherComboBox);
  userPage = page(attributeStack, "userPage", form);
  userComboBox = named(new QComboBox(userPage), "userComboBox");
  form->addRow(translated("User Map:"), userComboBox);
  shpPage = page(attributeStack, "shpPage", form);
  shpColorWidget = named(new kelQt::ColorWidget(shpPage), "shpColorWidget");
  shpColorWidget->setColor(Qt::white);
  form->addRow(translated("Line Color:"), shpColorWidget);
  shpLineWidthSpin = named(new QDoubleSpinBox(shpPage), "shpLineWidthSpin");
  shpLineWidthSpin->setRange(1.0, 10.0);
  form->addRow(translated("Line Width:"), shpLineWidthSpin);
  shpLineStyleCombo = named(new QComboBox(shpPage), "shpLineStyleCombo");
  form->addRow(translated("Line Style:"), shpLineStyleCombo);
  outer->addWidget(attributesGroupBox);

  auto* options = new QFormLayout;
  alphaColorFilterCheckBox = named(new QCheckBox(translated("Alpha Color Filter"), dialog), "alphaColorFilterCheckBox");
  options->addRow(alphaColorFilterCheckBox);
  cacheUsageComboBox = named(new QComboBox(dialog), "cacheUsageComboBox");
  options->addRow(translated("Cache Policy:"), cacheUsageComboBox);
  maxAgeSpinBox = named(new QSpinBox(dialog), "maxAgeSpinBox");
  maxAgeSpinBox->setRange(0, 100000);
  maxAgeSpinBox->setSuffix(translated(" h"));
  options->addRow(translated("Max Age:"), maxAgeSpinBox);
  outer->addLayout(options);

  loadLayerButtonBox = named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog),
    "loadLayerButtonBox");
  outer->addWidget(loadLayerButtonBox);

  QObject::connect(fileRadio, &QRadioButton::toggled, layerFileWidget, &QWidget::setEnabled);
  QObject::connect(urlRadio, &QRadioButton::toggled, layerUrlComboBox, &QWidget::setEnabled);
}

} }
