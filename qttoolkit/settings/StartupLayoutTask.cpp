/*
 * The visibility of one watched, unowned widget decides whether the task asks to run again, and
 * running it emits a signal.
 */
#include <QWidget>
#include "qttoolkit/settings/StartupLayoutTask.h"

namespace kelQt {

StartupLayoutTask::StartupLayoutTask()
  : QObject(nullptr),
    widget_(nullptr)
{
}



StartupLayoutTask::~StartupLayoutTask()
{
}

bool StartupLayoutTask::shouldExecuteOnNextStartup() const
{
  return widget_ != nullptr && widget_->isVisible();
}

void StartupLayoutTask::execute()
{
  emit executed();
}

void StartupLayoutTask::setWidget(QWidget* widget)
{
  if (widget == widget_)
    return;
  // The old widget is disconnected first; otherwise its later destruction would clear the pointer
  // to the new one.
  clearWidget();
  widget_ = widget;
  if (widget_ != nullptr)
    connect(widget_, &QObject::destroyed, this, &StartupLayoutTask::clearWidget);
}

void StartupLayoutTask::clearWidget()
{
  if (widget_ != nullptr)
    disconnect(widget_, &QObject::destroyed, this, &StartupLayoutTask::clearWidget);
  widget_ = nullptr;
}

}
