/*
 * Puts actions, separators, sub-menus and widgets into Qt containers in ascending order of weight.
 * A public call picks the container; the private helpers then read the weight list kept on that
 * container, find the position by binary search, insert through Qt and store the longer list. The
 * list and the container's items match purely by index, and nothing here brings them back in step,
 * so once the list exists items have to be added through this class and not removed behind its
 * back. Menus and tool bars count their actions, the status-bar container the items of its box
 * layout.
 */
#include "qttoolkit/widgets/WeightedMenuManager.h"

#include <algorithm>
#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QToolBar>
#include <QToolButton>
#include <QVariant>
#include "qttoolkit/settings/Action.h"

namespace kelQt {

namespace {

const char* const WEIGHTS_PROPERTY = "weights";
const int DEFAULT_WEIGHT_STEP = 100;

}

WeightedMenuManager::WeightedMenuManager(bool showWeights)
  : showWeights_(showWeights),
    menuBar_(nullptr),
    toolBar_(nullptr),
    statusBar_(nullptr)
{
}

WeightedMenuManager::~WeightedMenuManager()
{
}

void WeightedMenuManager::setMenuBar(QWidget* menuBar)
{
  menuBar_ = menuBar;
}

void WeightedMenuManager::setToolBar(QWidget* toolBar)
{
  toolBar_ = toolBar;
}

void WeightedMenuManager::setStatusBar(QWidget* statusBar)
{
  statusBar_ = statusBar;
}

QWidget* WeightedMenuManager::topLevelMenu() const
{
  return menuBar_;
}

// Menus are looked up before they are made, so parties that name the same title share one menu;
// the weight of a later call then has no effect.
QMenu* WeightedMenuManager::getOrCreateMenu(QMenu* parent, int weight, const QString& title)
{
  return findOrCreateMenu_(parent ? parent : topLevelMenu(), weight, title);
}

void WeightedMenuManager::insertMenuAction(QMenu* menu, int weight, QAction* action)
{
  // A null action would otherwise stand for a separator.
  if (action)
    insertBefore_(menu ? menu : topLevelMenu(), weight, action);
}

void WeightedMenuManager::insertMenuAction(QMenu* menu, int weight, const Action* action)
{
  if (action)
    insertMenuAction(menu, weight, action->action());
}

void WeightedMenuManager::insertMenuSeparator(QMenu* menu, int weight)
{
  // The cast picks the QAction overload, since a bare nullptr would fit the QMenu one equally
  // well; there a null action means a separator.
  insertBefore_(menu ? menu : topLevelMenu(), weight, static_cast<QAction*>(nullptr));
}

void WeightedMenuManager::insertToolBarAction(int weight, QAction* action)
{
  if (toolBar_ && action)
    insertBefore_(toolBar_, weight, action);
}

void WeightedMenuManager::insertToolBarAction(int weight, const Action* action)
{
  if (action)
    insertToolBarAction(weight, action->action());
}

void WeightedMenuManager::insertToolBarSeparator(int weight)
{
  if (toolBar_)
    insertBefore_(toolBar_, weight, static_cast<QAction*>(nullptr));
}

void WeightedMenuManager::insertStatusBarWidget(int weight, QWidget* widget)
{
  // insertWidgetBefore_ uses the layout without checking it, so the box layout has to be
  // established here.
  if (!statusBar_ || !widget || !qobject_cast<QBoxLayout*>(statusBar_->layout()))
    return;
  insertWidgetBefore_(statusBar_, weight, widget);
}

void WeightedMenuManager::insertStatusBarAction(int weight, const Action* action)
{
  if (!statusBar_ || !action || !action->action())
    return;
  QAction* qAction = action->action();
  QToolButton* button = new QToolButton(statusBar_);
  button->setAutoRaise(true);
  // The button takes its text, icon and tip from its default action and follows later changes of
  // that action.
  button->setDefaultAction(qAction);
  insertStatusBarWidget(weight, button);
  // The action's own tip gets the weight too: a changed action makes the button copy the action's
  // tip again, which would wipe out a weight written to the button alone.
  if (showWeights_)
    qAction->setToolTip(weighted_(weight, qAction->toolTip()));
}

QList<int> WeightedMenuManager::menuWeights_(QWidget* container) const
{
  const QList<QAction*> actions = container->actions();
  return weights_(container, actions.size(),
    [&actions](int index, int weight) { actions[index]->setText(weighted_(weight, actions[index]->text())); });
}

QList<int> WeightedMenuManager::widgetWeights_(QWidget* container) const
{
  QBoxLayout* layout = container ? qobject_cast<QBoxLayout*>(container->layout()) : nullptr;
  if (!layout)
    return QList<int>();
  return weights_(container, layout->count(), [layout](int index, int weight) {
    // Spacers and nested layouts have no widget to label, but they still count and hold a weight,
    // which keeps the list parallel to the layout's positions.
    if (QWidget* widget = layout->itemAt(index)->widget())
      widget->setToolTip(weighted_(weight, widget->toolTip()));
  });
}

QList<int> WeightedMenuManager::weights_(QWidget* container, int count, const std::function<void(int, int)>& label) const
{
  QList<int> weights = container->property(WEIGHTS_PROPERTY).value<QList<int>>();
  // An empty container stores nothing here; its first inserted item then writes a list holding
  // just that item's own weight.
  if (!weights.isEmpty() || count == 0)
    return weights;
  for (int index = 0; index < count; ++index)
  {
    // Three items found on first use get 100, 200 and 300, so an item of weight 150 inserted later
    // lands between the first and the second.
    const int weight = DEFAULT_WEIGHT_STEP * (index + 1);
    weights.append(weight);
    if (showWeights_)
      label(index, weight);
  }
  setWeights_(container, weights);
  return weights;
}

void WeightedMenuManager::setWeights_(QWidget* container, const QList<int>& weights) const
{
  container->setProperty(WEIGHTS_PROPERTY, QVariant::fromValue(weights));
}

// The list comes in as a copy that is changed and stored as a whole. The binary search needs it
// ascending, and inserting at the position found keeps it so: weight 200 into 100, 200, 200, 300
// goes to position 3.
void WeightedMenuManager::insertWeighted_(QWidget* container, int weight, QList<int> weights,
  const std::function<bool(int)>& insert) const
{
  // After every item of equal weight, so that equal weights keep their order of insertion.
  const int position = static_cast<int>(std::upper_bound(weights.begin(), weights.end(), weight) - weights.begin());
  // When the container could not take the item the stored list stays as it was, or every later
  // index would be off by one.
  if (!insert(position))
    return;
  weights.insert(position, weight);
  setWeights_(container, weights);
}

void WeightedMenuManager::insertBefore_(QWidget* container, int weight, QAction* action) const
{
  if (!container)
    return;
  // The weights are read before the insertion, so on first use the new item is not mistaken for
  // one already present.
  insertWeighted_(container, weight, menuWeights_(container), [&](int position) {
    // A position past the last action gives null, which Qt's insert functions take as appending.
    QAction* before = actionByIndex_(container, position);
    if (!action)
      return insertSeparator_(container, before) != nullptr;
    container->insertAction(before, action);
    if (showWeights_)
      action->setText(weighted_(weight, action->text()));
    return true;
  });
}

void WeightedMenuManager::insertBefore_(QWidget* container, int weight, QMenu* menu) const
{
  if (!container)
    return;
  // As with actions, a container that is neither a menu nor a menu bar yields null from
  // insertMenu_, and no weight is recorded.
  insertWeighted_(container, weight, menuWeights_(container),
    [&](int position) { return insertMenu_(container, actionByIndex_(container, position), menu) != nullptr; });
}

void WeightedMenuManager::insertWidgetBefore_(QWidget* container, int weight, QWidget* widget)
{
  QBoxLayout* layout = qobject_cast<QBoxLayout*>(container->layout());
  insertWeighted_(container, weight, widgetWeights_(container), [&](int position) {
    // The layout also makes the container the widget's parent, and so its owner.
    layout->insertWidget(position, widget);
    if (showWeights_)
      widget->setToolTip(weighted_(weight, widget->toolTip()));
    return true;
  });
}

QAction* WeightedMenuManager::actionByIndex_(QWidget* container, int index) const
{
  const QList<QAction*> actions = container->actions();
  return (index >= 0 && index < actions.size()) ? actions[index] : nullptr;
}

QAction* WeightedMenuManager::insertSeparator_(QWidget* container, QAction* before) const
{
  // Separators go through the container's own class, because a plain QWidget has no call for them.
  // A menu bar ends up at the null below, so it gets neither separator nor weight.
  if (QMenu* menu = qobject_cast<QMenu*>(container))
    return menu->insertSeparator(before);
  if (QToolBar* toolBar = qobject_cast<QToolBar*>(container))
    return toolBar->insertSeparator(before);
  return nullptr;
}

QAction* WeightedMenuManager::insertMenu_(QWidget* container, QAction* before, QMenu* menu) const
{
  if (QMenu* parentMenu = qobject_cast<QMenu*>(container))
    return parentMenu->insertMenu(before, menu);
  if (QMenuBar* menuBar = qobject_cast<QMenuBar*>(container))
    return menuBar->insertMenu(before, menu);
  return nullptr;
}

// Searches the container's child objects, not its actions, so a menu shown here but parented
// elsewhere is not found. The title passed in must already be free of '&'.
QMenu* WeightedMenuManager::findMenu_(QWidget* container, const QString& title) const
{
  if (!container)
    return nullptr;
  static const QRegularExpression FIRST_LETTER("[A-Za-z]");
  for (QObject* child : container->children())
  {
    QMenu* menu = qobject_cast<QMenu*>(child);
    if (!menu)
      continue;
    QString menuTitle = menu->title();
    if (showWeights_)
    {
      // With weights shown a title reads like "200 &File"; cutting at the first Latin letter
      // leaves "File". A title without such a letter is compared whole.
      const int letter = menuTitle.indexOf(FIRST_LETTER);
      if (letter >= 0)
        menuTitle = menuTitle.mid(letter);
    }
    if (withoutMnemonic_(menuTitle) == title)
      return menu;
  }
  return nullptr;
}

QMenu* WeightedMenuManager::findOrCreateMenu_(QWidget* container, int weight, const QString& title) const
{
  if (QMenu* existing = findMenu_(container, withoutMnemonic_(title)))
    return existing;
  // The container becomes the parent, which is what lets findMenu_ find this menu on the next
  // call.
  QMenu* menu = new QMenu(showWeights_ ? weighted_(weight, title) : title, container);
  // The address in hexadecimal tells apart menus of equal title and weight. Passing all three
  // texts to one arg call keeps a "%2" inside a title from being replaced.
  menu->setObjectName(QString("Menu_%1_w%2_0x%3")
                        .arg(title, QString::number(weight), QString::number(reinterpret_cast<quintptr>(menu), 16)));
  // QMenu does not show the tool tips of its actions unless told to.
  menu->setToolTipsVisible(true);
  insertBefore_(container, weight, menu);
  return menu;
}

QString WeightedMenuManager::withoutMnemonic_(const QString& title) const
{
  if (!title.contains('&'))
    return title;
  return QString(title).remove('&');
}

QString WeightedMenuManager::weighted_(int weight, const QString& text)
{
  // Both texts go in at once, so a "%1" within the text stays as it is.
  return QString("%1 %2").arg(QString::number(weight), text);
}

}
