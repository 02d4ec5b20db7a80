#pragma once

#include <memory>
#include <QListWidgetItem>
#include <QWidget>
#include "kelData/CategoryFilter.h"
#include "qttoolkit/helpers/CloseableItemDelegate.h"

class QListWidget;
class QStyledItemDelegate;

namespace kelQt
{

class EntityCategoryFilter;

/// A list item ordered by its sort key (role Qt::UserRole + 5, compared as a string).
class SortedListWidgetItem : public QListWidgetItem
{
public:
  using QListWidgetItem::QListWidgetItem;
  bool operator<(const QListWidgetItem& other) const override;
};

/**
 * Shows a category filter as a wrapped row of crumbs, one per filter term, each with a close
 * button. Closing a crumb removes its term from the bar's copy of the filter and emits
 * filterEdited with it; a category with more values than the minimum group size shows one group
 * crumb. The crumbs' rich-text tool tips escape the names, values and expressions they show,
 * which come from scenario files. When the store's category codes are cleared, as when another
 * scenario replaces them, the bar's filter empties and the bar shows no crumb. Bound to an entity
 * category filter it works both ways. GUI thread only.
 */
class CategoryDataBreadcrumbs : public QWidget
{
  Q_OBJECT
  Q_PROPERTY(double rectangleRadiusX READ rectangleRadiusX WRITE setRectangleRadiusX)
  Q_PROPERTY(double rectangleRadiusY READ rectangleRadiusY WRITE setRectangleRadiusY)
  Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
  Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor)
  Q_PROPERTY(QColor altFillColor READ altFillColor WRITE setAltFillColor)
  Q_PROPERTY(QColor outlineColor READ outlineColor WRITE setOutlineColor)
  Q_PROPERTY(double outlineWidth READ outlineWidth WRITE setOutlineWidth)
  Q_PROPERTY(QMargins itemMargins READ itemMargins WRITE setItemMargins)
  Q_PROPERTY(QMargins textPadding READ textPadding WRITE setTextPadding)
  Q_PROPERTY(QMargins iconPadding READ iconPadding WRITE setIconPadding)
  Q_PROPERTY(QIcon closeIcon READ closeIcon WRITE setCloseIcon)
  Q_PROPERTY(QSize iconSize READ iconSize WRITE setIconSize)
  Q_PROPERTY(int minimumGroupSize READ minimumGroupSize WRITE setMinimumGroupSize)
  Q_PROPERTY(bool hideWhenEmpty READ hideWhenEmpty WRITE setHideWhenEmpty)
  Q_PROPERTY(QString emptyText READ emptyText WRITE setEmptyText)

public:
  explicit CategoryDataBreadcrumbs(QWidget* parent = nullptr);
  ~CategoryDataBreadcrumbs() override;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  double rectangleRadiusX() const;
  void setRectangleRadiusX(double radius);
  double rectangleRadiusY() const;
  void setRectangleRadiusY(double radius);
  QColor textColor() const;
  void setTextColor(const QColor& color);
  QColor fillColor() const;
  void setFillColor(const QColor& color);
  QColor altFillColor() const;
  void setAltFillColor(const QColor& color);
  QColor outlineColor() const;
  void setOutlineColor(const QColor& color);
  double outlineWidth() const;
  void setOutlineWidth(double width);
  QPen outlinePen() const;
  void setOutlinePen(const QPen& pen);
  QMargins itemMargins() const;
  void setItemMargins(const QMargins& margins);
  QMargins textPadding() const;
  void setTextPadding(const QMargins& padding);
  QMargins iconPadding() const;
  void setIconPadding(const QMargins& padding);
  QIcon closeIcon() const;
  void setCloseIcon(const QIcon& icon);
  QSize iconSize() const;
  void setIconSize(const QSize& size);
  int minimumGroupSize() const;
  bool hideWhenEmpty() const;
  QString emptyText() const;

  /// Links both ways: this bar's edits set the filter, and the filter's updates reset this bar.
  void bindTo(EntityCategoryFilter* filter);

public slots:
  void setMinimumGroupSize(int size);
  void setHideWhenEmpty(bool hide);
  void setEmptyText(const QString& text);
  /// Drops the filter and every crumb, without adding the empty-text line.
  void clearFilter();
  /// Shows a simplified copy of the filter; the filter the bar holds is ignored.
  void setFilter(const kelData::CategoryFilter& filter);

signals:
  /// A crumb was closed; the filter is the edited one.
  void filterEdited(const kelData::CategoryFilter& filter);

protected:
  void resizeEvent(QResizeEvent* event) override;

private slots:
  void removeFilter_(const QModelIndex& index);
  void synchronizeToSenderFilter_();

private:
  class FilterClearListener;

  /// Empties the held filter, whose codes the store cleared, and rebuilds the list.
  void dropClearedCodes_();
  void rebuildList_();
  void addNameToList_(int nameInt, bool alternate);
  /// Appends a crumb of the whole category.
  QListWidgetItem* addNameCrumb_(int nameInt, const QString& nameText, bool alternate);
  /// Appends a crumb of one value of the category.
  void addValueCrumb_(int nameInt, const QString& nameText, int valueInt, bool flag, const QString& shown,
    bool alternate, const QString& title, const QString& description);
  /// "<li>" lines of the value texts, the first ones of a long list only.
  QString buildValuesHtmlList_(const std::vector<int>& valueInts, int limit) const;
  QString valueText_(int valueInt) const;
  void addNoValidItemIfEmptyList_();
  bool showsEmptyText_() const;
  void invalidateLayout_();
  /// Lays the crumbs out again after a change of their sizes.
  void relayoutCrumbs_();
  /// Repaints after a change of the look that keeps the crumbs' sizes.
  void repaintCrumbs_();
  CloseableItemDelegate::Style& style_();
  const CloseableItemDelegate::Style& style_() const;
  void setLayoutMargins_(QMargins CloseableItemDelegate::Style::*member, const QMargins& margins);
  void addListener_();
  void removeListener_();

  std::shared_ptr<FilterClearListener> listener_;
  QListWidget* list_;
  CloseableItemDelegate* closeableDelegate_;
  QStyledItemDelegate* plainDelegate_;
  std::unique_ptr<kelData::CategoryFilter> filter_;
  int minimumGroupSize_ = 3;
  bool hideWhenEmpty_ = true;
  QString emptyText_;
  mutable QSize minimumSizeHint_{-1, -1};
  mutable QSize sizeHint_{-1, -1};
  mutable bool sizeHintsValid_ = false;
};

}
