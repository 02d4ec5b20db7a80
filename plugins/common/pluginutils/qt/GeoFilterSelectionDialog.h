#pragma once

#include <memory>
#include <string>
#include <vector>
#include <QDialog>

namespace PluginUtils
{

class GeoFilterTreeModel;
class Ui_GeoFilterSelectionDialog;

/**
 * A modal dialog that lists the host's geo-filters live, sorted by name, with the enabled and
 * visible checks of GeoFilterTreeModel. The selection goes in and out as filter names: callers
 * hand in the current names before exec() and read them back when it returns Accepted. A visible
 * check changes the host's display at once, and a cancel does not undo it.
 */
class GeoFilterSelectionDialog : public QDialog
{
  Q_OBJECT

public:
  explicit GeoFilterSelectionDialog(QWidget* parent = nullptr);
  ~GeoFilterSelectionDialog() override;

  void setSelectedGeoFilters(const std::vector<std::string>& names);
  void getSelectedGeoFilters(std::vector<std::string>& names) const;

private:
  std::unique_ptr<Ui_GeoFilterSelectionDialog> ui_;
  GeoFilterTreeModel* model_;
};

}
