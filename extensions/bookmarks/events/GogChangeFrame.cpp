/*
 * Fills a bookmark page with a sorted tree of the loaded GOG overlays, from which the user picks
 * one and sets its Draw state. The constructor builds the widgets, registers two observers and
 * lists what is already loaded; afterwards the observers route loads, unloads and platform renames
 * into the same tree. File name and platform id, kept in each row's item data, form the key by
 * which rows are found, selected and removed. A selection change goes out as guiChanged and,
 * through validateGog_, as a validity signal. The manager and the data store are held by reference
 * and must outlive the frame.
 */
#include "extensions/bookmarks/events/GogChangeFrame.h"

#include <vector>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVariant>
#include <QWidget>
#include "extensions/bookmarks/events/KelGogChange.h"
#include "kelData/DataStore.h"
#include "kelData/DataStoreHelpers.h"
#include "kelUtil/GogManager.h"
#include "kelUtil/GogObject.h"
#include "plugins/common/bookmarks/frames/FrameSignalProvider.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "ui_GogChangeFrame.h"

namespace Orvane { namespace BookmarkEvents {

namespace {

/// The data of a row: the file name, the platform's id and the GogType.
constexpr int FILE_ROLE = Qt::UserRole;
constexpr int PLATFORM_ROLE = Qt::UserRole + 1;
constexpr int TYPE_ROLE = Qt::UserRole + 2;

}

/// Hands the platforms renamed to the frame.
class GogChangeFrame::DataStoreListener : public kelData::DataStore::DefaultListener
{
public:
  explicit DataStoreListener(GogChangeFrame& frame) : frame_(frame) {}
  void onNameChange(kelData::DataStore* store, kelData::ObjectId id) override
  {
    // Other entity types are renamed through the same callback; only platform names appear in the
    // row texts.
    if (store && store->objectType(id) == kelData::PLATFORM)
      frame_.onRenamePlatform_(id);
  }

private:
  GogChangeFrame& frame_;
};

/// Hands the overlays loaded and unloaded to the frame.
class GogChangeFrame::GogObserver : public kelUtil::GogManager::GogChangeObserver
{
public:
  explicit GogObserver(GogChangeFrame& frame) : frame_(frame) {}
  void addGogs(const std::vector<std::shared_ptr<kelUtil::GogObject>>& gogs) override
  {
    for (const std::shared_ptr<kelUtil::GogObject>& gog : gogs)
      frame_.onGogAdded_(gog);
  }
  void aboutToRemoveGogs(const std::vector<std::shared_ptr<kelUtil::GogObject>>&) override {}
  void aboutToRemoveShape(std::shared_ptr<kelUtil::GogObject>, std::shared_ptr<kelVis::GOG::GogNodeInterface>) override
  {
  }
  // The raw pointers are used during this call alone: onGogRemoved_ reads the file name and host
  // id to find the row and keeps nothing.
  void removedGogs(const std::vector<kelUtil::GogObject*>& gogs) override
  {
    for (const kelUtil::GogObject* gog : gogs)
      frame_.onGogRemoved_(gog);
  }

private:
  GogChangeFrame& frame_;
};

GogChangeFrame::GogChangeFrame(QWidget* page, kelUtil::GogManager& gogManager, kelData::DataStore& dataStore,
  Ternelo2::BookmarkEvents::FrameSignalProvider* frameSignals)
  : QObject(page),
    gogManager_(gogManager),
    dataStore_(dataStore),
    form_(std::make_unique<Ui_GogChangeFrame>())
{
  form_->setupUi(page);
  qRegisterMetaType<GogChangeFrame*>("Orvane::BookmarkEvents::GogChangeFrame*");
  // frameOf reads this property back as a GogChangeFrame*, so it has to hold exactly that pointer
  // type.
  page->setProperty("ui", QVariant::fromValue(this));

  QTreeWidget* list = form_->gogTreeWidget;
  // With sorting on, a row's position depends on its text and shifts as others come and go, so
  // indexes are looked up at the moment of use and never stored.
  list->setSortingEnabled(true);
  list->sortByColumn(0, Qt::AscendingOrder);

  using Signals = Ternelo2::BookmarkEvents::FrameSignalProvider;
  // clicked fires for the user's clicks but not for setChecked, so setDraw does not report a
  // change; itemSelectionChanged below also fires when setSelection moves the selection.
  connect(form_->draw, &QCheckBox::clicked, frameSignals, &Signals::guiChanged);
  connect(list, &QTreeWidget::itemSelectionChanged, frameSignals, &Signals::guiChanged);
  connect(list, &QTreeWidget::itemSelectionChanged, this, &GogChangeFrame::validateGog_);
  connect(this, &GogChangeFrame::isValidChanged, frameSignals, &Signals::guiValidChanged);

  form_->draw->setToolTip(kelQt::formatTooltip(tr("Draw"),
    tr("Toggle the visibility for the selected GOG.")));
  list->setToolTip(kelQt::formatTooltip(tr("Available GOGs"),
    tr("List all available GOGs.<p>A GOG must be loaded in ORVANE in order to create a bookmark.")));

  dataStoreListener_ = std::make_shared<DataStoreListener>(*this);
  dataStore_.addListener(dataStoreListener_);
  gogObserver_ = std::make_shared<GogObserver>(*this);
  gogManager_.addGogObserver(gogObserver_);
  // The observer is already registered here. An overlay reported by both ways still gets one row,
  // because addToTree_ skips a key it finds in the tree.
  std::vector<std::shared_ptr<kelUtil::GogObject>> gogs;
  gogManager_.getLoadedGogs(gogs);
  for (const std::shared_ptr<kelUtil::GogObject>& gog : gogs)
    onGogAdded_(gog);
}

// Both observers hold a plain reference to this frame, so they are taken off before its members
// are destroyed.
GogChangeFrame::~GogChangeFrame()
{
  dataStore_.removeListener(dataStoreListener_);
  gogManager_.removeGogObserver(gogObserver_);
}

bool GogChangeFrame::draw() const
{
  return form_->draw->isChecked();
}

void GogChangeFrame::setDraw(bool draw)
{
  form_->draw->setChecked(draw);
}

QString GogChangeFrame::filename() const
{
  const QList<QTreeWidgetItem*> selected = form_->gogTreeWidget->selectedItems();
  return selected.isEmpty() ? QString() : selected.front()->data(0, FILE_ROLE).toString();
}

uint64_t GogChangeFrame::attachedPlatformId() const
{
  const QList<QTreeWidgetItem*> selected = form_->gogTreeWidget->selectedItems();
  // A free overlay's row stores 0 as well, so 0 alone does not tell a free overlay from an empty
  // selection; filename() does.
  return selected.isEmpty() ? 0 : selected.front()->data(0, PLATFORM_ROLE).toULongLong();
}

QString GogChangeFrame::attachedPlatformCallsign() const
{
  const uint64_t id = attachedPlatformId();
  return id == 0 ? QString() : platformName_(id);
}

void GogChangeFrame::setSelection(const QString& filename, uint64_t platformId)
{
  QTreeWidget* list = form_->gogTreeWidget;
  // The row of the bookmark shown before goes in every case: left selected, it would be what
  // the editor gives the bookmark shown now.
  list->clearSelection();
  QTreeWidgetItem* item = findGogInTree_(filename, platformId);
  if (!item || item->parent())
    return;
  // The row is found by its current sorted position. Since the selection was just cleared, Select
  // leaves this row as the only one selected.
  list->selectionModel()->select(list->model()->index(list->indexOfTopLevelItem(item), 0),
    QItemSelectionModel::Select | QItemSelectionModel::Current);
}

// Signals only a change of validity: valid_ starts false, so the first selected row with a file
// name emits true, moving to another such row emits nothing, and clearing the selection emits
// false.
void GogChangeFrame::validateGog_()
{
  const bool valid = !filename().isEmpty();
  if (valid == valid_)
    return;
  valid_ = valid;
  emit isValidChanged(valid_);
}

QString GogChangeFrame::buildGogText_(const QString& filename, const QString& platformName) const
{
  QString text = QString::fromStdString(gogFileName(filename.toStdString()));
  // If gogFileName yields "area.gog" and the platform is named "Alpha", the text is "area.gog :
  // Alpha"; without a platform name it stays "area.gog".
  if (!platformName.isEmpty())
    text += " : " + platformName;
  return text;
}

QTreeWidgetItem* GogChangeFrame::findGogInTree_(const QString& filename, uint64_t platformId) const
{
  for (QTreeWidgetItemIterator it(form_->gogTreeWidget); *it; ++it)
  {
    const QVariant id = (*it)->data(0, PLATFORM_ROLE);
    // An invalid QVariant converts to 0, the id of free overlays, so isValid keeps a row without
    // an id from matching. The file name must match exactly, including case.
    if (id.isValid() && id.toULongLong() == platformId && (*it)->data(0, FILE_ROLE).toString() == filename)
      return *it;
  }
  return nullptr;
}

void GogChangeFrame::addToTree_(GogType type, const QString& filename, const QString& platformName,
  uint64_t platformId)
{
  if (findGogInTree_(filename, platformId))
    return;
  // All data is set before the item joins the tree, so sorting places it by its final text.
  auto* item = new QTreeWidgetItem;
  item->setData(0, Qt::DisplayRole, buildGogText_(filename, platformName));
  item->setData(0, Qt::ToolTipRole, filename);
  item->setData(0, FILE_ROLE, filename);
  item->setData(0, PLATFORM_ROLE, QVariant::fromValue<qulonglong>(platformId));
  item->setData(0, TYPE_ROLE, static_cast<int>(type));
  form_->gogTreeWidget->addTopLevelItem(item);
}

void GogChangeFrame::onGogAdded_(const std::shared_ptr<kelUtil::GogObject>& gog)
{
  if (!gog)
    return;
  const uint64_t host = gog->hostId();
  addToTree_(host != 0 ? GOG_ATTACHED : GOG_FREE, QString::fromStdString(gog->fileName()),
    host != 0 ? platformName_(host) : QString(), host);
}

void GogChangeFrame::onGogRemoved_(const kelUtil::GogObject* gog)
{
  if (!gog)
    return;
  QTreeWidget* list = form_->gogTreeWidget;
  QTreeWidgetItem* item = findGogInTree_(QString::fromStdString(gog->fileName()), gog->hostId());
  // takeTopLevelItem only detaches the item and passes ownership to the caller, hence the delete.
  if (item && !item->parent())
    delete list->takeTopLevelItem(list->indexOfTopLevelItem(item));
}

void GogChangeFrame::onRenamePlatform_(uint64_t id)
{
  QString name;
  bool asked = false;
  for (QTreeWidgetItemIterator it(form_->gogTreeWidget); *it; ++it)
  {
    if ((*it)->data(0, PLATFORM_ROLE).toULongLong() != id)
      continue;
    // The name is fetched at the first matching row and reused for further ones, so renaming a
    // platform without overlays costs no lookup.
    if (!asked)
    {
      name = platformName_(id);
      asked = true;
    }
    (*it)->setData(0, Qt::DisplayRole, buildGogText_((*it)->data(0, FILE_ROLE).toString(), name));
  }
}

QString GogChangeFrame::platformName_(uint64_t id) const
{
  return QString::fromStdString(kelData::DataStoreHelpers::nameFromId(id, &dataStore_));
}

} }
