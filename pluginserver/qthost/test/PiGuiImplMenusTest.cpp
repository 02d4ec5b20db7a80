// The widget services' menus, tool-bar buttons, dialogs, icons, registry
// values, coordinate translation and cursor overrides.
#include <gtest/gtest.h>
#include <memory>
#include <QAction>
#include <QBuffer>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QToolBar>
#include "pluginapi/PIVisualOptions.h"
#include "pluginapi/ZADezuriCursors.h"
#include "pluginserver/qthost/CloseWidget.h"
#include "pluginserver/qthost/PiGuiImpl.h"
#include "pluginserver/qthost/test/HostServicesTestSupport.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

namespace
{

using PIServerTest::ConsoleLine;
using Lines = std::vector<ConsoleLine>;

struct NoObserver : PIGUI::PIDialogBox::CloseObserver
{
  void onClose(PIGUI::PIDialogBox*) override {}
};

class PiGuiImplMenusTest : public ::testing::Test
{
protected:
  PiGuiImplMenusTest()
  {
    window.setCentralWidget(canvas);
    host.server.setQtMainWindow(&window);
    host.server.setQtPluginMenu(&pluginMenu);
    host.server.setQtToolBar(toolBar);
    host.server.setQtGlCanvas(canvas);
    gui.setPluginServer(&host.server);
  }

  ~PiGuiImplMenusTest() override
  {
    for (QIcon* icon : plugin.icons())
      delete icon;
  }

  PIServerTest::QtHost host;
  QMainWindow window;
  QWidget* canvas = new QWidget;
  QMenu pluginMenu{"Plug-ins"};
  QToolBar* toolBar = window.addToolBar("Plug-in Tools");
  PIServer::PiGuiImpl gui;
  PluginClientData plugin{"menus.so"};
};

TEST_F(PiGuiImplMenusTest, MenuEntriesShowTheirFirstFieldAndTheThirdAsTips)
{
  auto* three = static_cast<QAction*>(gui.addMenuItem(&plugin, nullptr, "Open\tignored\tOpens a file", nullptr));
  EXPECT_EQ(three->text(), "Open");
  EXPECT_EQ(three->toolTip(), "Opens a file");
  EXPECT_EQ(three->statusTip(), "Opens a file");
  EXPECT_EQ(three->shortcutContext(), Qt::WidgetShortcut);
  auto* two = static_cast<QAction*>(gui.addMenuItem(&plugin, nullptr, "Close\tignored", nullptr));
  EXPECT_EQ(two->text(), "Close");
  EXPECT_TRUE(two->statusTip().isEmpty());
  // Without a menu the entry goes into the plug-in menu, by its text, and the plug-in's objects; in its own menu,
  // into neither.
  EXPECT_EQ(pluginMenu.actions(), (QList<QAction*>{two, three}));
  auto* menu = static_cast<QMenu*>(gui.addMenu(&plugin, nullptr, "Own"));
  auto* own = static_cast<QAction*>(gui.addMenuItem(&plugin, menu, "Inside", nullptr));
  EXPECT_EQ(menu->actions(), QList<QAction*>{own});
  EXPECT_EQ(plugin.qtObjects(), (std::set<QObject*>{three, two, menu}));
  EXPECT_TRUE(static_cast<QAction*>(gui.addMenuSeparator(&plugin, menu))->isSeparator());
  // A number is no value of a menu entry, which keeps working.
  gui.setPiObjectValue(own, 2.5);
  EXPECT_EQ(own->text(), "Inside");
  EXPECT_TRUE(own->isEnabled());
  EXPECT_EQ(gui.getOpaqueMenuPane(&plugin), &pluginMenu);
  delete menu;
}

TEST_F(PiGuiImplMenusTest, AnIntegerValueChecksAMenuEntryWithoutRunningItsCallBack)
{
  auto* entry = static_cast<QAction*>(gui.addMenuItem(&plugin, nullptr, "Grid", nullptr));
  QSignalSpy triggered(entry, &QAction::triggered);
  QSignalSpy toggled(entry, &QAction::toggled);
  gui.setPiObjectValue(entry, 1);
  EXPECT_TRUE(entry->isChecked());
  EXPECT_EQ(gui.piObjectValueInt(entry), 1);
  gui.setPiObjectValue(entry, 0);
  EXPECT_FALSE(entry->isChecked());
  EXPECT_EQ(gui.piObjectValueInt(entry), 0);
  EXPECT_EQ(triggered.count() + toggled.count(), 0);
}

TEST_F(PiGuiImplMenusTest, ThePluginMenuListsThePluginsEntriesByTextWhateverOrderThePluginsStartIn)
{
  const QStringList byText{"kelVideo Recorder...", "Live Logging...", "Quorra...", "Scenario Editor...",
                           "Snapshot Tool..."};
  const QStringList startOrders[] = {
    {"Quorra...", "Snapshot Tool...", "kelVideo Recorder...", "Scenario Editor...", "Live Logging..."},
    {"Scenario Editor...", "kelVideo Recorder...", "Snapshot Tool...", "Quorra...", "Live Logging..."},
    {"Snapshot Tool...", "Scenario Editor...", "Quorra...", "Live Logging...", "kelVideo Recorder..."}};
  for (const QStringList& started : startOrders)
  {
    // The host's own entry stands above the separator, whatever its text.
    QMenu menu("Plug-ins");
    QAction* hostEntry = menu.addAction("Plug-in Manager...");
    QAction* formSeparator = menu.addSeparator();
    host.server.setQtPluginMenu(&menu);
    std::vector<std::unique_ptr<PluginClientData>> plugins;
    for (const QString& text : started)
    {
      plugins.push_back(std::make_unique<PluginClientData>(text.toStdString() + ".so"));
      // One plug-in puts a menu of its own into the plug-in menu: it stands by its title among the entries.
      if (text == "Quorra...")
        gui.addMenu(plugins.back().get(), nullptr, text.toStdString());
      else
        gui.addMenuItem(plugins.back().get(), nullptr, text.toStdString() + "\t\tOpens the tool", nullptr);
    }
    ASSERT_EQ(menu.actions().size(), byText.size() + 2) << started.join(", ").toStdString();
    EXPECT_EQ(menu.actions().mid(0, 2), (QList<QAction*>{hostEntry, formSeparator}));
    QStringList shown;
    for (QAction* entry : menu.actions().mid(2))
      shown.append(entry->text());
    EXPECT_EQ(shown, byText) << "started " << started.join(", ").toStdString();
    // An entry of a plug-in's own menu keeps the order the plug-in gave.
    auto* own = static_cast<QMenu*>(gui.addMenu(plugins.front().get(), nullptr, "Tools"));
    gui.addMenuItem(plugins.front().get(), own, "Zoom", nullptr);
    gui.addMenuItem(plugins.front().get(), own, "Align", nullptr);
    EXPECT_EQ(own->actions().front()->text(), "Zoom");
    for (const auto& plugin : plugins)
      qDeleteAll(plugin->qtObjects());
  }
  host.server.setQtPluginMenu(&pluginMenu);
}

TEST_F(PiGuiImplMenusTest, AToolBarButtonShowsTheWholeTextAsTextAndTips)
{
  auto* button = static_cast<QAction*>(gui.addToolbarButton(&plugin, "Measure\tthe range", nullptr, nullptr));
  EXPECT_EQ(button->text(), "Measure\tthe range");
  EXPECT_EQ(button->toolTip(), "Measure\tthe range");
  EXPECT_EQ(button->statusTip(), "Measure\tthe range");
  EXPECT_EQ(toolBar->actions(), QList<QAction*>{button});
  EXPECT_EQ(plugin.qtObjects(), std::set<QObject*>{button});
  EXPECT_EQ(gui.getOpaqueToolBar(&plugin), toolBar);
}

TEST_F(PiGuiImplMenusTest, WithoutAPluginServerNoMenuToolBarButtonOrDialogIsMade)
{
  PIServer::PiGuiImpl unwired;
  EXPECT_EQ(unwired.getOpaqueMenuPane(&plugin), nullptr);
  EXPECT_EQ(unwired.addMenu(&plugin, nullptr, "Menu"), nullptr);
  EXPECT_EQ(unwired.addMenuItem(&plugin, nullptr, "Item", nullptr), nullptr);
  EXPECT_EQ(unwired.addToolbarButton(&plugin, "Tool", nullptr, nullptr), nullptr);
  EXPECT_EQ(unwired.createDialog(&plugin, "Dialog", nullptr, nullptr), nullptr);
  EXPECT_TRUE(plugin.qtObjects().empty());
}

TEST_F(PiGuiImplMenusTest, AControlHiddenInAShownDialogIsNotShown)
{
  auto* content = static_cast<QWidget*>(gui.createDialog(&plugin, "Dialog", nullptr, nullptr));
  void* frame = gui.addVerticalLayout(&plugin, content, nullptr);
  void* label = gui.addLabel(frame, "Inside", nullptr);
  gui.showDialog(content);
  EXPECT_TRUE(gui.isShown(frame));
  EXPECT_TRUE(gui.isShown(label));
  gui.hidePiObject(label, true);
  EXPECT_FALSE(gui.isShown(label));
  EXPECT_TRUE(gui.isShown(frame));
  gui.hidePiObject(frame, true);
  EXPECT_FALSE(gui.isShown(frame));
  gui.hidePiObject(label, false);
  EXPECT_FALSE(gui.isShown(label)) << "its frame is hidden";
  gui.hidePiObject(frame, false);
  EXPECT_TRUE(gui.isShown(frame));
  EXPECT_TRUE(gui.isShown(label));
  gui.deletePiObject(&plugin, content);
}

TEST_F(PiGuiImplMenusTest, ADialogOpensAtItsSizeOnlyWhenShownAndGoesWithItsHandle)
{
  const PI_VISUAL_OPTIONS sized{400, 300, 2, 2, 2, 2, 2, 2, 0};
  auto* content = static_cast<QWidget*>(gui.createDialog(&plugin, "Sized", nullptr, &sized));
  QPointer<QWidget> dialog = content->parentWidget();
  ASSERT_NE(qobject_cast<PIServer::CloseWidget*>(dialog), nullptr);
  EXPECT_EQ(plugin.qtObjects(), std::set<QObject*>{dialog.data()});
  EXPECT_EQ(dialog->size(), QSize(400, 300));
  EXPECT_EQ(content->windowTitle(), "Sized");
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_FALSE(gui.isShown(content));
  gui.showDialog(content);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(gui.isShown(content));
  // A control reports its dialog's visibility.
  void* label = gui.addLabel(content, "Inside", nullptr);
  EXPECT_TRUE(gui.isShown(label));
  gui.hidePiObject(content, true);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_FALSE(gui.isShown(label));
  gui.deletePiObject(&plugin, content);
  EXPECT_TRUE(dialog.isNull());
  EXPECT_TRUE(plugin.qtObjects().empty());

  const PI_VISUAL_OPTIONS noHeight{400, 0, 2, 2, 2, 2, 2, 2, 0};
  auto* natural = static_cast<QWidget*>(gui.createDialog(&plugin, "Natural", nullptr, nullptr));
  auto* wide = static_cast<QWidget*>(gui.createDialog(&plugin, "Wide", nullptr, &noHeight));
  EXPECT_EQ(wide->parentWidget()->size(), natural->parentWidget()->size());
  gui.deletePiObject(&plugin, natural);
  gui.deletePiObject(&plugin, wide);
}

TEST_F(PiGuiImplMenusTest, GroupBoxAndDialogTitlesAreLatin1AndTheirLaterValuesUtf8)
{
  // "Caf\xE9" is one Latin-1 e with an acute accent; as UTF-8 it is no character at all.
  const std::string latin1 = "Caf\xE9 \xB0N";
  const QString shown = QString::fromUtf8("Caf\u00E9 \u00B0N");
  auto* box = static_cast<QGroupBox*>(gui.addGroupBox(nullptr, latin1, nullptr));
  EXPECT_EQ(box->title(), shown);
  auto* content = static_cast<QWidget*>(gui.createDialog(&plugin, latin1, nullptr, nullptr));
  EXPECT_EQ(content->windowTitle(), shown);
  EXPECT_EQ(content->parentWidget()->windowTitle(), shown);
  // A title set as a value is text like any other widget's.
  gui.setPiObjectValue(box, "Caf\u00E9");
  EXPECT_EQ(box->title(), QString::fromUtf8("Caf\u00E9"));
  gui.deletePiObject(&plugin, content);
  delete box;
}

TEST_F(PiGuiImplMenusTest, ACloseObserverRegisteredTwiceIsTakenOutOnceAtATime)
{
  void* content = gui.createDialog(&plugin, "Observed", nullptr, nullptr);
  auto* dialog = static_cast<PIServer::CloseWidget*>(static_cast<QWidget*>(content)->parentWidget());
  NoObserver first;
  NoObserver second;
  gui.registerCloseObserver(&plugin, content, &first, nullptr);
  gui.registerCloseObserver(&plugin, content, &second, nullptr);
  gui.registerCloseObserver(&plugin, content, &first, nullptr);
  gui.unregisterCloseObserver(content, &first);
  ASSERT_EQ(dialog->observers().size(), 2u);
  EXPECT_EQ(dialog->observers()[0].observer, &second);
  EXPECT_EQ(dialog->observers()[1].observer, &first);
  gui.unregisterCloseObserver(content, &second);
  gui.unregisterCloseObserver(content, &second);
  ASSERT_EQ(dialog->observers().size(), 1u);
  EXPECT_EQ(dialog->observers()[0].observer, &first);
  // A handle that is no dialog is ignored.
  gui.registerCloseObserver(&plugin, canvas, &first, nullptr);
  gui.deletePiObject(&plugin, content);
}

TEST_F(PiGuiImplMenusTest, ToolkitBitmapsBecomeIconsWithTheirColoursInQtsOrder)
{
  QImage red(1, 1, QImage::Format_RGB32);
  red.fill(QColor(255, 0, 0));
  QByteArray bmp;
  QBuffer buffer(&bmp);
  red.save(&buffer, "BMP");
  auto* icon = static_cast<QIcon*>(gui.createIconByBMPArray(&plugin, reinterpret_cast<const unsigned char*>(bmp.constData())));
  ASSERT_EQ(icon->availableSizes(), QList<QSize>{QSize(1, 1)});
  EXPECT_EQ(icon->pixmap(QSize(1, 1)).toImage().pixel(0, 0), 0xFFFF0000u);

  const QByteArray notGif(64, 'x');
  auto* empty = static_cast<QIcon*>(gui.createIconByGIFArray(&plugin, reinterpret_cast<const unsigned char*>(notGif.constData())));
  EXPECT_TRUE(empty->isNull());
  EXPECT_EQ(host.lines, (Lines{{kelNotify::NOTIFY_ERROR, "Plug-ins", "createIconByGIFArray(): Unable to create pixmap from array contents."}}));
  EXPECT_EQ(plugin.icons(), (std::set<QIcon*>{icon, empty}));

  // An icon of a missing file leaves a label as it was.
  QLabel label("text");
  gui.setLabelIcon(&label, gui.createIcon(&plugin, "/missing/icon.png"));
  EXPECT_EQ(label.text(), "text");
  gui.setLabelIcon(&label, icon);
  EXPECT_FALSE(label.pixmap(Qt::ReturnByValue).isNull());
}

TEST_F(PiGuiImplMenusTest, RegistryValuesAreSharedByAllPluginsUnderTheKeyAsGiven)
{
  EXPECT_EQ(gui.getRegistryValue(&plugin, "Tool/Last"), "");
  QSettings file(QString::fromStdString(host.home.file("orvane.ini")), QSettings::IniFormat);
  kelQt::SettingsModel model(nullptr, file);
  gui.setSettings(&model);
  EXPECT_EQ(gui.getRegistryValue(&plugin, "Tool/Last"), "");
  gui.setRegistryValue(&plugin, "Tool/Last", "Grüße");
  PluginClientData other("other.so");
  EXPECT_EQ(gui.getRegistryValue(&other, "Tool/Last"), "Grüße");
  EXPECT_EQ(model.value("Tool/Last").toString(), "Grüße");
  gui.setSettings(nullptr);
}

TEST_F(PiGuiImplMenusTest, MainWindowPointsBecomeViewPixelsCountedFromTheBottomRow)
{
  window.resize(800, 600);
  window.show();
  const int height = canvas->height();
  const QPoint topLeft = canvas->mapTo(&window, QPoint(0, 0));
  int x = -1;
  int y = -1;
  gui.translateCoordsFromMainWindow(&x, &y, topLeft.x() + 5, topLeft.y());
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, height - 1);
  gui.translateCoordsFromMainWindow(nullptr, &y, topLeft.x(), topLeft.y() + height - 1);
  EXPECT_EQ(y, 0);
  // Without a canvas the outputs are left alone.
  host.server.setQtGlCanvas(nullptr);
  gui.translateCoordsFromMainWindow(&x, &y, 0, 0);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 0);
}

TEST_F(PiGuiImplMenusTest, ACursorOverrideIsTheWidgetsOwnUntilItEnds)
{
  QWidget child(canvas);
  gui.beginCursorOverride(&child, ZADezuri::PI_CURSOR_WAIT);
  EXPECT_EQ(child.cursor().shape(), Qt::WaitCursor);
  EXPECT_FALSE(canvas->testAttribute(Qt::WA_SetCursor));
  gui.endCursorOverride(&child);
  EXPECT_FALSE(child.testAttribute(Qt::WA_SetCursor));
}

}
