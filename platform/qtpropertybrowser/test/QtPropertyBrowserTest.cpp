/*
 * Exercises the property classes from the manager outwards: values, bounds and texts without a
 * browser first, then a tree with live editors, and finally the destruction of browsers and
 * managers in different orders. Each test builds its own managers and browser and shares no state
 * with the others. Where they are local variables, the browser is declared after the managers and
 * so is destroyed before them.
 */
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QSpinBox>
#include <QTreeWidget>
#include "qtpropertybrowser/QtTreePropertyBrowser.h"
#include "qtpropertybrowser/QtVariantProperty.h"
#include "testing/QtTestApplication.h"

namespace
{

TEST(QtPropertyBrowserTest, VariantValuesAttributesAndTexts)
{
  QtVariantPropertyManager manager;
  QtVariantProperty* count = manager.addProperty(QMetaType::Int, "Count");
  QtVariantProperty* mode = manager.addProperty(QtVariantPropertyManager::enumTypeId(), "Mode");
  QtVariantProperty* ratio = manager.addProperty(QMetaType::Double, "Ratio");
  QtVariantProperty* flag = manager.addProperty(QMetaType::Bool, "Flag");
  QtVariantProperty* group = manager.addProperty(QtVariantPropertyManager::groupTypeId(), "Group");
  ASSERT_TRUE(count && mode && ratio && flag && group);
  // A refused type gives null and adds no property, which the final count of the manager's
  // properties relies on.
  EXPECT_EQ(nullptr, manager.addProperty(QMetaType::UnknownType));
  EXPECT_EQ(QMetaType::Int, mode->valueType());
  EXPECT_EQ(QtVariantPropertyManager::enumTypeId(), mode->propertyType());
  EXPECT_FALSE(group->hasValue());
  EXPECT_EQ(count, manager.variantProperty(count));

  int changed = 0;
  QObject::connect(&manager, &QtVariantPropertyManager::valueChanged, [&changed] { ++changed; });
  // The value is still 0, so the new maximum does not alter it and the counter stays at 0.
  count->setAttribute("maximum", 10);
  count->setValue(42);
  EXPECT_EQ(10, count->value().toInt());
  // The text converts to 10, which is already stored, so the counter stays at 1.
  count->setValue("10");
  EXPECT_EQ(1, changed);
  mode->setAttribute("enumNames", QStringList{"Off", "On"});
  mode->setValue(1);
  EXPECT_EQ("On", mode->valueText());
  ratio->setAttribute("decimals", 3);
  ratio->setValue(0.5);
  EXPECT_EQ("0.500", ratio->valueText());
  flag->setValue(true);
  EXPECT_EQ("True", flag->valueText());
  // One change each for count, mode, ratio and flag; setting the attributes added none, since no
  // stored value moved.
  EXPECT_EQ(4, changed);

  group->addSubProperty(count);
  group->addSubProperty(ratio);
  // Neither of these two calls has an effect: count is already in the group, and putting the group
  // under count would close a cycle.
  group->addSubProperty(count);
  count->addSubProperty(group);
  EXPECT_EQ(QList<QtProperty*>({count, ratio}), group->subProperties());
  EXPECT_TRUE(count->subProperties().isEmpty());
  delete ratio;
  EXPECT_EQ(QList<QtProperty*>({count}), group->subProperties());
  // Five properties were created, and deleting ratio took it out of the manager as well as out of
  // the group.
  EXPECT_EQ(4, manager.properties().size());
}

TEST(QtPropertyBrowserTest, ATextOutsideAnIntegerTypesRangeLeavesTheValue)
{
  QtVariantPropertyManager manager;
  QtVariantProperty* pattern = manager.addProperty(QMetaType::UInt, "Pattern");
  QtVariantProperty* count = manager.addProperty(QMetaType::Int, "Count");
  ASSERT_TRUE(pattern && count);
  // The rows run in order on the same two properties, so a refused text expects the value left by
  // the row before it: "4294967296" and "-1" both leave 4294967295. The lowest int is written as
  // -2147483647 - 1 because 2147483648 does not fit an int, and the literal would get a wider
  // type.
  const struct
  {
    QtVariantProperty* property;
    const char* text;
    QVariant value;
  } rows[] = {
    {pattern, "4294967295", QVariant(4294967295u)},
    {pattern, "4294967296", QVariant(4294967295u)},
    {pattern, "-1", QVariant(4294967295u)},
    {pattern, "7", QVariant(7u)},
    {count, "-2147483648", QVariant(-2147483647 - 1)},
    {count, "-2147483649", QVariant(-2147483647 - 1)},
    {count, "2147483648", QVariant(-2147483647 - 1)},
    {count, "12", QVariant(12)},
  };
  for (const auto& row : rows)
  {
    row.property->setValue(QString(row.text));
    EXPECT_EQ(row.value, row.property->value()) << row.text;
  }
  // A number of another type converts as before.
  pattern->setValue(-1);
  // The same -1 was refused as text above. As an int it skips the text check and wraps to
  // 4294967295, replacing the 7 stored by the loop.
  EXPECT_EQ(QVariant(4294967295u), pattern->value());
}

TEST(QtPropertyBrowserTest, TreeShowsItemsAndOpensEditorsInStep)
{
  QtVariantPropertyManager manager;
  QtGroupPropertyManager groups;
  QtVariantEditorFactory factory;
  QtTreePropertyBrowser browser;
  // The factory is set for the variant manager only; the group's own manager has none.
  browser.setFactoryForManager(&manager, &factory);

  QtProperty* group = groups.addProperty("Display");
  QtVariantProperty* width = manager.addProperty(QMetaType::Int, "Width");
  QtVariantProperty* name = manager.addProperty(QMetaType::QString, "Name");
  group->addSubProperty(width);
  QtBrowserItem* top = browser.addProperty(group);
  ASSERT_NE(nullptr, top);
  ASSERT_EQ(1, top->children().size());
  // Added while the group is already on show, so the browser has to insert the item and its row by
  // itself.
  group->addSubProperty(name);
  ASSERT_EQ(2, top->children().size());
  QTreeWidgetItem* nameRow = browser.treeItem(top->children().at(1));
  ASSERT_NE(nullptr, nameRow);
  EXPECT_EQ("Name", nameRow->text(0));
  name->setValue("alpha");
  EXPECT_EQ("alpha", nameRow->text(1));

  browser.editItem(top->children().at(0));
  auto* spin = qobject_cast<QSpinBox*>(browser.editor());
  ASSERT_NE(nullptr, spin);
  // editItem() makes the row current, and the tree's signal carries that on to the browser's
  // current item.
  EXPECT_EQ(top->children().at(0), browser.currentItem());
  // First from editor to property, then from property to editor; the row's text follows the second
  // change too.
  spin->setValue(7);
  EXPECT_EQ(7, width->value().toInt());
  width->setValue(9);
  EXPECT_EQ(9, spin->value());
  EXPECT_EQ("9", browser.treeItem(top->children().at(0))->text(1));

  // Moves editing to the second row, which replaces the spin box; a string property gets a line
  // edit.
  browser.editItem(top->children().at(1));
  auto* line = qobject_cast<QLineEdit*>(browser.editor());
  ASSERT_NE(nullptr, line);
  EXPECT_EQ("alpha", line->text());

  // Removing the sub-property removes its item and closes its editor.
  group->removeSubProperty(name);
  EXPECT_EQ(1, top->children().size());
  EXPECT_EQ(nullptr, browser.editor());
  browser.removeProperty(group);
  EXPECT_TRUE(browser.topLevelItems().isEmpty());
  EXPECT_EQ(0, browser.treeWidget()->topLevelItemCount());
}

}

namespace
{

TEST(QtPropertyBrowserTest, ItemsCarryWhatsThisHelpAndManagersMayGoWhenTheBrowserDoes)
{
  // Allocated on the heap because the handler below deletes both while the browser is being
  // destroyed.
  auto* manager = new QtVariantPropertyManager;
  auto* factory = new QtVariantEditorFactory;
  // Here the group comes from the variant manager itself, so one manager owns both properties.
  QtVariantProperty* group = manager->addProperty(QtVariantPropertyManager::groupTypeId(), "Group");
  QtVariantProperty* count = manager->addProperty(QMetaType::Int, "Count");
  group->addSubProperty(count);
  count->setWhatsThis("How many");
  EXPECT_EQ("How many", count->whatsThis());

  auto* browser = new QtTreePropertyBrowser;
  browser->setFactoryForManager(manager, factory);
  browser->addProperty(group);
  auto* tree = browser->findChild<QTreeWidget*>();
  ASSERT_NE(nullptr, tree);
  EXPECT_EQ("How many", tree->topLevelItem(0)->child(0)->whatsThis(0));

  // Whoever hears that the browser is destroyed may delete its manager and factory: the dying
  // browser hears nothing of their properties going.
  QObject::connect(browser, &QObject::destroyed, [manager, factory] {
    delete manager;
    delete factory;
  });
  // Runs the handler as well, so all three pointers are dangling after this line.
  delete browser;
}

}

namespace
{

TEST(QtPropertyBrowserTest, ClearingAManagerTakesItsPropertiesOutOfEveryItem)
{
  QtVariantPropertyManager values;
  QtGroupPropertyManager groups;
  QtTreePropertyBrowser browser;
  QtProperty* outer = groups.addProperty("Outer");
  QtProperty* inner = groups.addProperty("Inner");
  QtVariantProperty* width = values.addProperty(QMetaType::Int, "Width");
  QtVariantProperty* height = values.addProperty(QMetaType::Int, "Height");
  outer->addSubProperty(inner);
  inner->addSubProperty(width);
  // The width now sits under both groups, so a single property has two items in the browser.
  outer->addSubProperty(width);
  // Inserted first among the outer group's sub-properties.
  outer->insertSubProperty(height, nullptr);
  QtBrowserItem* top = browser.addProperty(outer);
  ASSERT_NE(nullptr, top);
  ASSERT_EQ(3, top->children().size());
  EXPECT_EQ(height, top->children().at(0)->property());
  EXPECT_EQ(inner, top->children().at(1)->property());
  EXPECT_EQ(width, top->children().at(2)->property());
  // Kept to show further down that the same item outlives the clearing of the other manager.
  QtBrowserItem* innerItem = top->children().at(1);
  EXPECT_EQ(top, innerItem->parent());
  ASSERT_EQ(1, innerItem->children().size());
  EXPECT_EQ(2, browser.items(width).size());

  // Each property is still listed by its manager while the browsers hear of its destruction.
  QList<QtProperty*> destroyed;
  QObject::connect(&values, &QtAbstractPropertyManager::propertyDestroyed,
    [&values, &destroyed](QtProperty* property) {
      EXPECT_TRUE(values.properties().contains(property));
      destroyed << property;
    });
  values.clear();
  // One signal for each property, although the width was shown in two places.
  EXPECT_EQ(2, destroyed.size());
  EXPECT_TRUE(values.properties().isEmpty());
  EXPECT_TRUE(browser.items(width).isEmpty());
  EXPECT_TRUE(browser.items(height).isEmpty());
  // Height and the outer width are gone; the inner group belongs to the other manager and stays,
  // now without children.
  ASSERT_EQ(1, top->children().size());
  EXPECT_EQ(innerItem, top->children().at(0));
  EXPECT_TRUE(innerItem->children().isEmpty());
  ASSERT_EQ(1, browser.treeWidget()->topLevelItemCount());
  EXPECT_EQ(1, browser.treeWidget()->topLevelItem(0)->childCount());
  EXPECT_EQ(0, browser.treeWidget()->topLevelItem(0)->child(0)->childCount());

  // Destroys both groups, and their items go with them: outer, inner, top and innerItem must not
  // be dereferenced from here on.
  groups.clear();
  EXPECT_TRUE(browser.topLevelItems().isEmpty());
  EXPECT_EQ(nullptr, browser.topLevelItem(outer));
  EXPECT_EQ(0, browser.treeWidget()->topLevelItemCount());
}

}
