#pragma once

#include <memory>
#include <string>
#include <vector>
#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QTreeView;
class QVBoxLayout;

namespace PluginUtils
{

class GeoFilterTreeModel;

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
  /// The dialog's widgets, children of the dialog.
  struct Form
  {
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* label = nullptr;
    QTreeView* treeView = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
  };

  std::unique_ptr<Form> ui_;
  GeoFilterTreeModel* model_;
};

}
