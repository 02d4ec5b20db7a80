/*
 * Answers the plug-ins' calls on view ports and range calculations by passing them, arguments and
 * result unchanged, to one NullZaDezuri member, and gives the application's name from Qt. Whatever
 * is not overridden here is answered by the base class ZaDezuriImpl.
 */
#include "app/mainwindow/MainWindowCommonServices.h"

#include <QCoreApplication>

namespace Orvane { namespace Gui {

// Reads Qt's application name at each call, so a name set later is seen by the next call. The
// returned string is UTF-8.
std::string MainWindowCommonServices::getApplicationName()
{
  return QCoreApplication::applicationName().toStdString();
}

void MainWindowCommonServices::setViewport(const std::string& name)
{
  unanswered_.setViewport(name);
}

std::string MainWindowCommonServices::getViewport(int index)
{
  return unanswered_.getViewport(index);
}

int MainWindowCommonServices::getNumViewports()
{
  return unanswered_.getNumViewports();
}

void MainWindowCommonServices::nextViewport()
{
  unanswered_.nextViewport();
}

int MainWindowCommonServices::createViewport(int kind, const std::string& name, double left, double bottom, double width,
  double height)
{
  return unanswered_.createViewport(kind, name, left, bottom, width, height);
}

int MainWindowCommonServices::deleteViewport(const std::string& name)
{
  return unanswered_.deleteViewport(name);
}

void MainWindowCommonServices::deleteAllViewports()
{
  unanswered_.deleteAllViewports();
}

int MainWindowCommonServices::toggleViewport(const std::string& name, bool visible)
{
  return unanswered_.toggleViewport(name, visible);
}

double MainWindowCommonServices::rangeCalculateValue(unsigned long from, unsigned long to, unsigned long calculation,
  ZADezuri::PIEarthModelCalculations_t model)
{
  return unanswered_.rangeCalculateValue(from, to, calculation, model);
}

} }
