// Info, screen and title texts and the commandless scenario text on the HUD as the clock moves:
// their fields, defaults, expiry, warnings, the show switch and the removal of the scenario.

#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include "app/genericdata/TimedCommandHandler.h"
#include "app/genericdata/test/GenericDataFixture.h"
#include "kelUtil/HudText.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/SettingsModel.h"

using genericDataTest::GenericDataFixture;
using genericDataTest::warnings;

namespace {

/// The HUD texts now, by their names.
std::map<std::string, const kelUtil::HudText*> hudTexts(kelVis::View& view)
{
  std::map<std::string, const kelUtil::HudText*> texts;
  // A HudText is itself a geode, so the cast picks the texts out of the HUD's geodes. A node whose
  // mask is 0 is not visited, so a text hidden that way is missing here just like a removed one;
  // of two texts with the same name the one visited last wins.
  struct Finder : osg::NodeVisitor
  {
    Finder(std::map<std::string, const kelUtil::HudText*>& t) : osg::NodeVisitor(TRAVERSE_ALL_CHILDREN), texts(t) {}
    void apply(osg::Geode& geode) override
    {
      if (auto* text = dynamic_cast<kelUtil::HudText*>(&geode))
        texts[text->getName()] = text;
    }
    std::map<std::string, const kelUtil::HudText*>& texts;
  } finder(texts);
  view.getOrCreateHUD()->accept(finder);
  return texts;
}

// QApplication keeps a reference to argc and the argv pointer for as long as it lives, so both
// have static storage here and the name is a writable array, not a literal.
int argc = 1;
char arg0[] = "test";
char* argv[] = {arg0, nullptr};

}

class TextCommandsTest : public GenericDataFixture
{
protected:
  void SetUp() override
  {
    GenericDataFixture::SetUp();
    make();
  }
  // Searches the HUD anew on each call, since a clock step may add, replace or remove texts. Null
  // means that the search reached no text of that name. The pointer is not owned.
  const kelUtil::HudText* text(const std::string& name)
  {
    const auto texts = hudTexts(*view);
    const auto it = texts.find(name);
    return it == texts.end() ? nullptr : it->second;
  }
};

TEST_F(TextCommandsTest, InfoTextShowsFromItsTimeWithItsDefaultsAndExpires)
{
  // Hello runs from 10 for 5 seconds, to 15; World starts at 12 with no duration of its own and
  // takes over before that end.
  EXPECT_EQ(send(0, "ORVANE_InfoText", "Hello", 10.0, 5.0), 0);
  send(0, "ORVANE_InfoText", "World`ff4020c0`arial.ttf 20", 12.0);
  at(9.999);
  EXPECT_EQ(text("GD.InfoText"), nullptr);
  at(10.0);
  const kelUtil::HudText* info = text("GD.InfoText");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->text(), "Hello");
  EXPECT_EQ(info->color(), osg::Vec4f(1, 1, 1, 1));
  EXPECT_EQ(info->font(), "arialbd.ttf");
  EXPECT_EQ(info->fontSize(), 35.f);
  EXPECT_EQ(info->x(), 50.0);
  EXPECT_EQ(info->y(), 75.0);
  EXPECT_EQ(info->hAlignment(), kelUtil::ALIGN_CENTER_X);
  EXPECT_EQ(info->vAlignment(), kelUtil::ALIGN_BOTTOM);
  at(13.0);
  ASSERT_NE(text("GD.InfoText"), nullptr);
  EXPECT_EQ(text("GD.InfoText")->text(), "World");
  // The hex colour reads alpha, blue, green, red: ff4020c0 is alpha 255, blue 64, green 32, red
  // 192.
  EXPECT_EQ(text("GD.InfoText")->color(), osg::Vec4f(192 / 255.f, 32 / 255.f, 64 / 255.f, 1));
  EXPECT_EQ(text("GD.InfoText")->font(), "arial.ttf");
  EXPECT_EQ(text("GD.InfoText")->fontSize(), 20.f);
  // The expiry of the first value is stored as an empty record at 15.
  at(15.0);
  EXPECT_EQ(text("GD.InfoText"), nullptr);
}

TEST_F(TextCommandsTest, BadValuesWarnAndStoreNothing)
{
  struct Case { const char* key; const char* value; const char* warning; };
  // The messages are compared exactly, down to the one or two blanks after the colon. The key
  // appears in upper case, with the blank before the label dropped: "ORVANE_ScreenText s" becomes
  // ORVANE_SCREENTEXTS.
  const Case cases[] = {
    {"ORVANE_InfoText", "a`b`c`d", "ORVANE_INFOTEXT a`b`c`d : invalid number of arguments."},
    {"ORVANE_InfoText", "a`ff`arial.ttf big", "ORVANE_INFOTEXT a`ff`arial.ttf big :  misspecified font size"},
    {"ORVANE_ScreenText s", "Hi`101`5`0", "ORVANE_SCREENTEXTS Hi`101`5`0 : invalid screen position."},
    {"ORVANE_ScreenText s", "Hi`5`5`3", "ORVANE_SCREENTEXTS Hi`5`5`3 : invalid string justification."},
    {"ORVANE_ScreenText s", "Hi`5`5`0`ff`f 1`-1", "ORVANE_SCREENTEXTS Hi`5`5`0`ff`f 1`-1 :  invalid outline width"},
    {"ORVANE_ScreenText s", "Hi`5`5", "ORVANE_SCREENTEXTS Hi`5`5 : invalid number of arguments."},
    {"ORVANE_TitleText", "T`10`20`2`0", "ORVANE_TITLETEXT T`10`20`2`0 : invalid screen horizontal justification."},
    {"ORVANE_TitleText", "T`150`20`0`0", "ORVANE_TITLETEXT T`150`20`0`0 : invalid screen position."},
    {"ORVANE_TitleText", "T`ten`20`0`0", "ORVANE_TITLETEXT T`ten`20`0`0 : invalid screen position."},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.value);
    notes.clear();
    send(0, c.key, c.value, 1.0);
    EXPECT_EQ(warnings(notes), std::vector<std::string>{c.warning});
  }
  at(2.0);
  EXPECT_TRUE(hudTexts(*view).empty());
}

TEST_F(TextCommandsTest, ScreenTextsByLabelWithExpiryAndClear)
{
  // The label is put in upper case in the text's name, so a gives GD.ScreenTextA. This value lasts
  // from 10 to 15.
  send(0, "ORVANE_ScreenText a", "Hi`10`90`0", 10.0, 5.0);
  send(0, "ORVANE_ScreenText b", "Ho`-5`50`1`ffffff00`courier.ttf 12`3", 10.0);
  at(14.0);
  ASSERT_NE(text("GD.ScreenTextA"), nullptr);
  ASSERT_NE(text("GD.ScreenTextB"), nullptr);
  EXPECT_EQ(text("GD.ScreenTextA")->fontSize(), 16.f);
  EXPECT_EQ(text("GD.ScreenTextB")->x(), -5.0);
  // Justification 1 centres a screen text; for a title text it is 0 that does so.
  EXPECT_EQ(text("GD.ScreenTextB")->hAlignment(), kelUtil::ALIGN_CENTER_X);
  // ffffff00 has red 00 in its last byte, which leaves green and blue: cyan.
  EXPECT_EQ(text("GD.ScreenTextB")->color(), osg::Vec4f(0, 1, 1, 1));
  EXPECT_EQ(text("GD.ScreenTextB")->font(), "courier.ttf");
  EXPECT_EQ(text("GD.ScreenTextB")->fontSize(), 12.f);
  EXPECT_EQ(text("GD.ScreenTextB")->textDrawable()->getBackdropType(), osgText::Text::OUTLINE);
  at(15.0);
  EXPECT_EQ(text("GD.ScreenTextA"), nullptr);
  // A second value of the label, without duration, does not expire at 15.
  send(0, "ORVANE_ScreenText A", "Again`10`90`0", 12.0);
  // The new value lies at 12, before the clock's 15, and still shows at 16. In the info text test
  // the value from 12 goes at 15, with the expiry of the one before it.
  at(16.0);
  ASSERT_NE(text("GD.ScreenTextA"), nullptr);
  EXPECT_EQ(text("GD.ScreenTextA")->text(), "Again");
  send(0, "ORVANE_ScreenText a", "null", 17.0);
  at(17.0);
  EXPECT_EQ(text("GD.ScreenTextA"), nullptr);
  EXPECT_NE(text("GD.ScreenTextB"), nullptr);
}

TEST_F(TextCommandsTest, TitleTextJustifications)
{
  // With 1 the distances count from the far edge: x is 100 - 10 = 90 and y is 100 - 20 = 80.
  send(0, "ORVANE_TitleText", "Title`10`20`1`1", 1.0);
  at(1.0);
  const kelUtil::HudText* title = text("GD.TitleText");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->x(), 90.0);
  EXPECT_EQ(title->y(), 80.0);
  EXPECT_EQ(title->hAlignment(), kelUtil::ALIGN_RIGHT);
  EXPECT_EQ(title->vAlignment(), kelUtil::ALIGN_BOTTOM);
  EXPECT_EQ(title->fontSize(), 50.f);
  // With 0 the numbers are used as they are, 10 and 20, and the text is centred on x.
  send(0, "ORVANE_TitleText", "Title`10`20`0`0", 2.0);
  at(2.0);
  EXPECT_EQ(text("GD.TitleText")->x(), 10.0);
  EXPECT_EQ(text("GD.TitleText")->y(), 20.0);
  EXPECT_EQ(text("GD.TitleText")->hAlignment(), kelUtil::ALIGN_CENTER_X);
}

TEST_F(TextCommandsTest, CommandlessTextListsScenarioDataInArrivalOrder)
{
  // The commandless text starts hidden; the stored show switch turns it on.
  QApplication app(argc, argv);
  QTemporaryDir dir;
  QSettings qsettings(dir.filePath("s.ini"), QSettings::IniFormat);
  kelQt::SettingsModel settings(nullptr, qsettings);
  // Assigning alone would build the new handler while the old one still stands on the same
  // scenario and HUD.
  handler.reset();
  handler = std::make_unique<Orvane::Plugin::GenericDataCommandHandler>(*scenario, fake, view.get(), &settings,
    nullptr, hudEditor);
  // Arrival order is Fuel, Alt, fuel, though Fuel's time is the latest. Fuel and fuel are two
  // keys, as case counts here, and fuel ends at 1 + 10 = 11.
  send(0, "Fuel", "80%", 5.0);
  send(0, "Alt", "high", 1.0);
  send(0, "fuel", "low", 1.0, 10.0);
  at(4.0);
  const osgText::Text* shown = nullptr;
  struct Finder : osg::NodeVisitor
  {
    Finder() : osg::NodeVisitor(TRAVERSE_ALL_CHILDREN) {}
    void apply(osg::Drawable& drawable) override
    {
      if (auto* t = dynamic_cast<osgText::Text*>(&drawable); t && t->getColor() == osg::Vec4(1, 1, 0, 1))
        found = t;
    }
    const osgText::Text* found = nullptr;
  } finder;
  // The pointer is kept for the rest of the test: once the text is hidden by mask 0, a search like
  // this would no longer reach it.
  view->getOrCreateHUD()->accept(finder);
  shown = finder.found;
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->getNodeMask(), ~0u);
  EXPECT_EQ(shown->getText().createUTF8EncodedString(), "Alt: high\nfuel: low");
  at(5.0);
  EXPECT_EQ(shown->getText().createUTF8EncodedString(), "Fuel: 80%\nAlt: high\nfuel: low");
  send(0, "Fuel", "ClearGenData", 6.0);
  at(11.0);
  // Every line but the last of the list ends in a line feed, shown or not.
  EXPECT_EQ(shown->getText().createUTF8EncodedString(), "Alt: high\n");
  settings.setValue("HUD/Show Scenario Generic Data", false);
  EXPECT_EQ(shown->getNodeMask(), 0u);
  settings.setValue("HUD/Show Scenario Generic Data", true);
  EXPECT_EQ(shown->getNodeMask(), ~0u);
  // The scenario goes away: the text is cleared and hidden; the next key starts anew.
  fake.setMode(Orvane::Plugin::GenericDataScenario::NO_SCENARIO);
  EXPECT_EQ(shown->getNodeMask(), 0u);
  EXPECT_EQ(shown->getText().createUTF8EncodedString(), "");
  settings.setValue("HUD/Show Scenario Generic Data", false);
  send(0, "Speed", "5", 1.0);
  // With the switch off, the first line after a clear leaves the text hidden.
  EXPECT_EQ(shown->getNodeMask(), 0u);
  // The handler was given a pointer to settings, which is destroyed when this function ends, so
  // the handler has to go first.
  handler.reset();
}

TEST_F(TextCommandsTest, TheShowActionAndTheSettingFollowEachOther)
{
  QApplication app(argc, argv);
  QTemporaryDir dir;
  QSettings qsettings(dir.filePath("s.ini"), QSettings::IniFormat);
  kelQt::SettingsModel settings(nullptr, qsettings);
  kelQt::ActionRegistry actions(nullptr);
  handler.reset();
  handler = std::make_unique<Orvane::Plugin::GenericDataCommandHandler>(*scenario, fake, view.get(), &settings,
    &actions, hudEditor);
  QAction* action = handler->timedCommands().showAction();
  ASSERT_NE(action, nullptr);
  EXPECT_TRUE(action->isChecked());
  EXPECT_EQ(action->shortcut(), QKeySequence("Ctrl+Shift+D"));
  EXPECT_EQ(action->text(), "Show Scenario Generic Data");
  send(0, "ORVANE_InfoText", "Hello", 1.0);
  at(2.0);
  EXPECT_NE(text("GD.InfoText"), nullptr);
  // The action writes the setting, and further down the setting moves the action; neither needs a
  // clock step.
  action->setChecked(false);
  EXPECT_EQ(text("GD.InfoText"), nullptr);
  EXPECT_FALSE(settings.value("HUD/Show Scenario Generic Data").toBool());
  settings.setValue("HUD/Show Scenario Generic Data", true);
  EXPECT_TRUE(action->isChecked());
  // The same text is back at once: switching off hides it but keeps the stored value.
  EXPECT_NE(text("GD.InfoText"), nullptr);
  // Leaving live for file mode keeps the texts; removing the scenario drops them.
  fake.setMode(Orvane::Plugin::GenericDataScenario::LIVE_MODE);
  fake.setMode(Orvane::Plugin::GenericDataScenario::FILE_MODE);
  at(3.0);
  EXPECT_NE(text("GD.InfoText"), nullptr);
  fake.setMode(Orvane::Plugin::GenericDataScenario::NO_SCENARIO);
  EXPECT_EQ(text("GD.InfoText"), nullptr);
  // A further clock step shows that the stored value is gone too, and not just its display.
  at(4.0);
  EXPECT_EQ(text("GD.InfoText"), nullptr);
  handler.reset();
}
