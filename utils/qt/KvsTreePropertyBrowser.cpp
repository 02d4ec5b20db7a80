/*
 * Shows a property browser as a tree with a label column and a value column. The base class
 * reports items inserted, removed and changed; the browser keeps one tree row for each item, and
 * refreshRow copies the property's texts, icons and enabled state into it. The view turns clicks
 * and keys into editing and paints row backgrounds, while the delegate paints cells and obtains
 * editors from the browser. All three share one private object, whose maps lead from items, rows
 * and properties to each other. The current item is mirrored between tree and browser, with guards
 * against echoes.
 */
#include "utils/qt/KvsTreePropertyBrowser.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemDelegate>
#include <QMap>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QSet>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <QTreeWidget>
#include "qttoolkit/widgets/FormatTooltip.h"

namespace UTILS {

// %1 is the widget class; one arg() call fills both places, so "QSpinBox" gives
// QSpinBox::up-button and QSpinBox::down-button. The rules put both buttons at the left edge, one
// above the other.
const char* const SPINBOX_STYLESHEET =
  "%1::up-button { subcontrol-origin: border; subcontrol-position: top left; width: 20px; } "
  "%1::down-button { subcontrol-origin: border; subcontrol-position: bottom left; width: 20px;  } ";

namespace {

/// Colour factor of group rows, alternate rows and the inactive selection.
constexpr int SHADE_FACTOR = 112;
/// Width of the strip at the left of a value-less row that toggles it open or closed.
constexpr int TOGGLE_STRIP = 20;

QColor gridLineColor(const QStyle* style, const QStyleOptionViewItem& option, const QWidget* widget)
{
  // The style hint returns the colour packed in an int. QColor takes no alpha from a QRgb, so the
  // line is opaque.
  return QColor(static_cast<QRgb>(style->styleHint(QStyle::SH_Table_GridLineColor, &option, widget)));
}

}

/// The tree widget of the browser.
class KvsTreePropertyEditorView : public QTreeWidget
{
public:
  explicit KvsTreePropertyEditorView(QWidget* parent);

  void setPrivate(KvsTreePropertyBrowserPrivate* d) { d_ = d; }
  /// Scrolls to the row's label cell.
  void scrollToRow(QTreeWidgetItem* row, ScrollHint hint) { QTreeWidget::scrollTo(indexFromItem(row, 0), hint); }
  QTreeWidgetItem* rowOf(const QModelIndex& index) const { return itemFromIndex(index); }
  QModelIndex indexOf(QTreeWidgetItem* row, int column) const { return indexFromItem(row, column); }

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
  KvsTreePropertyBrowserPrivate* d_ = nullptr;
};

/// Paints the cells and creates the value editors of the browser's rows.
class KvsPropertyEditorDelegate : public QItemDelegate
{
public:
  explicit KvsPropertyEditorDelegate(QObject* parent) : QItemDelegate(parent) {}

  void setPrivate(KvsTreePropertyBrowserPrivate* d) { d_ = d; }
  bool eventFilter(QObject* object, QEvent* event) override;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // The model holds only what refreshRow writes for display, so neither this nor setModelData
  // moves data between it and an editor.
  void setEditorData(QWidget*, const QModelIndex&) const override {}
  void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  /// Deletes the property's open editor later, if it has one.
  void closeEditor(QtProperty* property);
  /// Gives a new editor the common looks of spin boxes and check boxes.
  static void formatEditor(QWidget* editor);
  void setIndentLeafNodes(bool indent) { indentLeafNodes_ = indent; }
  QTreeWidgetItem* editedRow() const { return editedRow_; }

protected:
  void drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect, const QString& text) const override;
  void drawDecoration(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect, const QPixmap& pixmap) const override;

private:
  void slotEditorDestroyed(QObject* object);
  int labelIndentation_(const QModelIndex& index) const;

  // The two maps mirror each other: createEditor fills them and slotEditorDestroyed empties them.
  // They are mutable because createEditor is const in Qt's interface.
  mutable QMap<QWidget*, QtProperty*> editorToProperty_;
  mutable QMap<QtProperty*, QWidget*> propertyToEditor_;
  KvsTreePropertyBrowserPrivate* d_ = nullptr;
  // The row and widget of the editor created last; both go back to null when that widget is
  // destroyed.
  mutable QTreeWidgetItem* editedRow_ = nullptr;
  mutable QWidget* editedEditor_ = nullptr;
  // True only while paint draws the cell that lies under the open editor.
  mutable bool paintingSuppressed_ = false;
  bool indentLeafNodes_ = false;
};

// State and row logic shared by the browser, its view and its delegate. It owns no widgets: the
// view and the delegate are children of the browser and hold a plain pointer back to this object.
class KvsTreePropertyBrowserPrivate
{
public:
  explicit KvsTreePropertyBrowserPrivate(KvsTreePropertyBrowser* owner) : owner(owner) {}

  QtBrowserItem* browserItem(QTreeWidgetItem* row) const { return rowToItem.value(row); }
  QtProperty* property(const QModelIndex& index) const;
  /// False only for a row whose property reports no value.
  bool hasValue(QTreeWidgetItem* row) const;
  // Without root decoration the tree offers no expand control on top-level rows, so marked rows
  // without a value carry the expand icon in their label instead.
  bool markingShowsExpandIcon() const { return markPropertiesWithoutValue && !view->rootIsDecorated(); }
  // Compares with the logical index at the last visual position; with the two unmoved columns here
  // that is column 1.
  bool isLastColumn(int column) const { return view->header()->logicalIndex(view->columnCount() - 1) == column; }
  QColor calculatedBackgroundColor(QtBrowserItem* item) const;
  /// The indentation of the row's label cell: its depth, plus one when the root is decorated.
  int indentation(QTreeWidgetItem* row) const;
  void refreshRow(QtBrowserItem* item);
  void refreshValuelessRows();
  void disableRow(QTreeWidgetItem* row);
  void enableRow(QTreeWidgetItem* row);
  void drawExpandIcon(const QStyle* style);

  KvsTreePropertyBrowser* owner;
  // itemToRow and rowToItem are exact inverses and must be changed together.
  QMap<QtBrowserItem*, QTreeWidgetItem*> itemToRow;
  QMap<QTreeWidgetItem*, QtBrowserItem*> rowToItem;
  // A property shown at several places has several rows; this map keeps the one inserted last.
  QMap<QtProperty*, QTreeWidgetItem*> propertyToRow;
  // Holds only colours set on the item itself, and only valid ones; setBackgroundColor removes an
  // entry for an invalid colour.
  QMap<QtBrowserItem*, QColor> backgroundColors;
  // Kept apart from the rows, so that a property named before its insertion still gets its editor
  // when its row appears.
  QSet<QtProperty*> persistentEditorProperties;
  KvsTreePropertyEditorView* view = nullptr;
  bool headerVisible = true;
  KvsTreePropertyBrowser::ResizeMode resizeMode = KvsTreePropertyBrowser::Interactive;
  KvsPropertyEditorDelegate* delegate = nullptr;
  bool markPropertiesWithoutValue = false;
  // Set while the tree passes its current row to the browser, so that the browser's answer is not
  // sent back to the tree.
  bool browserChangeBlocked = false;
  bool indentationOnLeafNodes = false;
  QIcon expandIcon;
  QIcon unmodifiedIcon;
  QIcon modifiedIcon;
  // Holds property names, not items, so rows with the same name share one entry.
  QSet<QString> collapsedNames;
};

// ---------------------------------------------------------------------------------------------
// Private part

QtProperty* KvsTreePropertyBrowserPrivate::property(const QModelIndex& index) const
{
  const QtBrowserItem* item = browserItem(view->rowOf(index));
  return item ? item->property() : nullptr;
}

bool KvsTreePropertyBrowserPrivate::hasValue(QTreeWidgetItem* row) const
{
  const QtBrowserItem* item = browserItem(row);
  // A row not yet in the maps counts as having a value, so it is treated as an ordinary row until
  // itemInserted has registered it.
  return !item || item->property()->hasValue();
}

QColor KvsTreePropertyBrowserPrivate::calculatedBackgroundColor(QtBrowserItem* item) const
{
  // Climbs from the item to the root and takes the first colour found, so a child inherits its
  // parent's colour unless it has its own. A null item, or a branch without colours, gives an
  // invalid colour, which the painting code reads as no fill.
  for (; item; item = item->parent())
  {
    const auto it = backgroundColors.constFind(item);
    if (it != backgroundColors.constEnd())
      return it.value();
  }
  return QColor();
}

int KvsTreePropertyBrowserPrivate::indentation(QTreeWidgetItem* row) const
{
  // With a decorated root, a step of 20 pixels and a row with one ancestor, this gives (1 + 1) *
  // 20 = 40; a null row counts no ancestors.
  int levels = view->rootIsDecorated() ? 1 : 0;
  for (QTreeWidgetItem* parent = row ? row->parent() : nullptr; parent; parent = parent->parent())
    ++levels;
  return levels * view->indentation();
}

// Brings the whole row up to date with its property. It relies on itemToRow, so itemInserted
// registers the row before calling it; an item without a row is ignored.
void KvsTreePropertyBrowserPrivate::refreshRow(QtBrowserItem* item)
{
  QTreeWidgetItem* row = itemToRow.value(item);
  if (!row)
    return;
  const QtProperty* property = item->property();
  // Stays null unless the expand icon is wanted, so setting it below also removes an icon that no
  // longer applies.
  QIcon labelIcon;
  if (property->hasValue())
  {
    const QString toolTip = property->toolTip();
    row->setToolTip(1, toolTip.isEmpty() ? property->displayText() : toolTip);
    row->setIcon(1, property->valueIcon());
    const QString displayText = property->displayText();
    // The display text has priority; the plain value text serves only when it is empty.
    row->setText(1, displayText.isEmpty() ? property->valueText() : displayText);
  }
  else if (markingShowsExpandIcon())
    labelIcon = expandIcon;
  row->setIcon(0, labelIcon);
  // A row without a value lets its label take the width of both columns.
  row->setFirstColumnSpanned(!property->hasValue());
  row->setToolTip(0, property->propertyName());
  row->setText(0, property->propertyName());
  // A property has no status tip of its own: its tool tip serves.
  row->setStatusTip(0, property->toolTip());
  row->setWhatsThis(0, property->whatsThis());

  // A row is enabled only if its property is and its parent's row is too, so a disabled group
  // keeps its children disabled.
  const bool shouldBeEnabled = property->isEnabled() && (!row->parent() || row->parent()->flags().testFlag(Qt::ItemIsEnabled));
  // Acts only on a difference, since both calls walk through all the rows below and disableRow
  // also closes editors.
  if (shouldBeEnabled != row->flags().testFlag(Qt::ItemIsEnabled))
  {
    if (shouldBeEnabled)
      enableRow(row);
    else
      disableRow(row);
  }
  // For a property with a value this replaces the empty label icon set above by the one for its
  // modified state.
  if (property->hasValue())
    row->setIcon(0, property->isModified() ? modifiedIcon : unmodifiedIcon);
  view->viewport()->update();
}

// Needed after a change of the marking or of the root decoration, because both decide whether
// these rows show the expand icon.
void KvsTreePropertyBrowserPrivate::refreshValuelessRows()
{
  for (auto it = itemToRow.constBegin(); it != itemToRow.constEnd(); ++it)
  {
    if (!it.key()->property()->hasValue())
      refreshRow(it.key());
  }
}

void KvsTreePropertyBrowserPrivate::disableRow(QTreeWidgetItem* row)
{
  // The tree widget already clears the flag of the child rows when their parent's is cleared, so
  // each child is visited whatever its flag, to close its editor.
  row->setFlags(row->flags() & ~Qt::ItemIsEnabled);
  // An open editor would otherwise stay usable on a disabled row.
  if (const QtBrowserItem* item = browserItem(row))
    delegate->closeEditor(item->property());
  for (int i = 0; i < row->childCount(); ++i)
    disableRow(row->child(i));
}

void KvsTreePropertyBrowserPrivate::enableRow(QTreeWidgetItem* row)
{
  row->setFlags(row->flags() | Qt::ItemIsEnabled);
  // The tree widget sets the flag of the child rows again with their parent's; a child whose
  // property is disabled is disabled again.
  for (int i = 0; i < row->childCount(); ++i)
  {
    QTreeWidgetItem* child = row->child(i);
    // A child that has no browser item is disabled as well.
    const QtBrowserItem* item = browserItem(child);
    if (item && item->property()->isEnabled())
      enableRow(child);
    else
      disableRow(child);
  }
}

// Draws the style's own branch indicator into the icon once closed and once open. Item views ask
// for the On state of an icon on an expanded row, so the picture follows the row without further
// code.
void KvsTreePropertyBrowserPrivate::drawExpandIcon(const QStyle* style)
{
  QPixmap pixmap(14, 14);
  QStyleOption option;
  option.initFrom(owner);
  option.rect = QRect(2, 2, 9, 9);
  const auto draw = [&](QStyle::State state, QIcon::State iconState) {
    pixmap.fill(Qt::transparent);
    option.state = state;
    QPainter painter(&pixmap);
    style->drawPrimitive(QStyle::PE_IndicatorBranch, &option, &painter);
    // Painting ends before the pixmap is handed over, so the icon receives the finished picture.
    painter.end();
    expandIcon.addPixmap(pixmap, QIcon::Normal, iconState);
    // The same picture is given for the selected mode, so that Qt does not generate a tinted one
    // on a selected row.
    expandIcon.addPixmap(pixmap, QIcon::Selected, iconState);
  };
  draw(QStyle::State_Children, QIcon::Off);
  draw(QStyle::State_Children | QStyle::State_Open, QIcon::On);
}

// ---------------------------------------------------------------------------------------------
// View

KvsTreePropertyEditorView::KvsTreePropertyEditorView(QWidget* parent)
  : QTreeWidget(parent)
{
  connect(header(), &QHeaderView::sectionDoubleClicked, this, &QTreeView::resizeColumnToContents);
}

void KvsTreePropertyEditorView::mousePressEvent(QMouseEvent* event)
{
  // The base class goes first, so selection and current item are already settled when an editor
  // opens.
  QTreeWidget::mousePressEvent(event);
  QTreeWidgetItem* row = itemAt(event->pos());
  if (!row || !d_)
    return;
  const Qt::ItemFlags flags = row->flags();
  // One left click in the value column starts editing, unless this row already holds the open
  // editor. Top-level rows never pass, because itemInserted does not make them editable.
  if (row != d_->delegate->editedRow() && event->button() == Qt::LeftButton &&
    header()->logicalIndexAt(event->pos().x()) == 1 && flags.testFlag(Qt::ItemIsEditable) &&
    flags.testFlag(Qt::ItemIsEnabled))
  {
    editItem(row, 1);
  }
  else if (!d_->hasValue(row) && d_->markingShowsExpandIcon() && event->pos().x() + header()->offset() < TOGGLE_STRIP)
  {
    // The header offset turns the click into a position in the scrolled contents: scrolled by 15,
    // a click at x = 4 gives 19 and toggles the row, one at x = 5 gives 20 and does not.
    row->setExpanded(!row->isExpanded());
  }
}

void KvsTreePropertyEditorView::keyPressEvent(QKeyEvent* event)
{
  switch (event->key())
  {
  case Qt::Key_Space:
  case Qt::Key_Return:
  case Qt::Key_Enter:
    // While an editor is open the key is left to the base class.
    if (state() != QAbstractItemView::EditingState)
    {
      QTreeWidgetItem* row = currentItem();
      // A row item counts only the columns that were given data. refreshRow fills column 1 only
      // for a property with a value, so a row that never had one reports 1 column and is not
      // edited.
      if (row && row->columnCount() >= 2 && row->flags().testFlag(Qt::ItemIsEditable) &&
        row->flags().testFlag(Qt::ItemIsEnabled))
      {
        event->accept();
        QModelIndex index = currentIndex();
        // Editing moves to the value cell of the same row, since the delegate creates editors for
        // column 1 only.
        if (index.column() == 0)
        {
          index = index.sibling(index.row(), 1);
          setCurrentIndex(index);
        }
        edit(index);
        // Returning here keeps the base class from handling the same key again.
        return;
      }
    }
    break;
  default:
    break;
  }
  QTreeWidget::keyPressEvent(event);
}

// Chooses the row's background among three cases: a row with children gets a shade of the
// palette's dark colour, a marked leaf without a value the dark colour itself, and the others the
// item's own or inherited colour, if there is one. The cells are painted afterwards by the base
// class, through the delegate.
void KvsTreePropertyEditorView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
  QStyleOptionViewItem opt = option;
  QTreeWidgetItem* row = itemFromIndex(index);
  const bool hasValue = !d_ || d_->hasValue(row);
  if (row && row->childCount() > 0)
  {
    const QColor color = opt.palette.color(QPalette::Dark).lighter(SHADE_FACTOR);
    painter->fillRect(option.rect, color);
    // Alternate rows are filled by the base class with this palette colour, which would otherwise
    // cover the fill above.
    opt.palette.setColor(QPalette::AlternateBase, color);
  }
  else if (hasValue || !d_ || !d_->markPropertiesWithoutValue)
  {
    const QColor color = d_ ? d_->calculatedBackgroundColor(d_->browserItem(row)) : QColor();
    if (color.isValid())
    {
      painter->fillRect(option.rect, color);
      // Alternate rows are set off by a lighter shade: a factor of 112 raises a brightness of 200
      // to 224.
      opt.palette.setColor(QPalette::AlternateBase, color.lighter(SHADE_FACTOR));
    }
  }
  else
  {
    const QColor color = opt.palette.color(QPalette::Dark);
    painter->fillRect(option.rect, color);
    opt.palette.setColor(QPalette::AlternateBase, color);
  }
  // The selection is darkened for the inactive colour group only, so it remains visible when the
  // tree lacks the focus.
  opt.palette.setColor(QPalette::Inactive, QPalette::Highlight,
    opt.palette.color(QPalette::Inactive, QPalette::Highlight).darker(SHADE_FACTOR));
  QTreeWidget::drawRow(painter, opt, index);
  // The line is drawn after the cells, or their backgrounds would hide it. It takes the row's
  // bottom pixel, which updateEditorGeometry leaves uncovered.
  const QColor lineColor = gridLineColor(style(), opt, this);
  painter->save();
  painter->setPen(QPen(lineColor));
  painter->drawLine(opt.rect.x(), opt.rect.bottom(), opt.rect.right(), opt.rect.bottom());
  painter->restore();
}

// ---------------------------------------------------------------------------------------------
// Delegate

bool KvsPropertyEditorDelegate::eventFilter(QObject* object, QEvent* event)
{
  // The base class commits and closes an editor that loses the focus. Skipping it when another
  // window becomes active keeps the editor open until the user returns.
  if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason)
    return false;
  return QItemDelegate::eventFilter(object, event);
}

int KvsPropertyEditorDelegate::labelIndentation_(const QModelIndex& index) const
{
  // After the browser has detached the delegate there is no tree to ask, and the label counts as
  // not indented.
  return d_ ? d_->indentation(d_->view->rowOf(index)) : 0;
}

// Paints a cell in layers: background, then text and icon through the base class, then the column
// separator. It must also work without the private object, which the browser's destructor takes
// away while the view may still be laid out.
void KvsPropertyEditorDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
  QTreeWidgetItem* row = d_ ? d_->view->rowOf(index) : nullptr;
  const bool hasValue = !d_ || d_->hasValue(row);
  const bool hasChildren = row && row->childCount() > 0;
  QStyleOptionViewItem opt = option;
  const QtProperty* property = d_ ? d_->property(index) : nullptr;
  // Bold marks a modified property on its label only; a row without a value has a single cell, so
  // the column does not matter there.
  if ((index.column() == 0 || !hasValue) && property && property->isModified())
  {
    opt.font.setWeight(QFont::Bold);
    // The metrics must follow the font, or the text would be measured and elided by the widths of
    // the normal weight.
    opt.fontMetrics = QFontMetrics(opt.font);
  }
  QColor color;
  if (!hasValue && d_ && d_->markPropertiesWithoutValue)
  {
    color = opt.palette.color(QPalette::Dark);
    opt.palette.setColor(QPalette::Text, opt.palette.color(QPalette::BrightText));
  }
  else
  {
    color = d_ ? d_->calculatedBackgroundColor(d_->browserItem(row)) : QColor();
    // Uses the same factor as drawRow, so cell and row backgrounds agree on alternate rows.
    if (color.isValid() && opt.features.testFlag(QStyleOptionViewItem::Alternate))
      color = color.lighter(SHADE_FACTOR);
  }
  // Fills the untouched rectangle of the cell; only the copy in opt is shifted below.
  if (color.isValid())
    painter->fillRect(option.rect, color);
  // Suppresses the focus frame around a single cell.
  opt.state &= ~QStyle::State_HasFocus;
  // The cell under an open editor gets its background but no text or icon, so the old value does
  // not show through or beside the editor.
  if (index.column() == 1 && row && row == editedRow_)
    paintingSuppressed_ = true;
  // A leaf's label is pulled back to the left edge: a cell starting at x = 40 with an indentation
  // of 40 is painted from 0. Rows with children keep their place beside the expand control.
  if (!indentLeafNodes_ && !hasChildren && index.column() == 0)
    opt.rect.setLeft(opt.rect.left() - labelIndentation_(index));
  QItemDelegate::paint(painter, opt, index);
  paintingSuppressed_ = false;

  opt.palette.setCurrentColorGroup(QPalette::Active);
  const QWidget* widget = d_ ? d_->view : nullptr;
  const QStyle* style = widget ? widget->style() : QApplication::style();
  const bool lastColumn = d_ ? d_->isLastColumn(index.column()) : true;
  // The separator stands between the columns, so the last column has none, nor does a row whose
  // label spans both.
  if (!lastColumn && hasValue)
  {
    painter->save();
    painter->setPen(QPen(gridLineColor(style, opt, widget)));
    // With a right-to-left layout the next column lies to the left, and the line moves to that
    // edge.
    const int x = opt.direction == Qt::LeftToRight ? option.rect.right() : option.rect.left();
    painter->drawLine(x, option.rect.y(), x, option.rect.bottom());
    painter->restore();
  }
}

void KvsPropertyEditorDelegate::drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect, const QString& text) const
{
  if (!paintingSuppressed_)
    QItemDelegate::drawDisplay(painter, option, rect, text);
}

void KvsPropertyEditorDelegate::drawDecoration(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect, const QPixmap& pixmap) const
{
  if (!paintingSuppressed_)
    QItemDelegate::drawDecoration(painter, option, rect, pixmap);
}

QSize KvsPropertyEditorDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
  // Adds room around the contents: a hint of 100 by 16 becomes 103 by 20. For the label column the
  // indentation is then taken off, so with 40 pixels of it the width is 63.
  QSize size = QItemDelegate::sizeHint(option, index) + QSize(3, 4);
  if (!indentLeafNodes_ && index.column() == 0)
    size.setWidth(size.width() - labelIndentation_(index));
  return size;
}

QWidget* KvsPropertyEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
  // Refusing the label column here holds for all ways of starting an edit, whether by mouse, key
  // or editItem.
  if (index.column() != 1 || !d_)
    return nullptr;
  QTreeWidgetItem* row = d_->view->rowOf(index);
  QtProperty* property = d_->property(index);
  if (!row || !property || !row->flags().testFlag(Qt::ItemIsEnabled))
    return nullptr;
  // The browser chooses the editor for the property; null means the property cannot be edited, and
  // nothing is recorded then.
  QWidget* editor = d_->owner->createEditor(property, parent);
  if (!editor)
    return nullptr;
  // Without a filled background the painted cell would show through the editor.
  editor->setAutoFillBackground(true);
  editor->installEventFilter(const_cast<KvsPropertyEditorDelegate*>(this));
  // The destruction of the widget is the only point where the records made below are removed,
  // however the editor came to be closed.
  connect(editor, &QObject::destroyed, this, &KvsPropertyEditorDelegate::slotEditorDestroyed);
  propertyToEditor_[property] = editor;
  editorToProperty_[editor] = property;
  // The view reads this row to avoid opening a second editor on it, and paint reads it to leave
  // out the covered text.
  editedRow_ = row;
  editedEditor_ = editor;
  formatEditor(editor);
  return editor;
}

void KvsPropertyEditorDelegate::formatEditor(QWidget* editor)
{
  const QString styleSheet = QString::fromLatin1(SPINBOX_STYLESHEET);
  // The two spin box classes are siblings, so each cast matches its own kind only; editors of
  // other classes keep their looks.
  if (auto* spinBox = qobject_cast<QSpinBox*>(editor))
  {
    spinBox->setStyleSheet(styleSheet.arg(QStringLiteral("QSpinBox")));
    spinBox->setAlignment(Qt::AlignLeft);
  }
  else if (auto* doubleSpinBox = qobject_cast<QDoubleSpinBox*>(editor))
  {
    doubleSpinBox->setStyleSheet(styleSheet.arg(QStringLiteral("QDoubleSpinBox")));
    doubleSpinBox->setAlignment(Qt::AlignLeft);
  }
  else if (auto* checkBox = qobject_cast<QCheckBox*>(editor))
    checkBox->setStyleSheet(QStringLiteral("padding-left:3px;"));
}

void KvsPropertyEditorDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
  // One pixel less in height leaves the row's bottom line visible: a cell 20 high gets an editor
  // 19 high.
  editor->setGeometry(option.rect.adjusted(0, 0, 0, -1));
}

void KvsPropertyEditorDelegate::slotEditorDestroyed(QObject* object)
{
  // The widget part is already gone at this signal, so the pointer serves only as a key and must
  // not be used to call anything.
  auto* editor = static_cast<QWidget*>(object);
  const auto it = editorToProperty_.find(editor);
  if (it == editorToProperty_.end())
    return;
  propertyToEditor_.remove(it.value());
  editorToProperty_.erase(it);
  // Another editor, such as a persistent one, may end while this row is still being edited; the
  // edited row is then kept.
  if (editedEditor_ == editor)
  {
    editedEditor_ = nullptr;
    editedRow_ = nullptr;
  }
}

void KvsPropertyEditorDelegate::closeEditor(QtProperty* property)
{
  // Deletion waits for the event loop, because the call may come from a signal of this very
  // editor. The maps are cleaned when the widget is really destroyed.
  if (QWidget* editor = propertyToEditor_.value(property))
    editor->deleteLater();
}

// ---------------------------------------------------------------------------------------------
// Browser

KvsTreePropertyBrowser::KvsTreePropertyBrowser(QWidget* parent)
  : QtAbstractPropertyBrowser(parent),
    d_(std::make_unique<KvsTreePropertyBrowserPrivate>(this))
{
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  d_->view = new KvsTreePropertyEditorView(this);
  d_->view->setObjectName(QStringLiteral("Tree"));
  // The view and the delegate get the private object before any row exists, as their painting and
  // input code looks rows up in it.
  d_->view->setPrivate(d_.get());
  d_->view->setIconSize(QSize(18, 18));
  layout->addWidget(d_->view);
  d_->view->setColumnCount(2);
  d_->view->setHeaderLabels({tr("Properties"), tr("Values")});
  d_->view->header()->setToolTip(kelQt::formatTooltip(tr("Preferences"), tr("Double clicking column will resize to contents")));
  d_->view->setAlternatingRowColors(true);
  // Qt itself starts editing only by the platform's edit key; clicks and the Space and Enter keys
  // are handled in the view's own event methods.
  d_->view->setEditTriggers(QAbstractItemView::EditKeyPressed);
  d_->delegate = new KvsPropertyEditorDelegate(this);
  d_->delegate->setPrivate(d_.get());
  d_->view->setItemDelegate(d_->delegate);
  d_->view->header()->setSectionsMovable(false);
  d_->view->header()->setSectionResizeMode(QHeaderView::Interactive);
  // Has to precede the first insertion, because refreshRow copies the icon into the rows.
  d_->drawExpandIcon(style());

  connect(d_->view, &QTreeView::collapsed, this, &KvsTreePropertyBrowser::slotCollapsed);
  connect(d_->view, &QTreeView::expanded, this, &KvsTreePropertyBrowser::slotExpanded);
  connect(d_->view, &QAbstractItemView::clicked, this, &KvsTreePropertyBrowser::slotClicked);
  connect(d_->view, &QAbstractItemView::doubleClicked, this, &KvsTreePropertyBrowser::slotDoubleClicked);
  // These last two connections mirror the current item, one in each direction.
  connect(d_->view, &QTreeWidget::currentItemChanged, this, &KvsTreePropertyBrowser::slotCurrentTreeItemChanged);
  connect(this, &QtAbstractPropertyBrowser::currentItemChanged, this, &KvsTreePropertyBrowser::slotCurrentBrowserItemChanged);
}

KvsTreePropertyBrowser::~KvsTreePropertyBrowser()
{
  // The view and the delegate outlive this part of the browser: QWidget's destructor hides and
  // deletes them later, and they may still lay out their rows then.
  d_->view->setPrivate(nullptr);
  d_->delegate->setPrivate(nullptr);
}

int KvsTreePropertyBrowser::indentation() const
{
  return d_->view->indentation();
}

void KvsTreePropertyBrowser::setIndentation(int indentation)
{
  d_->view->setIndentation(indentation);
}

bool KvsTreePropertyBrowser::rootIsDecorated() const
{
  return d_->view->rootIsDecorated();
}

void KvsTreePropertyBrowser::setRootIsDecorated(bool decorated)
{
  d_->view->setRootIsDecorated(decorated);
  d_->refreshValuelessRows();
}

bool KvsTreePropertyBrowser::alternatingRowColors() const
{
  return d_->view->alternatingRowColors();
}

void KvsTreePropertyBrowser::setAlternatingRowColors(bool enable)
{
  d_->view->setAlternatingRowColors(enable);
}

bool KvsTreePropertyBrowser::isHeaderVisible() const
{
  return d_->headerVisible;
}

void KvsTreePropertyBrowser::setHeaderVisible(bool visible)
{
  if (d_->headerVisible == visible)
    return;
  d_->headerVisible = visible;
  d_->view->header()->setVisible(visible);
}

KvsTreePropertyBrowser::ResizeMode KvsTreePropertyBrowser::resizeMode() const
{
  return d_->resizeMode;
}

void KvsTreePropertyBrowser::setResizeMode(ResizeMode mode)
{
  if (d_->resizeMode == mode)
    return;
  d_->resizeMode = mode;
  // Stretch is the starting value, so its case below has nothing to assign.
  QHeaderView::ResizeMode headerMode = QHeaderView::Stretch;
  switch (mode)
  {
  case Interactive: headerMode = QHeaderView::Interactive; break;
  case Fixed: headerMode = QHeaderView::Fixed; break;
  case ResizeToContents: headerMode = QHeaderView::ResizeToContents; break;
  case Stretch: break;
  }
  d_->view->header()->setSectionResizeMode(headerMode);
}

int KvsTreePropertyBrowser::splitterPosition() const
{
  return d_->view->header()->sectionSize(0);
}

void KvsTreePropertyBrowser::setSplitterPosition(int position)
{
  d_->view->header()->resizeSection(0, position);
}

QIcon KvsTreePropertyBrowser::modifiedIcon() const
{
  return d_->modifiedIcon;
}

void KvsTreePropertyBrowser::setModifiedIcon(const QIcon& icon)
{
  d_->modifiedIcon = icon;
  d_->view->viewport()->update();
}

QIcon KvsTreePropertyBrowser::unmodifiedIcon() const
{
  return d_->unmodifiedIcon;
}

void KvsTreePropertyBrowser::setUnmodifiedIcon(const QIcon& icon)
{
  d_->unmodifiedIcon = icon;
  d_->view->viewport()->update();
}

void KvsTreePropertyBrowser::setExpanded(QtBrowserItem* item, bool expanded)
{
  if (QTreeWidgetItem* row = d_->itemToRow.value(item))
    row->setExpanded(expanded);
}

bool KvsTreePropertyBrowser::isExpanded(QtBrowserItem* item) const
{
  const QTreeWidgetItem* row = d_->itemToRow.value(item);
  return row && row->isExpanded();
}

void KvsTreePropertyBrowser::expandAll()
{
  d_->view->expandAll();
}

void KvsTreePropertyBrowser::collapseAll()
{
  d_->view->collapseAll();
}

bool KvsTreePropertyBrowser::isItemVisible(QtBrowserItem* item) const
{
  const QTreeWidgetItem* row = d_->itemToRow.value(item);
  return row && !row->isHidden();
}

void KvsTreePropertyBrowser::setItemVisible(QtBrowserItem* item, bool visible)
{
  if (QTreeWidgetItem* row = d_->itemToRow.value(item))
    row->setHidden(!visible);
}

void KvsTreePropertyBrowser::setBackgroundColor(QtBrowserItem* item, const QColor& color)
{
  // An item without a row is refused, because itemRemoved, which drops the colour, would not be
  // called for it and the entry would stay behind.
  if (!d_->itemToRow.contains(item))
    return;
  if (color.isValid())
    d_->backgroundColors[item] = color;
  else
    d_->backgroundColors.remove(item);
  d_->view->viewport()->update();
}

QColor KvsTreePropertyBrowser::backgroundColor(QtBrowserItem* item) const
{
  // Gives the item's own colour only, invalid if none was set; calculatedBackgroundColor also
  // looks at its ancestors.
  return d_->backgroundColors.value(item);
}

QColor KvsTreePropertyBrowser::calculatedBackgroundColor(QtBrowserItem* item) const
{
  return d_->calculatedBackgroundColor(item);
}

bool KvsTreePropertyBrowser::propertiesWithoutValueMarked() const
{
  return d_->markPropertiesWithoutValue;
}

void KvsTreePropertyBrowser::setPropertiesWithoutValueMarked(bool mark)
{
  if (d_->markPropertiesWithoutValue == mark)
    return;
  d_->markPropertiesWithoutValue = mark;
  // The rows take on or lose the expand icon here; the repaint after it changes their colours.
  d_->refreshValuelessRows();
  d_->view->viewport()->update();
}

void KvsTreePropertyBrowser::editItem(QtBrowserItem* item)
{
  if (QTreeWidgetItem* row = d_->itemToRow.value(item))
  {
    d_->view->setCurrentItem(row, 1);
    d_->view->editItem(row, 1);
  }
}

void KvsTreePropertyBrowser::scrollTo(QtBrowserItem* item, QAbstractItemView::ScrollHint hint)
{
  if (QTreeWidgetItem* row = d_->itemToRow.value(item))
    d_->view->scrollToRow(row, hint);
}

bool KvsTreePropertyBrowser::isPropertyVisible(QtProperty* property) const
{
  const QTreeWidgetItem* row = d_->propertyToRow.value(property);
  return row && !row->isHidden();
}

bool KvsTreePropertyBrowser::getIndentationOnLeafNodes() const
{
  return d_->indentationOnLeafNodes;
}

void KvsTreePropertyBrowser::setIndentationOnLeafNodes(bool indent)
{
  d_->indentationOnLeafNodes = indent;
  d_->delegate->setIndentLeafNodes(indent);
}

void KvsTreePropertyBrowser::getCollapsedPrefs(QStringList& names) const
{
  for (const QString& name : d_->collapsedNames)
    names.append(name);
}

void KvsTreePropertyBrowser::setCollapsedPrefs(const QStringList& names)
{
  // The names are added to those already known. Only rows present at this call are collapsed
  // below, and itemInserted expands each new row whatever the set holds, so the names should be
  // applied once the properties are in the tree.
  for (const QString& name : names)
    d_->collapsedNames.insert(name);
  // Collapsing a row reports it, which keeps its name in the set.
  const QMap<QtProperty*, QTreeWidgetItem*> rows = d_->propertyToRow;
  // Runs over a copy of the map, since each collapse emits a signal whose receivers may add or
  // remove properties.
  for (auto it = rows.constBegin(); it != rows.constEnd(); ++it)
  {
    if (d_->collapsedNames.contains(it.key()->propertyName()))
      it.value()->setExpanded(false);
  }
}

void KvsTreePropertyBrowser::setPropertiesEnabled(const QList<QtProperty*>& properties, bool enabled)
{
  // Changes the rows alone, not the properties; the next refreshRow of such a row derives the flag
  // from its property again.
  for (QtProperty* property : properties)
  {
    if (QTreeWidgetItem* row = d_->propertyToRow.value(property))
      row->setFlags(enabled ? row->flags() | Qt::ItemIsEnabled : row->flags() & ~Qt::ItemIsEnabled);
  }
}

void KvsTreePropertyBrowser::setPropertiesVisible(const QList<QtProperty*>& properties, bool visible)
{
  for (QtProperty* property : properties)
  {
    if (QTreeWidgetItem* row = d_->propertyToRow.value(property))
      row->setHidden(!visible);
  }
}

void KvsTreePropertyBrowser::setPropertyToUsePersistentEditor(QtProperty* property)
{
  // Remembered first: if the property has no row yet, itemInserted opens the editor later.
  d_->persistentEditorProperties.insert(property);
  if (QTreeWidgetItem* row = d_->propertyToRow.value(property))
    d_->view->openPersistentEditor(row, 1);
}

void KvsTreePropertyBrowser::itemInserted(QtBrowserItem* item, QtBrowserItem* afterItem)
{
  // Without a preceding item this is null, and Qt then puts the new row first among its siblings.
  QTreeWidgetItem* afterRow = d_->itemToRow.value(afterItem);
  QTreeWidgetItem* parentRow = d_->itemToRow.value(item->parent());
  QTreeWidgetItem* row = nullptr;
  if (parentRow)
  {
    row = new QTreeWidgetItem(parentRow, afterRow);
    // Only rows below the top level can be selected and edited; top-level rows are merely enabled.
    row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
  }
  else
  {
    row = new QTreeWidgetItem(d_->view, afterRow);
    row->setFlags(Qt::ItemIsEnabled);
  }
  // The maps are filled before the row is expanded and refreshed, because slotExpanded and
  // refreshRow both find their way through them.
  d_->itemToRow[item] = row;
  d_->rowToItem[row] = item;
  d_->propertyToRow[item->property()] = row;
  row->setExpanded(true);
  d_->refreshRow(item);
  // Comes after refreshRow, since createEditor refuses a row that has been found disabled.
  if (d_->persistentEditorProperties.contains(item->property()))
    d_->view->openPersistentEditor(row, 1);
}

void KvsTreePropertyBrowser::itemRemoved(QtBrowserItem* item)
{
  QTreeWidgetItem* row = d_->itemToRow.value(item);
  // The current item is given up while the maps still know the row, instead of leaving it to the
  // deletion below.
  if (row == d_->view->currentItem())
    d_->view->setCurrentItem(nullptr);
  // Child rows leave the maps through their own removal, which the base class reports first.
  d_->rowToItem.remove(row);
  d_->itemToRow.remove(item);
  d_->backgroundColors.remove(item);
  // The entry may belong to another row of the same property and must then stay.
  if (d_->propertyToRow.value(item->property()) == row)
    d_->propertyToRow.remove(item->property());
  // The row is deleted last, so signals sent during its removal no longer find it in the maps.
  delete row;
}

void KvsTreePropertyBrowser::itemChanged(QtBrowserItem* item)
{
  d_->refreshRow(item);
}

void KvsTreePropertyBrowser::slotCollapsed(const QModelIndex& index)
{
  // The name comes from the property: a row is expanded at its insertion, before it shows it.
  QtBrowserItem* item = d_->browserItem(d_->view->rowOf(index));
  // A row not registered in the maps has no name to record and is not reported.
  if (!item)
    return;
  d_->collapsedNames.insert(item->property()->propertyName());
  emit collapsed(item);
}

void KvsTreePropertyBrowser::slotExpanded(const QModelIndex& index)
{
  // The name comes from the property: a row is expanded at its insertion, before it shows it.
  QtBrowserItem* item = d_->browserItem(d_->view->rowOf(index));
  if (!item)
    return;
  d_->collapsedNames.remove(item->property()->propertyName());
  emit expanded(item);
}

void KvsTreePropertyBrowser::slotClicked(const QModelIndex& index)
{
  QtBrowserItem* item = d_->browserItem(d_->view->rowOf(index));
  // Only labels of properties with a value are reported; a row without one is a mere heading.
  if (index.column() == 0 && item && item->property()->hasValue())
    emit labelClicked(item);
}

void KvsTreePropertyBrowser::slotDoubleClicked(const QModelIndex& index)
{
  QtBrowserItem* item = d_->browserItem(d_->view->rowOf(index));
  if (index.column() == 0 && item && item->property()->hasValue())
    emit labelDoubleClicked(item);
}

void KvsTreePropertyBrowser::slotCurrentBrowserItemChanged(QtBrowserItem* item)
{
  // Nothing is to be done when the change started in the tree or the tree already stands on that
  // item.
  if (d_->browserChangeBlocked || item == d_->browserItem(d_->view->currentItem()))
    return;
  // Blocks the view's signals, so that the move is not reported back through
  // slotCurrentTreeItemChanged. An item without a row clears the tree's current item.
  const QSignalBlocker blocker(d_->view);
  d_->view->setCurrentItem(d_->itemToRow.value(item));
}

void KvsTreePropertyBrowser::slotCurrentTreeItemChanged(QTreeWidgetItem* current, QTreeWidgetItem*)
{
  // setCurrentItem can emit currentItemChanged before it returns, so the flag must be set around
  // the call for slotCurrentBrowserItemChanged to ignore it.
  d_->browserChangeBlocked = true;
  setCurrentItem(d_->browserItem(current));
  d_->browserChangeBlocked = false;
}

}
