/*
 * Decides which bookmark rows are visible and in what order. The set of hidden category names is
 * the one piece of filter state: a changing call updates it, has the rows filtered again and then
 * emits filtersChanged with the difference. Sorting bypasses the display texts and compares the
 * events behind two source rows, falling through a chain of keys until one differs.
 */
#include "extensions/bookmarks/window/CategoryFilterProxy.h"

#include "plugins/common/bookmarks/BMEvents.h"
#include "extensions/bookmarks/window/BookmarkItemModel.h"

namespace Ternelo2 {
namespace BookmarkEvents {

namespace {

// Must match the source model's layout: time in column 0, category in 1, text in 2.
constexpr int CATEGORY_COLUMN = 1;

/// -1, 0 or 1 as `a` sorts before, with or after `b`.
template <typename T>
int sign(const T& a, const T& b)
{
  return a < b ? -1 : (b < a ? 1 : 0);
}

// Times that TimeStamp's own == calls equal give 0, which hands the decision to the next key.
int timeOrder(const BMEvent& a, const BMEvent& b)
{
  const kelCore::TimeStamp left = a.timeStamp();
  const kelCore::TimeStamp right = b.timeStamp();
  return left < right ? -1 : (left == right ? 0 : 1);
}

}

CategoryFilterProxy::CategoryFilterProxy(QObject* parent)
  : QSortFilterProxyModel(parent)
{
  // Used by the base comparison, which lessThan falls back on for columns past the text column.
  setSortRole(BOOKMARK_SORT_ROLE);
}

bool CategoryFilterProxy::isFiltered(const QString& categoryName) const
{
  return filters_.contains(categoryName);
}

bool CategoryFilterProxy::hasFilters() const
{
  return !filters_.isEmpty();
}

QStringList CategoryFilterProxy::saveState() const
{
  return filters_.values();
}

void CategoryFilterProxy::restoreState(const QStringList& state)
{
  QSet<QString> filters(state.begin(), state.end());
  // After the swap filters_ holds the new set and the local one the old, which gives the two
  // differences below. From {A, B} to {B, C}, C is reported as added and A as removed.
  filters_.swap(filters);
  invalidateFilter();
  emit filtersChanged((filters_ - filters).values(), (filters - filters_).values());
}

void CategoryFilterProxy::addFilter(const QString& categoryName)
{
  // Stopping on a known name also ends the echo from a slot that answers filtersChanged by setting
  // the same filter again.
  if (filters_.contains(categoryName))
    return;
  filters_.insert(categoryName);
  invalidateFilter();
  emit filtersChanged({categoryName}, {});
}

void CategoryFilterProxy::removeFilter(const QString& categoryName)
{
  if (!filters_.remove(categoryName))
    return;
  invalidateFilter();
  emit filtersChanged({}, {categoryName});
}

QVariant CategoryFilterProxy::headerData(int section, Qt::Orientation orientation, int role) const
{
  const QVariant header = QSortFilterProxyModel::headerData(section, orientation, role);
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section == CATEGORY_COLUMN && hasFilters())
    return header.toString() + " (Filtered)";
  return header;
}

void CategoryFilterProxy::setSourceModel(QAbstractItemModel* sourceModel)
{
  // Set before the base call, because that call resets the proxy and may already lead to
  // comparisons that use this pointer. It is null for a model of another class.
  bookmarkModel_ = qobject_cast<const BookmarkItemModel*>(sourceModel);
  QSortFilterProxyModel::setSourceModel(sourceModel);
}

const BMEvent* CategoryFilterProxy::eventOf_(const QModelIndex& index) const
{
  if (bookmarkModel_ != nullptr)
    return bookmarkModel_->itemAtIndex(index);
  return static_cast<const BMEvent*>(index.data(BOOKMARK_EVENT_ROLE).value<void*>());
}

bool CategoryFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
  // With nothing hidden the category cell is not read at all. Below, a row without a category cell
  // or name stays visible, since it cannot match a hidden name.
  if (filters_.isEmpty())
    return true;
  const QModelIndex category = sourceModel()->index(sourceRow, CATEGORY_COLUMN, sourceParent);
  if (!category.isValid())
    return true;
  const QVariant name = category.data(Qt::DisplayRole);
  return !name.isValid() || !filters_.contains(name.toString());
}

bool CategoryFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
  const BMEvent* leftEvent = eventOf_(left);
  // Rows without an event sort after those with one, and two such rows count as equal.
  if (bookmarkModel_ == nullptr && !right.data(BOOKMARK_EVENT_ROLE).canConvert<void*>())
    return leftEvent != nullptr;
  const BMEvent* rightEvent = eventOf_(right);
  if (leftEvent == nullptr)
    return false;
  if (rightEvent == nullptr)
    return true;

  const int time = timeOrder(*leftEvent, *rightEvent);
  // Byte order of the UTF-8 texts: upper-case letters before lower-case ones.
  // The texts are made only when the order needs them.
  const auto category = [leftEvent, rightEvent] {
    return sign(leftEvent->userCategoryString(), rightEvent->userCategoryString());
  };
  int primary;
  switch (left.column())
  {
  case 0:
    primary = time;
    break;
  case 1:
    primary = category();
    break;
  case 2:
    primary = sign(leftEvent->userTextString(), rightEvent->userTextString());
    break;
  default:
    return QSortFilterProxyModel::lessThan(left, right);
  }
  if (primary != 0)
    return primary < 0;
  if (time != 0)
    return time < 0;
  // The lower priority order goes first: 1 against 3 gives -2, so the left row precedes.
  const int priority = leftEvent->priorityOrder() - rightEvent->priorityOrder();
  if (priority != 0)
    return priority < 0;
  // When sorting by category the names are already known to be equal here, so they are not built
  // again.
  const int categories = left.column() == 1 ? 0 : category();
  if (categories != 0)
    return categories < 0;
  // Two different rows never tie, so the result does not depend on the order before sorting.
  return left.row() < right.row();
}

}
}
