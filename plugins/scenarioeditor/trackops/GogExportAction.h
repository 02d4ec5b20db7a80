#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <vector>
#include <QColor>
#include "core/geodesy/Vec3.h"
#include "pluginapi/PIPlatformPoint.h"
#include "plugins/scenarioeditor/trackops/PlatformAction.h"
#include "plugins/scenarioeditor/trackops/GogExportDialog.h"

class QWidget;

namespace QtSep
{

/**
 * "Export to GOG..." in both menus, offered when every clicked entity is a platform: the dialog's
 * settings, kept in the plug-in registry, choose the file and the plot, and every selected platform's
 * track is written to that one file as GOG blocks, a new block at each change of its track colour. A
 * toast tells whether the file was saved.
 */
class GogExportAction : public PlatformAction
{
  Q_OBJECT

public:
  explicit GogExportAction(QWidget* parentWidget);

  int weight() const override;

protected:
  /// The entry's text translated, in the editor's menu only: the host's context menu shows it untranslated.
  QString actionText_() const override;
  void run_(const std::vector<EntityInfo>& platforms) override;

private:
  void loadFromRegistry_(GogExportDialog& dialog) const;
  void saveToRegistry_(const GogExportDialog& dialog) const;

  /// The platform's points from time 0 on, geodetic; one point when all share one position.
  void getTspiPoints_(uint64_t id, std::vector<DOVeri::PIPlatformPoint>& points) const;
  /// The platform's track colours by time, as 0xAABBGGRR.
  void getTrackColors_(uint64_t id, std::map<double, uint32_t>& colors) const;
  void writePoint_(std::ostream& out, GogExportDialog::ExportType type, const kelCore::Vec3& values) const;
  /// Writes the blocks of one platform.
  void exportToGog_(std::ostream& out, uint64_t id, int colorNumber, GogExportDialog::ExportType type,
    GogExportDialog::LineStyle lineStyle, int lineWidth, const QColor& defaultColor, double xOffset,
    bool useTrackColor, bool useDepthBuffer) const;
};

}
