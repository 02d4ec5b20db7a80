// The client library's preference-rule calls through the dispatcher into the adapter over a rules
// manager: the adapter's rule ids, rule files found, loaded and saved, and the scenario's file names.

#include <fstream>
#include <sstream>
#include <stdexcept>
#include "app/adapter/test/AdapterTestSupport.h"
#include "app/adapter/test/TextRulesManager.h"
#include "kelData/NullPrefRulesManager.h"
#include "kelData/kelData.pb.h"
#include "pluginapi/PIORVANEPreferences.h"
#include "pluginapi/PIORVANEFileInfo.h"
#include "testing/EnvironmentGuard.h"
#include "testing/HeldFifo.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"

using AdapterTest::error;

namespace {

using AdapterTest::TextRulesManager;

// Each test gets a new fixture, so the ids it expects start again at 1. Tests that need another
// manager, or none, replace support.rules in their own body.
class PrefRulesTest : public AdapterTest::AdapterFixture
{
protected:
  PrefRulesTest() { support.rules = &rules; }

  TextRulesManager rules;
  kelTest::ScratchDirectory scratch;
};

}

TEST_F(PrefRulesTest, OneTextGivesOneIdForAllItsRules)
{
  unsigned int first = 0, second = 0;
  // The version argument is brought into range before it reaches the manager: 7 becomes 4 here,
  // and the 0 of the next call becomes 2.
  EXPECT_EQ(PIORVANE::addPrefRule("a;b;c", &first, 7), 0);
  EXPECT_EQ(PIORVANE::addPrefRule("d", &second, 0), 0);
  EXPECT_EQ(first, 1u);
  EXPECT_EQ(second, 2u);
  // The manager sees one version for each call, not for each rule, so four rules leave two
  // entries.
  EXPECT_EQ(rules.versions, (std::vector<int>{4, 2})) << "versions clamped into 2 to 4";
  // Id 1 stands for the whole text, so this one removal takes out a, b and c and leaves only d.
  EXPECT_EQ(PIORVANE::removePrefRule(first), 0);
  EXPECT_EQ(rules.texts(), std::vector<std::string>{"d"}) << "all three removed";
  // An unknown id is answered with 1 alone. The empty console checked below shows that no error
  // line goes with it.
  EXPECT_EQ(PIORVANE::removePrefRule(first), 1) << "already gone";
  EXPECT_EQ(PIORVANE::removePrefRule(77), 1) << "never handed out";
  EXPECT_TRUE(takeConsole().empty());

  EXPECT_EQ(PIORVANE::addPrefRule("", &first, 3), 1);
  EXPECT_EQ(takeConsole(), error("addPrefRule(): rule could not be created.\n"));
  EXPECT_EQ(PIORVANE::addPrefRule("e", &first, 3), 0);
  EXPECT_EQ(first, 3u) << "a refused text takes no id";

  EXPECT_EQ(PIORVANE::removeAllPrefRules(), 0);
  EXPECT_TRUE(rules.texts().empty());
  // The count goes on from 3 although no rules are left, so an id kept from before the clearing
  // cannot name a newer rule.
  EXPECT_EQ(PIORVANE::addPrefRule("f", &first, 3), 0);
  EXPECT_EQ(first, 4u) << "ids are never reused";
  PIORVANE::forceApplyAllPrefRules();
  EXPECT_EQ(rules.applied, std::vector<bool>{false});
}

TEST_F(PrefRulesTest, RuleFilesGiveEachRuleItsOwnId)
{
  const std::string file = scratch.write("colors.rul", "red\nblue\n");
  // The 99 is there to show that loading appends to the caller's list and does not clear it.
  std::vector<unsigned int> ids{99};
  EXPECT_EQ(PIORVANE::loadPrefRuleFile(file, &ids), 0);
  // These two rules take ids 3 and 4 although nobody is told of them, which is why the next load
  // returns 5 and 6.
  EXPECT_EQ(PIORVANE::loadPrefRuleFile(file, nullptr), 0) << "filed without an id list too";
  EXPECT_EQ(PIORVANE::loadPrefRuleFile(file, &ids), 0);
  EXPECT_EQ(ids, (std::vector<unsigned int>{99, 1, 2, 5, 6}));
  EXPECT_EQ(rules.texts().size(), 6u) << "earlier loads stay";
  // An id from a file covers a single rule, so the count drops from 6 to 5. An id from addPrefRule
  // would take its whole text with it.
  EXPECT_EQ(PIORVANE::removePrefRule(3), 0) << "the rules of the load without a list were filed";
  EXPECT_EQ(rules.texts().size(), 5u);

  EXPECT_EQ(PIORVANE::loadPrefRuleFile(scratch.file("missing.rul"), &ids), 1);
  EXPECT_EQ(takeConsole(), (std::vector<AdapterTest::ConsoleEntry>{
    {"warning", "loadPrefRuleFile(): cannot find preference rule file: " + scratch.file("missing.rul")},
    {"warning", "\n"}}));
  EXPECT_EQ(PIORVANE::loadPrefRuleFile("", &ids), 1);
  EXPECT_EQ(takeConsole(), error("loadPrefRuleFile(): Pref rule file is empty.\n"));
  // Opening a pipe to read can block, so the load has to turn it down by its kind. The deadline
  // check below would show a call that got stuck.
  const kelTest::HeldFifo fifo(scratch.file("pipe.rul"));
  EXPECT_EQ(PIORVANE::loadPrefRuleFile(scratch.file("pipe.rul"), &ids), 1);
  EXPECT_EQ(takeConsole(), (std::vector<AdapterTest::ConsoleEntry>{
    {"warning", scratch.file("pipe.rul") + " is not a regular file."}, {"warning", "\n"}}));
  EXPECT_FALSE(fifo.deadlinePassed());
}

TEST_F(PrefRulesTest, AnExceptionAfterTheFileLoadedFailsTheLoad)
{
  // Loads the file, then cannot list the rules it added.
  class ListingFails : public TextRulesManager
  {
  public:
    int loadRuleFiles(const std::vector<std::string>& files, bool removeExisting) override
    {
      // Set before the real load runs, so a listing made earlier still works and only those made
      // from here on throw.
      loaded = true;
      return TextRulesManager::loadRuleFiles(files, removeExisting);
    }
    void listRules(std::vector<kelData::PrefRule*>* rules) const override
    {
      if (loaded)
        throw std::runtime_error("listing broke");
      TextRulesManager::listRules(rules);
    }
    bool loaded = false;
  };
  ListingFails failing;
  support.rules = &failing;
  kelTest::NotifyCapture capture;
  std::vector<unsigned int> ids;
  // The file itself loads without trouble. The 1 comes from the listing afterwards, and the
  // exception must not reach the caller.
  EXPECT_EQ(PIORVANE::loadPrefRuleFile(scratch.write("one.rul", "red\n"), &ids), 1);
  // No id is handed out for a load that failed, even though its rule had already been added.
  EXPECT_TRUE(ids.empty());
  EXPECT_NE(capture.text().find(" The following std exception was raised loading preference rule file:"),
    std::string::npos) << capture.text();
}

TEST_F(PrefRulesTest, RuleFilesAreSavedToTheExpandedName)
{
  kelTest::EnvironmentGuard environment;
  // The variable makes $(RULES_DIR)/saved.rul and the path in kept the same file, so the saved
  // text can be read back through the plain path.
  environment.set("RULES_DIR", scratch.path());
  const std::string kept = scratch.write("saved.rul", "old\n");
  // With nothing to save the answer is -1, apart from the 1 of a failed write, and the existing
  // file must not be truncated.
  EXPECT_EQ(PIORVANE::savePrefRuleFile("$(RULES_DIR)/saved.rul"), -1) << "no rules";
  std::ifstream untouched(kept);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(untouched), {}), "old\n");

  unsigned int id = 0;
  PIORVANE::addPrefRule("a;b", &id, 4);
  EXPECT_EQ(PIORVANE::savePrefRuleFile("$(RULES_DIR)/saved.rul"), 0);
  std::ifstream saved(kept);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), "a\nb\n");

  // The rules added above are still present, so this gets as far as the write and fails there with
  // 1 instead of stopping at -1.
  EXPECT_EQ(PIORVANE::savePrefRuleFile(scratch.file("no/such/dir/x.rul")), 1);
  EXPECT_EQ(takeConsole(), error("savePrefRuleFile(): could not write to file " + scratch.file("no/such/dir/x.rul") + "\n"));
  EXPECT_EQ(PIORVANE::savePrefRuleFile(""), 1);
  EXPECT_EQ(takeConsole(), error("savePrefRuleFile(): must specify a file.\n"));
}

TEST_F(PrefRulesTest, WithoutARulesManagerEachRuleCallIsReported)
{
  support.rules = nullptr;
  unsigned int id = 0;
  EXPECT_EQ(PIORVANE::addPrefRule("a", &id, 3), 1);
  EXPECT_EQ(takeConsole(), error("addPrefRule(): cannot access NULL support or preference rules manager.\n"));
  EXPECT_EQ(PIORVANE::removeAllPrefRules(), 1);
  EXPECT_EQ(takeConsole(), error("removeAllPrefRules(): cannot access NULL support or preference rules manager.\n"));
  // This call returns nothing, so the console line is the only sign that it failed.
  PIORVANE::forceApplyAllPrefRules();
  EXPECT_EQ(takeConsole(), error("forceApplyAllPrefRules(): cannot access NULL support or preference rules manager.\n"));

  // The no-op default is not asked.
  kelData::NullPrefRulesManager none;
  // This manager is not null, so the call gets past the null check and fails later with a
  // different message.
  support.rules = &none;
  EXPECT_EQ(PIORVANE::addPrefRule("a", &id, 3), 1);
  EXPECT_EQ(takeConsole(), error("addPrefRule(): rule could not be created.\n"));
  // The file exists and holds a rule, so the 1 is due to the manager and not to the file.
  EXPECT_EQ(adapter->loadPrefRuleFile(scratch.write("r.rul", "x\n"), nullptr), 1);
}

TEST_F(PrefRulesTest, TheScenariosFileNames)
{
  EXPECT_EQ(PIORVANE::getRuleFile(), "") << "before any rule file was loaded";
  {
    // The inner block ends the transaction before the getters below read the store.
    kelData::DataStore::Transaction txn;
    kelData::ScenarioProperties* properties = store.mutable_scenarioProperties(&txn);
    properties->set_rulefile("colors.rul");
    properties->set_itconfigfile("it.cfg");
    properties->set_viewfile("views.txt");
    txn.commit();
  }
  EXPECT_EQ(PIORVANE::getRuleFile(), "colors.rul");
  EXPECT_EQ(PIORVANE::getITConfigFile(), "it.cfg");
  EXPECT_EQ(PIORVANE::getViewFile(), "views.txt");
}
