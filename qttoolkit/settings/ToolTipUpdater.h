#pragma once

#include <QList>
#include <QObject>

class QTimer;

namespace kelQt {

class Action;

/**
 * Keeps the tool tips of registered commands in step with their hot keys.
 * Queued commands are rewritten together on the next pass of the event
 * loop, so a burst of key changes costs one rewrite. The owner's tool tip
 * is kept in the QAction property "OrigTip" and every rewrite starts from
 * it, so hot-key text never accumulates. Commands are not owned.
 */
class ToolTipUpdater : public QObject
{
  Q_OBJECT

public:
  /// The updater with its zero-interval single-shot timer.
  explicit ToolTipUpdater(QObject* parent = nullptr);
  ~ToolTipUpdater() override;

public slots:
  /// Queues the command for a rewrite (again if already queued) and restarts the timer; ignores null.
  void addPending(kelQt::Action* action);
  /// Drops every queued occurrence of the command, so that the timer never touches a deleted one.
  void removeAction(const kelQt::Action* action);

private slots:
  /// Rewrites the tool tip of every queued command whose QAction still exists, then empties the queue.
  void updateToolTips_();

private:
  QTimer* timer_;
  QList<const Action*> pending_;
};

}
