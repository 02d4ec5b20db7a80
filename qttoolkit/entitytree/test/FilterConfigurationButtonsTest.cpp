/*
 * Exercises the four filter configuration buttons of EntityTreeComposite from the click to the
 * stored value. A Panel joins a composite, a test model, an id filter and a scripted description
 * dialog on a given Settings object. Saving asks the dialog for a description and writes a
 * FilterConfiguration to the settings; the buttons take their texts, enabled states and default
 * action from what is stored there, so composites on the same settings show the same buttons.
 * Tests therefore check both the stored value and the state of the actions.
 */
#include <deque>
#include <memory>
#include <optional>
#include <vector>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QAction>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include "qttoolkit/entitytree/EntityFilterLineEdit.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"
#include "qttoolkit/entitytree/FilterConfiguration.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "qttoolkit/settings/SettingsGroup.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/entitytree/InputDialogApi.h"
#include "qttoolkit/entitytree/test/EntityTreeTestSupport.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

using kelQt::EntityTreeComposite;
using kelQt::Settings;
using kelQt::SettingsModel;
using kelQtTest::IdSetFilter;
using kelQtTest::TestEntityTreeModel;
using FilterConfiguration = kelQt::EntityTreeComposite::FilterConfiguration;

namespace {

// Object names of the buttons, which also end their settings keys. Indexes start at 0, so index 2
// means f3Button.
const char* const BUTTONS[] = {"f1Button", "f2Button", "f3Button", "f4Button"};

/// Answers the description dialog in place of the user and records what it was asked.
class ScriptedInputDialog : public kelQt::InputDialogApi
{
public:
  // Records the question before answering, so cancelled dialogs are counted too. It writes through
  // `ok` without a check, so callers must pass a valid pointer.
  QString getText(QWidget* parent, const QString& title, const QString& label, QLineEdit::EchoMode mode,
    const QString& text, bool* ok, Qt::WindowFlags flags) override
  {
    asked.push_back({parent, title, label, mode, text, flags});
    // Tests whether a script was given, not whether answers remain: a script that has run out
    // cancels. With {""} the first call accepts an empty text and the second is cancelled.
    if (answers)
    {
      *ok = !answers->empty();
      const QString given = *ok ? answers->front() : QString();
      if (*ok)
        answers->pop_front();
      return given;
    }
    *ok = accept;
    return accept ? answer : QString();
  }

  struct Question
  {
    QWidget* parent;
    QString title;
    QString label;
    QLineEdit::EchoMode mode;
    QString prefilled;
    Qt::WindowFlags flags;
  };
  std::vector<Question> asked;
  QString answer;
  bool accept = true;
  /// Where given, the answers in turn, after which the dialog is cancelled; `answer` and `accept` then go unused.
  std::optional<std::deque<QString>> answers;
};

/// One composite over the test model with a second filter, answering its description dialog from a script.
struct Panel
{
  // The model and the second filter are in place before the settings are bound. The buttons have
  // their actions only once settings are bound, so `action` relies on this constructor having
  // finished.
  explicit Panel(const std::shared_ptr<Settings>& settings)
    : dialog(std::make_shared<ScriptedInputDialog>())
  {
    model.addEntity(1, "Alpha");
    model.addEntity(2, "Bravo");
    composite.setModel(&model);
    filter = new IdSetFilter;
    composite.addEntityFilter(filter);
    composite.setInputDialogApi(dialog);
    EntityTreeComposite::initializeSettings(settings);
    composite.setSettings(settings);
  }

  QToolButton* button(int index)
  {
    // Looks the button up by object name and gives null if the composite has no such child.
    return composite.findChild<QToolButton*>(BUTTONS[index]);
  }

  /// The button's load, save and clear actions.
  QAction* action(int index, int which)
  {
    return button(index)->actions().at(which);
  }

  // Takes effect only while the dialog has no script in `answers`, which would be used before
  // `answer`. The dialog is answered inside trigger(), so the result can be checked straight
  // afterwards.
  void save(int index, const QString& description)
  {
    dialog->answer = description;
    action(index, 1)->trigger();
  }

  // Declared before the composite so that it is destroyed after it.
  TestEntityTreeModel model;
  EntityTreeComposite composite;
  IdSetFilter* filter;
  std::shared_ptr<ScriptedInputDialog> dialog;
};

// Positions in a button's list of actions; they must match the order in which the composite adds
// them.
enum Which
{
  LOAD = 0,
  SAVE = 1,
  CLEAR = 2
};

// The leading slash makes this a path from the root of the settings, even when it is used through
// a group.
QString key(int index)
{
  return QString("/FilterSettings/") + BUTTONS[index];
}

// A missing value or one of another type gives a default configuration with a null description.
// The result alone can't tell a cleared button from one that was never used.
FilterConfiguration stored(Settings& settings, int index)
{
  return settings.value(key(index)).value<FilterConfiguration>();
}

}

TEST(FilterConfigurationButtonsTest, WithoutSettingsTheRowStaysHidden)
{
  EntityTreeComposite composite;
  composite.setSettings(nullptr);
  // The composite is not shown, so isVisible would be false in either case; isHidden gives the
  // row's own state.
  EXPECT_TRUE(composite.findChild<QWidget*>("filterConfigWidget")->isHidden());
  EXPECT_TRUE(composite.findChild<QToolButton*>("f1Button")->actions().isEmpty());
}

TEST(FilterConfigurationButtonsTest, FreshSettingsGiveFourEmptyButtons)
{
  auto settings = std::make_shared<SettingsModel>();
  Panel panel(settings);
  EXPECT_FALSE(panel.composite.findChild<QWidget*>("filterConfigWidget")->isHidden());
  // Serves below only for its number of decimals; type, level and tooltip are compared directly.
  const Settings::MetaData expected(Settings::VARIANT_MAP, QVariant::fromValue(FilterConfiguration()), QString(),
    Settings::PRIVATE);
  for (int index = 0; index < 4; ++index)
  {
    QToolButton* button = panel.button(index);
    ASSERT_EQ(3, button->actions().size()) << index;
    EXPECT_EQ("Load", panel.action(index, LOAD)->text());
    EXPECT_EQ("Save...", panel.action(index, SAVE)->text());
    EXPECT_EQ("Clear", panel.action(index, CLEAR)->text());
    // An empty button offers saving on a plain click; once a configuration is stored, loading
    // takes that place.
    EXPECT_EQ(panel.action(index, SAVE), button->defaultAction());
    EXPECT_FALSE(panel.action(index, LOAD)->isEnabled());
    EXPECT_FALSE(panel.action(index, CLEAR)->isEnabled());
    EXPECT_TRUE(panel.action(index, SAVE)->isEnabled());
    EXPECT_EQ(
      kelQt::formatTooltip("Load", "Loads the saved filter configuration."), panel.action(index, LOAD)->toolTip());
    EXPECT_EQ(kelQt::formatTooltip("Save", "Saves the current filter configuration to a button."),
      panel.action(index, SAVE)->toolTip());
    EXPECT_FALSE(panel.action(index, SAVE)->icon().isNull());

    Settings::MetaData metaData;
    ASSERT_EQ(0, settings->metaData(key(index), metaData)) << index;
    EXPECT_EQ(Settings::VARIANT_MAP, metaData.type());
    EXPECT_EQ(Settings::PRIVATE, metaData.level());
    EXPECT_TRUE(metaData.toolTip().isEmpty());
    EXPECT_EQ(expected.numDecimals(), metaData.numDecimals());
    EXPECT_TRUE(stored(*settings, index).description().isNull());
  }
}

TEST(FilterConfigurationButtonsTest, SavingKeepsTheDescriptionAndTheWholeFilterMap)
{
  auto settings = std::make_shared<SettingsModel>();
  Panel panel(settings);
  // Sets the composite's own text filter, so the saved map holds two entries: this one and the id
  // filter's "Ids".
  panel.composite.findChild<kelQt::EntityFilterLineEdit*>("lineEdit")->setText("Al");
  panel.filter->accept({1});
  panel.save(2, "Red ships");

  ASSERT_EQ(1u, panel.dialog->asked.size());
  EXPECT_EQ("Save Filter Configuration", panel.dialog->asked[0].title);
  EXPECT_EQ("Enter a description to save with this filter configuration:", panel.dialog->asked[0].label);
  EXPECT_TRUE(panel.dialog->asked[0].prefilled.isEmpty());
  EXPECT_EQ(&panel.composite, panel.dialog->asked[0].parent);
  EXPECT_EQ(QLineEdit::Normal, panel.dialog->asked[0].mode);
  EXPECT_EQ(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint, panel.dialog->asked[0].flags);

  QAction* load = panel.action(2, LOAD);
  EXPECT_EQ(load, panel.button(2)->defaultAction());
  EXPECT_EQ("Load Red ships", load->text());
  EXPECT_EQ(kelQt::formatTooltip("Load", "Loads the saved filter configuration: Red ships"), load->toolTip());
  EXPECT_TRUE(load->isEnabled());
  EXPECT_TRUE(panel.action(2, CLEAR)->isEnabled());
  // Icons have no equality operator, so their rendered pixels are compared.
  EXPECT_EQ(QIcon(":kelQt/images/Data Purple Filter.png").pixmap(16).toImage(), load->icon().pixmap(16).toImage());

  const FilterConfiguration saved = stored(*settings, 2);
  EXPECT_EQ("Red ships", saved.description());
  QMap<QString, QVariant> current;
  panel.composite.getFilterSettings(current);
  EXPECT_EQ(current, saved.configuration());
  EXPECT_EQ(2, saved.configuration().size());
  EXPECT_EQ(QVariant("1"), saved.configuration().value("Ids"));

  // Saving over a used button offers its earlier description as the prefilled text.
  panel.save(2, "Blue ships");
  EXPECT_EQ("Red ships", panel.dialog->asked[1].prefilled);
  EXPECT_EQ("Blue ships", stored(*settings, 2).description());
}

TEST(FilterConfigurationButtonsTest, ACancelledDescriptionSavesNothingAndAnEmptyOneIsAskedAgain)
{
  auto settings = std::make_shared<SettingsModel>();
  Panel panel(settings);
  panel.dialog->accept = false;
  panel.save(0, "ignored");
  panel.dialog->accept = true;
  // An empty description is told, and asked for again: cancelled then, nothing is saved.
  panel.dialog->answers = std::deque<QString>{""};
  panel.action(0, SAVE)->trigger();
  // One question from the cancelled save, then two from the scripted one: the empty answer and the
  // repeated request, which is cancelled as the script has run out.
  ASSERT_EQ(3u, panel.dialog->asked.size());
  const QString asked = "Enter a description to save with this filter configuration:";
  EXPECT_EQ(asked, panel.dialog->asked[1].label);
  EXPECT_EQ("A filter configuration is saved with a description, and none was given.\n" + asked,
    panel.dialog->asked[2].label);
  EXPECT_TRUE(stored(*settings, 0).description().isNull());
  EXPECT_EQ(panel.action(0, SAVE), panel.button(0)->defaultAction());
  // Given then, it is saved.
  panel.dialog->answers = std::deque<QString>{"", "Convoy"};
  panel.action(0, SAVE)->trigger();
  EXPECT_EQ("Convoy", stored(*settings, 0).description());
  // Returns the dialog to `answer`, which the next save relies on.
  panel.dialog->answers.reset();

  // Blanks count as a description and are stored untrimmed; only an empty text is asked for again.
  panel.save(0, "   ");
  EXPECT_EQ("   ", stored(*settings, 0).description());
  EXPECT_EQ(panel.action(0, LOAD), panel.button(0)->defaultAction());
}

TEST(FilterConfigurationButtonsTest, ClearWritesAnEmptyConfiguration)
{
  auto settings = std::make_shared<SettingsModel>();
  Panel panel(settings);
  panel.save(1, "Red ships");
  panel.action(1, CLEAR)->trigger();

  // Clearing keeps the key and stores an empty configuration under it. This check is needed
  // because `stored` would read the same if the key were gone.
  ASSERT_TRUE(settings->contains(key(1)));
  const FilterConfiguration cleared = stored(*settings, 1);
  EXPECT_TRUE(cleared.description().isNull());
  EXPECT_TRUE(cleared.configuration().isEmpty());
  EXPECT_EQ(panel.action(1, SAVE), panel.button(1)->defaultAction());
  EXPECT_FALSE(panel.action(1, LOAD)->isEnabled());
  EXPECT_EQ("Load", panel.action(1, LOAD)->text());
}

TEST(FilterConfigurationButtonsTest, LoadingAppliesTheSavedFiltersAndPassesTheChangeOn)
{
  auto settings = std::make_shared<SettingsModel>();
  Panel panel(settings);
  panel.filter->accept({2});
  panel.save(3, "Only Bravo");
  // Widens the filter after saving, so the drop from two rows to one can only come from loading.
  panel.filter->accept({1, 2});
  ASSERT_EQ(2, panel.composite.view()->model()->rowCount());

  QSignalSpy changes(&panel.composite, &EntityTreeComposite::filterSettingsChanged);
  panel.action(3, LOAD)->trigger();
  EXPECT_EQ(1, panel.composite.view()->model()->rowCount());
  // Loading applies the settings of both filters but is passed on as a single change.
  EXPECT_EQ(1, changes.size());
}

TEST(FilterConfigurationButtonsTest, CompositesOnOneSettingsShareTheButtons)
{
  auto settings = std::make_shared<SettingsModel>();
  Panel first(settings);
  Panel second(settings);
  first.save(2, "Red ships");
  EXPECT_EQ("Load Red ships", second.action(2, LOAD)->text());
  EXPECT_EQ(second.action(2, LOAD), second.button(2)->defaultAction());
  // A neighbouring button must not be affected by the save.
  EXPECT_EQ(second.action(1, SAVE), second.button(1)->defaultAction());

  second.action(2, CLEAR)->trigger();
  EXPECT_EQ("Load", first.action(2, LOAD)->text());
  EXPECT_EQ(first.action(2, SAVE), first.button(2)->defaultAction());
}

TEST(FilterConfigurationButtonsTest, StoredValuesOfAnotherKindReadAsEmpty)
{
  auto settings = std::make_shared<SettingsModel>();
  // Stored before the composite exists, so this covers reading on binding; the number set below
  // covers a change while bound.
  settings->setValue(key(0), "not a configuration");
  Panel panel(settings);
  EXPECT_EQ(panel.action(0, SAVE), panel.button(0)->defaultAction());
  settings->setValue(key(0), 17);
  EXPECT_EQ("Load", panel.action(0, LOAD)->text());
}

TEST(FilterConfigurationButtonsTest, DestroyedCompositeHearsNoMoreChanges)
{
  auto settings = std::make_shared<SettingsModel>();
  {
    Panel panel(settings);
  }
  // The panel was destroyed with its scope. A connection left behind would call into the dead
  // composite here.
  settings->setValue(key(0), QVariant::fromValue(FilterConfiguration("Later", {})));
  EXPECT_EQ("Later", stored(*settings, 0).description());
}

TEST(FilterConfigurationButtonsTest, SavedConfigurationsComeBackFromTheSettingsFile)
{
  QTemporaryDir dir;
  const QString file = dir.filePath("settings.ini");
  {
    QSettings iniFile(file, QSettings::IniFormat);
    auto settings = std::make_shared<SettingsModel>(nullptr, iniFile);
    Panel panel(settings);
    panel.filter->accept({2});
    panel.save(0, "Only Bravo");
    // Writes the values to the file before this scope ends; the second half reads them with new
    // objects, so nothing can come from memory.
    ASSERT_EQ(0, settings->save());
  }
  QSettings iniFile(file, QSettings::IniFormat);
  auto settings = std::make_shared<SettingsModel>(nullptr, iniFile);
  // Read before a panel is bound, so the value comes from the file and not from a composite.
  const FilterConfiguration reloaded = stored(*settings, 0);
  EXPECT_EQ("Only Bravo", reloaded.description());
  EXPECT_EQ(QVariant("2"), reloaded.configuration().value("Ids"));

  Panel panel(settings);
  EXPECT_EQ("Load Only Bravo", panel.action(0, LOAD)->text());
  panel.action(0, LOAD)->trigger();
  // The new panel's filter had accepted both entities; the loaded "2" leaves only Bravo.
  EXPECT_EQ(1, panel.composite.view()->model()->rowCount());
}

TEST(FilterConfigurationButtonsTest, KeysAreRootPathsAlsoThroughASettingsGroup)
{
  SettingsModel root;
  auto group = std::make_shared<kelQt::SettingsGroup>(&root, "Plug-in/Window");
  Panel first(group);
  // The settings live on the stack, so the shared pointer gets a deleter that does nothing; the
  // default one would delete an object it does not own.
  Panel second(std::shared_ptr<Settings>(&root, [](Settings*) {}));
  first.save(1, "Red ships");
  EXPECT_EQ("Red ships", root.value("FilterSettings/f2Button").value<FilterConfiguration>().description());
  // A save made through the group must land at the root, where the second panel sees it, and not
  // under the group's prefix.
  EXPECT_FALSE(root.contains("Plug-in/Window/FilterSettings/f2Button"));
  EXPECT_EQ("Load Red ships", second.action(1, LOAD)->text());

  // The same in the other direction: a change at the root reaches the composite bound through the
  // group.
  second.save(1, "Blue ships");
  EXPECT_EQ("Load Blue ships", first.action(1, LOAD)->text());
}
