/*
 * Turns two window events into one notification: a close is reported at once, a hide only if the
 * window is still hidden when the event loop runs again.
 */
#include "pluginserver/qthost/CloseWidget.h"

#include <algorithm>
#include <exception>
#include <QTimer>
#include "pluginserver/server/MinimalPluginServer.h"

namespace PIServer
{

CloseWidget::CloseWidget(const QString& title, kelQt::Settings* settings, QMainWindow* mainWindow)
  : kelQt::DockWidget(title, settings, mainWindow)
{
}

CloseWidget::~CloseWidget()
{
  saveSettings_();
}

void CloseWidget::addObserver(const PluginClientData* plugin, PIGUI::PIDialogBox::CloseObserver* observer)
{
  observers_.push_back({plugin, observer});
}

void CloseWidget::removeObserver(PIGUI::PIDialogBox::CloseObserver* observer)
{
  const auto found = std::find_if(observers_.begin(), observers_.end(),
                                  [observer](const PluginAndCloseObserver& entry) { return entry.observer == observer; });
  if (found != observers_.end())
    observers_.erase(found);
}

void CloseWidget::notifyObservers_()
{
  // The copy keeps the loop valid when a callback adds or removes observers.
  const std::vector<PluginAndCloseObserver> observers = observers_;
  for (const PluginAndCloseObserver& entry : observers)
  {
    try
    {
      entry.observer->onClose(dialog_);
    }
    catch (const std::exception& exception)
    {
      MinimalPluginServer::catchStdException(entry.plugin, "executing dialog close callback", exception);
    }
    catch (...)
    {
      MinimalPluginServer::catchUnknownException(entry.plugin, "executing dialog close callback");
    }
  }
}

void CloseWidget::closeEvent(QCloseEvent* event)
{
  notifyObservers_();
  kelQt::DockWidget::closeEvent(event);
}

void CloseWidget::hideEvent(QHideEvent* event)
{
  // A window can be hidden for a moment and shown again, so the check is put off with a zero
  // timer. As the window is the timer's context object, Qt drops the call if the window is
  // destroyed first.
  QTimer::singleShot(0, this, &CloseWidget::checkStillHidden_);
  kelQt::DockWidget::hideEvent(event);
}

void CloseWidget::checkStillHidden_()
{
  if (!isVisible())
    notifyObservers_();
}

}
