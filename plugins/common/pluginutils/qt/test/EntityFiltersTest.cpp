/*
 * Runs the type filter and the category filter against a live test host and checks each from three
 * sides: what acceptEntity says, what the filter's widget shows, and what goes in and out of the
 * settings map. Changes made in a widget are expected to reach its filter and raise filterUpdated,
 * and stored settings are expected to reach the widget when there is one. Both filters take a
 * first or second constructor flag that decides whether widget() builds an editor or returns null.
 * The category tests add data points to the host's store and must update the store before the
 * filters look at it.
 */
#include <memory>
#include <set>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTreeWidget>
#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/PUCategoryFilter.h"
#include "plugins/common/pluginutils/qt/QtCategoryFilter.h"
#include "plugins/common/pluginutils/qt/QtCategoryFilterWidget.h"
#include "plugins/common/pluginutils/qt/TypeFilter.h"
#include "plugins/common/pluginutils/qt/test/PluginUtilsQtTestSupport.h"
#include "qttoolkit/entitylists/EntityTypeFilterWidget.h"
#include "testing/QtTestApplication.h"

Q_DECLARE_METATYPE(std::set<QString>)

namespace
{

// Runs during static initialization, before a test puts a QSignalSpy on
// collapsedCategoriesChanged. The spy keeps signal arguments as QVariant and needs the set type
// registered under this name; the constant itself is never read.
[[maybe_unused]] const int collapsedSetType = qRegisterMetaType<std::set<QString>>("std::set<QString>");

using PluginUtils::QtCategoryFilter;
using PluginUtils::QtCategoryFilterWidget;
using PluginUtils::TypeFilter;
using PluginUtilsQtTest::beam;
using PluginUtilsQtTest::platform;
using NameSet = std::set<QString>;

// Reads the mask back through the settings map. An absent entry would read as 0 too, because an
// invalid QVariant converts to 0.
unsigned int storedMask(const TypeFilter& filter)
{
  QMap<QString, QVariant> settings;
  filter.getFilterSettings(settings);
  return settings.value("TypeFilter").toUInt();
}

class TypeFilterTest : public ::testing::Test
{
protected:
  // Built before and destroyed after each test body, so filters and widgets local to a test are
  // gone before the host is.
  PluginHostTest::PluginHost host;
};

TEST_F(TypeFilterTest, TheWidgetShowsTheMaskInDataStoreBits)
{
  // The two masks number the types differently: 32 becomes 8, 256 becomes 64, and 16 has no
  // counterpart and becomes 0. The bit 8 means all types only when it stands alone: 8 gives 127,
  // but 9, which is 8 with 1, gives just 1.
  const struct
  {
    unsigned int doVeri;
    unsigned int kelData;
  } cases[] = {
    {8, 127}, {3, 3}, {128, 16}, {32, 8}, {64, 32}, {256, 64}, {16, 0}, {9, 1}, {4 | 32 | 256, 4 | 8 | 64},
  };
  for (const auto& test : cases)
  {
    const TypeFilter filter(test.doVeri, true);
    // Made without a parent, so the test owns the widget. Declared after the filter, it is
    // destroyed first.
    std::unique_ptr<QWidget> widget(filter.widget(nullptr));
    auto* buttons = dynamic_cast<kelQt::EntityTypeFilterWidget*>(widget.get());
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->getSelections(), test.kelData) << test.doVeri;
  }
}

TEST_F(TypeFilterTest, TheWidgetsBoxesSetTheMaskInPlugInApiBits)
{
  // The way back: all seven boxes, 127, collapse into the single bit 8, while a partial choice
  // maps bit by bit, so 2 | 16 = 18 becomes 2 | 128 = 130.
  const struct
  {
    unsigned int kelData;
    unsigned int doVeri;
  } cases[] = {
    {127, 8}, {3, 3}, {16, 128}, {8, 32}, {32, 64}, {64, 256}, {2 | 16, 2 | 128},
  };
  for (const auto& test : cases)
  {
    TypeFilter filter(DOVeri::PI_OBJECT_GATE, true);
    std::unique_ptr<QWidget> widget(filter.widget(nullptr));
    QSignalSpy updated(&filter, &kelQt::EntityFilter::filterUpdated);
    // The static cast rests on the widget's type, which the preceding test checks with a dynamic
    // cast.
    static_cast<kelQt::EntityTypeFilterWidget*>(widget.get())->setSelections(test.kelData);
    EXPECT_EQ(storedMask(filter), test.doVeri) << test.kelData;
    EXPECT_GE(updated.count(), 1) << "every change of the boxes filters anew";
  }
}

TEST_F(TypeFilterTest, TheAllTypesMaskAcceptsEverythingAndAddingATypeNarrowsIt)
{
  const uint64_t plane = platform("plane");
  const uint64_t radar = beam(plane, "radar");
  TypeFilter filter(DOVeri::PI_OBJECT_ALL, false);
  EXPECT_TRUE(filter.acceptEntity(plane));
  EXPECT_TRUE(filter.acceptEntity(radar));
  EXPECT_TRUE(filter.acceptEntity(plane + 1000)) << "no type is asked for";
  QSignalSpy updated(&filter, &kelQt::EntityFilter::filterUpdated);
  // Adds the platform bit to the 8 of the all-types mask, giving 9. With another bit beside it the
  // 8 no longer accepts everything, so the beam drops out.
  filter.enableEntityType(DOVeri::PI_OBJECT_PLATFORM);
  EXPECT_EQ(storedMask(filter), 9u);
  EXPECT_TRUE(filter.acceptEntity(plane));
  EXPECT_FALSE(filter.acceptEntity(radar));
  filter.disableEntityType(DOVeri::PI_OBJECT_PLATFORM);
  // The second call finds the bit already cleared and is still announced, hence three signals for
  // two real changes. The mask is back at 8 and accepts the beam again.
  filter.disableEntityType(DOVeri::PI_OBJECT_PLATFORM);
  EXPECT_EQ(updated.count(), 3) << "each change is told without comparing";
  EXPECT_TRUE(filter.acceptEntity(radar));
}

TEST_F(TypeFilterTest, StoredSettingsGoToTheMaskDirectlyOrThroughTheWidget)
{
  TypeFilter plain(DOVeri::PI_OBJECT_PLATFORM, false);
  EXPECT_EQ(plain.widget(nullptr), nullptr);
  QSignalSpy told(&plain, &TypeFilter::entityTypesChanged);
  plain.setFilterSettings({{"TypeFilter", 16u}});
  EXPECT_EQ(storedMask(plain), 16u) << "without widget the stored mask is taken as it is";
  ASSERT_EQ(told.count(), 1);
  EXPECT_EQ(told.front()[0].toUInt(), 16u);
  plain.setFilterSettings({{"Other", 3u}});
  EXPECT_EQ(storedMask(plain), 16u) << "a map without the entry changes nothing";

  TypeFilter edited(DOVeri::PI_OBJECT_PLATFORM, true);
  std::unique_ptr<QWidget> widget(edited.widget(nullptr));
  // With a widget the stored mask takes a detour through the boxes: 16 | 2 = 18 keeps only the 2
  // there, and 2 comes back as the filter's mask.
  edited.setFilterSettings({{"TypeFilter", 16u | 2u}});
  EXPECT_EQ(storedMask(edited), 2u) << "the widget knows no generic-data bit";
  // Unlike a missing entry, which leaves the mask alone, an unreadable one is applied as 0 and
  // clears it.
  edited.setFilterSettings({{"TypeFilter", QString("garbage")}});
  EXPECT_EQ(storedMask(edited), 0u) << "a text that is no number reads as 0";
}

class CategoryFilterTest : public ::testing::Test
{
protected:
  // Only beta gets a Size, so alpha stands for an entity without a value in a known category. The
  // points lie at time 1.0; the update to 2.0 comes after them so that the store takes them in.
  CategoryFilterTest()
  {
    alpha = platform("alpha");
    beta = platform("beta");
    categoryValue(alpha, "Color", "Red");
    categoryValue(beta, "Color", "Blue");
    categoryValue(beta, "Size", "Large");
    host.store.update(2.0);
  }

  // ASSERT_EQ returns from the enclosing function and so needs one that returns void; a
  // constructor could not hold it. On failure only this helper ends and the fixture carries on.
  static void categoryValue(uint64_t id, const std::string& category, const std::string& value)
  {
    const DOVeri::PICategoryDataPoint point(1.0, category, value);
    ASSERT_EQ(0, DOVeri::addCategoryData(id, &point));
  }

  /// The tree's rows under the item as "text(check)" with their own rows in brackets.
  static QString rows(const QTreeWidgetItem* item)
  {
    // The check state prints as Qt's number: 0 unchecked, 1 partially checked, 2 checked.
    QString text = item->text(0) + "(" + QString::number(item->checkState(0)) + ")";
    if (item->childCount() == 0)
      return text;
    QStringList children;
    for (int row = 0; row < item->childCount(); ++row)
      children.push_back(rows(item->child(row)));
    return text + "[" + children.join(" ") + "]";
  }

  static QTreeWidget* tree(QWidget* widget) { return widget->findChild<QTreeWidget*>("CategoryFilterTree"); }

  // Searches every level and gives the first exact match, or null. Texts such as "No Value" stand
  // under several categories, so callers pass texts that occur once.
  static QTreeWidgetItem* row(QWidget* widget, const QString& text)
  {
    const QList<QTreeWidgetItem*> found = tree(widget)->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
  }

  // Imitates a user's click: the view changes the box first and then reports the click. The box
  // alone does not move the filter, so the signal is emitted by hand, with the column as the
  // clicked place.
  static void click(QWidget* widget, QTreeWidgetItem* item, Qt::CheckState state, int column = 0)
  {
    item->setCheckState(0, state);
    emit tree(widget)->itemClicked(item, column);
  }

  PluginHostTest::PluginHost host;
  uint64_t alpha = 0;
  uint64_t beta = 0;
};

TEST_F(CategoryFilterTest, TheTreeShowsTheScenariosCategoriesAndAClickFiltersTheEntities)
{
  QtCategoryFilter filter(true, false);
  std::unique_ptr<QWidget> widget(filter.widget(nullptr));
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->objectName(), "QtCategoryFilterWidget");
  QTreeWidgetItem* root = tree(widget.get())->topLevelItem(0);
  ASSERT_NE(root, nullptr);
  const QString shown = rows(root);
  // Compared in parts, so the order of the categories and further categories in the tree do not
  // matter, while the order of values inside a category does.
  EXPECT_TRUE(shown.startsWith("All Categories(2)[")) << shown.toStdString();
  EXPECT_TRUE(shown.contains("Color(2)[Unlisted Value(2) No Value(2) Blue(2) Red(2)]")) << shown.toStdString();
  EXPECT_TRUE(shown.contains("Size(2)[Unlisted Value(2) No Value(2) Large(2)]")) << shown.toStdString();
  EXPECT_TRUE(row(widget.get(), "Color")->isExpanded());

  QSignalSpy updated(&filter, &kelQt::EntityFilter::filterUpdated);
  click(widget.get(), row(widget.get(), "Blue"), Qt::Unchecked);
  EXPECT_EQ(updated.count(), 1);
  EXPECT_TRUE(filter.acceptEntity(alpha));
  EXPECT_FALSE(filter.acceptEntity(beta));
  // Red is not named in the saved text although its box is checked; alpha passes through Unlisted
  // Value(1), while beta meets Blue(0).
  EXPECT_EQ(filter.saveToString(), "Color(1)~Unlisted Value(1)~No Value(1)~Blue(0)");

  click(widget.get(), row(widget.get(), "Blue"), Qt::Checked, 1);
  EXPECT_EQ(updated.count(), 1) << "a click outside column 0 does nothing";
  // The preceding click left Blue's box checked without telling the filter. Clicking the category
  // now hands its state to the values and brings beta back.
  click(widget.get(), row(widget.get(), "Color"), Qt::Checked);
  EXPECT_TRUE(rows(row(widget.get(), "Color")).contains("Blue(2)")) << "the category's box goes to all its values";
  EXPECT_TRUE(filter.acceptEntity(beta));

  click(widget.get(), root, Qt::Unchecked);
  EXPECT_EQ(root->checkState(0), Qt::Unchecked) << "the root's box stays as the user left it";
  EXPECT_FALSE(rows(root).contains("(2)")) << "every mark and box is cleared: " << rows(root).toStdString();
  EXPECT_TRUE(filter.acceptEntity(beta)) << "unmarked categories take no part in matching";
}

TEST_F(CategoryFilterTest, CollapsedCategoriesPassBetweenTheTreeTheFilterAndTheSettings)
{
  QtCategoryFilter filter(true, false);
  std::unique_ptr<QWidget> widget(filter.widget(nullptr));
  auto* editor = static_cast<QtCategoryFilterWidget*>(widget.get());
  row(editor, "Color")->setExpanded(false);
  row(editor, "Red")->setExpanded(false);
  EXPECT_EQ(editor->collapsedCategories(), (NameSet{"Color"})) << "only category rows count";
  QMap<QString, QVariant> settings;
  filter.getFilterSettings(settings);
  EXPECT_EQ(settings.value(PluginUtils::COLLAPSED_CATEGORIES_FILTER_SETTING_KEY).toStringList(), QStringList{"Color"});

  row(editor, "Color")->setExpanded(true);
  // Writes into the map that still holds "Color", so the entry has to be overwritten even when
  // nothing is collapsed.
  filter.getFilterSettings(settings);
  EXPECT_TRUE(settings.value("CollapsedCategories").toStringList().isEmpty());

  // The stored list replaces the whole set of collapsed names rather than adding to it.
  filter.setFilterSettings({{"CollapsedCategories", QStringList{"Size"}}});
  EXPECT_FALSE(row(editor, "Size")->isExpanded()) << "stored settings reach the tree";
  EXPECT_TRUE(row(editor, "Color")->isExpanded());
  EXPECT_EQ(editor->collapsedCategories(), (NameSet{"Size"}));
}

TEST_F(CategoryFilterTest, WithoutWidgetTheCollapsedNamesStillGoThroughTheSettingsMap)
{
  QtCategoryFilter filter(false, false);
  EXPECT_EQ(filter.widget(nullptr), nullptr);
  QSignalSpy told(&filter, &QtCategoryFilter::collapsedCategoriesChanged);
  const QMap<QString, QVariant> stored{{"CollapsedCategories", QStringList{"Size", "Color"}}};
  filter.setFilterSettings(stored);
  filter.setFilterSettings(stored);
  EXPECT_EQ(told.count(), 1) << "the same list twice is told once";
  QMap<QString, QVariant> settings;
  filter.getFilterSettings(settings);
  // The names come back sorted, not in the stored order, because they are kept in a std::set.
  EXPECT_EQ(settings.value("CollapsedCategories").toStringList(), (QStringList{"Color", "Size"}));
  // Here a missing entry means nothing is collapsed, whereas the type filter keeps its mask when
  // its entry is missing.
  filter.setFilterSettings({});
  EXPECT_EQ(told.count(), 2) << "a map without the entry empties the set";
  filter.getFilterSettings(settings);
  EXPECT_TRUE(settings.value("CollapsedCategories").toStringList().isEmpty());
}

TEST_F(CategoryFilterTest, ANewCategoryShowsExpandedUnlessCollapsedAndAnOldOneKeepsItsExpansion)
{
  QtCategoryFilter filter(true, false);
  std::unique_ptr<QWidget> widget(filter.widget(nullptr));
  // No such category exists yet. The filter has to remember the name until synchronizing creates
  // the row, which then starts collapsed.
  filter.setFilterSettings({{"CollapsedCategories", QStringList{"Speed"}}});
  categoryValue(alpha, "Speed", "Fast");
  categoryValue(alpha, "Mood", "Calm");
  host.store.update(2.0);
  filter.synchronizeToScenario(false);
  ASSERT_NE(row(widget.get(), "Speed"), nullptr);
  EXPECT_FALSE(row(widget.get(), "Speed")->isExpanded());
  EXPECT_TRUE(row(widget.get(), "Mood")->isExpanded());

  row(widget.get(), "Mood")->setExpanded(false);
  filter.synchronizeToScenario(true);
  EXPECT_FALSE(row(widget.get(), "Mood")->isExpanded()) << "an existing category row keeps its expansion";
}

}
