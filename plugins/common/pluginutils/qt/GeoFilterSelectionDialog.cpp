#include "plugins/common/pluginutils/qt/GeoFilterSelectionDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <QVBoxLayout>
#include "plugins/common/pluginutils/qt/GeoFilterTreeModel.h"

namespace PluginUtils
{

namespace
{

constexpr int NAME_COLUMN = 2;

}

GeoFilterSelectionDialog::GeoFilterSelectionDialog(QWidget* parent)
  : QDialog(parent), ui_(std::make_unique<Form>())
{
  if (objectName().isEmpty())
    setObjectName("GeoFilterSelection");
  resize(400, 300);
  ui_->verticalLayout = new QVBoxLayout(this);
  ui_->verticalLayout->setObjectName("verticalLayout");
  ui_->label = new QLabel(this);
  ui_->label->setObjectName("label");
  ui_->verticalLayout->addWidget(ui_->label);
  ui_->treeView = new QTreeView(this);
  ui_->treeView->setObjectName("treeView");
  ui_->treeView->setIndentation(5);
  ui_->treeView->setRootIsDecorated(false);
  ui_->treeView->setUniformRowHeights(true);
  ui_->treeView->setItemsExpandable(false);
  ui_->treeView->setSortingEnabled(true);
  ui_->verticalLayout->addWidget(ui_->treeView);
  ui_->buttonBox = new QDialogButtonBox(this);
  ui_->buttonBox->setObjectName("buttonBox");
  ui_->buttonBox->setOrientation(Qt::Horizontal);
  ui_->buttonBox->setStandardButtons(QDialogButtonBox::Cancel | QDialogButtonBox::Ok);
  ui_->verticalLayout->addWidget(ui_->buttonBox);

  setWindowTitle(QApplication::translate("GeoFilterSelection", "Select Geo-Filters"));
  ui_->label->setText(
    QApplication::translate("GeoFilterSelection", "To activate Geo-Filtering select at least one filter."));
  connect(ui_->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(ui_->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
  QMetaObject::connectSlotsByName(this);

  model_ = new GeoFilterTreeModel(this);
  auto* proxy = new QSortFilterProxyModel(this);
  proxy->setSourceModel(model_);
  ui_->treeView->setModel(proxy);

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
