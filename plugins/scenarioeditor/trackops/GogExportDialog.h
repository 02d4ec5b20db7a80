#pragma once

#include <memory>
#include <QColor>
#include <QDialog>
#include <QString>

namespace QtSep
{

class Ui_GogExportDialog;

/**
 * The modal dialog of "Export to GOG...": the file, the plot style, the line style, width and default
 * colour, the X offset and whether track colours and the depth buffer are used. OK is enabled while a
 * file name is given; the X offset's unit follows the plot style.
 */
class GogExportDialog : public QDialog
{
  Q_OBJECT

public:
  /// The plot styles, in the order of the dialog's list.
  enum ExportType
  {
    LL_GROUND_RANGE = 0,
    LLA_TRAJECTORY = 1,
    ALTITUDE_VS_TIME = 2,
    ALTITUDE_VS_RANGE = 3,
    VELOCITY_VS_TIME = 4
  };

  enum LineStyle
  {
    SOLID = 0,
    DASHED = 1,
    DOTTED = 2
  };

  explicit GogExportDialog(QWidget* parent);
  ~GogExportDialog() override;
  GogExportDialog(const GogExportDialog&) = delete;
  GogExportDialog& operator=(const GogExportDialog&) = delete;

  void setFilename(const QString& filename);
  QString filename() const;
  void setExportType(ExportType type);
  ExportType exportType() const;
  void setLineStyle(LineStyle style);
  LineStyle lineStyle() const;
  void setLineWidth(int width);
  int lineWidth() const;
  void setDefaultColor(const QColor& color);
  QColor defaultColor() const;
  void setXOffset(double offset);
  double xOffset() const;
  void setUseTrackColor(bool use);
  bool useTrackColor() const;
  void setUseDepthBuffer(bool use);
  bool useDepthBuffer() const;

private slots:
  void updateEnable_();

private:
  std::unique_ptr<Ui_GogExportDialog> ui_;
};

}
