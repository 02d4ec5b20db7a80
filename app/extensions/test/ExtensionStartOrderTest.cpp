/*
 * Checks in which order ExtensionLoader starts and unloads extensions, and what it does when one
 * of them throws. A test copies fixture libraries into a folder under chosen file names, loads
 * them, and reads the order of events from the captured notifications, where each fixture reports
 * under its file name. An extension waits until the names it requires have been provided, either
 * by another extension that has started or by the host through supplyDependency. Loading comes
 * first; starting, configuring and unloading then work on what is still loaded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "app/extensions/ExtensionLoader.h"
#include "app/extensions/OrvaneExtensionFunctions.h"
#include "app/extensions/test/ExtensionFixtures.h"
#include "pluginserver/server/MinimalPluginServer.h"
#include "testing/EnvironmentGuard.h"

using extensionTest::ExtensionFolder;
using extensionTest::fixtureEvents;
using extensionTest::linesAt;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Only the fixtures' start, close and delete notices, in order.
std::vector<std::string> lifecycleEvents(const kelTest::NotifyCapture& capture)
{
  std::vector<std::string> events;
  for (const std::string& event : fixtureEvents(capture))
  {
    // The spaces around the word confine the match to notices such as "b configured the command
    // line", which would otherwise mix with the start and unload order.
    if (event.find(" configured ") == std::string::npos)
      events.push_back(event);
  }
  return events;
}

// Holds one loader with its folder and the capture of its notices. The loader sits behind a
// pointer so that a test can destroy it and look at what its destructor reports.
class ExtensionStartOrderTest : public ::testing::Test
{
protected:
  /// Loads the fixtures, given as (variant, file name) in the order of their file names.
  void load(const std::vector<std::pair<std::string, std::string>>& files)
  {
    for (const auto& [fixture, fileName] : files)
      folder_.add(fixture, fileName);
    loader_->setSearchPath(folder_.path());
    loader_->loadExtensions();
    // Drops the notices of loading, so that a test sees only what happens from its own first call
    // on.
    capture_.clear();
  }

  QStringList loadedNames() const
  {
    QList<QObject*> objects;
    loader_->extensions(objects);
    QStringList names;
    for (QObject* object : objects)
      names.append(functions_.name(object));
    return names;
  }

  ExtensionFolder folder_;
  kelTest::NotifyCapture capture_;
  Orvane::Utils::OrvaneExtensionFunctions functions_;
  // Declared last and so destroyed first: the destructor unloads what is left, and for that it
  // still needs the functions, the capture and the folder.
  std::unique_ptr<UTILS::ExtensionLoader> loader_ = std::make_unique<UTILS::ExtensionLoader>(functions_);
};

// E1 comes first by file name but has to wait for E2. Once E2 provides X, the extensions needing
// it start in the order in which they were loaded, E1 before E3.
TEST_F(ExtensionStartOrderTest, ExtensionsStartOnceWhatTheyRequireIsProvided)
{
  load({{"needsX", "E1.so"}, {"providesX", "E2.so"}, {"needsX", "E3.so"}});
  loader_->startAllExtensions();
  EXPECT_THAT(lifecycleEvents(capture_), ElementsAre("E2 started", "E1 started", "E3 started"));
}

// The file names run against the dependencies: a needs Y from b, and b needs X from c. Starting
// goes c, b, a and unloading a, b, c, so an extension is closed while what it depends on is still
// there.
TEST_F(ExtensionStartOrderTest, ChainStartsInDependencyOrderAndUnloadsInReverse)
{
  load({{"needsY", "a.so"}, {"needsXProvidesY", "b.so"}, {"providesX", "c.so"}});
  QSignalSpy starting(loader_.get(), &UTILS::ExtensionLoader::startingExtension);
  loader_->startAllExtensions();
  EXPECT_THAT(lifecycleEvents(capture_), ElementsAre("c started", "b started", "a started"));
  ASSERT_EQ(3, starting.count());
  EXPECT_EQ("Starting Extension: c", starting[0][0].toString());
  EXPECT_EQ("Starting Extension: a", starting[2][0].toString());
  // The debug lines follow the loading order a, b, c, unlike the signal and the real starts. They
  // tell when an extension's turn came, not when it started.
  EXPECT_THAT(linesAt(capture_, kelNotify::NOTIFY_DEBUG_FP),
    ElementsAre("[ExtensionLoader] Starting extension [a]", "[ExtensionLoader] Starting extension [b]",
      "[ExtensionLoader] Starting extension [c]"));

  capture_.clear();
  loader_->unloadExtensions();
  EXPECT_THAT(lifecycleEvents(capture_),
    ElementsAre("a closed", "a deleted", "b closed", "b deleted", "c closed", "c deleted"));
  EXPECT_TRUE(loadedNames().isEmpty());

  // Everything is unloaded already, so the destructor must not close or delete anything a second
  // time.
  capture_.clear();
  loader_.reset();
  EXPECT_THAT(lifecycleEvents(capture_), IsEmpty());
}

// The loader supplies some names itself: c starts on the loader's own name and a only after the
// others, when loading is complete. The adapter name has to come from the host, so b stays waiting
// after startAllExtensions.
TEST_F(ExtensionStartOrderTest, HostNamesAndCompletionStartTheExtensionsWaitingForThem)
{
  load({{"needsLoadingComplete", "a.so"}, {"needsPluginAdapter", "b.so"}, {"needsLoader", "c.so"}, {"plain", "d.so"}});
  loader_->startAllExtensions();
  EXPECT_THAT(lifecycleEvents(capture_), ElementsAre("c started", "d started", "a started"));

  capture_.clear();
  // Nobody waits for this name. Supplying it must not start b, which waits for another one.
  loader_->supplyDependency(UTILS::MAINWINDOW_RESTORED_DEPENDENCY);
  EXPECT_THAT(lifecycleEvents(capture_), IsEmpty());
  loader_->supplyDependency(UTILS::PLUGINADAPTER_DEPENDENCY);
  EXPECT_THAT(lifecycleEvents(capture_), ElementsAre("b started"));
}

// If a duplicate were counted as two open requirements, providing X once would leave a waiting for
// ever.
TEST_F(ExtensionStartOrderTest, RequirementListedTwiceCountsOnce)
{
  load({{"needsXTwice", "a.so"}, {"providesX", "b.so"}});
  loader_->startAllExtensions();
  EXPECT_THAT(lifecycleEvents(capture_), ElementsAre("b started", "a started"));
}

// Extensions in a cycle, with an absent provider or requiring a name only they provide can never
// start. They do not hold up e, and the report lists each of them with the name it still misses.
TEST_F(ExtensionStartOrderTest, UnmetDependenciesAreReportedAtShutdownAndStillUnloaded)
{
  load({{"cycleA", "a.so"}, {"cycleB", "b.so"}, {"needsAbsent", "c.so"}, {"needsSelf", "d.so"}, {"plain", "e.so"}});
  loader_->startAllExtensions();
  EXPECT_THAT(lifecycleEvents(capture_), ElementsAre("e started"));

  capture_.clear();
  loader_->printUnsatisfiedDependencies(kelNotify::NOTIFY_WARN);
  EXPECT_THAT(linesAt(capture_, kelNotify::NOTIFY_WARN),
    ElementsAre("Extension [a] was never started due to unmet dependencies: fixture.B",
      "Extension [b] was never started due to unmet dependencies: fixture.A",
      "Extension [c] was never started due to unmet dependencies: fixture.Absent",
      "Extension [d] was never started due to unmet dependencies: fixture.Self"));

  capture_.clear();
  // A warning lies below the error level, so the same report now prints nothing. The level is put
  // back because the later checks read the fixtures' notices.
  kelNotify::setNotifyLevel(kelNotify::NOTIFY_ERROR);
  loader_->printUnsatisfiedDependencies(kelNotify::NOTIFY_WARN);
  EXPECT_EQ("", capture_.text());
  kelNotify::setNotifyLevel(kelNotify::NOTIFY_DEBUG_FP);

  loader_->unloadExtensions();
  EXPECT_THAT(lifecycleEvents(capture_), ElementsAre("d closed", "d deleted", "c closed", "c deleted", "b closed",
    "b deleted", "a closed", "a deleted", "e closed", "e deleted"));
}

// The two groups are interleaved in loading order to show that unloading separates them: first the
// waiting W2 and W1, then the started S2 and S1, each group backwards.
TEST_F(ExtensionStartOrderTest, NeverStartedUnloadFirstLastRegisteredFirstThenStartedLastStartedFirst)
{
  load({{"plain", "S1.so"}, {"needsAbsent", "W1.so"}, {"plain", "S2.so"}, {"needsAbsent", "W2.so"}});
  loader_->startAllExtensions();
  capture_.clear();
  loader_->unloadExtensions();
  EXPECT_THAT(lifecycleEvents(capture_), ElementsAre("W2 closed", "W2 deleted", "W1 closed", "W1 deleted",
    "S2 closed", "S2 deleted", "S1 closed", "S1 deleted"));
}

// Without a start there is no start order to reverse, so the loading order is reversed instead.
TEST_F(ExtensionStartOrderTest, UnloadBeforeStartClosesLastLoadedFirst)
{
  load({{"plain", "a.so"}, {"plain", "b.so"}});
  loader_->unloadExtensions();
  EXPECT_THAT(lifecycleEvents(capture_), ElementsAre("b closed", "b deleted", "a closed", "a deleted"));
}

TEST_F(ExtensionStartOrderTest, DestructorUnloadsWhatIsStillLoaded)
{
  load({{"plain", "a.so"}, {"plain", "b.so"}});
  loader_->startAllExtensions();
  capture_.clear();
  loader_.reset();
  EXPECT_THAT(lifecycleEvents(capture_), ElementsAre("b closed", "b deleted", "a closed", "a deleted"));
}

// Unloading also has to forget who was waiting. Otherwise supplying the name would start an
// extension that has been deleted, and the report would still list it.
TEST_F(ExtensionStartOrderTest, NamesSuppliedAfterUnloadStartNothing)
{
  load({{"needsPluginAdapter", "a.so"}});
  loader_->startAllExtensions();
  loader_->unloadExtensions();
  capture_.clear();
  loader_->supplyDependency(UTILS::PLUGINADAPTER_DEPENDENCY);
  loader_->printUnsatisfiedDependencies(kelNotify::NOTIFY_WARN);
  EXPECT_EQ("", capture_.text());
}

// The exception stays inside the loader: a is closed and deleted before c gets its turn, and its
// text ends up in the error notices. The waiting b is untouched, remains loaded and is still
// reported as never started.
TEST_F(ExtensionStartOrderTest, StartUpThatThrowsIsReportedAndUnloadedAndTheOthersGoOn)
{
  load({{"throwOnStart", "a.so"}, {"needsX", "b.so"}, {"plain", "c.so"}});
  loader_->startAllExtensions();
  EXPECT_THAT(lifecycleEvents(capture_), ElementsAre("a closed", "a deleted", "c started"));
  const std::vector<std::string> errors = linesAt(capture_, kelNotify::NOTIFY_ERROR);
  ASSERT_EQ(3u, errors.size());
  EXPECT_THAT(errors[1], testing::EndsWith(" The following std exception was raised During start-up of a:"));
  EXPECT_EQ("\t throw-on-start failed in a", errors[2]);
  EXPECT_EQ(QStringList({"b", "c"}), loadedNames());

  capture_.clear();
  loader_->printUnsatisfiedDependencies(kelNotify::NOTIFY_WARN);
  EXPECT_THAT(linesAt(capture_, kelNotify::NOTIFY_WARN),
    ElementsAre("Extension [b] was never started due to unmet dependencies: fixture.X"));
}

// Here the throw happens in a start set off by supplyDependency. The later unload must find only
// b, since a second close of a would touch a deleted object.
TEST_F(ExtensionStartOrderTest, StartUpThatThrowsWhenANameIsSuppliedIsUnloadedOnce)
{
  load({{"throwOnStartWithAdapter", "a.so"}, {"needsPluginAdapter", "b.so"}});
  loader_->startAllExtensions();
  loader_->supplyDependency(UTILS::PLUGINADAPTER_DEPENDENCY);
  // Within one pass the failed start is unloaded once the others of the pass have started.
  EXPECT_THAT(lifecycleEvents(capture_), ElementsAre("b started", "a closed", "a deleted"));
  EXPECT_EQ(QStringList({"b"}), loadedNames());

  capture_.clear();
  loader_->unloadExtensions();
  EXPECT_THAT(lifecycleEvents(capture_), ElementsAre("b closed", "b deleted"));
}

// Each configuration step drops the extension that throws in it, and the next step works on the
// rest. So a fails at the command line and never reaches the plug-in server, b passes the first
// step and fails in the second, and only c remains.
TEST_F(ExtensionStartOrderTest, ConfigurationThatThrowsIsReportedAndUnloadedAndTheOthersGoOn)
{
  kelTest::EnvironmentGuard environment;
  kelTest::ScratchDirectory home;
  // Set before the server is constructed, so that a lookup of these folders during construction
  // already finds the scratch folder.
  environment.set("ORVANE_HOME", home.path());
  environment.set("ORVANE_DIR", home.path());
  PIServer::MinimalPluginServer server(ZADezuri::PI_APPLICATIONHOST_ORVANE10, std::vector<std::string>{"orvane"});
  extensionTest::AcceptingRegistration registration;

  load({{"throwOnCommandLine", "a.so"}, {"throwOnPluginServer", "b.so"}, {"plain", "c.so"}});
  loader_->configureCommandLine(registration);
  EXPECT_THAT(fixtureEvents(capture_), ElementsAre("a closed", "a deleted", "b configured the command line",
    "c configured the command line"));
  std::vector<std::string> errors = linesAt(capture_, kelNotify::NOTIFY_ERROR);
  ASSERT_EQ(3u, errors.size());
  EXPECT_THAT(errors[1],
    testing::EndsWith(" The following std exception was raised During command-line configuration of a:"));
  EXPECT_EQ("\t throw-on-command-line failed in a", errors[2]);

  capture_.clear();
  loader_->configurePluginServer(server);
  EXPECT_THAT(fixtureEvents(capture_), ElementsAre("b closed", "b deleted", "c configured a plug-in server"));
  errors = linesAt(capture_, kelNotify::NOTIFY_ERROR);
  ASSERT_EQ(3u, errors.size());
  EXPECT_THAT(errors[1],
    testing::EndsWith(" The following std exception was raised During plug-in server configuration of b:"));
  EXPECT_EQ(QStringList({"c"}), loadedNames());
}

// A started extension is also part of the start order used for unloading. When b fails its
// configuration it has to leave that order too, so the final unload closes only a.
TEST_F(ExtensionStartOrderTest, StartedExtensionWhoseServerConfigurationThrowsIsUnloadedOnce)
{
  kelTest::EnvironmentGuard environment;
  kelTest::ScratchDirectory home;
  environment.set("ORVANE_HOME", home.path());
  environment.set("ORVANE_DIR", home.path());
  PIServer::MinimalPluginServer server(ZADezuri::PI_APPLICATIONHOST_ORVANE10, std::vector<std::string>{"orvane"});

  load({{"plain", "a.so"}, {"throwOnPluginServer", "b.so"}});
  loader_->startAllExtensions();
  capture_.clear();
  loader_->configurePluginServer(server);
  EXPECT_THAT(lifecycleEvents(capture_), ElementsAre("b closed", "b deleted"));

  capture_.clear();
  loader_->unloadExtensions();
  EXPECT_THAT(lifecycleEvents(capture_), ElementsAre("a closed", "a deleted"));
}

}
