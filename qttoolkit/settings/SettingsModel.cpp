/*
 * Holds the preferences as a tree with one node per name segment and offers that tree both as a
 * Settings store and as a Qt item model. getNode_ looks keys up and addKeyToTree_ creates them,
 * announcing the new rows to views. setValue stores into the node, refreshes the view, and then
 * tells the global observers before the key's own. Files enter the tree through the constructor or
 * loadSettingsFile and leave it through save, which the destructor also calls, or
 * saveSettingsFileAs. Edits made in a view become commands that move between the undo and redo
 * stacks and are applied through the same setValue.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <QApplication>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include "core/text/RegularFile.h"
#include "core/text/SettingsFileSize.h"
#include "kelNotify/Notify.h"
#include "qttoolkit/settings/SettingsModelTreeNode.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/settings/SettingsWriteFailure.h"
#include "qttoolkit/settings/WidgetSettings.h"

namespace kelQt {

namespace {

/// Metadata of a key first written without any.
const Settings::MetaData UNKNOWN_KEY_METADATA(Settings::STRING, QVariant(), QString(), Settings::UNKNOWN);

/// The segments of a key; empty segments are dropped, as the settings file does.
QStringList keySegments(const QString& key)
{
  // "/A//b" and "A/b" both give the segments "A" and "b", so they name the same key.
  return key.split('/', Qt::SkipEmptyParts);
}

/// The INI file parsed, when it is a settings file; null otherwise, with why it is not one in `damage`, or
/// why it was not read (it cannot be, is no regular file or is larger than the bound) in `unread`.
std::unique_ptr<QSettings> readSettingsFile(const QString& path, QString& damage, QString& unread)
{
  // The INI reader takes nearly any bytes as settings. The files it writes are text: control characters in values
  // are written escaped, so only tabs, line and page ends stand in them as they are. The file is scanned block by
  // block up to the first other one, or to the bound.
  bool text = true;
  size_t size = 0;
  std::string error;
  const auto take = [&](const char* bytes, size_t count) {
    // The count is raised before the test, so a file of exactly the bound still passes and one
    // more byte stops the scan.
    size += count;
    if (size > kelCore::MAX_SETTINGS_FILE_BYTES)
      error = kelCore::largerThan(kelCore::MAX_SETTINGS_FILE_BYTES);
    else
      text = std::none_of(bytes, bytes + count, [](char byte) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control
        // characters; the cast keeps UTF-8 text acceptable.
        const auto code = static_cast<unsigned char>(byte);
        // Codes 9 to 13 (tab, line feed, vertical tab, form feed, carriage return) pass; the other
        // codes below 32 do not.
        return code < 0x20 && (code < '\t' || code > '\r');
      });
    return text && error.empty();
  };
  const bool read = kelCore::readRegularFile(QFile::encodeName(path).toStdString(), take, error);
  // The callback reports an oversized file through the same error text, so size is answered as
  // "unread" and not as damage, even if reading itself went well.
  if (!read || !error.empty())
  {
    unread = QString::fromStdString(error);
    return nullptr;
  }
  if (!text)
  {
    damage = SettingsModel::tr("it holds bytes that are not text");
    return nullptr;
  }
  auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
  // The status has to be asked for: QSettings throws nothing on malformed lines, it just records a
  // format error.
  if (settings->status() != QSettings::NoError)
  {
    damage = SettingsModel::tr("its lines are not in the INI format");
    return nullptr;
  }
  return settings;
}

}

// ---------------------------------------------------------------------------
// Construction and files

SettingsModel::SettingsModel(QObject* parent)
  : QAbstractItemModel(parent),
    format_(QSettings::InvalidFormat),
    readOnly_(true)
{
  // The icons must be set before the tree is built, because nodes receive them when they are
  // constructed. Without a file name, and read-only from the start, this model has nowhere to
  // save.
  init_();
  reloadModel_(nullptr);
}

SettingsModel::SettingsModel(QObject* parent, QSettings& settings)
  : QAbstractItemModel(parent),
    format_(QSettings::InvalidFormat),
    readOnly_(false)
{
  init_();
  reloadModel_(&settings);
  // Metadata comes after the values because initMetaData_ looks up existing nodes and creates
  // none.
  initMetaData_(settings);
  // The caller's QSettings object is not kept; its format and file name are enough for save to
  // open the file again.
  format_ = settings.format();
  fileName_ = settings.fileName();
}

SettingsModel::~SettingsModel()
{
  save();
}

void SettingsModel::init_()
{
  // Metadata records are stored as QVariants of this type, so Qt must know its stream operators
  // before the records are read.
  MetaData::registerMetaType();
  // The file icon provider needs the widget application. In a process without one, such as a
  // console tool, folders keep an empty icon.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()))
    folderIcon_ = QFileIconProvider().icon(QFileIconProvider::Folder);
  noIcon_ = QIcon();
}

void SettingsModel::reloadModel_(QSettings* settings)
{
  // The indexes held by views point directly at tree nodes. The reset makes views drop them before
  // the old tree is destroyed.
  beginResetModel();
  // The root is no key: it carries the column headers, which headerData reads from it.
  root_.reset(new TreeNode(noIcon_, HEADER_NAME, HEADER_VALUE, nullptr, false));
  if (settings)
    initModelData_(*settings, root_.get(), false);
  endResetModel();
}

void SettingsModel::initModelData_(QSettings& settings, TreeNode* node, bool isPrivate)
{
  // Groups nest with the recursion, so each level must end the group it began or the keys of its
  // siblings would be read from the wrong path.
  settings.beginGroup(node->path());
  for (const QString& group : settings.childGroups())
  {
    // Metadata records are not preferences; initMetaData_ reads them later and attaches them to
    // the nodes they describe.
    if (group == METADATA_GROUP)
      continue;
    // Privacy is inherited: in "Display/Private/Cache/Size", the groups "Private" and "Cache" and
    // the key "Size" are all private. Letter case does not matter.
    const bool groupIsPrivate = isPrivate || group.toCaseFolded() == "private";
    TreeNode* child = new TreeNode(folderIcon_, group, QVariant(), node, groupIsPrivate);
    initModelData_(settings, child, groupIsPrivate);
    node->appendChild(child);
  }
  // Keys come after groups so that a key with the same name as a group finds the group's node
  // already in place.
  for (const QString& key : settings.childKeys())
  {
    // A key that also holds keys below it ("A" beside "A/b") is one node, so that lookups reach its value.
    if (TreeNode* group = node->findChild(key))
      group->setStoredValue(settings.value(key));
    else
      node->appendChild(TreeNode::createKey(noIcon_, key, settings.value(key), node, isPrivate));
  }
  settings.endGroup();
}

void SettingsModel::initMetaData_(QSettings& settings)
{
  settings.beginGroup(METADATA_GROUP);
  for (const QString& key : settings.allKeys())
  {
    const QVariant stored = settings.value(key);
    // Below the metadata group a record has the same path as its key, so the name can be looked up
    // as it is. A record whose key is not in the tree is ignored.
    TreeNode* node = getNode_(key);
    if (node && stored.canConvert<MetaData>())
      node->setMetaData(stored.value<MetaData>(), false);
  }
  settings.endGroup();
}

void SettingsModel::reloadModel()
{
}

int SettingsModel::save()
{
  // A model without a file, or one set to read-only, reports failure and writes nothing. The
  // destructor ignores that answer.
  if (fileName_.isEmpty() || readOnly_)
    return 1;
  // Just the changed values and metadata are written, so entries of the file that this model did
  // not touch remain.
  return saveSettingsFile_(QSettings(fileName_, format_), [this](QSettings& settings) {
    storeNodes_(settings, root_.get(), false);
    storeMetaData_(settings);
    return true;
  });
}

int SettingsModel::loadSettingsFile(const QString& path, QString* why, const QString& requiredPrefix)
{
  // Every refusal ends here, with the reason handed out if the caller asked for it. Result 2 is
  // kept for a readable settings file that lacks the required prefix; other refusals give 1. All
  // checks come before the first setValue, so a refused file changes nothing.
  const auto refuse = [why](const QString& reason, int result = 1) {
    if (why)
      *why = reason;
    return result;
  };
  const QFileInfo info(path);
  if (path.isEmpty() || !info.exists())
    return refuse(tr("the file does not exist"));
  if (info.isDir())
    return refuse(tr("it is a folder"));
  QString damaged;
  QString unread;
  const std::unique_ptr<QSettings> parsed = readSettingsFile(path, damaged, unread);
  // An unread file and a damaged one both come back as null, so the unread reason must be tested
  // first to give the right message.
  if (!unread.isEmpty())
    return refuse(unread);
  if (!parsed)
    return refuse(tr("it is not a settings file: %1").arg(damaged));
  QSettings& settings = *parsed;
  const QStringList keys = settings.allKeys();
  if (keys.isEmpty())
    return refuse(tr("it holds no settings"));
  if (!requiredPrefix.isEmpty() &&
      std::none_of(keys.begin(), keys.end(), [&requiredPrefix](const QString& key) { return key.startsWith(requiredPrefix); }))
    return refuse(tr("it holds no setting %1…").arg(requiredPrefix), 2);

  bool loadedLayout = false;
  for (const QString& key : keys)
  {
    if (key.startsWith(METADATA_GROUP))
      continue;
    // Observers hear of each value that differs from the current one. A key the model does not
    // know is created with UNKNOWN_KEY_METADATA.
    setValue(key, settings.value(key));
    const TreeNode* node = getNode_(key);
    // The type tested is the one the model holds at this point; the records of the file itself are
    // applied after the loop.
    if (node && node->metaData().type() == WINDOW_LAYOUT)
      loadedLayout = true;
  }
  // By now every key of the file has a node, so its metadata records find their place.
  initMetaData_(settings);
  // The signal is sent once, after all values and metadata are in, however many layout keys the
  // file held.
  if (loadedLayout)
    emit layoutLoaded();
  return 0;
}

QString SettingsModel::damage(const QString& path, QString* unread)
{
  QString damaged;
  QString notRead;
  // The parsed settings are thrown away; just the two reasons matter. An empty result can also
  // mean that the file was not read, which `unread` tells apart.
  readSettingsFile(path, damaged, notRead);
  if (unread)
    *unread = notRead;
  return damaged;
}

int SettingsModel::saveSettingsFileAs(const QString& path, bool onlyDeltas)
{
  if (path.isEmpty())
    return 1;
  // Slots connected directly run before the tree is written, so values they set here still reach
  // the file. The signal is sent even when the path is then refused.
  emit aboutToSaveSettingsFile(path);
  // The file is cleared before writing and gets no metadata records, so writing over the model's
  // own file would lose those that save keeps there.
  if (isOwnFile(path))
    return 1;
  return saveSettingsFile_(QSettings(path, QSettings::IniFormat), [this, onlyDeltas](QSettings& settings) {
    // Whatever the file held before is replaced.
    settings.clear();
    if (onlyDeltas)
      storeNodesDeltas_(settings, root_.get());
    else
      storeNodes_(settings, root_.get(), true);
    return true;
  });
}

// Writes the node and everything below it. The root has no parent and is passed over, as are pure
// groups, whose value is invalid. With force set, unchanged values are written too, which a file
// that was just cleared needs.
void SettingsModel::storeNodes_(QSettings& settings, const TreeNode* node, bool force) const
{
  // A key may hold keys below it: they are written too.
  if (node->parent() && node->value().isValid() && (force || node->valueChanged()))
    settings.setValue(node->fullPath(), node->value());
  for (int row = 0; row < node->childCount(); ++row)
    storeNodes_(settings, node->child(row), force);
}

void SettingsModel::storeNodesDeltas_(QSettings& settings, const TreeNode* node) const
{
  // With a default of 30, a value of 60 is written and a value of 30 is left out. A key without a
  // default is written whenever it has a value.
  if (node->parent() && node->value().isValid() && node->value() != node->metaData().defaultValue())
    settings.setValue(node->fullPath(), node->value());
  for (int row = 0; row < node->childCount(); ++row)
    storeNodesDeltas_(settings, node->child(row));
}

void SettingsModel::storeMetaData_(QSettings& settings) const
{
  settings.beginGroup(METADATA_GROUP);
  storeMetaData_(settings, root_.get());
  settings.endGroup();
}

void SettingsModel::storeMetaData_(QSettings& settings, const TreeNode* node) const
{
  // With the metadata group open, the record of "Display/Frame Rate" lands under
  // "_MetaData/Display/Frame Rate". Unchanged records are left as the file has them.
  if (node->parent() && node->value().isValid() && node->metaDataChanged())
    settings.setValue(node->fullPath(), QVariant::fromValue(node->metaData()));
  for (int row = 0; row < node->childCount(); ++row)
    storeMetaData_(settings, node->child(row));
}

int SettingsModel::saveSettingsFile_(const QSettings& settings, const SettingsChange& change) const
{
  // A failed write leaves the previous file as it was.
  return saveSettingsOrWarn(settings, change) ? 0 : 1;
}

bool SettingsModel::isOwnFile(const QString& path) const
{
  const QString ownFile = fileName();
  if (ownFile.isEmpty())
    return false;
  const QFileInfo own(ownFile);
  const QFileInfo other(path);
  // Files not yet written have no canonical path; their absolute paths decide.
  if (own.exists() && other.exists())
    return own.canonicalFilePath() == other.canonicalFilePath();
  return own.absoluteFilePath() == other.absoluteFilePath();
}

// ---------------------------------------------------------------------------
// Item model

QModelIndex SettingsModel::index(int row, int column, const QModelIndex& parent) const
{
  if (!hasIndex(row, column, parent))
    return QModelIndex();
  const TreeNode* parentNode = parent.isValid() ? nodeOf_(parent) : root_.get();
  TreeNode* child = parentNode->child(row);
  // The index carries the node's address, which nodeOf_ turns back into the node.
  return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex SettingsModel::parent(const QModelIndex& index) const
{
  const TreeNode* node = nodeOf_(index);
  if (!node)
    return QModelIndex();
  // Top-level nodes have the root as parent, for which indexOf_ gives the invalid index that Qt
  // expects.
  return indexOf_(node->parent());
}

int SettingsModel::rowCount(const QModelIndex& parent) const
{
  // By Qt convention just the first column has children; otherwise a view would find the same
  // subtree under each cell of a row.
  if (parent.column() > 0)
    return 0;
  const TreeNode* node = parent.isValid() ? nodeOf_(parent) : root_.get();
  return node->childCount();
}

int SettingsModel::columnCount(const QModelIndex& parent) const
{
  const TreeNode* node = parent.isValid() ? nodeOf_(parent) : root_.get();
  return node->columnCount();
}

QVariant SettingsModel::data(const QModelIndex& index, int role) const
{
  const TreeNode* node = nodeOf_(index);
  return node ? node->data(role, index.column()) : QVariant();
}

QVariant SettingsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return QVariant();
  return root_->data(Qt::DisplayRole, section);
}

Qt::ItemFlags SettingsModel::flags(const QModelIndex& index) const
{
  const TreeNode* node = nodeOf_(index);
  return node ? node->flags(index.column()) : Qt::NoItemFlags;
}

bool SettingsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
  if (role != Qt::EditRole && role != Qt::CheckStateRole)
    return QAbstractItemModel::setData(index, value, role);
  const TreeNode* node = nodeOf_(index);
  if (!node)
    return false;
  // A check box sends a check state rather than a boolean: Qt::Checked becomes true, any other
  // state false.
  const QVariant newValue =
    role == Qt::EditRole ? value : QVariant(value == QVariant(static_cast<int>(Qt::Checked)));
  std::unique_ptr<UserEditCommand> command = node->setValue(node->value(), newValue);
  // No command from the node means there is nothing to apply, and the view is told that the edit
  // was not taken.
  if (!command)
    return false;
  // A new edit is queued as if it had been undone, and redo applies it. First edits and repeated
  // ones thus share one path, which ends with the command on the undo stack.
  redoStack_.push_back(std::move(command));
  redo();
  return true;
}

// ---------------------------------------------------------------------------
// Settings interface

void SettingsModel::clear()
{
  // The edit history, the file name and the read-only flag stay.
  globalObservers_.clear();
  pendingObservers_.clear();
  // The registrations made on single keys go with the old tree.
  reloadModel_(nullptr);
}

void SettingsModel::resetDefaults()
{
  resetDefaults_(root_.get());
}

void SettingsModel::resetDefaults(const QString& name)
{
  TreeNode* node = getNode_(name);
  if (!node)
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "rootNode is NULL, cannot reset defaults for a NULL node" << std::endl;
    return;
  }
  // The name may be a group: the reset covers this node and all nodes below it.
  resetDefaults_(node);
}

void SettingsModel::setValue(const QString& name, const QVariant& value)
{
  setValue(name, value, ObserverPtr());
}

void SettingsModel::setValue(const QString& name, const QVariant& value, const MetaData& metaData, ObserverPtr observer)
{
  TreeNode* node = getNode_(name);
  bool changed = false;
  if (node)
  {
    if (node->setMetaData(metaData, true) == 0)
      refreshKey_(node);
    // The comparison keeps a repeated declaration with the same value silent; metadata and
    // observer are still taken over.
    if (node->value() != value)
    {
      node->setDataValue(value);
      refreshKey_(node);
      changed = true;
    }
  }
  else
  {
    // A name without segments, such as "" or "/", cannot become a key; the call then ends without
    // storing anything.
    node = addKeyToTree_(name);
    if (!node)
      return;
    node->setMetaData(metaData, true);
    node->setDataValue(value);
    refreshKey_(node);
    changed = true;
  }
  // Added before the notification, so the observer hears of the value stored by this very call.
  node->addObserver(observer);
  if (changed)
  {
    fireObservers_(name, value, nullptr);
    node->fireSettingChange(nullptr);
  }
}

void SettingsModel::setValue(const QString& name, const QVariant& value, ObserverPtr skipObserver)
{
  TreeNode* node = getNode_(name);
  if (!node)
  {
    // This calls the overload with metadata, which creates the key itself and does not come back
    // here. The level UNKNOWN marks the key until it is declared.
    setValue(name, value, UNKNOWN_KEY_METADATA, ObserverPtr());
    return;
  }
  if (node->value() == value)
    return;
  node->setDataValue(value);
  refreshKey_(node);
  fireObservers_(name, value, skipObserver.get());
  node->fireSettingChange(skipObserver.get());
}

QVariant SettingsModel::value(const QString& name) const
{
  const TreeNode* node = getNode_(name);
  return node ? node->value() : QVariant();
}

QVariant SettingsModel::value(const QString& name, const MetaData& metaData, ObserverPtr observer)
{
  TreeNode* node = getNode_(name);
  if (!node)
  {
    node = addKeyToTree_(name);
    if (!node)
      return QVariant();
    node->setMetaData(metaData, true);
    node->addObserver(observer);
    // A new key takes its default quietly: no observer is called, and the caller learns the value
    // from the return.
    node->setDataValue(metaData.defaultValue());
    refreshKey_(node);
    return metaData.defaultValue();
  }
  node->addObserver(observer);
  if (node->setMetaData(metaData, true) == 0)
  {
    const QVariant defaultValue = metaData.defaultValue();
    // A node can exist without a value, for instance "A" created as the group of "A/b". Declaring
    // "A" with default 5 then stores 5, while a valid value already there is kept.
    if (defaultValue.isValid() && !node->value().isValid())
    {
      node->setDataValue(defaultValue);
      fireObservers_(name, defaultValue, observer.get());
      node->fireSettingChange(nullptr);
    }
    refreshKey_(node);
  }
  return node->value();
}

QVariant SettingsModel::value(const QString& name, ObserverPtr observer)
{
  TreeNode* node = getNode_(name);
  if (!node)
  {
    // Unlike a plain read, this creates the key without a value, so contains answers true for it
    // from now on.
    node = addKeyToTree_(name);
    if (!node)
      return QVariant();
    node->addObserver(observer);
    refreshKey_(node);
    return QVariant();
  }
  addObserver(name, observer);
  return node->value();
}

bool SettingsModel::contains(const QString& name) const
{
  // Any node counts, so "Display" is found as soon as "Display/Frame Rate" exists.
  return getNode_(name) != nullptr;
}

void SettingsModel::saveWidget(QWidget* widget)
{
  WidgetSettings::saveWidget(*this, widget);
}

void SettingsModel::loadWidget(QWidget* widget)
{
  WidgetSettings::loadWidget(*this, widget);
}

QStringList SettingsModel::allNames() const
{
  QStringList names;
  // The lambda calls itself for the children, which needs a named std::function captured by
  // reference.
  std::function<void(const TreeNode*)> collect = [&](const TreeNode* node) {
    // A key that holds keys below it comes before them.
    if (node->isKey())
      names.append(node->fullPath());
    for (int row = 0; row < node->childCount(); ++row)
      collect(node->child(row));
  };
  collect(root_.get());
  return names;
}

int SettingsModel::setMetaData(const QString& name, const MetaData& metaData)
{
  TreeNode* node = getNode_(name);
  if (!node)
    return 1;
  node->setMetaData(metaData, true);
  return 0;
}

int SettingsModel::metaData(const QString& name, MetaData& metaData) const
{
  const TreeNode* node = getNode_(name);
  if (!node)
    return 1;
  // The output is assigned after the key was found, so it stays as it was on failure.
  metaData = node->fullPath().startsWith(METADATA_GROUP) ? METADATA_METADATA : node->metaData();
  return 0;
}

int SettingsModel::addObserver(const QString& name, ObserverPtr observer)
{
  TreeNode* node = getNode_(name);
  // An observer of a missing key is parked under the normalised name, the same spelling
  // addKeyToTree_ searches for when it creates the key.
  if (node)
    node->addObserver(observer);
  else
    pendingObservers_.emplace(keySegments(name).join('/'), observer);
  return 0;
}

int SettingsModel::removeObserver(const QString& name, ObserverPtr observer)
{
  bool removedPending = false;
  const auto range = pendingObservers_.equal_range(keySegments(name).join('/'));
  for (auto it = range.first; it != range.second; ++it)
  {
    if (it->second.get() == observer.get())
    {
      // Erasing invalidates the iterator, so the loop must end here; one call removes at most one
      // waiting registration.
      pendingObservers_.erase(it);
      removedPending = true;
      break;
    }
  }
  TreeNode* node = getNode_(name);
  if (!node)
    return removedPending ? 0 : 1;
  if (!observer)
    return 0;
  return node->removeObserver(observer.get());
}

void SettingsModel::addObserver(ObserverPtr observer)
{
  if (!observer)
    return;
  for (const auto& registered : globalObservers_)
  {
    // An observer is known by its address; registering it again changes nothing, so it hears each
    // change once.
    if (registered.get() == observer.get())
      return;
  }
  globalObservers_.append(std::move(observer));
}

int SettingsModel::removeObserver(ObserverPtr observer)
{
  for (int i = 0; i < globalObservers_.size(); ++i)
  {
    if (globalObservers_[i].get() == observer.get())
    {
      globalObservers_.removeAt(i);
      return 0;
    }
  }
  return 1;
}

QString SettingsModel::fileName() const
{
  return fileName_;
}

bool SettingsModel::isReadOnly() const
{
  return readOnly_;
}

void SettingsModel::setReadOnly(bool readOnly)
{
  readOnly_ = readOnly;
}

// ---------------------------------------------------------------------------
// Tree

SettingsModel::TreeNode* SettingsModel::getNode_(const QString& key) const
{
  const QStringList segments = keySegments(key);
  // Without this test an empty name would lead to the root, which is not a key.
  if (segments.isEmpty())
    return nullptr;
  TreeNode* node = root_.get();
  for (const QString& segment : segments)
  {
    node = node->findChild(segment);
    if (!node)
      return nullptr;
  }
  return node;
}

// Callers must have checked with getNode_ that the key is missing, because the last segment gets a
// new node without a search. Missing groups on the way are created, and the new key has no value
// yet.
SettingsModel::TreeNode* SettingsModel::addKeyToTree_(const QString& key)
{
  const QStringList segments = keySegments(key);
  if (segments.isEmpty())
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Attempt to add key " << key.toStdString()
                                                 << " to settings model tree failed." << std::endl;
    return nullptr;
  }

  TreeNode* node = root_.get();
  bool isPrivate = false;
  const auto append = [this](TreeNode* parent, TreeNode* child) {
    const int row = parent->childCount();
    // Qt requires the insertion to be announced before the tree changes and closed afterwards;
    // views lose track of their rows otherwise.
    beginInsertRows(indexOf_(parent), row, row);
    parent->appendChild(child);
    endInsertRows();
  };
  // The loop stops before the last segment, which is the key. For "Display/Private/Rate" it
  // handles "Display" and "Private", the second sets isPrivate, and "Rate" is then created as
  // private.
  for (int i = 0; i + 1 < segments.size(); ++i)
  {
    const QString& segment = segments[i];
    if (segment.compare("Private", Qt::CaseInsensitive) == 0)
      isPrivate = true;
    TreeNode* group = node->findChild(segment);
    if (!group)
    {
      group = new TreeNode(folderIcon_, segment, QVariant(), node, isPrivate);
      append(node, group);
    }
    node = group;
  }
  TreeNode* keyNode = TreeNode::createKey(noIcon_, segments.last(), QVariant(), node, isPrivate);
  append(node, keyNode);

  // Waiting observers move to the node before the caller goes on to store a value, so in setValue
  // they hear of that first value.
  const auto range = pendingObservers_.equal_range(segments.join('/'));
  for (auto it = range.first; it != range.second; ++it)
    keyNode->addObserver(it->second);
  pendingObservers_.erase(range.first, range.second);
  return keyNode;
}

SettingsModel::TreeNode* SettingsModel::nodeOf_(const QModelIndex& index) const
{
  return index.isValid() ? static_cast<TreeNode*>(index.internalPointer()) : nullptr;
}

QModelIndex SettingsModel::indexOf_(const TreeNode* node) const
{
  // The root is represented by the invalid index, as Qt item models require.
  if (!node || !node->parent())
    return QModelIndex();
  return createIndex(node->row(), 0, const_cast<TreeNode*>(node));
}

void SettingsModel::refreshKey_(const TreeNode* node)
{
  const QModelIndex first = indexOf_(node);
  // The range runs from the first column to the last, so the whole row is redrawn.
  emit dataChanged(first, first.sibling(first.row(), node->columnCount() - 1));
}

void SettingsModel::fireObservers_(const QString& name, const QVariant& value, const Observer* skip) const
{
  // The loop runs over a copy, so an observer may add or remove observers while it is being
  // called. The copied shared pointers also keep each one alive until the loop ends.
  const QList<ObserverPtr> observers = globalObservers_;
  for (const auto& observer : observers)
  {
    if (observer.get() != skip)
      observer->onSettingChange(name, value);
  }
}

void SettingsModel::resetDefaults_(TreeNode* node)
{
  const QVariant defaultValue = node->metaData().defaultValue();
  // Groups without a value of their own are passed over, and keys already at their default cause
  // no notification.
  if (node->isKey() && node->value() != defaultValue)
  {
    node->setDataValue(defaultValue);
    fireObservers_(node->fullPath(), defaultValue, nullptr);
    node->fireSettingChange(nullptr);
  }
  // A key may hold keys below it.
  for (int row = 0; row < node->childCount(); ++row)
    resetDefaults_(node->child(row));
}

// ---------------------------------------------------------------------------
// Edit history and snapshots

bool SettingsModel::canUndo() const
{
  return !undoStack_.empty();
}

bool SettingsModel::canRedo() const
{
  return !redoStack_.empty();
}

void SettingsModel::undo()
{
  applyCommand_(undoStack_, redoStack_, false);
}

void SettingsModel::redo()
{
  applyCommand_(redoStack_, undoStack_, true);
}

void SettingsModel::undoAll()
{
  // Each undo takes one command off the stack, so the loop ends.
  while (canUndo())
    undo();
}

void SettingsModel::clearUndoHistory()
{
  undoStack_.clear();
  redoStack_.clear();
}

// Takes the latest command from one stack, applies it and puts it on the other. After an edit from
// 30 to 60, undo writes 30 and moves the command to the redo stack; redo writes 60 and moves it
// back.
void SettingsModel::applyCommand_(CommandList& from, CommandList& to, bool useNewValue)
{
  if (from.empty())
    return;
  // The command leaves its stack before the value is written, so observers called by setValue do
  // not find it there.
  std::unique_ptr<UserEditCommand> command = std::move(from.back());
  from.pop_back();
  const QString name = command->name;
  setValue(name, useNewValue ? command->newValue : command->oldValue);
  to.push_back(std::move(command));
  // setValue returns early when the value is already the wanted one, so the row is refreshed here
  // as well. The node is looked up anew because observers have run in between.
  if (const TreeNode* node = getNode_(name))
    refreshKey_(node);
  // Sent after the command has reached its new stack, so listeners that ask canUndo or canRedo get
  // the new state.
  emit settingChanged();
}

Settings::Memento* SettingsModel::createMemento() const
{
  return new MementoImpl(*this);
}

SettingsModel::MementoImpl::MementoImpl(const SettingsModel& model)
{
  saveNode_(model.root_.get());
}

void SettingsModel::MementoImpl::saveNode_(const TreeNode* node)
{
  // Nodes without a value are left out. Metadata is saved beside each value so that a key missing
  // at restore time can be declared again in full.
  if (node->parent() && node->value().isValid())
    values_[node->fullPath()] = ValueAndMetaData{node->value(), QVariant::fromValue(node->metaData())};
  for (int row = 0; row < node->childCount(); ++row)
    saveNode_(node->child(row));
}

int SettingsModel::MementoImpl::restore(Settings& settings) const
{
  // Keys are written back one by one and none is removed, so keys created after the snapshot stay.
  for (const auto& entry : values_)
    settings.setValue(entry.first, entry.second.value, entry.second.metaData.value<MetaData>(), ObserverPtr());
  return 0;
}

}
