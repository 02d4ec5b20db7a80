#pragma once

// A main window for the window's helpers: a viewer without a window of its own, the settings, an
// action registry, a menu bar, a tool bar and the context menus of the view.

#include <memory>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>
#include "app/extensions/ExtensionHostWindow.h"
#include "app/extensions/ViewMenuPopupManipulator.h"
#include "kelVis/Viewer.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/SettingsModel.h"

namespace orvaneMainWindowTest {

class TestHostWindow : public QMainWindow, public Orvane::Gui::ExtensionHostWindow
{
public:
  TestHostWindow() { addToolBar(toolBar_); }
  // The registry is no child of the window: it goes before the actions it holds.
  ~TestHostWindow() override { delete registry_; }

  QMainWindow* mainWindow() override { return this; }
  kelVis::Viewer* viewer() const override { return viewer_.get(); }
  kelQt::ActionRegistry* actionRegistry() const override { return registry_; }
  kelQt::SettingsModel* settings() const override { return settings_; }
  QWidget* menubar() const override { return menuBar(); }
  QWidget* toolbar() const override { return toolBar_; }
  std::shared_ptr<Lintra::Extensions::ViewMenuPopupManipulator> menuPopupManipulator() const override
  {
    return manipulator_;
  }

  osg::ref_ptr<kelVis::Viewer> viewer_ = new kelVis::Viewer;
  kelQt::SettingsModel* settings_ = new kelQt::SettingsModel(this);
  kelQt::ActionRegistry* registry_ = new kelQt::ActionRegistry(this);
  QToolBar* toolBar_ = new QToolBar(this);
  std::shared_ptr<Lintra::Extensions::ViewMenuPopupManipulator> manipulator_ =
    std::make_shared<Lintra::Extensions::ViewMenuPopupManipulator>();
};

}
