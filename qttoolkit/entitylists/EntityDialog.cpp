/*
 * Wires an entity list into a window so that picking a row reports one entity. List selections
 * pass through setSelected_, which forwards the first id as itemSelected; a double click also
 * accepts the dialog. The filters are stacked in the constructor, the state filter only when a
 * clock is given, which is why its accessors test for null. The model must have a data store,
 * since it is dereferenced here.
 */
#include "qttoolkit/entitylists/EntityDialog.h"

#include <QCloseEvent>
#include <QVBoxLayout>
#include "qttoolkit/entitylists/CenterEntity.h"
#include "qttoolkit/entitylists/EntityCategoryFilter.h"
#include "qttoolkit/entitylists/EntityTreeModel.h"
#include "qttoolkit/entitylists/EntityTypeFilter.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"

namespace kelQt {

EntityDialog::EntityDialog(QWidget* parent, EntityTreeModel* model, unsigned int type, kelCore::Clock* clock,
  std::shared_ptr<Settings> settings)
  : QDialog(parent),
    model_(model),
    tree_(new EntityTreeComposite(this)),
    entityStateFilter_(nullptr),
    centerBinding_(nullptr)
{
  setWindowTitle(tr("Select Entity"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  setObjectName("SelectEntity");

  tree_->setModel(model_);
  tree_->setExpandsOnDoubleClick(true);
  tree_->setSelectionMode(QAbstractItemView::SingleSelection);
  tree_->setTreeViewActionEnabled(false);
  tree_->setShowTreeOptionsInMenu(false);
  tree_->setShowCenterInMenu(false);
  if (settings)
    tree_->setSettings(settings);
  kelData::DataStore* store = model_->dataStore();
  if (clock)
  {
    entityStateFilter_ = new EntityStateFilter(*store, *clock, true);
    tree_->addEntityFilter(entityStateFilter_);
  }
  tree_->addEntityFilter(new EntityTypeFilter(*store, type, type == kelData::ALL));
  tree_->addEntityFilter(new EntityCategoryFilter(store, EntityCategoryFilter::SHOW_WIDGET));

  connect(tree_, &EntityTreeComposite::itemsSelected, this, &EntityDialog::setSelected_);
  connect(tree_, &EntityTreeComposite::itemDoubleClicked, this, &EntityDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tree_);
}

EntityDialog::~EntityDialog() = default;

void EntityDialog::setItemSelected(uint64_t id)
{
  tree_->clearSelection();
  if (id == 0)
    return;
  tree_->setSelected(id);
  tree_->scrollTo(id);
}

void EntityDialog::setStateFilter(EntityStateFilter::State state)
{
  if (entityStateFilter_)
    entityStateFilter_->setStateFilter(state);
}

EntityStateFilter::State EntityDialog::stateFilter() const
{
  return entityStateFilter_ ? entityStateFilter_->stateFilter() : EntityStateFilter::BOTH;
}

void EntityDialog::setCenterEntity(CenterEntity* centerEntity)
{
  // A second binding would connect the same list twice, so later calls return here. The binding
  // holds a reference to the CenterEntity, which must therefore outlive it.
  if (centerBinding_ || !centerEntity)
    return;
  centerBinding_ = new BindCenterEntityToEntityTreeComposite(*centerEntity, *tree_, *model_->dataStore(), tree_);
  centerBinding_->bind(false);
  tree_->setShowCenterInMenu(true);
}

EntityTreeComposite* EntityDialog::entityList() const
{
  return tree_;
}

// Reports a real close only: accept() after a double click hides the window without reaching this
// handler, so its owner can show the same dialog again.
void EntityDialog::closeEvent(QCloseEvent* event)
{
  QDialog::closeEvent(event);
  emit closedGui();
}

void EntityDialog::setSelected_(const QList<uint64_t>& ids)
{
  // An empty selection is not passed on, so clearing the list does not read as a choice.
  if (!ids.isEmpty())
    emit itemSelected(ids.front());
}

}
