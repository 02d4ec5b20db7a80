// A plug-in builds a dialog with a widget of each kind through the client
// library; the host realises them as Qt widgets, the plug-in reads back the
// values it set, and the user's clicks run its call-backs. The dialog's
// picture is kept as <build>/test-artifacts/plugin-widgets.png.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include "pluginserver/qthost/ActionManager.h"
#include "pluginserver/qthost/CloseWidget.h"
#include "pluginserver/qthost/PiGuiImpl.h"
#include "pluginserver/qthost/test/HostServicesTestSupport.h"
#include "pluginserver/qthost/test/fixtures/WidgetsFixtureState.h"
#include "qttoolkit/widgets/ColorWidget.h"
#include "testing/QtTestApplication.h"

namespace
{

using Values = std::vector<std::string>;

// Opening a library that is already loaded gives the same instance, so the test sees the very
// state that the server's copy of the plug-in writes. The handle is never closed, which keeps that
// state readable after the server has unloaded the plug-in, and also carries it from one test to
// the next.
WidgetsFixtureState& widgetsFixture()
{
  static void* library = dlopen(WIDGETS_PLUGIN, XPI::pluginOpenFlags());
  auto accessor = reinterpret_cast<WidgetsFixtureStateFunction>(dlsym(library, "widgetsFixtureState"));
  return *accessor();
}

class PluginWidgetsTest : public ::testing::Test
{
protected:
  // The order matters: loading the plug-in already builds its dialog and fills the read-back list.
  // The window, menu, tool bar and widget service must therefore be in place before, and the lists
  // are emptied before the load, not after it.
  PluginWidgetsTest()
  {
    window.resize(900, 700);
    pluginMenu = window.menuBar()->addMenu("Plug-ins");
    toolBar = window.addToolBar("Plug-in Tools");
    host.server.setQtMainWindow(&window);
    host.server.setQtPluginMenu(pluginMenu);
    host.server.setQtToolBar(toolBar);
    widgets->setPluginServer(&host.server);
    widgets->setActionManager(&actions);
    host.context->setPiGui(widgets);
    window.show();
    widgetsFixture().readBack.clear();
    widgetsFixture().callbacks.clear();
    widgetsFixture().senders.clear();
    plugin = host.server.loadPlugin(WIDGETS_PLUGIN, false);
  }

  /// The plug-in's dialog window.
  PIServer::CloseWidget* dialog() const
  {
    // Gives the first close widget among the objects recorded for the plug-in, or null when there
    // is none. The plug-in pointer must not be null, which each test asserts first.
    for (QObject* object : plugin->qtObjects())
    {
      if (auto* window = qobject_cast<PIServer::CloseWidget*>(object))
        return window;
    }
    return nullptr;
  }

  // The main window outlives the server, which stops the plug-in, as in the program.
  QMainWindow window;
  QMenu* pluginMenu = nullptr;
  QToolBar* toolBar = nullptr;
  // Declared before the host so that it is destroyed after the server, whose plug-in's actions it
  // manages.
  PIServer::ActionManager actions;
  PIServerTest::QtHost host;
  std::shared_ptr<PIServer::PiGuiImpl> widgets = std::make_shared<PIServer::PiGuiImpl>();
  PluginClientData* plugin = nullptr;
};

TEST_F(PluginWidgetsTest, EveryWidgetKindIsAQtWidgetWhoseValuesThePluginReadsBack)
{
  ASSERT_NE(plugin, nullptr);
  // The colour is packed with red in the highest byte and alpha in the lowest, then read as a
  // signed number: red 255 and alpha 128 give 0xFF000080, which is 4278190208 - 4294967296 =
  // -16777088. The columns of a list row are joined by a tab.
  EXPECT_EQ(widgetsFixture().readBack,
            (Values{"text typed", "spinner 42", "slider 17", "check 1", "color " + std::to_string(-16777088),
                    "option Beta", "list two\t2", "tabs 1", "progress 3"}));
  PIServer::CloseWidget* window = dialog();
  ASSERT_NE(window, nullptr);
  // Showing a window completes only through the event loop; the size and picture below need it on
  // the screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->size(), QSize(520, 560));
  EXPECT_EQ(window->windowTitle(), "Fixture Widgets");

  QLabel* label = nullptr;
  // Other widgets of the dialog may contain labels of their own, so the label is picked by its
  // text and not by its type alone.
  for (QLabel* candidate : window->widget()->findChildren<QLabel*>())
    label = candidate->text() == "Label" ? candidate : label;
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->toolTip(), "A label's tip");
  // These lookups go by type, so the widget whose value is checked has to be the first of its kind
  // found in the dialog.
  EXPECT_EQ(window->findChild<QLineEdit*>()->text(), "typed");
  EXPECT_EQ(window->findChild<QSpinBox*>()->value(), 42);
  EXPECT_EQ(window->findChild<QSlider*>()->value(), 17);
  EXPECT_EQ(window->findChild<kelQt::ColorWidget*>()->color(), QColor(255, 0, 0, 128));
  EXPECT_EQ(window->findChild<QComboBox*>()->currentText(), "Beta");
  QTreeWidget* list = window->findChild<QTreeWidget*>();
  EXPECT_EQ(list->columnCount(), 2);
  EXPECT_EQ(list->topLevelItemCount(), 2);
  EXPECT_EQ(window->findChild<QTabWidget*>()->count(), 2);
  EXPECT_EQ(pluginMenu->actions().size(), 1);
  EXPECT_EQ(pluginMenu->actions()[0]->menu()->actions().size(), 2);
  EXPECT_EQ(toolBar->actions().size(), 1);
  EXPECT_TRUE(window->findChild<QCheckBox*>()->isChecked());

  // Values set by the plug-in ran none of its call-backs.
  EXPECT_TRUE(widgetsFixture().callbacks.empty());

  // The picture is there to be looked at; a failed save does not fail the test.
  window->grab().save(QDir(ORVANE_BUILD_DIR "/test-artifacts").filePath("plugin-widgets.png"));
}

// The actions run in the order of the expected names, one call-back for each, so a missing,
// doubled or misdirected call-back shows up as a difference in the list.
TEST_F(PluginWidgetsTest, TheUsersClicksRunThePluginsCallBacks)
{
  ASSERT_NE(plugin, nullptr);
  PIServer::CloseWidget* window = dialog();
  ASSERT_NE(window, nullptr);
  window->findChild<QPushButton*>()->click();
  window->findChild<QCheckBox*>()->click();
  window->findChild<QRadioButton*>()->click();
  // The signal is emitted directly because Qt sends it only when Return is pressed or the focus
  // leaves the field.
  emit window->findChild<QLineEdit*>()->editingFinished();
  // The new values must differ from those the plug-in set, 42 here and 17 for the slider: Qt
  // reports no change when a value stays the same, and the call-back would not run.
  window->findChild<QSpinBox*>()->setValue(43);
  window->findChild<QSlider*>()->setValue(18);
  emit window->findChild<kelQt::ColorWidget*>()->colorChanged(QColor(0, 0, 255));
  window->findChild<QComboBox*>()->setCurrentIndex(0);
  pluginMenu->actions()[0]->menu()->actions()[0]->trigger();
  toolBar->actions()[0]->trigger();
  EXPECT_EQ(widgetsFixture().callbacks,
    (Values{"button", "check", "radio", "text", "spinner", "slider", "color", "option", "menu", "tool"}));
}

TEST_F(PluginWidgetsTest, ACallBackIsGivenTheProxyThePluginAnnouncedWhichTheOlderServerMapsToo)
{
  ASSERT_NE(plugin, nullptr);
  auto* button = dialog()->findChild<QPushButton*>();
  ASSERT_NE(widgetsFixture().button, nullptr);
  button->click();
  EXPECT_EQ(widgetsFixture().senders, (std::vector<const void*>{widgetsFixture().button}));
  const auto& classInstances = host.server.objectSenders_;
  // The map is keyed by the older toolkit's object type. The cast button is no such object; its
  // address serves only as a key and must not be dereferenced through that type.
  const auto mapped = classInstances.find(reinterpret_cast<FX::FXObject*>(button));
  ASSERT_NE(mapped, classInstances.end());
  EXPECT_EQ(mapped->second, widgetsFixture().button);
}

TEST_F(PluginWidgetsTest, StoppingThePluginTakesItsWindowsMenusAndButtonsAway)
{
  ASSERT_NE(plugin, nullptr);
  // A guarded pointer turns null when Qt destroys the object, so the check after the unload never
  // touches a deleted window.
  QPointer<PIServer::CloseWidget> window = dialog();
  host.server.unloadPlugin(plugin, true);
  // No events are processed since the unload, so the window must be gone by the time that call
  // returns; a deletion left to the event loop would fail here.
  EXPECT_TRUE(window.isNull());
  EXPECT_TRUE(pluginMenu->actions().empty());
  EXPECT_TRUE(toolBar->actions().empty());
}

}

/// The artifacts directory exists before the first picture is kept.
static const bool artifactsDirectory = QDir().mkpath(ORVANE_BUILD_DIR "/test-artifacts");
