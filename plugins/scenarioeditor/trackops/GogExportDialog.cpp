/*
 * Wraps the generated form of the export settings behind plain getters and setters, so that
 * callers never touch the widgets. The widgets themselves hold the state: a setter writes to one
 * and the matching getter reads it back. Changes of the file name or plot style run updateEnable_,
 * which keeps the OK button and the offset's unit in step with them.
 */
#include "plugins/scenarioeditor/trackops/GogExportDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>
#include "qttoolkit/widgets/ColorWidget.h"
#include "qttoolkit/widgets/FileSelectorWidget.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "ui_GogExportDialog.h"

namespace QtSep
{

GogExportDialog::GogExportDialog(QWidget* parent)
  : QDialog(parent, Qt::WindowTitleHint | Qt::WindowCloseButtonHint), ui_(new Ui_GogExportDialog)
{
  // setupUi creates the widgets, so it has to run before anything is connected or given a tooltip.
  ui_->setupUi(this);
  connect(ui_->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(ui_->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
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
  // Sets the OK button and the unit for the initial contents, before any change has been
  // signalled.
  updateEnable_();
}

// Defined here, where Ui_GogExportDialog is complete; the header only declares it, and unique_ptr
// cannot delete an incomplete type.
GogExportDialog::~GogExportDialog() = default;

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
  // The enum value is used directly as the row, so the form's list must keep the order of
  // ExportType.
  ui_->plotStyleComboBox->setCurrentIndex(type);
}

GogExportDialog::ExportType GogExportDialog::exportType() const
{
  return static_cast<ExportType>(ui_->plotStyleComboBox->currentIndex());
}

void GogExportDialog::setLineStyle(LineStyle style)
{
  // As with the plot style, the rows of the list must follow the order of LineStyle.
  ui_->lineStyleComboBox->setCurrentIndex(style);
}

GogExportDialog::LineStyle GogExportDialog::lineStyle() const
{
  return static_cast<LineStyle>(ui_->lineStyleComboBox->currentIndex());
}

void GogExportDialog::setLineWidth(int width)
{
  // The spin box limits the value to its own range, so lineWidth() may return a different number
  // than was set.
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
  // The spin box also rounds to its number of decimals, so a stored offset can come back slightly
  // changed.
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
  // Only the label changes, not the number: an offset of 5 deg becomes 5 m when the altitude over
  // range plot is chosen. The two remaining plots have time on their X axis.
  ui_->xOffsetDoubleSpinBox->setSuffix(row == LL_GROUND_RANGE || row == LLA_TRAJECTORY ? " deg"
                                       : row == ALTITUDE_VS_RANGE                    ? " m"
                                                                                     : " sec");
}

}
