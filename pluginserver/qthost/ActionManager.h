#pragma once

#include <map>
#include <memory>
#include <set>
#include <QKeySequence>
#include <QObject>

class FunctorTwoParams__;
class QAction;
namespace kelQt
{
class Action;
}

namespace PIServer
{

/**
 * Keeps the plug-in menu entries and named actions that run the same plug-in
 * call-back showing the same shortcut: the first hot key of the call-back's
 * named action, followed when the registry changes it. Never owns a QAction.
 */
class ActionManager : public QObject
{
  Q_OBJECT

public:
  /// The actions that run one call-back, and the named action whose hot key they show.
  struct Entry
  {
    FunctorTwoParams__* functor = nullptr;
    const kelQt::Action* registryAction = nullptr;
    std::set<QAction*> actions;
  };

  explicit ActionManager(QObject* parent = nullptr);
  ~ActionManager() override;
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  /// Files a plug-in menu entry under its call-back; 0.
  int registerAction(QAction* action, FunctorTwoParams__* functor);
  /// Files a named action (and its QAction) under its call-back, whose entries then show its hot key; 0.
  int registerKelQtAction(const kelQt::Action* registryAction, QAction* action, FunctorTwoParams__* functor);
  /// Forgets the QAction; 0, or 1 for an unknown one.
  int removeAction(const QAction* action);

public slots:
  /// The named action leaves the registry: its entries keep the shortcut they have.
  void removeKelQtAction(const kelQt::Action* registryAction);
  /// The named action's hot keys changed.
  void fixHotKeys(kelQt::Action* registryAction);

private:
  Entry* createEntryForAction_(QAction* action, FunctorTwoParams__* functor);
  static QKeySequence shortcut_(const kelQt::Action* registryAction);
  void fixHotKeys_(const kelQt::Action* registryAction);

  /// Owns the entries; the other two maps only find them.
  std::map<FunctorTwoParams__*, std::unique_ptr<Entry>> entriesByFunctor_;
  std::map<const kelQt::Action*, Entry*> entriesByRegistryAction_;
  std::map<const QAction*, Entry*> entriesByQAction_;
};

}
