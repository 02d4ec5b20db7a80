/*
 * Turns a category filter into a sorted row of closeable crumbs and feeds the user's removals back
 * to whoever owns the filter. setFilter stores a simplified copy, and rebuildList_ derives the
 * whole list from it, choosing per category between an expression crumb, single value crumbs and
 * one group crumb. A click reported by the delegate reaches removeFilter_, which finds the term
 * through the crumb's data roles, edits the copy and emits it. The clear listener is registered
 * with the store of the held filter, so it has to be removed before that filter is replaced and
 * added again afterwards. Size hints are cached and must be invalidated whenever rows, width or
 * crumb sizes change.
 */
#include "qttoolkit/helpers/CategoryDataBreadcrumbs.h"

#include <algorithm>
#include <QListWidget>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include "kelData/CategoryNameManager.h"
#include "kelData/DataStore.h"
#include "qttoolkit/categoryfilter/CategoryValueCodes.h"
#include "qttoolkit/entitylists/EntityCategoryFilter.h"
#include "qttoolkit/widgets/FormatTooltip.h"

namespace kelQt
{

namespace
{

/// Data roles of a crumb beyond the shown text and the tool tip.
constexpr int NAME_TEXT_ROLE = Qt::UserRole;
constexpr int NAME_ROLE = Qt::UserRole + 1;
// Set on value crumbs only. removeFilter_ takes a crumb without it as standing for the whole
// category.
constexpr int VALUE_ROLE = Qt::UserRole + 2;
constexpr int FLAG_ROLE = Qt::UserRole + 3;
// Jumps over Qt::UserRole + 4, which CloseableItemDelegate::ALT_FILL_ROLE uses on the same items.
constexpr int SORT_ROLE = Qt::UserRole + 5;

/// Values listed in a group crumb's tool tip before the rest is only counted.
constexpr int VALUES_LIST_LIMIT = 25;


/// Rich text of a name, value or expression text.
QString escaped(const QString& text)
{
  return text.toHtmlEscaped();
}

/// Stores the value in the field and tells whether it changed.
template <typename Value>
bool changeField(Value& field, const Value& value)
{
  if (field == value)
    return false;
  field = value;
  return true;
}

// Keeps the codes in the container's order and drops their flags, since the group tool tips list
// texts only.
std::vector<int> valueInts(const kelData::CategoryFilter::ValuesCheck& values)
{
  std::vector<int> ints;
  for (const auto& entry : values)
    ints.push_back(entry.first);
  return ints;
}

}

bool SortedListWidgetItem::operator<(const QListWidgetItem& other) const
{
  // Compares by character code, so case matters: "Zebra" comes before "apple".
  return data(SORT_ROLE).toString() < other.data(SORT_ROLE).toString();
}

/// Empties the bar's filter when the category codes of its filter's store are cleared.
class CategoryDataBreadcrumbs::FilterClearListener : public kelData::CategoryNameManager::Listener
{
public:
  // The bar is borrowed, which is why its destructor has to unregister the listener before the bar
  // goes away.
  explicit FilterClearListener(CategoryDataBreadcrumbs* bar) : bar_(bar) {}

  void onAddCategory(int) override {}
  void onAddValue(int, int) override {}
  void onClear() override { bar_->dropClearedCodes_(); }
  void doneClearing() override {}

private:
  CategoryDataBreadcrumbs* bar_;
};

CategoryDataBreadcrumbs::CategoryDataBreadcrumbs(QWidget* parent)
  : QWidget(parent),
    list_(new QListWidget(this)),
    closeableDelegate_(new CloseableItemDelegate(this)),
    plainDelegate_(new QStyledItemDelegate(this)),
    emptyText_(tr("No active category filter"))
{
  list_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  list_->setContentsMargins(0, 0, 0, 0);
  list_->setFocusPolicy(Qt::NoFocus);
  // Without tracking, move events arrive only while a button is held, and the delegate could not
  // show its hover look.
  list_->setMouseTracking(true);
  list_->setFlow(QListView::LeftToRight);
  list_->setWrapping(true);
  list_->setResizeMode(QListView::Adjust);
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setFrameShape(QFrame::NoFrame);
  QPalette palette = list_->palette();
  // A fully transparent base lets the parent's background show between the crumbs.
  palette.setBrush(QPalette::All, QPalette::Base, QColor(255, 255, 255, 0));
  list_->setPalette(palette);

  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);

  list_->setItemDelegate(closeableDelegate_);
  connect(closeableDelegate_, &CloseableItemDelegate::closeClicked, this, &CategoryDataBreadcrumbs::removeFilter_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(list_);

  // No filter is held yet, so this puts up the empty-text line and switches to the plain delegate.
  // It needs emptyText_ and both delegates, which the initializer list has set.
  rebuildList_();
  listener_ = std::make_shared<FilterClearListener>(this);
}

CategoryDataBreadcrumbs::~CategoryDataBreadcrumbs()
{
  // Runs while filter_ still exists, because the store to unregister from is reached through it.
  removeListener_();
}

void CategoryDataBreadcrumbs::addListener_()
{
  if (filter_ && filter_->getDataStore())
    filter_->getDataStore()->categoryNameManager().addListener(listener_);
}

// Finds the store through the filter held now. Called after filter_ was replaced, it would address
// the new store and leave the listener registered with the old one.
void CategoryDataBreadcrumbs::removeListener_()
{
  if (filter_ && filter_->getDataStore())
    filter_->getDataStore()->categoryNameManager().removeListener(listener_);
}

// The round trip ends by itself: an edit here sets the filter, whose update calls setFilter, and
// setFilter emits nothing. Earlier bindings stay connected when another filter is bound.
void CategoryDataBreadcrumbs::bindTo(EntityCategoryFilter* filter)
{
  if (!filter)
    return;
  connect(this, &CategoryDataBreadcrumbs::filterEdited, filter, &EntityCategoryFilter::setCategoryFilter);
  connect(filter, &EntityCategoryFilter::filterUpdated, this, &CategoryDataBreadcrumbs::synchronizeToSenderFilter_);
  setFilter(filter->categoryFilter());
}

void CategoryDataBreadcrumbs::synchronizeToSenderFilter_()
{
  // sender() is null outside a signal delivery, so a direct call of this slot does nothing.
  if (auto* filter = qobject_cast<EntityCategoryFilter*>(sender()))
    setFilter(filter->categoryFilter());
}

void CategoryDataBreadcrumbs::setFilter(const kelData::CategoryFilter& filter)
{
  // Passing the held object itself is a no-op. A caller that wants a rebuild from the same terms
  // has to pass a copy, as setMinimumGroupSize does.
  if (&filter == filter_.get())
    return;
  removeListener_();
  filter_ = std::make_unique<kelData::CategoryFilter>(filter);
  // Simplifying comes before the rebuild because the crumbs are chosen from the values and counts
  // that remain in the copy.
  filter_->simplify();
  addListener_();
  rebuildList_();
}

void CategoryDataBreadcrumbs::clearFilter()
{
  // With no filter held, an empty-text line that is already showing stays.
  if (!filter_)
    return;
  removeListener_();
  filter_.reset();
  list_->clear();
  sizeHintsValid_ = false;
  updateGeometry();
}

// Called from the listener's onClear. The filter object is kept, only its terms go, and
// filterEdited is not emitted.
void CategoryDataBreadcrumbs::dropClearedCodes_()
{
  // The codes the filter holds name nothing once the store's codes are cleared, as when another
  // scenario replaces the store's: a crumb kept would show a blank or another category, and
  // closing it would filter the next scenario by them. The bound entity category filter empties
  // itself alike.
  if (filter_)
    filter_->clear();
  rebuildList_();
}

void CategoryDataBreadcrumbs::rebuildList_()
{
  list_->clear();
  if (filter_)
  {
    std::vector<int> names;
    for (const auto& entry : filter_->getCategoryFilter())
      names.push_back(entry.first);
    // Without a store there are no texts to sort by. addNameToList_ then adds nothing and the list
    // ends up with the empty-text line.
    if (const kelData::DataStore* store = filter_->getDataStore())
    {
      const kelData::CategoryNameManager& manager = store->categoryNameManager();
      std::stable_sort(names.begin(), names.end(), [&manager](int left, int right) {
        return manager.nameIntToString(left) < manager.nameIntToString(right);
      });
    }
    // The fill flips per category, not per crumb, so all crumbs of one category share a fill.
    // Sorting the names first makes neighbouring categories differ once the list itself is sorted.
    bool alternate = false;
    for (int name : names)
    {
      addNameToList_(name, alternate);
      alternate = !alternate;
    }
    list_->sortItems(Qt::AscendingOrder);
  }
  // Comes after the crumbs are added, since it picks the delegate by whether the list has rows.
  addNoValidItemIfEmptyList_();
  invalidateLayout_();
}

// Dereferences the filter and its store unchecked. It is reached only from addNameToList_, behind
// that method's guard, directly or through buildValuesHtmlList_.
QString CategoryDataBreadcrumbs::valueText_(int valueInt) const
{
  return QString::fromStdString(filter_->getDataStore()->categoryNameManager().valueIntToString(valueInt));
}

// Adds the crumbs of one category. An expression takes precedence over values; otherwise the
// presence of UNLISTED decides whether the values are shown as exclusions or as matches, and their
// number decides between single crumbs and a group.
void CategoryDataBreadcrumbs::addNameToList_(int nameInt, bool alternate)
{
  if (!filter_ || !filter_->getDataStore())
    return;
  const QString name =
    QString::fromStdString(filter_->getDataStore()->categoryNameManager().nameIntToString(nameInt));
  const QString pattern = QString::fromStdString(filter_->getRegExpPattern(nameInt));
  if (!pattern.isEmpty())
  {
    QListWidgetItem* crumb = addNameCrumb_(nameInt, name, alternate);
    // The crumb's own text is plain and stays unescaped; only the tool tip is rich text. The sort
    // key set by addNameCrumb_ remains the bare name.
    crumb->setText(tr("<%1>").arg(name));
    crumb->setToolTip(formatTooltip(tr("%1 Regular Expression").arg(escaped(name)),
      tr("Regular Expression filter on a variety of values in the '%1' Category, matching values with the "
         "following expression:<p><code>%2</code>")
        .arg(escaped(name), escaped(pattern))));
    return;
  }

  kelData::CategoryFilter::ValuesCheck values;
  filter_->getValues(nameInt, values);
  // Passes the entry's flag through unchanged, because removeFilter_ inverts it when the crumb is
  // closed.
  const auto addExclusion = [&](int value, bool flag) {
    const QString text = valueText_(value);
    addValueCrumb_(nameInt, name, value, flag, tr("Not %1").arg(text), alternate,
      tr("Exclude %1: %2").arg(escaped(name), escaped(text)),
      tr("Match without value '%2' in category '%1'.").arg(escaped(name), escaped(text)));
  };
  const auto addExclusionGroup = [&](const std::vector<int>& listed) {
    addNameCrumb_(nameInt, name, alternate)
      ->setToolTip(formatTooltip(tr("%1 Category").arg(escaped(name)),
        tr("Filter a variety of values in the '%1' Category, excluding values:<ul>%2</ul>")
          .arg(escaped(name), buildValuesHtmlList_(listed, VALUES_LIST_LIMIT))));
  };

  // With UNLISTED in the filter, the remaining entries are presented as what is excluded. Erasing
  // it here keeps it out of the counts and the tool tips.
  if (values.erase(UNLISTED) > 0)
  {
    const int count = static_cast<int>(values.size());
    if (values.erase(NO_VALUE) > 0)
    {
      // count still includes the NO_VALUE just erased, hence the minus one. With a group size of
      // 3, NO_VALUE and three values give 4 - 1 = 3 and three "Not" crumbs; a fourth value gives 4
      // and one group crumb. With no other value, no crumb is added.
      if (count - 1 <= minimumGroupSize_)
      {
        for (const auto& entry : values)
          addExclusion(entry.first, entry.second);
      }
      else
        addExclusionGroup(valueInts(values));
      return;
    }
    // NO_VALUE is not in the filter here, so it counts as one more exclusion with its own "Has"
    // crumb. With a group size of 3, two values give 2 + 1 = 3 single crumbs, while three values
    // give 4 and a group.
    if (count + 1 <= minimumGroupSize_)
    {
      // The filter has no entry for NO_VALUE, so the flag is given as false; closing the crumb
      // then sets NO_VALUE to true.
      addValueCrumb_(nameInt, name, NO_VALUE, false, tr("Has %1").arg(name), alternate,
        tr("%1: Has Value").arg(escaped(name)), tr("Match empty value in category '%1'.").arg(escaped(name)));
      for (const auto& entry : values)
        addExclusion(entry.first, entry.second);
    }
    else
    {
      std::vector<int> listed = valueInts(values);
      // Put first so that the tool tip names the empty value even when a long list is cut off.
      listed.insert(listed.begin(), NO_VALUE);
      addExclusionGroup(listed);
    }
    return;
  }

  // Here each value is its own term: with a group size of 3, three values make three crumbs and
  // four make a group. An empty set adds nothing.
  if (static_cast<int>(values.size()) <= minimumGroupSize_)
  {
    for (const auto& entry : values)
    {
      const QString text = valueText_(entry.first);
      addValueCrumb_(nameInt, name, entry.first, entry.second, entry.first == NO_VALUE ? tr("No %1").arg(name) : text,
        alternate, tr("%1: %2").arg(escaped(name), escaped(text)),
        tr("Match value '%2' in category '%1'.").arg(escaped(name), escaped(text)));
    }
    return;
  }
  addNameCrumb_(nameInt, name, alternate)
    ->setToolTip(formatTooltip(tr("%1 Category").arg(escaped(name)),
      tr("Filter a variety of values in the '%1' Category, including values:<ul>%2</ul>")
        .arg(escaped(name), buildValuesHtmlList_(valueInts(values), VALUES_LIST_LIMIT))));
}

// Leaves VALUE_ROLE unset, so closing this crumb removes the category with all its values. The
// list owns the returned item; callers use the pointer to set the tool tip or text.
QListWidgetItem* CategoryDataBreadcrumbs::addNameCrumb_(int nameInt, const QString& nameText, bool alternate)
{
  auto* crumb = new SortedListWidgetItem(tr("[%1]").arg(nameText));
  crumb->setData(NAME_TEXT_ROLE, nameText);
  crumb->setData(NAME_ROLE, nameInt);
  crumb->setData(FLAG_ROLE, true);
  crumb->setData(CloseableItemDelegate::ALT_FILL_ROLE, alternate);
  crumb->setData(SORT_ROLE, nameText);
  list_->addItem(crumb);
  return crumb;
}

void CategoryDataBreadcrumbs::addValueCrumb_(int nameInt, const QString& nameText, int valueInt, bool flag,
  const QString& shown, bool alternate, const QString& title, const QString& description)
{
  auto* crumb = new SortedListWidgetItem(shown);
  crumb->setToolTip(formatTooltip(title, description));
  crumb->setData(NAME_TEXT_ROLE, nameText);
  crumb->setData(NAME_ROLE, nameInt);
  crumb->setData(VALUE_ROLE, valueInt);
  crumb->setData(FLAG_ROLE, flag);
  crumb->setData(CloseableItemDelegate::ALT_FILL_ROLE, alternate);
  // The name in front keeps a category's crumbs together. The wider gap puts the NO_VALUE crumb
  // first: "Color    Has Color" sorts before "Color  Not Red", because after "Color  " a space
  // precedes a letter.
  crumb->setData(SORT_ROLE, nameText + (valueInt == NO_VALUE ? "    " : "  ") + shown);
  list_->addItem(crumb);
}

// The result has at most limit lines, the closing count included. For a limit of 25, 25 values are
// all listed, while 26 give 24 values and "2 more", so the remainder is never a single value.
QString CategoryDataBreadcrumbs::buildValuesHtmlList_(const std::vector<int>& valueInts, int limit) const
{
  const int count = static_cast<int>(valueInts.size());
  // A floor of 2 leaves room for at least one value besides the line with the count.
  const int most = std::max(limit, 2);
  const int listed = count > most ? most - 1 : count;
  QString lines;
  for (int i = 0; i < listed; ++i)
    lines += tr("<li>%1").arg(escaped(valueText_(valueInts[i]))) + "<br/>";
  if (listed < count)
    lines += tr("<li>... and %1 more values.").arg(count - listed) + "<br/>";
  return lines;
}

// Has to follow every change that may empty or fill the list, because the delegate must match the
// rows: the closeable one would draw a close button on the empty-text line.
void CategoryDataBreadcrumbs::addNoValidItemIfEmptyList_()
{
  if (list_->count() > 0)
  {
    list_->setItemDelegate(closeableDelegate_);
    return;
  }
  auto* line = new QListWidgetItem(emptyText_);
  line->setFlags(Qt::ItemIsEnabled);
  list_->addItem(line);
  list_->setItemDelegate(plainDelegate_);
}

// The delegate tells the text line from a lone crumb. The count rules out the state after
// clearFilter, where there is no row and item(0) would be null.
bool CategoryDataBreadcrumbs::showsEmptyText_() const
{
  return list_->itemDelegate() == plainDelegate_ && list_->count() == 1;
}

void CategoryDataBreadcrumbs::removeFilter_(const QModelIndex& index)
{
  // An index of another model could have a valid row here and close the wrong crumb.
  if (!filter_ || index.row() < 0 || index.column() < 0 || index.model() != list_->model())
    return;
  QListWidgetItem* crumb = list_->item(index.row());
  if (!crumb)
    return;
  const int name = crumb->data(NAME_ROLE).toInt();
  const QVariant value = crumb->data(VALUE_ROLE);
  if (value.isValid())
  {
    // Inverts the state the crumb stood for: closing a value with flag true sets it to false, and
    // closing "Has Color", stored as false, sets NO_VALUE to true.
    filter_->setValue(name, value.toInt(), !crumb->data(FLAG_ROLE).toBool());
    filter_->simplify();
  }
  else
    filter_->removeName(name);
  // takeItem hands over ownership, so the item must be deleted here. Name, value and flag were
  // read before this point, as crumb dangles afterwards.
  delete list_->takeItem(index.row());
  addNoValidItemIfEmptyList_();
  invalidateLayout_();
  // A bound filter answers with a new filter for this bar, which replaces the held one while the
  // signal is still being delivered: the receivers get a copy that outlives it.
  const kelData::CategoryFilter edited(*filter_);
  // Comes last because a receiver may call setFilter, which replaces filter_ and rebuilds the list
  // before emit returns.
  emit filterEdited(edited);
}

void CategoryDataBreadcrumbs::invalidateLayout_()
{
  // Cleared before updateGeometry so that the parent layout, when it asks again, gets freshly
  // computed hints.
  sizeHintsValid_ = false;
  updateGeometry();
  list_->viewport()->update();
}

void CategoryDataBreadcrumbs::relayoutCrumbs_()
{
  // A changed style does not alter the model, so the view has to be told to measure the items
  // again.
  list_->doItemsLayout();
  invalidateLayout_();
}

void CategoryDataBreadcrumbs::repaintCrumbs_()
{
  list_->viewport()->update();
}

// Derives the height from the laid-out crumbs and caches both hints until sizeHintsValid_ is
// cleared. Without crumbs the height is one text line, or 0 when hideWhenEmpty_ is set.
QSize CategoryDataBreadcrumbs::minimumSizeHint() const
{
  if (sizeHintsValid_)
    return minimumSizeHint_;
  ensurePolished();
  int height = 0;
  if (list_->count() > 0 && list_->itemDelegate() == closeableDelegate_)
  {
    list_->doItemsLayout();
    // The last crumb sits in the lowest row, so its lower edge gives the total height.
    // QRect::bottom() is top + height - 1: a crumb at 40 with height 20 has bottom 59, hence 60.
    height = list_->visualItemRect(list_->item(list_->count() - 1)).bottom() + 1;
  }
  else if (!hideWhenEmpty_)
  {
    QStyleOptionViewItem option;
    option.font = font();
    height = list_->itemDelegate()->sizeHint(option, QModelIndex()).height() + 2;
  }
  minimumSizeHint_ = QSize(6 * fontMetrics().height(), height);
  sizeHint_ = minimumSizeHint_;
  sizeHintsValid_ = true;
  return minimumSizeHint_;
}

QSize CategoryDataBreadcrumbs::sizeHint() const
{
  if (!sizeHintsValid_)
    minimumSizeHint();
  return sizeHint_;
}

void CategoryDataBreadcrumbs::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  // A new width wraps the crumbs into a different number of rows, which makes the cached height
  // stale.
  sizeHintsValid_ = false;
  updateGeometry();
  update(contentsRect());
}

void CategoryDataBreadcrumbs::setMinimumGroupSize(int size)
{
  if (size == minimumGroupSize_)
    return;
  minimumGroupSize_ = size;
  if (filter_)
    setFilter(kelData::CategoryFilter(*filter_));
}

void CategoryDataBreadcrumbs::setHideWhenEmpty(bool hide)
{
  if (hide == hideWhenEmpty_)
    return;
  hideWhenEmpty_ = hide;
  // The flag affects the height only while there are no crumbs, so otherwise the cached hints stay
  // valid.
  if (showsEmptyText_())
  {
    sizeHintsValid_ = false;
    updateGeometry();
  }
}

void CategoryDataBreadcrumbs::setEmptyText(const QString& text)
{
  if (text == emptyText_)
    return;
  emptyText_ = text;
  // With crumbs showing, the new text is just kept for the next time the list runs empty.
  if (showsEmptyText_())
    list_->item(0)->setText(text);
}

int CategoryDataBreadcrumbs::minimumGroupSize() const
{
  return minimumGroupSize_;
}

bool CategoryDataBreadcrumbs::hideWhenEmpty() const
{
  return hideWhenEmpty_;
}

QString CategoryDataBreadcrumbs::emptyText() const
{
  return emptyText_;
}

// Gives direct access to the delegate's style. Writing to it notifies nobody, so each setter must
// follow up with a repaint or, for values that enter the size hint, a relayout.
CloseableItemDelegate::Style& CategoryDataBreadcrumbs::style_()
{
  return closeableDelegate_->style();
}

const CloseableItemDelegate::Style& CategoryDataBreadcrumbs::style_() const
{
  return closeableDelegate_->style();
}

double CategoryDataBreadcrumbs::rectangleRadiusX() const
{
  return style_().rectangleRadiusX;
}

void CategoryDataBreadcrumbs::setRectangleRadiusX(double radius)
{
  // The radius does not enter the delegate's size hint, so repainting is enough; the colour
  // setters below work alike.
  if (changeField(style_().rectangleRadiusX, radius))
    repaintCrumbs_();
}

double CategoryDataBreadcrumbs::rectangleRadiusY() const
{
  return style_().rectangleRadiusY;
}

void CategoryDataBreadcrumbs::setRectangleRadiusY(double radius)
{
  if (changeField(style_().rectangleRadiusY, radius))
    repaintCrumbs_();
}

QColor CategoryDataBreadcrumbs::textColor() const
{
  return style_().textColor;
}

void CategoryDataBreadcrumbs::setTextColor(const QColor& color)
{
  if (changeField(style_().textColor, color))
    repaintCrumbs_();
}

QColor CategoryDataBreadcrumbs::fillColor() const
{
  return style_().fillColor;
}

void CategoryDataBreadcrumbs::setFillColor(const QColor& color)
{
  if (changeField(style_().fillColor, color))
    repaintCrumbs_();
}

QColor CategoryDataBreadcrumbs::altFillColor() const
{
  return style_().altFillColor;
}

void CategoryDataBreadcrumbs::setAltFillColor(const QColor& color)
{
  if (changeField(style_().altFillColor, color))
    repaintCrumbs_();
}

QColor CategoryDataBreadcrumbs::outlineColor() const
{
  return style_().outlinePen.color();
}

void CategoryDataBreadcrumbs::setOutlineColor(const QColor& color)
{
  // The colour lives inside the pen, with no field that changeField could take, so it is compared
  // through the getter.
  if (color == outlineColor())
    return;
  style_().outlinePen.setColor(color);
  repaintCrumbs_();
}

double CategoryDataBreadcrumbs::outlineWidth() const
{
  return style_().outlinePen.widthF();
}

void CategoryDataBreadcrumbs::setOutlineWidth(double width)
{
  if (width == outlineWidth())
    return;
  // The delegate's size hint leaves the pen width out, so the crumbs keep their places.
  style_().outlinePen.setWidthF(width);
  repaintCrumbs_();
}

QPen CategoryDataBreadcrumbs::outlinePen() const
{
  return style_().outlinePen;
}

void CategoryDataBreadcrumbs::setOutlinePen(const QPen& pen)
{
  style_().outlinePen = pen;
  repaintCrumbs_();
}

// The member pointer selects which of the style's margins to set, so the three margin setters
// share one comparison and relayout.
void CategoryDataBreadcrumbs::setLayoutMargins_(QMargins CloseableItemDelegate::Style::*member,
  const QMargins& margins)
{
  if (changeField(style_().*member, margins))
    relayoutCrumbs_();
}

QMargins CategoryDataBreadcrumbs::itemMargins() const
{
  return style_().itemMargins;
}

void CategoryDataBreadcrumbs::setItemMargins(const QMargins& margins)
{
  setLayoutMargins_(&CloseableItemDelegate::Style::itemMargins, margins);
}

QMargins CategoryDataBreadcrumbs::textPadding() const
{
  return style_().textPadding;
}

void CategoryDataBreadcrumbs::setTextPadding(const QMargins& padding)
{
  setLayoutMargins_(&CloseableItemDelegate::Style::textPadding, padding);
}

QMargins CategoryDataBreadcrumbs::iconPadding() const
{
  return style_().iconPadding;
}

void CategoryDataBreadcrumbs::setIconPadding(const QMargins& padding)
{
  setLayoutMargins_(&CloseableItemDelegate::Style::iconPadding, padding);
}

QIcon CategoryDataBreadcrumbs::closeIcon() const
{
  return style_().closeIcon;
}

void CategoryDataBreadcrumbs::setCloseIcon(const QIcon& icon)
{
  // QIcon has no equality operator, so each call repaints. The space reserved for the button comes
  // from iconSize, not from the icon.
  style_().closeIcon = icon;
  repaintCrumbs_();
}

QSize CategoryDataBreadcrumbs::iconSize() const
{
  return style_().iconSize;
}

void CategoryDataBreadcrumbs::setIconSize(const QSize& size)
{
  // The icon's width is part of each crumb's size hint, so the crumbs must be laid out again.
  if (changeField(style_().iconSize, size))
    relayoutCrumbs_();
}

}
