/*
 * Lets the user move platforms between two lists that are filtered views of one model. The set
 * picked_ decides the side: both SelectedFilterProxy objects hold a reference to it, one hiding
 * its ids and the other showing only them. Every change therefore follows the same path: alter
 * picked_, then call updateFilters_(), which refilters both lists and updates the buttons. The
 * filter state of the upper list is restored when a key is set and saved in the destructor.
 */
#include "plugins/common/pluginutils/qt/QtPlatformSelectionDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>
#include "pluginapi/DOVeriTypes.h"
#include "plugins/common/pluginutils/qt/EntityTreeModel.h"
#include "plugins/common/pluginutils/qt/QtCategoryFilter.h"
#include "plugins/common/pluginutils/qt/SelectedFilterProxy.h"
#include "plugins/common/pluginutils/qt/SerializeTreeFilters.h"
#include "plugins/common/pluginutils/qt/TypeFilter.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"
#include "ui_PlatformSelection.h"

/// Registers the resource bundle; the resource compiler's registration lives in the global namespace.
static void initArrowImages()
{
  Q_INIT_RESOURCE(PlatformSelection);
}

namespace PluginUtils
{

namespace
{

// These are column positions in the entity model, used for the header sections too, so they must
// follow any change in the model's column order.
constexpr int TYPE_COLUMN = 1;
constexpr int START_COLUMN = 4;
constexpr int END_COLUMN = 5;
/// Extra room of the time columns beyond their contents.
constexpr int TIME_MARGIN = 10;

}

QtPlatformSelectionDialog::QtPlatformSelectionDialog(QWidget* parent, bool dataClock)
  : QDialog(parent), ui_(std::make_unique<Ui_PlatformSelection>())
{
  // Resources must be registered before setupUi() builds the arrow icons from resource paths.
  initArrowImages();
  ui_->setupUi(this);
  connect(ui_->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(ui_->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

  model_ = new EntityTreeModel(this);
  model_->setToListView();
  // The filters come before the model, so that the list sorts the rows out once instead of once per filter.
  kelQt::EntityTreeComposite& available = *ui_->availablePlatforms;
  hidePicked_ = new SelectedFilterProxy(picked_, false);
  available.addEntityFilter(new QtCategoryFilter(true, dataClock));
  // The fixed type mask without an editor keeps the upper list to platforms, whatever the user
  // sets in the category filter.
  available.addEntityFilter(new TypeFilter(DOVeri::PI_OBJECT_PLATFORM, false));
  available.addEntityFilter(hidePicked_);
  available.setModel(model_);
  setUpList_(available);
  QHeaderView* availableHeader = available.view()->header();
  for (int column = 0; column < model_->columnCount(); ++column)
    available.view()->resizeColumnToContents(column);
  // The margin is added after sizing to contents, which would overwrite it: a time column measured
  // at 80 becomes 90.
  for (int column : {START_COLUMN, END_COLUMN})
    availableHeader->resizeSection(column, availableHeader->sectionSize(column) + TIME_MARGIN);
  available.view()->setColumnHidden(TYPE_COLUMN, true);

  kelQt::EntityTreeComposite& selected = *ui_->selectedPlatforms;
  showPicked_ = new SelectedFilterProxy(picked_, true);
  selected.addEntityFilter(showPicked_);
  selected.setModel(model_);
  setUpList_(selected);
  // The widths are copied because nothing is picked yet: the lower list has no rows whose contents
  // could be measured. Copying after the margin was added makes the columns of both lists line up.
  for (int column = 0; column < model_->columnCount(); ++column)
    selected.view()->header()->resizeSection(column, availableHeader->sectionSize(column));
  selected.view()->setColumnHidden(TYPE_COLUMN, true);

  // The slots are overloaded, so QOverload picks the one taking an id for double clicks and the
  // one without arguments for the arrow buttons.
  connect(&available, &kelQt::EntityTreeComposite::itemDoubleClicked, this,
          QOverload<uint64_t>::of(&QtPlatformSelectionDialog::addToSelected_));
  connect(&selected, &kelQt::EntityTreeComposite::itemDoubleClicked, this,
          QOverload<uint64_t>::of(&QtPlatformSelectionDialog::removeFromSelected_));
  connect(&available, &kelQt::EntityTreeComposite::itemsSelected, this, &QtPlatformSelectionDialog::updateGui_);
  connect(&selected, &kelQt::EntityTreeComposite::itemsSelected, this, &QtPlatformSelectionDialog::updateGui_);
  connect(ui_->addPushButton, &QPushButton::clicked, this, QOverload<>::of(&QtPlatformSelectionDialog::addToSelected_));
  connect(ui_->removePushButton, &QPushButton::clicked, this,
          QOverload<>::of(&QtPlatformSelectionDialog::removeFromSelected_));
  // Sets the buttons for the empty start, in which OK is disabled.
  updateGui_();
}

QtPlatformSelectionDialog::~QtPlatformSelectionDialog()
{
  // The body runs before the members are destroyed, so ui_ can still be read here. An empty key
  // means that nothing is stored.
  if (!filterSettingsKey_.empty())
    SerializeTreeFilters::saveToSettings(*ui_->availablePlatforms, filterSettingsKey_);
}

void QtPlatformSelectionDialog::setSelectedPlatforms(const std::vector<uint64_t>& ids)
{
  // The set drops duplicates and sorts: passing 7, 3, 7 makes selectedPlatforms() return 3, 7.
  picked_.clear();
  picked_.insert(ids.begin(), ids.end());
  updateFilters_();
}

void QtPlatformSelectionDialog::selectedPlatforms(std::vector<uint64_t>& ids) const
{
  // Whatever the caller's vector held before is replaced.
  ids.assign(picked_.begin(), picked_.end());
}

void QtPlatformSelectionDialog::setFilterSettingsKey(const std::string& key)
{
  filterSettingsKey_ = key;
  if (!filterSettingsKey_.empty())
    SerializeTreeFilters::restoreFromSettings(*ui_->availablePlatforms, filterSettingsKey_);
}

void QtPlatformSelectionDialog::addToSelected_()
{
  // Only the set changes inside the loop; the filters are told once afterwards, so moving many
  // rows costs one refiltering.
  for (uint64_t id : ui_->availablePlatforms->selectedItems())
    picked_.insert(id);
  updateFilters_();
}

void QtPlatformSelectionDialog::addToSelected_(uint64_t id)
{
  picked_.insert(id);
  updateFilters_();
}

void QtPlatformSelectionDialog::removeFromSelected_()
{
  for (uint64_t id : ui_->selectedPlatforms->selectedItems())
    picked_.erase(id);
  updateFilters_();
}

void QtPlatformSelectionDialog::removeFromSelected_(uint64_t id)
{
  // Erasing an id that is not in the set does nothing, so a repeated request is harmless to the
  // selection.
  picked_.erase(id);
  updateFilters_();
}

void QtPlatformSelectionDialog::updateGui_()
{
  // OK depends on the picked ids, while each arrow depends on the rows highlighted in its own
  // list.
  ui_->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(!picked_.empty());
  ui_->addPushButton->setEnabled(!ui_->availablePlatforms->selectedItems().isEmpty());
  ui_->removePushButton->setEnabled(!ui_->selectedPlatforms->selectedItems().isEmpty());
}

void QtPlatformSelectionDialog::updateFilters_()
{
  // The filters cannot notice a change in the set they refer to. Both need telling, since an
  // entity that leaves one list enters the other; the buttons come last so that they reflect the
  // highlighting after refiltering.
  hidePicked_->invalidate();
  showPicked_->invalidate();
  updateGui_();
}

void QtPlatformSelectionDialog::setUpList_(kelQt::EntityTreeComposite& list) const
{
  list.setTreeViewActionEnabled(false);
  list.setShowTreeOptionsInMenu(false);
  list.setShowCenterInMenu(false);
  // A stretched last section would fill the free space and ignore the width the constructor gives
  // it.
  list.view()->header()->setStretchLastSection(false);
}

}
