/*
 * Lays out, paints and hit-tests the rows of the category tree and turns mouse events into model
 * edits or signals. Painting and hit testing both take their rectangles from calculateRects_, so
 * what is drawn and what reacts stay in step. editorEvent splits the work between valueEvent_ and
 * categoryEvent_. A press is remembered in clickedIndex_ and, for categories, clickedElement_, and
 * the release acts when it matches them. Checks and the exclude switch go to the model through
 * setData, while expanding a row and editing an expression are left to the receivers of the
 * signals.
 */
#include "qttoolkit/categoryfilter/CategoryTreeItemDelegate.h"

#include <utility>
#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include "qttoolkit/categoryfilter/CategoryTreeModel.h"
#include "qttoolkit/categoryfilter/ToggleSwitchPainter.h"
#include "qttoolkit/widgets/FormatTooltip.h"

namespace kelQt {

namespace {

/// Width of the check mark column of a value row.
constexpr int CHECKBOX_WIDTH = 20;
/// Width of the "RegExp..." button, from the row's right edge.
constexpr int REGEXP_BUTTON_WIDTH = 71;

// Relies on the tree having two levels: a row with a parent is a value, and any other index is
// handled as a category.
bool isValueRow(const QModelIndex& index)
{
  return index.isValid() && index.parent().isValid();
}

bool isLocked(const QModelIndex& index)
{
  return index.data(CategoryTreeModel::ROLE_LOCKED_STATE).toBool();
}

// A null model counts as disabled. Value rows under a regular expression report no flags, so they
// are disabled too.
bool isEnabled(const QAbstractItemModel* model, const QModelIndex& index)
{
  return model != nullptr && (model->flags(index) & Qt::ItemIsEnabled);
}

QStyle* styleOf(const QStyleOptionViewItem& option)
{
  return option.widget ? option.widget->style() : QApplication::style();
}

}

CategoryTreeItemDelegate::CategoryTreeItemDelegate(QObject* parent)
  : QStyledItemDelegate(parent)
{
}

CategoryTreeItemDelegate::~CategoryTreeItemDelegate() = default;

void CategoryTreeItemDelegate::calculateRects_(const QStyleOptionViewItem& option, const QModelIndex& index,
  ChildRects& rects) const
{
  const QRect& r = option.rect;
  // QRect edges are inclusive, hence the added 1: top 40 and bottom 59 give a height of 20.
  const int height = r.bottom() - r.top() + 1;
  rects.background = r;
  if (isValueRow(index))
  {
    // The view indents child rows, so the row is stretched back to x = 0 and the check mark sits
    // in the indentation.
    rects.background.setLeft(0);
    rects.checkbox = QRect(QPoint(0, r.top()), QPoint(CHECKBOX_WIDTH, r.bottom()));
    rects.text = QRect(QPoint(CHECKBOX_WIDTH, r.top()), QPoint(r.right(), r.bottom()));
    return;
  }
  rects.branch = QRect(QPoint(r.left(), r.top()), QPoint(r.left() + height, r.bottom()));
  // The button and the switch exclude each other: returning here leaves excludeToggle null, which
  // painting and hit testing both skip.
  if (!index.data(CategoryTreeModel::ROLE_REGEXP_STRING).toString().isEmpty())
  {
    // With a right edge of 299 the button runs from 228 to 298, which is 71 pixels.
    rects.regExpButton = QRect(QPoint(r.right() - REGEXP_BUTTON_WIDTH, r.top() + 1), QPoint(r.right() - 1, r.bottom() - 1));
    rects.text = QRect(QPoint(rects.branch.right(), r.top()), QPoint(rects.regExpButton.left(), r.bottom()));
    return;
  }
  rects.excludeToggle = QRect(QPoint(r.left(), r.top() + 1), QPoint(r.right() - 1, r.bottom() - 1));
  // The size hint is asked for with the full-width rectangle, then the left edge alone moves: a
  // right edge of 298 and a hint of 60 give a left edge of 238.
  StyleOptionToggleSwitch toggle;
  toggle.rect = rects.excludeToggle;
  rects.excludeToggle.setLeft(rects.excludeToggle.right() - ToggleSwitchPainter().sizeHint(toggle).width());
  rects.text = QRect(QPoint(rects.branch.right(), r.top()), QPoint(rects.excludeToggle.left(), r.bottom()));
}

CategoryTreeItemDelegate::SubElement CategoryTreeItemDelegate::hit_(const QPoint& pos, const QStyleOptionViewItem& option,
  const QModelIndex& index) const
{
  ChildRects rects;
  calculateRects_(option, index, rects);
  // The first match wins and neighbours share a column, for example the text starts on the
  // branch's right edge. The controls therefore come before the text, and the background, which
  // spans the row, comes last.
  const std::pair<const QRect*, SubElement> parts[] = {
    {&rects.excludeToggle, SE_EXCLUDE_TOGGLE},
    {&rects.regExpButton, SE_REGEXP_BUTTON},
    {&rects.checkbox, SE_CHECKBOX},
    {&rects.branch, SE_EXPAND_ICON},
    {&rects.text, SE_TEXT},
    {&rects.background, SE_BACKGROUND},
  };
  for (const auto& part : parts)
  {
    if (part.first->isValid() && part.first->contains(pos))
      return part.second;
  }
  return SE_NONE;
}

void CategoryTreeItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
  QStyleOptionViewItem opt = option;
  // Fills the copy with the model's text, font and background; paintCategory_ needs the background
  // brush from here.
  initStyleOption(&opt, index);
  painter->save();
  if (isValueRow(index))
    paintValue_(painter, opt, index);
  else
    paintCategory_(painter, opt, index);
  painter->restore();
}

void CategoryTreeItemDelegate::paintCategory_(QPainter* painter, QStyleOptionViewItem& option, const QModelIndex& index) const
{
  QStyle* style = styleOf(option);
  ChildRects rects;
  calculateRects_(option, index, rects);
  painter->fillRect(rects.background, option.backgroundBrush);

  QStyleOptionViewItem branch = option;
  // Without this the arrow would look hovered wherever the mouse is on the row.
  branch.state &= ~QStyle::State_MouseOver;
  branch.rect = rects.branch;
  style->drawPrimitive(QStyle::PE_IndicatorBranch, &branch, painter, option.widget);

  option.rect = rects.text;
  style->drawControl(QStyle::CE_ItemViewItem, &option, painter, option.widget);

  if (rects.excludeToggle.isValid())
  {
    StyleOptionToggleSwitch toggle;
    toggle.rect = rects.excludeToggle;
    toggle.locked = isLocked(index);
    // A locked category shows its switch as off, whatever its exclude flag holds.
    toggle.value = !toggle.locked && index.data(CategoryTreeModel::ROLE_EXCLUDE).toBool();
    ToggleSwitchPainter().paint(toggle, painter);
  }
  if (rects.regExpButton.isValid())
  {
    QStyleOptionButton button;
    button.rect = rects.regExpButton;
    button.text = tr("RegExp...");
    // Both members are needed: a release clears clickedIndex_ but leaves clickedElement_ as it
    // was.
    const bool pressed = clickedElement_ == SE_REGEXP_BUTTON && clickedIndex_ == index;
    button.state = QStyle::State_Enabled | (pressed ? QStyle::State_Sunken : QStyle::State_Raised);
    style->drawControl(QStyle::CE_PushButton, &button, painter, option.widget);
  }
}

void CategoryTreeItemDelegate::paintValue_(QPainter* painter, QStyleOptionViewItem& option, const QModelIndex& index) const
{
  QStyle* style = styleOf(option);
  const int checkState = index.data(Qt::CheckStateRole).toInt();
  ChildRects rects;
  calculateRects_(option, index, rects);
  option.rect = rects.text;
  // An unchecked row gets no box at all, just its text.
  if (checkState == Qt::Checked)
  {
    QStyleOptionViewItem check = option;
    check.state |= QStyle::State_On;
    check.rect = rects.checkbox;
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &check, painter, option.widget);
    option.font.setWeight(QFont::Bold);
  }
  // Disabled rows, such as the matches of a regular expression, get no link look because a click
  // would not change them.
  if ((option.state & QStyle::State_Enabled) && (option.state & QStyle::State_MouseOver))
  {
    option.font.setUnderline(true);
    option.palette.setBrush(QPalette::Text, QBrush(option.palette.color(QPalette::Link)));
  }
  // The model answers the check state role, so initStyleOption asked for a check box; left set,
  // the style would draw a second one beside the text.
  option.features &= ~QStyleOptionViewItem::HasCheckIndicator;
  style->drawControl(QStyle::CE_ItemViewItem, &option, painter, option.widget);
}

bool CategoryTreeItemDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
  const QModelIndex& index)
{
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
    return false;
  QMouseEvent* mouse = static_cast<QMouseEvent*>(event);
  if (isValueRow(index))
    return valueEvent_(mouse, model, index);
  return categoryEvent_(mouse, model, option, index);
}

// A left press arms the row and a left release on the same row toggles it. Another button, or a
// release on another row, disarms it and leaves the event to the view. A double click arms
// nothing.
bool CategoryTreeItemDelegate::valueEvent_(QMouseEvent* event, QAbstractItemModel* model, const QModelIndex& index)
{
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
    return false;
  const QVariant checkState = index.data(Qt::CheckStateRole);
  bool counts = model != nullptr && event->button() == Qt::LeftButton && checkState.isValid();
  if (type == QEvent::MouseButtonRelease)
    counts = counts && index == clickedIndex_;
  if (!counts)
  {
    clickedIndex_ = QModelIndex();
    return false;
  }
  if (type == QEvent::MouseButtonPress)
  {
    clickedIndex_ = index;
    return true;
  }
  const int newState = checkState.toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
  // A disabled row still consumes the click but keeps its check.
  if (isEnabled(model, index))
    model->setData(index, newState, Qt::CheckStateRole);
  clickedIndex_ = QModelIndex();
  return true;
}

bool CategoryTreeItemDelegate::categoryEvent_(QMouseEvent* event, QAbstractItemModel* model,
  const QStyleOptionViewItem& option, const QModelIndex& index)
{
  const QPoint pos = event->localPos().toPoint();
  switch (event->type())
  {
  case QEvent::MouseButtonPress:
    if (event->button() != Qt::LeftButton)
    {
      clickedIndex_ = QModelIndex();
      return false;
    }
    // Returning true consumes the click, so the view does not act on a locked row either.
    if (isLocked(index))
    {
      clickedIndex_ = QModelIndex();
      return true;
    }
    clickedElement_ = hit_(pos, option, index);
    if (clickedElement_ == SE_EXPAND_ICON)
    {
      // The arrow has done its work on the press; with no row armed, the release does nothing
      // more.
      clickedIndex_ = QModelIndex();
      emit expandClicked(index);
      return true;
    }
    clickedIndex_ = index;
    // A press on the switch is armed as well, but is still passed on to the view.
    return clickedElement_ == SE_REGEXP_BUTTON;

  case QEvent::MouseButtonRelease:
  {
    if (isLocked(index))
    {
      clickedIndex_ = QModelIndex();
      return true;
    }
    const SubElement element = hit_(pos, option, index);
    // Row, part and button must all match the press, so sliding off the switch before letting go
    // cancels the click.
    const bool sameClick = event->button() == Qt::LeftButton && clickedIndex_ == index && clickedElement_ == element;
    // Cleared before the edit or signal below, so a repaint during either no longer draws the
    // button sunken.
    clickedIndex_ = QModelIndex();
    if (sameClick && element == SE_EXCLUDE_TOGGLE)
    {
      if (isEnabled(model, index))
        model->setData(index, !index.data(CategoryTreeModel::ROLE_EXCLUDE).toBool(), CategoryTreeModel::ROLE_EXCLUDE);
      return true;
    }
    if (sameClick && element == SE_REGEXP_BUTTON)
    {
      emit editRegExpClicked(index);
      return true;
    }
    return false;
  }

  case QEvent::MouseButtonDblClick:
    // Disarmed so that the release ending the double click toggles nothing. Double clicks on the
    // arrow, switch or button are consumed without further effect; those on the text or background
    // go on to the view.
    clickedIndex_ = QModelIndex();
    if (isLocked(index))
      return true;
    clickedElement_ = hit_(pos, option, index);
    return clickedElement_ == SE_EXPAND_ICON || clickedElement_ == SE_EXCLUDE_TOGGLE || clickedElement_ == SE_REGEXP_BUTTON;

  default:
    return false;
  }
}

bool CategoryTreeItemDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
  const QModelIndex& index)
{
  if (event->type() == QEvent::ToolTip)
  {
    QString tip;
    switch (hit_(event->pos(), option, index))
    {
    case SE_EXCLUDE_TOGGLE:
      tip = formatTooltip(tr("Exclude"),
        tr("When on, Exclude mode will omit all entities that match your selected values.<p>When off, the filter will "
           "match all entities that have one of your checked category values.<p>Exclude mode does not show entity counts."));
      break;
    case SE_REGEXP_BUTTON:
      tip = formatTooltip(tr("Set Regular Expression"),
        tr("A regular expression has been set for this category.  Use this button to change the category's regular "
           "expression."));
      break;
    // Other parts leave the tip empty and fall through to the base class.
    default:
      break;
    }
    if (!tip.isEmpty())
    {
      QToolTip::showText(event->globalPos(), tip, view);
      return true;
    }
  }
  return QStyledItemDelegate::helpEvent(event, view, option, index);
}

}
