#pragma once

#include <memory>
#include <QAbstractItemView>
#include <QIcon>
#include <QStringList>
#include "qtpropertybrowser/QtPropertyBrowser.h"

class QModelIndex;
class QTreeWidgetItem;

namespace UTILS {

class KvsTreePropertyBrowserPrivate;

/// Style-sheet template of the spin-box editors: both spin buttons at the left edge, 20 pixels
/// wide; "%1" is replaced by the editor's class name.
extern const char* const SPINBOX_STYLESHEET;

/**
 * The property tree in which preference trees are shown and edited: the property name in
 * column 0, its value in column 1, edited in place by the editors of the factories set for each
 * manager. Top-level rows can be neither selected nor edited. Group rows are painted darker, the
 * label icon tells modified from unmodified values, and the names of collapsed rows are kept so
 * that the owner can save and restore them. GUI thread only.
 */
class KvsTreePropertyBrowser : public QtAbstractPropertyBrowser
{
  Q_OBJECT
  Q_PROPERTY(int indentation READ indentation WRITE setIndentation)
  Q_PROPERTY(bool rootIsDecorated READ rootIsDecorated WRITE setRootIsDecorated)
  Q_PROPERTY(bool alternatingRowColors READ alternatingRowColors WRITE setAlternatingRowColors)
  Q_PROPERTY(bool headerVisible READ isHeaderVisible WRITE setHeaderVisible)
  Q_PROPERTY(ResizeMode resizeMode READ resizeMode WRITE setResizeMode)
  Q_PROPERTY(int splitterPosition READ splitterPosition WRITE setSplitterPosition)
  Q_PROPERTY(bool propertiesWithoutValueMarked READ propertiesWithoutValueMarked WRITE setPropertiesWithoutValueMarked)
  Q_PROPERTY(QIcon modifiedIcon READ modifiedIcon WRITE setModifiedIcon)
  Q_PROPERTY(QIcon unmodifiedIcon READ unmodifiedIcon WRITE setUnmodifiedIcon)

public:
  /// How the header sizes its sections; each maps onto the header mode of the same name.
  enum ResizeMode
  {
    Interactive = 0,
    Stretch = 1,
    Fixed = 2,
    ResizeToContents = 3
  };
  Q_ENUM(ResizeMode)

  explicit KvsTreePropertyBrowser(QWidget* parent = nullptr);
  ~KvsTreePropertyBrowser() override;

  int indentation() const;
  void setIndentation(int indentation);
  bool rootIsDecorated() const;
  /// Also refreshes every row whose property has no value.
  void setRootIsDecorated(bool decorated);
  bool alternatingRowColors() const;
  void setAlternatingRowColors(bool enable);
  bool isHeaderVisible() const;
  void setHeaderVisible(bool visible);
  ResizeMode resizeMode() const;
  /// A value outside the enumeration applies Stretch.
  void setResizeMode(ResizeMode mode);
  /// The width of the label column.
  int splitterPosition() const;
  void setSplitterPosition(int position);

  /// Label icons of modified and unmodified values; rows already shown keep theirs until refreshed.
  QIcon modifiedIcon() const;
  void setModifiedIcon(const QIcon& icon);
  QIcon unmodifiedIcon() const;
  void setUnmodifiedIcon(const QIcon& icon);

  void setExpanded(QtBrowserItem* item, bool expanded);
  bool isExpanded(QtBrowserItem* item) const;
  void expandAll();
  void collapseAll();
  bool isItemVisible(QtBrowserItem* item) const;
  void setItemVisible(QtBrowserItem* item, bool visible);

  /// A valid colour is kept for the item, an invalid one removes its own colour.
  void setBackgroundColor(QtBrowserItem* item, const QColor& color);
  QColor backgroundColor(QtBrowserItem* item) const;
  /// The item's own colour, else that of its nearest ancestor with one, else an invalid colour.
  QColor calculatedBackgroundColor(QtBrowserItem* item) const;

  /// Whether rows without a value are painted dark and get the expand icon.
  bool propertiesWithoutValueMarked() const;
  void setPropertiesWithoutValueMarked(bool mark);

  /// Makes the item's row current at its value cell and opens its editor.
  void editItem(QtBrowserItem* item);
  void scrollTo(QtBrowserItem* item, QAbstractItemView::ScrollHint hint = QAbstractItemView::EnsureVisible);
  /// False when the property has no row or its row is hidden.
  bool isPropertyVisible(QtProperty* property) const;

  /// Whether label cells of rows without children keep their indentation (off by default).
  bool getIndentationOnLeafNodes() const;
  void setIndentationOnLeafNodes(bool indent);

  /// Appends the names of the collapsed rows to `names`.
  void getCollapsedPrefs(QStringList& names) const;
  /// Adds `names` to the collapsed names and collapses every row whose property carries one.
  void setCollapsedPrefs(const QStringList& names);

  /// Sets or clears the enabled flag of the rows of the properties, and nothing else.
  void setPropertiesEnabled(const QList<QtProperty*>& properties, bool enabled);
  /// Shows or hides the rows of the properties.
  void setPropertiesVisible(const QList<QtProperty*>& properties, bool visible);
  /// Keeps the value editor of the property open, now and in every row inserted for it later.
  void setPropertyToUsePersistentEditor(QtProperty* property);

signals:
  void collapsed(QtBrowserItem* item);
  void expanded(QtBrowserItem* item);
  /// A click on the label of a row whose property has a value.
  void labelClicked(QtBrowserItem* item);
  void labelDoubleClicked(QtBrowserItem* item);

protected:
  void itemInserted(QtBrowserItem* item, QtBrowserItem* afterItem) override;
  void itemRemoved(QtBrowserItem* item) override;
  void itemChanged(QtBrowserItem* item) override;

private slots:
  void slotCollapsed(const QModelIndex& index);
  void slotExpanded(const QModelIndex& index);
  void slotClicked(const QModelIndex& index);
  void slotDoubleClicked(const QModelIndex& index);
  void slotCurrentBrowserItemChanged(QtBrowserItem* item);
  void slotCurrentTreeItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);

private:
  friend class KvsTreePropertyBrowserPrivate;
  friend class KvsPropertyEditorDelegate;
  std::unique_ptr<KvsTreePropertyBrowserPrivate> d_;
};

}
