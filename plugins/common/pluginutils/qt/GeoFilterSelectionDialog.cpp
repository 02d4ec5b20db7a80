/*
 * Shows a GeoFilterTreeModel in the form's tree view through a sorting proxy, while the selected
 * names go straight to and from the model, so that the sorted row order plays no part in the
 * selection.
 */
#include "plugins/common/pluginutils/qt/GeoFilterSelectionDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include "plugins/common/pluginutils/qt/GeoFilterTreeModel.h"
#include "ui_GeoFilterSelectionDialog.h"

namespace PluginUtils
{

namespace
{

constexpr int NAME_COLUMN = 2;

}

GeoFilterSelectionDialog::GeoFilterSelectionDialog(QWidget* parent)
  : QDialog(parent), ui_(std::make_unique<Ui_GeoFilterSelectionDialog>())
{
  ui_->setupUi(this);
  connect(ui_->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(ui_->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

  model_ = new GeoFilterTreeModel(this);
  auto* proxy = new QSortFilterProxyModel(this);
  proxy->setSourceModel(model_);
  ui_->treeView->setModel(proxy);

  // The smaller minimum comes first, since resizeColumnToContents cannot make the two check
  // columns narrower than the header's minimum section size.
  ui_->treeView->header()->setMinimumSectionSize(10);
  ui_->treeView->resizeColumnToContents(0);
  ui_->treeView->resizeColumnToContents(1);
  ui_->treeView->sortByColumn(NAME_COLUMN, Qt::AscendingOrder);
}

GeoFilterSelectionDialog::~GeoFilterSelectionDialog() = default;

void GeoFilterSelectionDialog::setSelectedGeoFilters(const std::vector<std::string>& names)
{
  model_->setSelectedGeoFilters(names);
}

void GeoFilterSelectionDialog::getSelectedGeoFilters(std::vector<std::string>& names) const
{
  model_->getSelectedGeoFilters(names);
}

}
