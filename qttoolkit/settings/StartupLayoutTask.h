#pragma once

#include <QObject>

class QWidget;

namespace kelQt {

/**
 * Work that the start-up layout manager can run when a layout
 * is restored: by default it announces itself through executed, which the
 * registering extension connects to the slot that opens its window. It asks
 * to run at the next start while the window set with setWidget is visible.
 */
class StartupLayoutTask : public QObject
{
  Q_OBJECT

public:
  /// A task without a receiver; connect to executed yourself.
  StartupLayoutTask();
  /// A task whose executed signal is connected to the slot of the receiver, when both are given.
  template <typename Receiver>
  StartupLayoutTask(Receiver* receiver, void (Receiver::*slot)())
    : StartupLayoutTask()
  {
    if (receiver != nullptr && slot != nullptr)
      connect(this, &StartupLayoutTask::executed, receiver, slot);
  }
  ~StartupLayoutTask() override;

  /// True while a widget is set and visible.
  virtual bool shouldExecuteOnNextStartup() const;
  /// Performs the task: emits executed.
  virtual void execute();

public slots:
  /// Watches the widget (may be null) instead of the previous one; a destroyed widget is forgotten.
  void setWidget(QWidget* widget);
  /// Forgets the widget.
  void clearWidget();

signals:
  /// The task ran.
  void executed();

private:
  QWidget* widget_;
};

}
