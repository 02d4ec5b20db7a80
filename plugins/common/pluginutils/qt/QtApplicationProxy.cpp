/*
 * Makes a Qt application when the process has none, from an argument list the proxy owns, and then
 * looks for a main window.
 */
#include "plugins/common/pluginutils/qt/QtApplicationProxy.h"

#include <cstring>
#include <QApplication>
#include <QMainWindow>

namespace PluginUtils
{

namespace
{

constexpr char APPLICATION_NAME[] = "orvane9";
constexpr size_t NAME_BUFFER_SIZE = 32;

}

QtApplicationProxy::QtApplicationProxy()
{
  if (!QApplication::instance())
  {
    name_ = std::make_unique<char[]>(NAME_BUFFER_SIZE);
    // make_unique zeroes the buffer, so copying at most 31 characters leaves a terminator at the
    // end.
    std::strncpy(name_.get(), APPLICATION_NAME, NAME_BUFFER_SIZE - 1);
    argc_ = 1;
    argv_[0] = name_.get();
    application_ = std::make_unique<QApplication>(argc_, argv_);
  }
  for (QWidget* widget : QApplication::topLevelWidgets())
  {
    if (auto* window = qobject_cast<QMainWindow*>(widget))
    {
      mainWindow_ = window;
      break;
    }
  }
}

QtApplicationProxy::~QtApplicationProxy()
{
  // The application goes before the name its argument list points to.
  application_.reset();
  name_.reset();
}

QMainWindow* QtApplicationProxy::mainWindow() const
{
  return mainWindow_;
}

}
