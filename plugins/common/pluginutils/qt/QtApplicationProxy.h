#pragma once

#include <memory>

class QApplication;
class QMainWindow;

namespace PluginUtils
{

/**
 * Gives a plug-in of the older interface what it needs to open Qt dialogs: a Qt application, made
 * only when there is none yet ("orvane9", one argument), and the host's main window, looked up
 * once at construction among the top-level widgets, as the parent of the plug-in's dialogs.
 */
class QtApplicationProxy
{
public:
  QtApplicationProxy();
  /// Deletes the application when the proxy made it; one that was there before is left alone.
  virtual ~QtApplicationProxy();
  QtApplicationProxy(const QtApplicationProxy&) = delete;
  QtApplicationProxy& operator=(const QtApplicationProxy&) = delete;

  /// The first main window among the top-level widgets at construction; null when none.
  QMainWindow* mainWindow() const;

private:
  /// The application's name and argument list, kept for as long as the application made from them.
  std::unique_ptr<char[]> name_;
  int argc_ = 0;
  char* argv_[2] = {nullptr, nullptr};
  std::unique_ptr<QApplication> application_;
  QMainWindow* mainWindow_ = nullptr;
};

}
