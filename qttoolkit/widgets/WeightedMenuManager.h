#pragma once

#include <functional>
#include <QList>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace kelQt {

class Action;

/**
 * Keeps menus, the tool bar and the status-bar area ordered by integer weights, lightest first,
 * whatever order the parties that fill them insert their items in; items of equal weight keep
 * their order of insertion. The weights live on the containers themselves, as the dynamic
 * property "weights" (a QList<int> parallel to a menu's or tool bar's actions, or to the items of
 * the status-bar container's box layout), so every manager over the same container sees the same
 * order. Items already present when a container is first used get the weights 100, 200, 300 ...
 * Containers are not owned and must outlive their use. GUI thread only.
 */
class WeightedMenuManager
{
public:
  /// With showWeights, every item's text (or a widget's tool tip) starts with its weight, for debugging.
  explicit WeightedMenuManager(bool showWeights);
  virtual ~WeightedMenuManager();

  /// The top-level menu container (a menu bar or a menu); not owned.
  void setMenuBar(QWidget* menuBar);
  /// The tool bar; not owned.
  void setToolBar(QWidget* toolBar);
  /// The status-bar container, a widget whose layout is a box layout; not owned.
  void setStatusBar(QWidget* statusBar);

  /// The container that operations given no menu use.
  virtual QWidget* topLevelMenu() const;

  /// The sub-menu of the parent (null: the top-level menu) whose title, without mnemonics, equals
  /// the title's; when there is none, a new one inserted at the weight. An existing menu is not moved.
  QMenu* getOrCreateMenu(QMenu* parent, int weight, const QString& title);
  /// Inserts the action into the menu (null: the top-level menu) by weight; a null action is ignored.
  void insertMenuAction(QMenu* menu, int weight, QAction* action);
  /// Inserts the registered action's QAction; nothing when either is null.
  void insertMenuAction(QMenu* menu, int weight, const Action* action);
  /// Inserts a separator into the menu (null: the top-level menu) by weight.
  void insertMenuSeparator(QMenu* menu, int weight);
  /// Inserts the action into the tool bar by weight; nothing without a tool bar or action.
  void insertToolBarAction(int weight, QAction* action);
  /// Inserts the registered action's QAction into the tool bar; nothing when either is null.
  void insertToolBarAction(int weight, const Action* action);
  /// Inserts a separator into the tool bar by weight; nothing without a tool bar.
  void insertToolBarSeparator(int weight);
  /// Inserts the widget into the status-bar container by weight; nothing without a status bar,
  /// without a widget or when the container's layout is not a box layout.
  void insertStatusBarWidget(int weight, QWidget* widget);
  /// Inserts an auto-raised tool button for the registered action into the status bar by weight.
  void insertStatusBarAction(int weight, const Action* action);

private:
  /// The weights of a menu, menu bar or tool bar, parallel to its actions; made on first use.
  QList<int> menuWeights_(QWidget* container) const;
  /// The weights of the status-bar container, parallel to its layout's items; made on first use.
  QList<int> widgetWeights_(QWidget* container) const;
  /// The stored weights, or for a container without any, 100, 200 ... for its `count` present
  /// items (each labelled through `label` with show weights on), stored on the container.
  QList<int> weights_(QWidget* container, int count, const std::function<void(int, int)>& label) const;
  /// Stores the weights on the container.
  void setWeights_(QWidget* container, const QList<int>& weights) const;
  /// Puts an item at the place of its weight: `insert` puts it at a position and tells whether it
  /// could; only then is the weight recorded.
  void insertWeighted_(QWidget* container, int weight, QList<int> weights, const std::function<bool(int)>& insert) const;
  /// Inserts an action, or a separator for null, into a menu-like container by weight.
  void insertBefore_(QWidget* container, int weight, QAction* action) const;
  /// Inserts a sub-menu into a menu or menu bar by weight.
  void insertBefore_(QWidget* container, int weight, QMenu* menu) const;
  /// Inserts a widget into the status-bar container's box layout by weight.
  void insertWidgetBefore_(QWidget* container, int weight, QWidget* widget);
  /// The container's action at the index; null past the end.
  QAction* actionByIndex_(QWidget* container, int index) const;
  /// A separator before the action in a menu or tool bar; null for other containers.
  QAction* insertSeparator_(QWidget* container, QAction* before) const;
  /// The sub-menu before the action in a menu or menu bar; null for other containers.
  QAction* insertMenu_(QWidget* container, QAction* before, QMenu* menu) const;
  /// The child menu of the container whose title without mnemonics (and weight) is the title.
  QMenu* findMenu_(QWidget* container, const QString& title) const;
  /// The child menu with the title, or a new one inserted at the weight.
  QMenu* findOrCreateMenu_(QWidget* container, int weight, const QString& title) const;
  /// The title without its '&' mnemonic markers.
  QString withoutMnemonic_(const QString& title) const;
  /// "weight text", the form texts take with show weights on.
  static QString weighted_(int weight, const QString& text);

  bool showWeights_;
  QWidget* menuBar_;
  QWidget* toolBar_;
  QWidget* statusBar_;
};

}
