/*
 * Holds a two-level tree of categories and values together with the CategoryFilter that the tree
 * shows and edits. An edit enters through the model's setData; the item changes itself and the
 * filter, and the model then announces the rows and the filter. In the other direction setFilter
 * takes over a filter and the category items read their state back from it. setDataStore builds
 * the tree, and a listener on the store's names keeps it growing. A category's first child is its
 * no-value row. The exclude flag of a category inverts what the checks of its values mean in the
 * filter.
 */
#include "qttoolkit/categoryfilter/CategoryTreeModel.h"

#include <string>
#include <vector>
#include <QColor>
#include <QFont>
#include "kelData/CategoryFilter.h"
#include "kelData/CategoryNameManager.h"
#include "kelData/DataStore.h"
#include "qttoolkit/categoryfilter/CategoryFilterCounter.h"
#include "qttoolkit/categoryfilter/CategoryValueCodes.h"
#include "qttoolkit/entitytree/RegExpFilterFactoryImpl.h"
#include "qttoolkit/settings/Settings.h"

namespace kelQt {

namespace {

/// Background of a category that keeps some entity from passing the filter.
const QColor CONTRIBUTING_BG_COLOR(195, 225, 240, 255);
/// Background of the other categories.
const QColor MIDLIGHT_BG_COLOR(227, 227, 227, 255);
/// Key under the caller's prefix that lists the locked categories.
const QString LOCKED_SETTING = "LockedCategories";
const Settings::MetaData LOCKED_SETTING_METADATA(Settings::STRING_LIST, QString(""), QString(), Settings::PRIVATE,
  QVariant(), QVariant(), 2, QVariant());

// The pattern and the texts it is matched against both pass through here, so the expression sees
// them in one encoding. QString::fromStdString is the way back.
std::string toUtf8(const QString& text)
{
  return text.toUtf8().toStdString();
}

}

// ---------------------------------------------------------------------------

/// A category row; its exclude flag, regular expression and lock belong to the whole category.
class CategoryTreeModel::CategoryItem : public TreeItem
{
public:
  CategoryItem(const kelData::CategoryNameManager& names, int nameInt)
    : categoryName_(QString::fromStdString(names.nameIntToString(nameInt))),
      nameInt_(nameInt)
  {
  }

  QVariant data(int role) const override
  {
    switch (role)
    {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case ROLE_SORT_STRING:
    case ROLE_CATEGORY_NAME:
      return categoryName_;
    case Qt::FontRole:
      // An invalid variant lets the view use its own font.
      return font_ ? QVariant(*font_) : QVariant();
    case Qt::BackgroundRole:
      return contributesToFilter_ ? CONTRIBUTING_BG_COLOR : MIDLIGHT_BG_COLOR;
    case ROLE_EXCLUDE:
      return unlistedValueChecked_;
    case ROLE_REGEXP_STRING:
      return regExpString_;
    case ROLE_LOCKED_STATE:
      return locked_;
    default:
      return QVariant();
    }
  }

  // Enabled but not selectable: a category row takes clicks without becoming the selection.
  Qt::ItemFlags flags() const override { return Qt::ItemIsEnabled; }

  bool setData(const QVariant& value, int role, kelData::CategoryFilter& filter, bool& filterChanged) override
  {
    filterChanged = false;
    switch (role)
    {
    case ROLE_EXCLUDE:
      return setExclude_(value.toBool(), filter, filterChanged);
    case ROLE_REGEXP_STRING:
      return setRegExp_(value.toString(), filter, filterChanged);
    case ROLE_LOCKED_STATE:
      if (value.toBool() == locked_)
        return false;
      locked_ = value.toBool();
      filterChanged = true;
      return true;
    default:
      return false;
    }
  }

  QString categoryName() const override { return categoryName_; }
  int nameInt() const override { return nameInt_; }
  bool isUnlistedValueChecked() const override { return unlistedValueChecked_; }
  bool isRegExpApplied() const override { return !regExpString_.isEmpty(); }

  void setFont(QFont* font) { font_ = font; }
  ValueItem* valueChild(int row) const;

  /// Stores whether the category keeps some entity from passing; true when that changed.
  bool recalcContributionTo(const kelData::CategoryFilter& filter)
  {
    const bool contributes = filter.nameContributesToFilter(nameInt_);
    const bool changed = contributes != contributesToFilter_;
    contributesToFilter_ = contributes;
    return changed;
  }

  /// Shows what the filter holds for the category; true when anything shown changed.
  bool updateTo(const kelData::CategoryFilter& filter);
  /// Shows these counts beside the values (none for values absent from the map); true when a count changed.
  bool updateCounts(const std::map<int, uint64_t>& counts);
  /// Checks exactly the values that the category's regular expression in the filter matches; true when a check changed.
  bool setChildChecks_(const kelData::CategoryFilter& filter);

private:
  bool setExclude_(bool exclude, kelData::CategoryFilter& filter, bool& filterChanged);
  bool setRegExp_(const QString& pattern, kelData::CategoryFilter& filter, bool& filterChanged);
  /// Writes one value row's check into the filter in the current mode.
  void updateFilter_(const ValueItem& item, kelData::CategoryFilter& filter) const;
  /// Takes one value row's check from the category's value flags; true when it changed.
  bool updateValueItem_(ValueItem& item, const kelData::CategoryFilter::ValuesCheck& values) const;

  QString categoryName_;
  int nameInt_;
  // True in exclude mode. While the category has no entry in the filter, the mode is kept here
  // alone.
  bool unlistedValueChecked_ = false;
  QString regExpString_;
  // The last answer of nameContributesToFilter, kept for the background colour and to notice a
  // change.
  bool contributesToFilter_ = false;
  // Not owned: it points at the model's categoryFont_, which has to outlive the item.
  QFont* font_ = nullptr;
  bool locked_ = false;
};

/// A value row of a category, or the category's no-value row.
class CategoryTreeModel::ValueItem : public TreeItem
{
public:
  ValueItem(const kelData::CategoryNameManager& names, int nameInt, int valueInt)
    : nameInt_(nameInt),
      valueInt_(valueInt),
      valueName_(QString::fromStdString(names.valueIntToString(valueInt)))
  {
  }

  QVariant data(int role) const override
  {
    switch (role)
    {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return displayText_();
    case Qt::CheckStateRole:
      return static_cast<int>(checkState_);
    case ROLE_SORT_STRING:
      // The empty text puts the no-value row ahead of the others in an ascending sort.
      return isNoValue() ? QString("") : displayText_();
    case ROLE_EXCLUDE:
      return isUnlistedValueChecked();
    case ROLE_CATEGORY_NAME:
      return categoryName();
    case ROLE_REGEXP_STRING:
    case ROLE_LOCKED_STATE:
      // These belong to the whole category, so a value row answers with its category's state.
      return parent() ? parent()->data(role) : QVariant();
    default:
      return QVariant();
    }
  }

  // While a regular expression is set, the checks merely show its matches; without flags, setData
  // below refuses to change them.
  Qt::ItemFlags flags() const override
  {
    if (isRegExpApplied())
      return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
  }

  // Changes the check, writes it into the filter in the category's current mode, then brings the
  // category's contribution up to date. The item must already sit under a category, since
  // category_() is dereferenced. Setting the state it already has changes nothing and returns
  // false.
  bool setData(const QVariant& value, int role, kelData::CategoryFilter& filter, bool& filterChanged) override
  {
    filterChanged = false;
    if (role == ROLE_REGEXP_STRING || role == ROLE_LOCKED_STATE)
      return parent() ? parent()->setData(value, role, filter, filterChanged) : false;
    if (role != Qt::CheckStateRole)
      return false;
    const Qt::CheckState state = static_cast<Qt::CheckState>(value.toInt());
    if (state == checkState_ || !(flags() & Qt::ItemIsEnabled))
      return false;
    checkState_ = state;
    const bool exclude = isUnlistedValueChecked();
    const bool checked = state == Qt::Checked;
    // The NO_VALUE entry is either true or absent. In match mode a check stores it and an uncheck
    // removes it; in exclude mode unchecking the row stores it and checking removes it.
    if (isNoValue())
    {
      // In exclude mode this row reads "Has Value": checking it keeps out the entities without a value.
      if (exclude == checked)
        filter.removeValue(nameInt_, valueInt_);
      else
        filter.setValue(nameInt_, valueInt_, true);
    }
    else if (checked)
    {
      // Before the first exclusion there may be no entry at all. NO_VALUE is then written too,
      // because updateValueItem_ reads its absence in exclude mode as a checked row. Excluding
      // value 7 first writes NO_VALUE true and 7 false, and UNLISTED true follows below.
      kelData::CategoryFilter::ValuesCheck values;
      filter.getValues(nameInt_, values);
      if (exclude && values.empty())
        filter.setValue(nameInt_, NO_VALUE, true);
      filter.setValue(nameInt_, valueInt_, !exclude);
    }
    else
      filter.removeValue(nameInt_, valueInt_);
    // A true UNLISTED entry is what marks exclude mode in the filter; updateTo reads the mode back
    // from it.
    if (exclude)
      filter.setValue(nameInt_, UNLISTED, true);
    else
      filter.removeValue(nameInt_, UNLISTED);
    // Comes after all the writes, and the contribution is worked out last because it reads the
    // finished filter.
    filter.simplify(nameInt_);
    category_()->recalcContributionTo(filter);
    filterChanged = true;
    return true;
  }

  QString categoryName() const override { return parent() ? parent()->categoryName() : QString(""); }
  int nameInt() const override { return nameInt_; }
  bool isUnlistedValueChecked() const override { return parent() && parent()->isUnlistedValueChecked(); }
  bool isRegExpApplied() const override { return parent() && parent()->isRegExpApplied(); }

  int valueInt() const { return valueInt_; }
  bool isNoValue() const { return valueInt_ == NO_VALUE; }
  /// The value's text; empty for the no-value row.
  QString valueString() const { return isNoValue() ? QString("") : valueName_; }
  bool isChecked() const { return checkState_ == Qt::Checked; }
  /// True when the check changed.
  bool setChecked(bool checked)
  {
    const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
    const bool changed = state != checkState_;
    checkState_ = state;
    return changed;
  }
  /// A negative count shows none; true when it changed.
  bool setNumMatches(int64_t numMatches)
  {
    const bool changed = numMatches != numMatches_;
    numMatches_ = numMatches;
    return changed;
  }

private:
  // The cast holds because the model adds value items under category items only.
  CategoryItem* category_() const { return static_cast<CategoryItem*>(parent()); }

  // A value "Blue" with 3 matches reads "Blue (3)" in match mode and "Not Blue" in exclude mode,
  // where counts are left out.
  QString displayText_() const
  {
    const bool exclude = isUnlistedValueChecked();
    QString text = valueName_;
    if (exclude)
      text = isNoValue() ? CategoryTreeModel::tr("Has Value") : CategoryTreeModel::tr("Not %1").arg(valueName_);
    if (numMatches_ >= 0 && !exclude)
      text = CategoryTreeModel::tr("%1 (%2)").arg(text).arg(numMatches_);
    return text;
  }

  int nameInt_;
  int valueInt_;
  // -1 stands for no count; a count of 0 is still shown, as "(0)".
  int64_t numMatches_ = -1;
  Qt::CheckState checkState_ = Qt::Unchecked;
  QString valueName_;
};

// The cast holds because a category is given value items as children and nothing else.
CategoryTreeModel::ValueItem* CategoryTreeModel::CategoryItem::valueChild(int row) const
{
  return static_cast<ValueItem*>(child(row));
}

bool CategoryTreeModel::CategoryItem::setExclude_(bool exclude, kelData::CategoryFilter& filter, bool& filterChanged)
{
  if (exclude == unlistedValueChecked_ || !(flags() & Qt::ItemIsEnabled))
    return false;
  // Set before the rows are rewritten, because updateFilter_ reads the new mode from here.
  unlistedValueChecked_ = exclude;
  // With no entry to rewrite, just the item's own flag changes. filterChanged stays false, and the
  // model then emits excludeEdited instead of the filter signals.
  if (filter.getCategoryFilter().count(nameInt_) == 0)
    return true;
  // The checks stay as shown and change meaning: rewrite the category's entry in the new mode.
  filter.removeName(nameInt_);
  // Example: with value 7 checked in match mode, switching to exclude writes UNLISTED true, 7
  // false and, as the no-value row is unchecked, NO_VALUE true.
  filter.setValue(nameInt_, UNLISTED, exclude);
  for (int row = 0; row < childCount(); ++row)
    updateFilter_(*valueChild(row), filter);
  filter.simplify(nameInt_);
  recalcContributionTo(filter);
  filterChanged = true;
  return true;
}

bool CategoryTreeModel::CategoryItem::setRegExp_(const QString& pattern, kelData::CategoryFilter& filter, bool& filterChanged)
{
  if (pattern == regExpString_)
    return false;
  regExpString_ = pattern;
  filterChanged = true;
  // Stays null for an empty pattern, which stands for no expression.
  kelData::RegExpFilterPtr regExp;
  if (!pattern.isEmpty())
    regExp = RegExpFilterFactoryImpl().createRegExpFilter(toUtf8(pattern));
  // The expression decides alone while it is set, and the value rows show its matches; the
  // category's value flags go, so that clearing the expression leaves nothing checked, as shown.
  filter.removeName(nameInt_);
  filter.setCategoryRegExp(nameInt_, regExp);
  filter.simplify(nameInt_);
  recalcContributionTo(filter);
  // Runs after the filter holds the new expression, since the matches are read from the filter.
  // The result can be dropped because the model announces all value rows after this edit.
  setChildChecks_(filter);
  return true;
}

bool CategoryTreeModel::CategoryItem::setChildChecks_(const kelData::CategoryFilter& filter)
{
  const kelData::RegExpFilter* regExp = filter.getRegExp(nameInt_);
  bool changed = false;
  for (int row = 0; row < childCount(); ++row)
  {
    ValueItem* item = valueChild(row);
    // The no-value row is matched as an empty text, so a pattern such as "^$" checks it. Without
    // an expression the row is unchecked. The |= keeps the loop updating rows after the first
    // change.
    changed |= item->setChecked(regExp != nullptr && regExp->match(toUtf8(item->valueString())));
  }
  return changed;
}

// Adds entries but removes none, so the caller must have dropped the category's old entry. An
// unchecked ordinary value is expressed by having no entry.
void CategoryTreeModel::CategoryItem::updateFilter_(const ValueItem& item, kelData::CategoryFilter& filter) const
{
  if (item.isNoValue())
  {
    // Stored when checked in match mode, or when unchecked in exclude mode.
    if (item.isChecked() != unlistedValueChecked_)
      filter.setValue(nameInt_, NO_VALUE, true);
  }
  else if (item.isChecked())
    filter.setValue(nameInt_, item.valueInt(), !unlistedValueChecked_);
}

// The reverse of updateFilter_: a flag that differs from the mode means checked. In exclude mode a
// value stored as false is checked; in match mode one stored as true is.
bool CategoryTreeModel::CategoryItem::updateValueItem_(ValueItem& item, const kelData::CategoryFilter::ValuesCheck& values) const
{
  const auto entry = values.find(item.valueInt());
  if (entry != values.end())
    return item.setChecked(entry->second != unlistedValueChecked_);
  // Values without an entry are unchecked, except the no-value row in exclude mode, which then
  // reads "Has Value" and is checked.
  return item.setChecked(item.isNoValue() && unlistedValueChecked_);
}

bool CategoryTreeModel::CategoryItem::updateTo(const kelData::CategoryFilter& filter)
{
  const QString oldRegExp = regExpString_;
  const bool hasRegExp = filter.getRegExp(nameInt_) != nullptr;
  regExpString_ = hasRegExp ? QString::fromStdString(filter.getRegExpPattern(nameInt_)) : QString();
  bool changed = oldRegExp != regExpString_;
  // The expression decides the checks, so the value flags are not read. The call stands first in
  // the || because it must run even when the pattern has already changed.
  if (hasRegExp)
    return setChildChecks_(filter) || changed;

  kelData::CategoryFilter::ValuesCheck values;
  filter.getValues(nameInt_, values);
  if (!values.empty())
  {
    // Without an UNLISTED entry the category is in match mode.
    const auto unlisted = values.find(UNLISTED);
    const bool exclude = unlisted != values.end() && unlisted->second;
    changed |= exclude != unlistedValueChecked_;
    // The new mode has to be in place before the rows are read, as updateValueItem_ compares each
    // flag with it.
    unlistedValueChecked_ = exclude;
    for (int row = 0; row < childCount(); ++row)
      changed |= updateValueItem_(*valueChild(row), values);
  }
  else
  {
    // No entry says nothing about the mode, so the checks are cleared and the exclude flag stays
    // as it was.
    for (int row = 0; row < childCount(); ++row)
      changed |= valueChild(row)->setChecked(false);
  }
  changed |= recalcContributionTo(filter);
  return changed;
}

bool CategoryTreeModel::CategoryItem::updateCounts(const std::map<int, uint64_t>& counts)
{
  bool changed = false;
  for (int row = 0; row < childCount(); ++row)
  {
    ValueItem* item = valueChild(row);
    const auto count = counts.find(item->valueInt());
    // A value missing from the map goes back to -1, so an old count does not linger.
    changed |= item->setNumMatches(count == counts.end() ? -1 : static_cast<int64_t>(count->second));
  }
  return changed;
}

// ---------------------------------------------------------------------------

/// Keeps the tree in step with the store's category codes.
class CategoryTreeModel::CategoryFilterListener : public kelData::CategoryNameManager::Listener
{
public:
  explicit CategoryFilterListener(CategoryTreeModel& model) : model_(model) {}

  void onAddCategory(int nameInt) override { model_.addName_(nameInt); }
  void onAddValue(int nameInt, int valueInt) override { model_.addValue_(nameInt, valueInt); }
  void onClear() override { model_.clearTree_(); }
  void doneClearing() override {}

private:
  // A plain reference: the listener must be taken off the name manager before the model goes, as
  // the model's destructor does.
  CategoryTreeModel& model_;
};

// ---------------------------------------------------------------------------

CategoryTreeModel::CategoryTreeModel(QObject* parent)
  : QAbstractItemModel(parent),
    filter_(std::make_unique<kelData::CategoryFilter>(nullptr, false)),
    listener_(std::make_shared<CategoryFilterListener>(*this)),
    categoryFont_(std::make_unique<QFont>())
{
  // The items share this one font through a pointer, so it is prepared before any of them exists.
  categoryFont_->setPointSize(categoryFont_->pointSize() + 4);
  categoryFont_->setWeight(QFont::Bold);
}

CategoryTreeModel::~CategoryTreeModel()
{
  deleteItems_();
  if (dataStore_)
    dataStore_->categoryNameManager().removeListener(listener_);
}

// Moves the listener to the new store, then rebuilds the tree and starts an empty filter within
// one model reset. A null store leaves the tree empty. The store is not owned and is used again
// when the listener is removed, so it must still exist then.
void CategoryTreeModel::setDataStore(kelData::DataStore* dataStore)
{
  if (dataStore == dataStore_)
    return;
  if (dataStore_)
    dataStore_->categoryNameManager().removeListener(listener_);
  dataStore_ = dataStore;
  if (dataStore_)
    dataStore_->categoryNameManager().addListener(listener_);

  beginResetModel();
  deleteItems_();
  // Read before the filter is replaced. The signal waits until the reset has ended, so its
  // receivers find the finished tree.
  const bool hadFilter = !filter_->isEmpty();
  filter_ = std::make_unique<kelData::CategoryFilter>(dataStore_, false);
  if (dataStore_)
  {
    // Read once here rather than from the settings again for each category.
    const QStringList lockedList = lockedList_();
    std::vector<int> nameInts;
    dataStore_->categoryNameManager().allCategoryNameInts(nameInts);
    std::vector<int> valueInts;
    for (const int nameInt : nameInts)
    {
      // The item arrives with its no-value row, so the store's values follow from row 1 on.
      std::unique_ptr<CategoryItem> made = createCategory_(nameInt, lockedList);
      CategoryItem* item = made.get();
      categories_.push_back(std::move(made));
      categoriesByName_[nameInt] = item;
      dataStore_->categoryNameManager().allValueIntsInCategory(nameInt, valueInts);
      for (const int valueInt : valueInts)
        item->addChild(std::make_unique<ValueItem>(dataStore_->categoryNameManager(), nameInt, valueInt));
    }
  }
  endResetModel();
  if (hadFilter)
    emit filterChanged(*filter_);
}

const kelData::CategoryFilter& CategoryTreeModel::categoryFilter() const
{
  return *filter_;
}

void CategoryTreeModel::setSettings(Settings* settings, const QString& settingsKeyPrefix)
{
  settings_ = settings;
  // A prefix of "Filter" gives the key "Filter/LockedCategories".
  settingsKey_ = settingsKeyPrefix + "/" + LOCKED_SETTING;
  if (!settings_)
    return;
  const QStringList lockedList = lockedList_();
  for (int row = 0; row < categories_.size(); ++row)
    updateLockedState_(lockedList, *categories_[row]);
}

QStringList CategoryTreeModel::lockedList_() const
{
  if (!settings_)
    return QStringList();
  // The key's default, an empty text, reads as a list of one empty name; no category has an empty name.
  QStringList lockedList = settings_->value(settingsKey_, LOCKED_SETTING_METADATA, nullptr).toStringList();
  lockedList.removeAll(QString());
  return lockedList;
}

void CategoryTreeModel::updateLockedState_(const QStringList& lockedList, CategoryItem& item)
{
  if (!lockedList.contains(item.categoryName(), Qt::CaseSensitive))
    return;
  bool filterChanged = false;
  // Goes to the item rather than through the model's setData, so the setting just read is not
  // written back and no signal is sent.
  item.setData(true, ROLE_LOCKED_STATE, *filter_, filterChanged);
}

// Needs a data store for the names. The item is not yet part of the tree, so the caller adds it
// and tells the views.
std::unique_ptr<CategoryTreeModel::CategoryItem> CategoryTreeModel::createCategory_(int nameInt,
  const QStringList& lockedList)
{
  auto item = std::make_unique<CategoryItem>(dataStore_->categoryNameManager(), nameInt);
  item->setFont(categoryFont_.get());
  updateLockedState_(lockedList, *item);
  item->addChild(std::make_unique<ValueItem>(dataStore_->categoryNameManager(), nameInt, NO_VALUE));
  return item;
}

void CategoryTreeModel::addName_(int nameInt)
{
  // The item is complete, with its no-value row, before the insertion begins, so views find that
  // child as soon as the row appears.
  std::unique_ptr<CategoryItem> item = createCategory_(nameInt, lockedList_());
  const int row = categories_.size();
  beginInsertRows(QModelIndex(), row, row);
  // The plain pointer is taken before the move on the next line empties item.
  categoriesByName_[nameInt] = item.get();
  categories_.push_back(std::move(item));
  endInsertRows();
}

void CategoryTreeModel::addValue_(int nameInt, int valueInt)
{
  CategoryItem* category = findNameTree_(nameInt);
  if (category == nullptr)
    return;
  auto item = std::make_unique<ValueItem>(dataStore_->categoryNameManager(), nameInt, valueInt);
  const kelData::RegExpFilter* regExp = filter_->getRegExp(nameInt);
  // Under a regular expression a new value gets its check from the expression, as the existing
  // rows did; otherwise it starts unchecked.
  if (category->isRegExpApplied() && regExp != nullptr)
    item->setChecked(regExp->match(toUtf8(item->valueString())));
  const int row = category->childCount();
  // The parent index is built by hand, with the item stored as a TreeItem pointer like in index().
  beginInsertRows(createIndex(categories_.indexOf(category), 0, static_cast<TreeItem*>(category)), row, row);
  category->addChild(std::move(item));
  endInsertRows();
}

void CategoryTreeModel::clearTree_()
{
  beginResetModel();
  deleteItems_();
  // The filter is keyed by the category codes that have just been cleared, so it is emptied along
  // with the rows.
  filter_->clear();
  endResetModel();
}

// The map points into categories_ without owning anything, so it is emptied before the items are
// deleted. While views are attached, callers wrap this in a model reset.
void CategoryTreeModel::deleteItems_()
{
  categoriesByName_.clear();
  categories_.clear();
}

CategoryTreeModel::CategoryItem* CategoryTreeModel::findNameTree_(int nameInt) const
{
  const auto found = categoriesByName_.find(nameInt);
  return found == categoriesByName_.end() ? nullptr : found->second;
}

QModelIndex CategoryTreeModel::index(int row, int column, const QModelIndex& parent) const
{
  // hasIndex checks the row against rowCount, which the unchecked element accesses below depend
  // on.
  if (!hasIndex(row, column, parent))
    return QModelIndex();
  if (parent.isValid())
    return createIndex(row, column, static_cast<TreeItem*>(parent.internalPointer())->child(row));
  // Stored as TreeItem because the pointer is read back from void* as TreeItem; both sides must
  // use the same type.
  return createIndex(row, column, static_cast<TreeItem*>(categories_[row]));
}

QModelIndex CategoryTreeModel::parent(const QModelIndex& child) const
{
  if (!child.isValid())
    return QModelIndex();
  TreeItem* parentItem = static_cast<TreeItem*>(child.internalPointer())->parent();
  // Categories have no parent item, which makes them the top level.
  if (parentItem == nullptr)
    return QModelIndex();
  // Only categories have children, so the cast holds; it is needed because the container looks
  // rows up by CategoryItem pointer.
  return createIndex(categories_.indexOf(static_cast<CategoryItem*>(parentItem)), 0, parentItem);
}

int CategoryTreeModel::rowCount(const QModelIndex& parent) const
{
  if (!parent.isValid())
    return categories_.size();
  // By Qt's convention children hang under column 0 alone.
  if (parent.column() != 0)
    return 0;
  return static_cast<TreeItem*>(parent.internalPointer())->childCount();
}

int CategoryTreeModel::columnCount(const QModelIndex&) const
{
  return 1;
}

QVariant CategoryTreeModel::data(const QModelIndex& index, int role) const
{
  if (!index.isValid())
    return QVariant();
  return static_cast<TreeItem*>(index.internalPointer())->data(role);
}

QVariant CategoryTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
    return section == 0 ? QVariant(tr("Category")) : QVariant();
  return QAbstractItemModel::headerData(section, orientation, role);
}

Qt::ItemFlags CategoryTreeModel::flags(const QModelIndex& index) const
{
  if (!index.isValid())
    return Qt::NoItemFlags;
  return static_cast<TreeItem*>(index.internalPointer())->flags();
}

// The item applies the edit to itself and the filter; this method then stores the lock list if
// needed and sends the signals. Nothing is announced when the item reports no change.
bool CategoryTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
  if (!index.isValid())
    return QAbstractItemModel::setData(index, value, role);
  TreeItem* item = static_cast<TreeItem*>(index.internalPointer());
  bool filterWasChanged = false;
  const bool changed = item->setData(value, role, *filter_, filterWasChanged);
  // Having children tells a category from a value here, since a category holds at least its
  // no-value row.
  if (settings_ && item->childCount() > 0 && role == ROLE_LOCKED_STATE)
  {
    QStringList lockedList = lockedList_();
    // Removed before it may be appended, so locking a listed category again does not add its name
    // twice. Unlocking A in the list A, B stores B.
    lockedList.removeOne(item->categoryName());
    if (value.toBool())
      lockedList.append(item->categoryName());
    settings_->setValue(settingsKey_, lockedList);
  }
  if (!changed)
    return false;
  emit dataChanged(index, index);
  // Reached when the exclude switch is flipped on a category without an entry in the filter. The
  // value texts change, for example from "Blue" to "Not Blue", so the children are announced
  // although the filter is the same.
  if (!filterWasChanged)
  {
    emitChildrenDataChanged_(index);
    emit excludeEdited(item->nameInt(), item->isUnlistedValueChecked());
    return true;
  }
  // An edit through a value row may change every value row of its category (a regular expression
  // checks its matches), so all of them are announced with the category.
  const QModelIndex category = index.parent().isValid() ? index.parent() : index;
  // A changed check can alter the category's contribution and with it the background of its row.
  if (category != index)
    emit dataChanged(category, category);
  emitChildrenDataChanged_(category);
  emit filterChanged(*filter_);
  // Sent for edits made through this method alone; setFilter and setDataStore send just
  // filterChanged.
  emit filterEdited(*filter_);
  return true;
}

void CategoryTreeModel::emitChildrenDataChanged_(const QModelIndex& parent)
{
  const int rows = rowCount(parent);
  const int columns = columnCount(parent);
  // Without children, rows - 1 would be -1 and give an invalid index.
  if (rows == 0 || columns == 0)
    return;
  emit dataChanged(index(0, 0, parent), index(rows - 1, columns - 1, parent));
}

void CategoryTreeModel::setFilter(const kelData::CategoryFilter& filter)
{
  // Has to come before the assignment below, as setDataStore replaces filter_ with an empty one. A
  // filter without a store is applied to the current tree.
  if (filter.getDataStore() != nullptr && filter.getDataStore() != dataStore_)
    setDataStore(filter.getDataStore());
  // Edits in the tree simplify the filter too, so the comparison sets simplified forms against
  // each other. The caller's filter is const and stays as it is.
  kelData::CategoryFilter simplified(filter);
  simplified.simplify();
  // Stopping without a signal here also keeps two connected filter views from answering each other
  // endlessly.
  if (*filter_ == simplified)
    return;
  filter_->assign(simplified, false);
  if (categories_.size() == 0)
    return;
  std::vector<int> changedRows;
  // Rows are gathered in ascending order, as emitCategoriesChanged_ needs.
  for (int row = 0; row < categories_.size(); ++row)
  {
    if (categories_[row]->updateTo(*filter_))
      changedRows.push_back(row);
  }
  emitCategoriesChanged_(changedRows);
  emit filterChanged(*filter_);
}

void CategoryTreeModel::processCategoryCounts(const CategoryCountResults& results)
{
  // Used for a category missing from the results, so that its old counts disappear.
  static const std::map<int, uint64_t> NO_COUNTS;
  std::vector<int> changedRows;
  for (int row = 0; row < categories_.size(); ++row)
  {
    CategoryItem* item = categories_[row];
    const auto found = results.allCategories.find(item->nameInt());
    if (item->updateCounts(found == results.allCategories.end() ? NO_COUNTS : found->second))
      changedRows.push_back(row);
  }
  emitCategoriesChanged_(changedRows);
}

void CategoryTreeModel::emitCategoriesChanged_(const std::vector<int>& rows)
{
  if (rows.empty())
    return;
  // One signal covers first to last, so the rows must be ascending: for 2 and 5 it spans 2 to 5,
  // including the unchanged 3 and 4.
  emit dataChanged(index(rows.front(), 0), index(rows.back(), 0));
  // The checks and counts are shown on the value rows: views and the search proxy hear of those too.
  for (const int row : rows)
    emitChildrenDataChanged_(index(row, 0));
}

}
