// The platform selection dialog offscreen over the running test host; its picture is kept as
// <build>/test-artifacts/platform-selection.png.

#include <functional>
#include <map>
#include <gtest/gtest.h>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRegExp>
#include <QTest>
#include <QTreeView>
#include "pluginapi/ZADezuriSettings.h"
#include "plugins/common/pluginutils/qt/QtPlatformSelectionDialog.h"
#include "plugins/common/pluginutils/qt/SerializeTreeFilters.h"
#include "plugins/common/pluginutils/qt/TypeFilter.h"
#include "plugins/common/pluginutils/qt/test/PluginUtilsQtTestSupport.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"
#include "testing/QtTestApplication.h"

namespace
{

using PluginUtils::QtPlatformSelectionDialog;
using PluginUtilsQtTest::beam;
using PluginUtilsQtTest::platform;
using Ids = std::vector<uint64_t>;
using Texts = std::vector<std::string>;

// Root of the settings names these tests write. Entries go to PREFIX/name, and the table of broken
// texts adds one more level, as in PREFIX/case3/keys.
const std::string PREFIX = "Private/TestPlatformSelect";

/// A filter whose settings entries the test sets, and that keeps the entries it is given.
class MapFilter : public kelQt::EntityFilter
{
public:
  bool acceptEntity(uint64_t) const override { return true; }
  QWidget* widget(QWidget*) const override { return nullptr; }
  void getFilterSettings(QMap<QString, QVariant>& settings) const override
  {
    // Merges into the caller's map without clearing it, so settings collected there before stay,
    // except those of the same name.
    for (auto entry = entries.constBegin(); entry != entries.constEnd(); ++entry)
      settings.insert(entry.key(), entry.value());
  }
  // Replaces the map as a whole, so received shows just the latest restore and nothing left from
  // an earlier one.
  void setFilterSettings(const QMap<QString, QVariant>& settings) override { received = settings; }

  QMap<QString, QVariant> entries;
  QMap<QString, QVariant> received;
};

// Members are built in the order host, model, composite, mapFilter, so the filter exists when the
// constructor body adds it. They go in reverse order: the composite goes before the model it was
// given, and both go while the host still runs.
class SettingsFixture : public ::testing::Test
{
protected:
  SettingsFixture()
  {
    composite.setModel(&model);
    composite.addEntityFilter(mapFilter);
  }

  /// What the host's settings hold under the prefix and the name.
  static std::string text(const std::string& name)
  {
    // The default "unset" tells a missing entry from one stored as an empty text, which the
    // Pattern check depends on.
    return ZADezuri::getSettingsValueStr(PREFIX + "/" + name, "unset");
  }
  static Texts list(const std::string& name)
  {
    // The one-element default does the same for lists: an empty result means an empty list was
    // really stored.
    return ZADezuri::getSettingsValueStringVec(PREFIX + "/" + name, {"unset"});
  }

  PluginHostTest::PluginHost host;
  PluginUtils::EntityTreeModel model;
  kelQt::EntityTreeComposite composite;
  MapFilter* mapFilter = new MapFilter;
};

using SerializeTreeFiltersTest = SettingsFixture;

TEST_F(SerializeTreeFiltersTest, TextAndListEntriesAreStoredUnderThePrefixAndReadBack)
{
  // One entry for each kind of value: a number, a list, a value that has no text form, an empty
  // list, and a name and text outside ASCII.
  mapFilter->entries = {{"TypeFilter", 3u}, {"CollapsedCategories", QStringList{"Alpha", "Beta"}},
                        {"Pattern", QRegExp("a.*")}, {"EmptyList", QStringList{}}, {"Grüße", QString("Ωmega")}};
  PluginUtils::SerializeTreeFilters::saveToSettings(composite, PREFIX);
  EXPECT_EQ(text("TypeFilter"), "3");
  // A list is stored under its name with "Vec" added, while other values keep their plain name.
  EXPECT_EQ(list("CollapsedCategoriesVec"), (Texts{"Alpha", "Beta"}));
  EXPECT_EQ(text("Pattern"), "") << "a value without text form is stored as an empty text";
  EXPECT_EQ(list("EmptyListVec"), Texts{});
  EXPECT_EQ(text("Grüße"), "Ωmega");
  const Texts keys = list("keys");
  const Texts mine = {"CollapsedCategoriesVec", "EmptyListVec", "Grüße", "Pattern", "TypeFilter"};
  Texts stored;
  // Names outside the expected five are skipped, so further names in the stored list do not
  // matter. The order of the five is still checked, because stored follows the order of keys.
  for (const std::string& key : keys)
  {
    if (std::find(mine.begin(), mine.end(), key) != mine.end())
      stored.push_back(key);
  }
  EXPECT_EQ(stored, mine) << "the stored names in the order of the map's keys";

  PluginUtils::SerializeTreeFilters::restoreFromSettings(composite, PREFIX);
  const QMap<QString, QVariant>& back = mapFilter->received;
  // Values come back as texts or lists, not in their first type: the number 3u returns as the text
  // "3" and the QRegExp as an empty text. A filter must convert them itself.
  EXPECT_EQ(back.value("TypeFilter"), QVariant(QString("3")));
  EXPECT_EQ(back.value("CollapsedCategories"), QVariant(QStringList{"Alpha", "Beta"}));
  EXPECT_EQ(back.value("Pattern"), QVariant(QString()));
  EXPECT_EQ(back.value("EmptyList"), QVariant(QStringList{}));
  EXPECT_EQ(back.value("Grüße"), QVariant(QString("Ωmega")));
}

TEST_F(SerializeTreeFiltersTest, APlainEntryNamedWithVecComesBackThroughTheListPath)
{
  // The value is a text, so saving leaves the name as it is. Restoring goes by the ending of the
  // name alone, so it cuts "Vec" off and hands the filter "State".
  mapFilter->entries = {{"StateVec", QString("plain")}};
  PluginUtils::SerializeTreeFilters::saveToSettings(composite, PREFIX);
  EXPECT_EQ(text("StateVec"), "plain");
  PluginUtils::SerializeTreeFilters::restoreFromSettings(composite, PREFIX);
  EXPECT_TRUE(mapFilter->received.contains("State"));
  EXPECT_FALSE(mapFilter->received.contains("StateVec"));
}

TEST_F(SerializeTreeFiltersTest, StoredTextsThatAreEmptyCutGarbageOrOfTheWrongKindReadAsDefaults)
{
  auto* types = new PluginUtils::TypeFilter(DOVeri::PI_OBJECT_BEAM, false);
  composite.addEntityFilter(types);
  using Store = std::function<void(const std::string&)>;
  // Writes the list of names that a restore goes by. A value whose name is not in it is not looked
  // at.
  const auto keys = [](const std::string& prefix, const Texts& names) {
    ZADezuri::setSettingsValueStringVec(prefix + "/keys", names);
  };
  const struct
  {
    const char* what;
    Store store;
    // The TypeFilter value expected after the restore. Each case starts from 2, so 2 means the
    // restore did not touch it, 0 means it was given something that does not read as a number, and
    // 3 means a stored "3" arrived.
    unsigned int mask;
  } cases[] = {
    {"nothing stored", [](const std::string&) {}, 2},
    {"empty list of names", [&](const std::string& p) { keys(p, {}); }, 2},
    {"garbage names", [](const std::string& p) { ZADezuri::setSettingsValueStr(p + "/keys", "\x01 garbage,"); }, 2},
    {"named but not stored", [&](const std::string& p) { keys(p, {"TypeFilter"}); }, 0},
    {"empty text", [&](const std::string& p) {
       keys(p, {"TypeFilter"});
       ZADezuri::setSettingsValueStr(p + "/TypeFilter", "");
     }, 0},
    {"cut number", [&](const std::string& p) {
       // The text is read as a whole or not at all: "1x" gives 0, not the 1 it begins with.
       keys(p, {"TypeFilter"});
       ZADezuri::setSettingsValueStr(p + "/TypeFilter", "1x");
     }, 0},
    {"garbage text", [&](const std::string& p) {
       keys(p, {"TypeFilter"});
       ZADezuri::setSettingsValueStr(p + "/TypeFilter", "platforms");
     }, 0},
    {"a list where a text belongs", [&](const std::string& p) {
       keys(p, {"TypeFilter"});
       ZADezuri::setSettingsValueStringVec(p + "/TypeFilter", {"1", "2"});
     }, 0},
    {"a text where a list belongs", [&](const std::string& p) {
       // The unsuitable entry stands first in the names, so the 3 shows that the restore goes on
       // to the entries after it.
       keys(p, {"CollapsedCategoriesVec", "TypeFilter"});
       ZADezuri::setSettingsValueStr(p + "/CollapsedCategoriesVec", "Alpha");
       ZADezuri::setSettingsValueStr(p + "/TypeFilter", "3");
     }, 3},
  };
  int number = 0;
  for (const auto& test : cases)
  {
    // Each case gets its own names, case1, case2 and so on, because all cases share one host and
    // would otherwise read what earlier ones stored.
    const std::string prefix = PREFIX + "/case" + std::to_string(++number);
    // Puts the filter back to 2, or the 0 from one case would still be there in the next and hide
    // a restore that did nothing.
    types->setFilterSettings({{"TypeFilter", 2u}});
    test.store(prefix);
    PluginUtils::SerializeTreeFilters::restoreFromSettings(composite, prefix);
    QMap<QString, QVariant> settings;
    types->getFilterSettings(settings);
    EXPECT_EQ(settings.value("TypeFilter").toUInt(), test.mask) << test.what;
  }
}

class PlatformSelectionDialogTest : public ::testing::Test
{
protected:
  // The tests compare id lists in ascending order, so they rely on later entities getting higher
  // ids. The dialogs are made after this, when the entities already exist.
  PlatformSelectionDialogTest()
  {
    alpha = platform("alpha");
    bravo = platform("bravo");
    charlie = platform("charlie");
    radar = beam(alpha, "radar");
  }

  struct Lists
  {
    // Finds the dialog's parts by object name and dereferences them at once, so these names must
    // match the dialog's. The references hold only while the dialog lives, so a Lists must not
    // outlast it.
    explicit Lists(QtPlatformSelectionDialog& dialog)
      : available(*dialog.findChild<kelQt::EntityTreeComposite*>("availablePlatforms")),
        selected(*dialog.findChild<kelQt::EntityTreeComposite*>("selectedPlatforms")),
        add(*dialog.findChild<QPushButton*>("addPushButton")),
        remove(*dialog.findChild<QPushButton*>("removePushButton")),
        ok(*dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok))
    {
    }
    kelQt::EntityTreeComposite& available;
    kelQt::EntityTreeComposite& selected;
    QPushButton& add;
    QPushButton& remove;
    QPushButton& ok;
  };

  /// The entity ids a list shows, in row order, known by their names.
  Ids shown(const kelQt::EntityTreeComposite& list) const
  {
    // A row with any other name makes at() throw, so an unexpected entity fails the test instead
    // of being passed over.
    const std::map<QString, uint64_t> ids = {
      {"alpha", alpha}, {"bravo", bravo}, {"charlie", charlie}, {"radar", radar}};
    Ids result;
    const QAbstractItemModel* rows = list.view()->model();
    for (int row = 0; row < rows->rowCount(); ++row)
      result.push_back(ids.at(rows->index(row, 0).data().toString()));
    return result;
  }

  static void doubleClick(kelQt::EntityTreeComposite& list, const QString& name)
  {
    QTreeView* view = list.view();
    const QModelIndexList found = view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, name, 1,
                                                       Qt::MatchExactly);
    // A failed ASSERT leaves only this helper. The calling test runs on, and its next check of the
    // lists then fails too.
    ASSERT_FALSE(found.isEmpty()) << name.toStdString();
    // The row needs a place on the screen, so the dialog must be shown before this is called.
    const QPoint where = view->visualRect(found.front()).center();
    // An item view takes a double click only on the row its preceding press named.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, where);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, where);
  }

  static std::vector<uint64_t> picked(const QtPlatformSelectionDialog& dialog)
  {
    std::vector<uint64_t> ids;
    dialog.selectedPlatforms(ids);
    return ids;
  }

  PluginHostTest::PluginHost host;
  uint64_t alpha = 0;
  uint64_t bravo = 0;
  uint64_t charlie = 0;
  uint64_t radar = 0;
};

TEST_F(PlatformSelectionDialogTest, PlatformsMoveBetweenTheListsAndOkNeedsAPick)
{
  QtPlatformSelectionDialog dialog(nullptr, true);
  Lists lists(dialog);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_EQ(shown(lists.available), (Ids{alpha, bravo, charlie})) << "platforms only, none picked";
  EXPECT_TRUE(shown(lists.selected).empty());
  EXPECT_FALSE(lists.ok.isEnabled());
  EXPECT_FALSE(lists.add.isEnabled());
  EXPECT_FALSE(lists.remove.isEnabled());

  doubleClick(lists.available, "charlie");
  EXPECT_EQ(shown(lists.available), (Ids{alpha, bravo}));
  EXPECT_EQ(shown(lists.selected), (Ids{charlie}));
  EXPECT_TRUE(lists.ok.isEnabled());

  // Add moves the whole selection with one click, here two rows.
  lists.available.setSelected(QList<uint64_t>{alpha, bravo});
  EXPECT_TRUE(lists.add.isEnabled());
  lists.add.click();
  EXPECT_TRUE(shown(lists.available).empty());
  EXPECT_EQ(picked(dialog), (Ids{alpha, bravo, charlie})) << "ascending, not in the order picked";

  // Takes two picks back with the button and the last by double click, so both ways are tried
  // upward as well.
  lists.selected.setSelected(QList<uint64_t>{alpha, bravo});
  EXPECT_TRUE(lists.remove.isEnabled());
  lists.remove.click();
  doubleClick(lists.selected, "charlie");
  EXPECT_EQ(shown(lists.available), (Ids{alpha, bravo, charlie}));
  EXPECT_TRUE(picked(dialog).empty());
  EXPECT_FALSE(lists.ok.isEnabled()) << "removing the last pick disables OK";
}

TEST_F(PlatformSelectionDialogTest, PickedIdsOfAnyEntityOrNoneCountAndComeBack)
{
  QtPlatformSelectionDialog dialog(nullptr, true);
  Lists lists(dialog);
  // An id well above those handed out so far, so it names no entity.
  const uint64_t nothing = charlie + 1000;
  // Four ids go in unsorted and with bravo twice; three come back, ascending. Only two of them
  // have a row below, as the third names no entity.
  dialog.setSelectedPlatforms({nothing, radar, bravo, bravo});
  EXPECT_EQ(picked(dialog), (Ids{bravo, radar, nothing}));
  EXPECT_TRUE(lists.ok.isEnabled()) << "an id that names no entity counts as picked";
  EXPECT_EQ(shown(lists.available), (Ids{alpha, charlie}));
  EXPECT_EQ(lists.selected.view()->model()->rowCount(), 2) << "the beam shows below: the type filter is above only";
}

TEST_F(PlatformSelectionDialogTest, TheUpperListsFilterStateIsRestoredAndSavedUnderTheKey)
{
  // Stored by hand in the form SerializeTreeFilters writes: the names under "keys", and the list's
  // name ending in "Vec".
  ZADezuri::setSettingsValueStringVec(PREFIX + "/keys", {"CollapsedCategoriesVec", "TypeFilter"});
  ZADezuri::setSettingsValueStringVec(PREFIX + "/CollapsedCategoriesVec", {"Color"});
  ZADezuri::setSettingsValueStr(PREFIX + "/TypeFilter", "3");
  {
    QtPlatformSelectionDialog dialog(nullptr, true);
    Lists lists(dialog);
    dialog.setFilterSettingsKey(PREFIX);
    // The four rows are the three platforms and radar, which the dialog leaves out when no state
    // is restored.
    EXPECT_EQ(lists.available.view()->model()->rowCount(), 4) << "the restored mask lets the beam through";
    // Overwritten while the dialog lives, so the "3" found after the block can only come from the
    // dialog's own save. The block is there to end the dialog before that check.
    ZADezuri::setSettingsValueStr(PREFIX + "/TypeFilter", "changed");
  }
  EXPECT_EQ(ZADezuri::getSettingsValueStr(PREFIX + "/TypeFilter", ""), "3") << "the dialog saves when it goes";
  EXPECT_EQ(ZADezuri::getSettingsValueStringVec(PREFIX + "/CollapsedCategoriesVec", {}), Texts{"Color"});

  {
    QtPlatformSelectionDialog dialog(nullptr, true);
    dialog.setFilterSettingsKey("");
    ZADezuri::setSettingsValueStr(PREFIX + "/TypeFilter", "untouched");
  }
  EXPECT_EQ(ZADezuri::getSettingsValueStr(PREFIX + "/TypeFilter", ""), "untouched") << "an empty key saves nothing";
}

TEST_F(PlatformSelectionDialogTest, TheDialogsPictureShowsBothListsAndTheArrows)
{
  QtPlatformSelectionDialog dialog(nullptr, true);
  Lists lists(dialog);
  dialog.setSelectedPlatforms({bravo});
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  lists.available.setSelected(alpha);
  lists.selected.setSelected(bravo);
  ASSERT_TRUE(lists.add.isEnabled() && lists.remove.isEnabled()) << "enabled buttons show their arrows in colour";
  EXPECT_EQ(dialog.windowTitle(), "Platform Selection Tool");
  EXPECT_EQ(dialog.findChild<QLabel*>("label")->text(), "Available Platforms");
  EXPECT_EQ(dialog.findChild<QLabel*>("label_2")->text(), "Selected Platforms");
  EXPECT_TRUE(lists.available.view()->isColumnHidden(1));
  EXPECT_TRUE(lists.selected.view()->isColumnHidden(1));
  EXPECT_EQ(lists.selected.view()->columnWidth(4), lists.available.view()->columnWidth(4));

  const QImage picture = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QDir().mkpath(ORVANE_BUILD_DIR "/test-artifacts");
  EXPECT_TRUE(picture.save(QDir(ORVANE_BUILD_DIR "/test-artifacts").filePath("platform-selection.png")));
  // Equal sizes mean one picture pixel for each widget unit, which the search for the arrows needs
  // to use widget coordinates as pixel coordinates.
  EXPECT_EQ(picture.size(), dialog.size());
  // The arrows are drawn in their blue inside their buttons.
  for (const QPushButton* button : {&lists.add, &lists.remove})
  {
    // Button positions are relative to the parent widget, so they are mapped to the dialog, whose
    // corner is the picture's origin.
    const QRect area(button->mapTo(&dialog, QPoint(0, 0)), button->size());
    int blue = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
      {
        const QColor pixel = picture.pixelColor(x, y);
        // Adds 1 for a pixel in the blue range. Red 50, green 150, blue 220 counts; white fails on
        // red and green, and a mid grey of 150 on blue.
        blue += pixel.blue() > 180 && pixel.red() < 120 && pixel.green() > 110 && pixel.green() < 190;
      }
    EXPECT_GT(blue, 40) << button->objectName().toStdString();
  }
  // The upper list shows the unpicked platforms' rows, the lower one the picked one's.
  EXPECT_EQ(shown(lists.available), (Ids{alpha, charlie}));
  EXPECT_EQ(shown(lists.selected), (Ids{bravo}));
  // Row 1 is charlie, the second unpicked platform; its row must lie at least partly in the
  // visible area.
  EXPECT_TRUE(lists.available.view()->visualRect(lists.available.view()->model()->index(1, 0)).intersects(
    lists.available.view()->viewport()->rect()));
}

}
