#include "plugins/scenarioeditor/trackops/GogExportDialog.h"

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
#include <QSpinBox>
#include <QVBoxLayout>
#include "qttoolkit/widgets/ColorWidget.h"
#include "qttoolkit/widgets/FileSelectorWidget.h"
#include "qttoolkit/widgets/FormatTooltip.h"

namespace QtSep
{

/// The dialog's form; its widgets are children of the dialog.
class Ui_GogExportDialog
{
public:
  void setupUi(QDialog* dialog)
  {
    const auto tr = [](const char* text) { return QCoreApplication::translate("GogExportDialog", text); };
    dialog->setObjectName("GogExportDialog");
    dialog->setWindowTitle(tr("Dialog"));
    dialog->resize(401, 165);
    auto* layout = new QVBoxLayout(dialog);
    auto* grid = new QGridLayout;
    const auto label = [&](const char* text, int row, QLayout* into = nullptr) {
      auto* widget = new QLabel(tr(text), dialog);
      if (into)
        into->addWidget(widget);
      else
        grid->addWidget(widget, row, 0);
    };

    label("GOG Filename:", 0);
    fileSelectorWidget = new kelQt::FileSelectorWidget(dialog);
    fileSelectorWidget->setObjectName("fileSelectorWidget");
    fileSelectorWidget->setIncludeLabel(false);
    fileSelectorWidget->setFileOptions(kelQt::FileSelectorWidget::FileSave);
    fileSelectorWidget->setFilterOption(kelQt::FileSelectorWidget::GOG_FILE_SAVE_PATTERNS);
    fileSelectorWidget->setBrowserTitle(tr("Load To GOG File"));
    fileSelectorWidget->setIconBeforeText(false);
    grid->addWidget(fileSelectorWidget, 0, 1);

    label("Plot Style:", 1);
    auto* styleRow = new QHBoxLayout;
    plotStyleComboBox = new QComboBox(dialog);
    plotStyleComboBox->setObjectName("plotStyleComboBox");
    plotStyleComboBox->addItems({tr("LL Plot (Ground Range)"), tr("LLA Plot (Trajectory)"), tr("Altitude vs Time"),
      tr("Altitude vs Range from Scenario Origin"), tr("Velocity vs Time")});
    styleRow->addWidget(plotStyleComboBox);
    styleRow->addStretch();
    grid->addLayout(styleRow, 1, 1);

    label("Line Style:", 2);
    auto* lineRow = new QHBoxLayout;
    lineStyleComboBox = new QComboBox(dialog);
    lineStyleComboBox->setObjectName("lineStyleComboBox");
    lineStyleComboBox->addItems({tr("Solid"), tr("Dashed"), tr("Dotted")});
    lineRow->addWidget(lineStyleComboBox);
    label("Line Width:", 2, lineRow);
    lineWidthSpinBox = new QSpinBox(dialog);
    lineWidthSpinBox->setObjectName("lineWidthSpinBox");
    lineWidthSpinBox->setRange(1, 10);
    lineWidthSpinBox->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    lineRow->addWidget(lineWidthSpinBox);
    label("Default Color:", 2, lineRow);
    defaultColorWidget = new kelQt::ColorWidget(dialog);
    defaultColorWidget->setObjectName("defaultColorWidget");
    defaultColorWidget->setIncludeText(false);
    defaultColorWidget->setColor(QColor(0, 0, 0, 0));
    lineRow->addWidget(defaultColorWidget);
    grid->addLayout(lineRow, 2, 1);

    label("X Offset:", 3);
    auto* offsetRow = new QHBoxLayout;
    xOffsetDoubleSpinBox = new QDoubleSpinBox(dialog);
    xOffsetDoubleSpinBox->setObjectName("xOffsetDoubleSpinBox");
    xOffsetDoubleSpinBox->setRange(-100000, 100000);
    xOffsetDoubleSpinBox->setDecimals(1);
    xOffsetDoubleSpinBox->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    offsetRow->addWidget(xOffsetDoubleSpinBox);
    useTrackColorCheckBox = new QCheckBox(tr("Use Track Color"), dialog);
    useTrackColorCheckBox->setObjectName("useTrackColorCheckBox");
    offsetRow->addWidget(useTrackColorCheckBox);
    useDepthBufferCheckBox = new QCheckBox(tr("Use Depth Buffer"), dialog);
    useDepthBufferCheckBox->setObjectName("useDepthBufferCheckBox");
    offsetRow->addWidget(useDepthBufferCheckBox);
    grid->addLayout(offsetRow, 3, 1);

    layout->addLayout(grid);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, dialog);
    buttonBox->setObjectName("buttonBox");
    layout->addWidget(buttonBox);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  }

  kelQt::FileSelectorWidget* fileSelectorWidget = nullptr;
  QComboBox* plotStyleComboBox = nullptr;
  QComboBox* lineStyleComboBox = nullptr;
  QSpinBox* lineWidthSpinBox = nullptr;
  kelQt::ColorWidget* defaultColorWidget = nullptr;
  QDoubleSpinBox* xOffsetDoubleSpinBox = nullptr;
  QCheckBox* useTrackColorCheckBox = nullptr;
  QCheckBox* useDepthBufferCheckBox = nullptr;
  QDialogButtonBox* buttonBox = nullptr;
};

GogExportDialog::GogExportDialog(QWidget* parent)
  : QDialog(parent, Qt::WindowTitleHint | Qt::WindowCloseButtonHint), ui_(new Ui_GogExportDialog)
{
  ui_->setupUi(this);
  setObjectName("GogExport Dialog");
  connect(ui_->fileSelectorWidget, &kelQt::FileSelectorWidget::filenameChanged, this, &GogExportDialog::updateEnable_);
  connect(ui_->plotStyleComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
    &GogExportDialog::updateEnable_);
  const auto tip = [](QWidget* widget, const QString& title, const QString& description) {
    widget->setToolTip(kelQt::formatTooltip(title, description));
  };
  tip(ui_->plotStyleComboBox, tr("Plot Style"), tr("Style of GOG plot."));
  tip(ui_->lineStyleComboBox, tr("Line Style"), tr("Style of GOG lines."));
  tip(ui_->lineWidthSpinBox, tr("Line Width"), tr("Pixel width of GOG lines."));
  tip(ui_->defaultColorWidget, tr("Line Color"), tr("Color to use for GOG (use 0x00000000 for no default)"));
  tip(ui_->xOffsetDoubleSpinBox, tr("X Offset"), tr("Value to offset GOG X values by."));
  tip(ui_->useTrackColorCheckBox, tr("Use Track Color"), tr("Use generic data track color."));
  tip(ui_->useDepthBufferCheckBox, tr("Use Depth Buffer"), tr("Enable the use of depth buffer."));
  updateEnable_();
}

GogExportDialog::~GogExportDialog()
{
  delete ui_;
}

void GogExportDialog::setFilename(const QString& filename)
{
  ui_->fileSelectorWidget->setFilename(filename);
}

QString GogExportDialog::filename() const
{
  return ui_->fileSelectorWidget->filename();
}

void GogExportDialog::setExportType(ExportType type)
{
  ui_->plotStyleComboBox->setCurrentIndex(type);
}

GogExportDialog::ExportType GogExportDialog::exportType() const
{
  return static_cast<ExportType>(ui_->plotStyleComboBox->currentIndex());
}

void GogExportDialog::setLineStyle(LineStyle style)
{
  ui_->lineStyleComboBox->setCurrentIndex(style);
}

GogExportDialog::LineStyle GogExportDialog::lineStyle() const
{
  return static_cast<LineStyle>(ui_->lineStyleComboBox->currentIndex());
}

void GogExportDialog::setLineWidth(int width)
{
  ui_->lineWidthSpinBox->setValue(width);
}

int GogExportDialog::lineWidth() const
{
  return ui_->lineWidthSpinBox->value();
}

void GogExportDialog::setDefaultColor(const QColor& color)
{
  ui_->defaultColorWidget->setColor(color);
}

QColor GogExportDialog::defaultColor() const
{
  return ui_->defaultColorWidget->color();
}

void GogExportDialog::setXOffset(double offset)
{
  ui_->xOffsetDoubleSpinBox->setValue(offset);
}

double GogExportDialog::xOffset() const
{
  return ui_->xOffsetDoubleSpinBox->value();
}

void GogExportDialog::setUseTrackColor(bool use)
{
  ui_->useTrackColorCheckBox->setChecked(use);
}

bool GogExportDialog::useTrackColor() const
{
  return ui_->useTrackColorCheckBox->isChecked();
}

void GogExportDialog::setUseDepthBuffer(bool use)
{
  ui_->useDepthBufferCheckBox->setChecked(use);
}

bool GogExportDialog::useDepthBuffer() const
{
  return ui_->useDepthBufferCheckBox->isChecked();
}

void GogExportDialog::updateEnable_()
{
  ui_->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(!filename().isEmpty());
  const int row = ui_->plotStyleComboBox->currentIndex();
  ui_->xOffsetDoubleSpinBox->setSuffix(row == LL_GROUND_RANGE || row == LLA_TRAJECTORY ? " deg"
                                       : row == ALTITUDE_VS_RANGE                    ? " m"
                                                                                     : " sec");
}

}
