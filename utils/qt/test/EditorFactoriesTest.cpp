/*
 * Tests the factories that make file, color, font, button and units editors for a property
 * browser. Most tests open two editors on one property, one inside the browser and one under a
 * separate widget. A change made in an editor goes through the factory to the property's manager,
 * and the manager's change goes back out to the other editor; the tests follow both directions.
 * Others check lifetimes: editors deleted early, factories that die before their editors' parent,
 * and managers taken away from a factory.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include "core/geodesy/UnitsRegistry.h"
#include "qtpropertybrowser/QtTreePropertyBrowser.h"
#include "qttoolkit/helpers/UnitsSelectorComboBox.h"
#include "qttoolkit/widgets/ColorWidget.h"
#include "qttoolkit/widgets/FileSelectorWidget.h"
#include "qttoolkit/widgets/FontWidget.h"
#include "testing/EnvironmentGuard.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "utils/qt/EditorFactories.h"
#include "utils/qt/KelCoreUnitsProperty.h"
#include "utils/qt/QtUtils.h"

namespace
{

/// A tree browser whose variant properties are edited by one factory under test.
template <typename Factory>
struct Tree
{
  // Passes its arguments on to the factory, then ties factory and manager together in the browser.
  // Without that tie the browser would have no editor to open when an item is edited.
  template <typename... Arguments>
  explicit Tree(Arguments&&... arguments) : factory(std::forward<Arguments>(arguments)...)
  {
    browser.setFactoryForManager(&manager, &factory);
  }

  /// Opens an editor of the property in the browser and a second one outside it.
  std::pair<QWidget*, QWidget*> twoEditors(QtProperty* property)
  {
    QtBrowserItem* item = browser.addProperty(property);
    browser.editItem(item);
    // The second editor comes straight from the factory through its abstract base, so the browser
    // knows nothing of it. The browser's own editor exists only after editItem, so that call must
    // come first.
    return {browser.editor(), static_cast<QtAbstractEditorFactoryBase&>(factory).createEditor(property, &outside)};
  }

  // The order of the members matters, since they are destroyed in reverse: the outside widget goes
  // first together with its editor, then the browser, then the factory, and last the manager that
  // the others refer to.
  QtVariantPropertyManager manager;
  Factory factory;
  QtTreePropertyBrowser browser;
  QWidget outside;
};

TEST(EditorFactoriesTest, FileEditorsInStepBothWays)
{
  Tree<UTILS::FileSelectorFactory> tree("Pick", "FileKey", "/tmp", kelQt::FileSelectorWidget::GOG_FILE_PATTERNS);
  QtVariantProperty* file = tree.manager.addProperty(QMetaType::QString, "File");
  file->setValue("/data/a.gog");
  auto editors = tree.twoEditors(file);
  auto* first = qobject_cast<kelQt::FileSelectorWidget*>(editors.first);
  auto* second = qobject_cast<kelQt::FileSelectorWidget*>(editors.second);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(tree.browser.treeWidget()->viewport(), first->parentWidget());
  EXPECT_EQ("/data/a.gog", first->filename());

  // The second editor is not touched here. It can only learn the new name by way of the factory
  // and the property.
  first->setFilename("/data/b.gog");
  EXPECT_EQ("/data/b.gog", file->value().toString());
  EXPECT_EQ("/data/b.gog", second->filename());
  file->setValue("/data/c.gog");
  EXPECT_EQ("/data/c.gog", first->filename());
  EXPECT_EQ("/data/c.gog", second->filename());

  // A destroyed editor is forgotten; the factory deletes the ones still alive.
  delete second;
  file->setValue("/data/d.gog");
  EXPECT_EQ("/data/d.gog", first->filename());
  // A QPointer turns null when its widget is destroyed, so the deletion can be checked without
  // reading a dangling pointer.
  QPointer<QWidget> alive = first;
  tree.browser.removeProperty(file);
  // Deletions posted with deleteLater wait for an event loop, and none runs in this test, so they
  // are delivered by hand before the check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(alive);
}

TEST(EditorFactoriesTest, ValuesOfUnservedManagersAreDropped)
{
  UTILS::FileSelectorFactory factory("Pick", "FileKey", "/tmp", kelQt::FileSelectorWidget::GOG_FILE_PATTERNS);
  QtVariantPropertyManager manager;
  QtTreePropertyBrowser browser;
  browser.setFactoryForManager(&manager, &factory);
  QtVariantProperty* file = manager.addProperty(QMetaType::QString, "File");
  browser.editItem(browser.addProperty(file));
  auto* editor = qobject_cast<kelQt::FileSelectorWidget*>(browser.editor());
  ASSERT_NE(nullptr, editor);
  // The editor stays open after its manager is taken from the factory. What it reports afterwards
  // must not reach the property, which keeps its initial empty string.
  factory.removePropertyManager(&manager);
  editor->setFilename("/data/x.gog");
  EXPECT_EQ("", file->value().toString());
}

// The factory lives in an inner scope while the manager and the parent widget outlive it. The
// editor's end can therefore only come from the factory's destructor and not from Qt's ownership
// of children.
TEST(EditorFactoriesTest, TheFactoryDeletesTheEditorsStillAlive)
{
  QtVariantPropertyManager manager;
  QWidget parent;
  QPointer<QWidget> gone;
  QPointer<QWidget> alive;
  {
    UTILS::ColorWidgetFactory factory;
    factory.addPropertyManager(&manager);
    QtVariantProperty* color = manager.addProperty(QMetaType::UInt, "Color");
    QtAbstractEditorFactoryBase& base = factory;
    gone = base.createEditor(color, &parent);
    alive = base.createEditor(color, &parent);
    // Deleting one editor behind the factory's back must make the factory forget it, or the value
    // change below would reach a destroyed widget.
    delete gone;
    // A value change after an editor went touches only the other.
    color->setValue(0x11223344u);
    EXPECT_EQ(UTILS::QtUtils::convertFromRGBA(0x11223344u), qobject_cast<kelQt::ColorWidget*>(alive)->color());
  }
  EXPECT_FALSE(alive);
  EXPECT_EQ(0, parent.findChildren<kelQt::ColorWidget*>().size());
}

TEST(EditorFactoriesTest, ColorEditorsRoundTripRgba)
{
  Tree<UTILS::ColorWidgetFactory> tree;
  QtVariantProperty* color = tree.manager.addProperty(QMetaType::UInt, "Color");
  color->setValue(0x12345678u);
  auto editors = tree.twoEditors(color);
  auto* first = qobject_cast<kelQt::ColorWidget*>(editors.first);
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(24, first->maximumWidth());
  EXPECT_EQ(UTILS::QtUtils::convertFromRGBA(0x12345678u), first->color());
  // The signal is emitted by hand, as if the user had picked a color, so this checks what the
  // factory does with it.
  emit first->colorChanged(QColor(10, 20, 30, 40));
  // Red sits in the highest byte and alpha in the lowest: 10, 20, 30 and 40 are 0a, 14, 1e and 28
  // in hexadecimal, which gives 0x0a141e28.
  EXPECT_EQ(0x0a141e28u, color->value().toUInt());
  EXPECT_EQ(QColor(10, 20, 30, 40), qobject_cast<kelQt::ColorWidget*>(editors.second)->color());
}

TEST(EditorFactoriesTest, FontEditorsInStepBothWays)
{
  kelTest::EnvironmentGuard environment;
  // Bare names such as arialbd.ttf are resolved against this directory, as the full path checked
  // below shows, so it has to be set before the editors are made.
  environment.set("ORVANE_FONTPATH", ORVANE_FONT_DIR);
  Tree<UTILS::FontSelectorFactory> tree;
  QtVariantProperty* font = tree.manager.addProperty(QMetaType::QString, "Font");
  font->setValue("arialbd.ttf");
  auto editors = tree.twoEditors(font);
  auto* first = qobject_cast<kelQt::FontWidget*>(editors.first);
  auto* second = qobject_cast<kelQt::FontWidget*>(editors.second);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(tree.browser.treeWidget()->viewport(), first->parentWidget());
  EXPECT_FALSE(first->showFontSize());
  EXPECT_FALSE(first->showFontColor());
  EXPECT_EQ(QString(ORVANE_FONT_DIR "/arialbd.ttf"), first->fontFullPathFile());

  first->setFontFile("times.ttf");
  EXPECT_EQ("times.ttf", font->value().toString());
  EXPECT_EQ("times.ttf", second->fontFile());
  font->setValue("arial.ttf");
  EXPECT_EQ("arial.ttf", first->fontFile());
  EXPECT_EQ("arial.ttf", second->fontFile());

  // A file that is not in the font directory leaves the editors and the property as they were.
  kelTest::NotifyCapture notices;
  font->setValue("missing.ttf");
  EXPECT_EQ("arial.ttf", first->fontFile());
  EXPECT_EQ("arial.ttf", second->fontFile());
  // The two sides differ from here on: the property holds missing.ttf while both editors still
  // show arial.ttf. An editor that refuses a name does not write its old one back.
  EXPECT_EQ("missing.ttf", font->value().toString());
  EXPECT_NE(std::string::npos, notices.text().find("could not find font file: missing.ttf"));
}

TEST(EditorFactoriesTest, ButtonsReportClicksAndLeaveValues)
{
  Tree<UTILS::ButtonFactory> tree;
  QtVariantProperty* action = tree.manager.addProperty(QMetaType::QString, "Action");
  // The caption is read when the editor is made, so the attribute is set first. Changing it to
  // "Other" later leaves the open button at "Run...".
  action->setAttribute("buttonText", "Run...");
  action->setValue("kept");
  QtVariantProperty* plain = tree.manager.addProperty(QMetaType::QString, "Plain");
  QList<QtProperty*> clicked;
  QObject::connect(&tree.factory, &UTILS::ButtonFactory::buttonClicked,
    [&clicked](QtProperty* property) { clicked << property; });
  auto* button = qobject_cast<QPushButton*>(tree.twoEditors(action).first);
  ASSERT_NE(nullptr, button);
  EXPECT_EQ("Run...", button->text());
  EXPECT_TRUE(button->isFlat());
  button->click();
  // The list holds the property exactly once, so one click gives one signal, and the signal names
  // the property whose button was pressed.
  EXPECT_EQ(QList<QtProperty*>{action}, clicked);
  EXPECT_EQ("kept", action->value().toString());
  action->setAttribute("buttonText", "Other");
  EXPECT_EQ("Run...", button->text());
  tree.browser.editItem(tree.browser.addProperty(plain));
  // A property without the attribute gets a button with an empty caption.
  EXPECT_EQ("", qobject_cast<QPushButton*>(tree.browser.editor())->text());
}

TEST(EditorFactoriesTest, UnitsPropertiesAndSelectors)
{
  kelCore::UnitsRegistry registry;
  // The registry is filled before the factory gets its pointer. Being declared first, it also
  // outlives the factory and the editors.
  registry.registerDefaultUnits();
  UTILS::KelCoreUnitsPropertyManager manager;
  UTILS::KelCoreUnitsSelectorFactory factory(&registry);
  QtTreePropertyBrowser browser;
  browser.setFactoryForManager(&manager, &factory);
  QtProperty* units = manager.addProperty("Range Units");
  // A new units property starts as UNITLESS and shows an empty text.
  EXPECT_TRUE(kelCore::Units::UNITLESS == manager.value(units));
  EXPECT_EQ("", units->valueText());

  std::vector<std::string> events;
  QObject::connect(&manager, &QtAbstractPropertyManager::propertyChanged, [&events] { events.push_back("property"); });
  QObject::connect(&manager, &UTILS::KelCoreUnitsPropertyManager::valueChanged,
    [&events] { events.push_back("value"); });
  manager.setValue(units, kelCore::Units::METERS);
  // Both signals come once for one change, the general propertyChanged before the typed
  // valueChanged.
  EXPECT_EQ(std::vector<std::string>({"property", "value"}), events);
  // This unit has another name but the same factor and family as METERS, so it counts as equal. No
  // signal follows, the count stays at 2 and the text remains "meters".
  manager.setValue(units, kelCore::Units("metres", "m", 1.0, kelCore::Units::LENGTH_FAMILY));
  EXPECT_EQ(2u, events.size());
  EXPECT_EQ("meters", units->valueText());

  QtBrowserItem* item = browser.addProperty(units);
  browser.editItem(item);
  auto* first = qobject_cast<kelQt::UnitsSelectorComboBox*>(browser.editor());
  QWidget outside;
  auto* second = qobject_cast<kelQt::UnitsSelectorComboBox*>(
    static_cast<QtAbstractEditorFactoryBase&>(factory).createEditor(units, &outside));
  ASSERT_TRUE(first && second);
  EXPECT_EQ("Meters", first->currentText());
  // Looking the row up by its text keeps the test independent of the order of the list.
  first->setCurrentIndex(first->findText("Kilometers"));
  EXPECT_TRUE(kelCore::Units::KILOMETERS == manager.value(units));
  EXPECT_EQ("Kilometers", second->currentText());
  // The browser cell shows the unit's own lower-case name, while the selector shows "Kilometers".
  EXPECT_EQ("kilometers", browser.treeItem(item)->text(1));
  manager.setValue(units, kelCore::Units::FEET);
  EXPECT_EQ("Feet", first->currentText());
  // With the second selector gone, the next change must reach only the first one.
  delete second;
  manager.setValue(units, kelCore::Units::YARDS);
  EXPECT_EQ("Yards", first->currentText());

  // Values of other managers' properties.
  UTILS::KelCoreUnitsPropertyManager other;
  QtProperty* foreign = other.addProperty("Foreign");
  other.setValue(foreign, kelCore::Units::KNOTS);
  // For a property of another manager, reading gives UNITLESS and not its real KNOTS, and writing
  // MILES changes nothing on either side.
  EXPECT_TRUE(kelCore::Units::UNITLESS == manager.value(foreign));
  manager.setValue(foreign, kelCore::Units::MILES);
  EXPECT_TRUE(kelCore::Units::KNOTS == other.value(foreign));
}

}
