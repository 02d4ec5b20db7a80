#pragma once

// The host an extension runs in under test: the host's real service provider and a main window
// for it, with a menu bar and, once a test sets them, a start-up layout manager and a pop-up
// manipulator. Extension tests reach the host through this file alone.

#include <memory>
#include <QMainWindow>
#include <QMenuBar>
#include "app/extensions/ExtensionHostWindow.h"
#include "app/extensions/ExtensionServices.h"
#include "app/extensions/NullBookmarkTocManager.h"
#include "app/extensions/NullFileSearchManager.h"
#include "app/extensions/ViewMenuPopupManipulator.h"
#include "qttoolkit/settings/StartupLayoutManager.h"

namespace extensionTest {

/// The main window of the host under test.
class HostWindow : public QMainWindow, public Orvane::Gui::ExtensionHostWindow
{
public:
  QMainWindow* mainWindow() override { return this; }
  QWidget* menubar() const override { return menuBar(); }
  kelQt::StartupLayoutManager* startupManager() const override { return startupManager_.get(); }
  std::shared_ptr<Lintra::Extensions::ViewMenuPopupManipulator> menuPopupManipulator() const override
  {
    return manipulator_;
  }

  std::unique_ptr<kelQt::StartupLayoutManager> startupManager_;
  std::shared_ptr<Lintra::Extensions::ViewMenuPopupManipulator> manipulator_;
};

}
