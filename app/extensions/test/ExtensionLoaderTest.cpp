/*
 * Tests the extension loader against real shared libraries. Each case fills a temporary folder,
 * lets a loader read it, and compares the loaded names and the captured messages with what is
 * expected. The fixtures take their names from their files, so two copies of one variant can be
 * told apart as "a" and "b". Several failure cases put a bad a.so before a good b.so to show that
 * loading goes on.
 */
#include <filesystem>
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include "app/extensions/ExtensionLoader.h"
#include "app/extensions/OrvaneExtensionFunctions.h"
#include "app/extensions/test/ExtensionFixtures.h"
#include "testing/EnvironmentGuard.h"

using extensionTest::ExtensionFolder;
using extensionTest::fixtureEvents;
using extensionTest::linesAt;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Holds one loader with the folder, message capture and environment it works in.
class ExtensionLoaderTest : public ::testing::Test
{
protected:
  /// The names of the loaded extensions in load order.
  QStringList loadedNames() const
  {
    QList<QObject*> objects;
    loader_.extensions(objects);
    QStringList names;
    for (QObject* object : objects)
      names.append(functions_.name(object));
    return names;
  }

  void load()
  {
    loader_.setSearchPath(folder_.path());
    loader_.loadExtensions();
  }

  // The order of these members matters: loader_ is built from functions_ and so comes after it,
  // and being last it is destroyed first, while the folder and the capture still exist.
  kelTest::EnvironmentGuard environment_;
  ExtensionFolder folder_;
  kelTest::NotifyCapture capture_;
  Orvane::Utils::OrvaneExtensionFunctions functions_;
  // Mutable because the const loadedNames asks it for its extensions.
  mutable UTILS::ExtensionLoader loader_{functions_};
};

TEST_F(ExtensionLoaderTest, MissingFolderLoadsNothingAndSaysNothing)
{
  loader_.setSearchPath(folder_.path() + "/absent");
  loader_.loadExtensions();
  EXPECT_TRUE(loadedNames().isEmpty());
  // The text is compared whole, so a message of any captured severity would fail the test.
  EXPECT_EQ("", capture_.text());
}

TEST_F(ExtensionLoaderTest, ExtensionsAreFoundInTheInstallationByDefault)
{
  kelTest::ScratchDirectory installation;
  // No search path is set here, so the loader has to find this subfolder of ORVANE_DIR by itself.
  const std::filesystem::path folder = installation.file("lib/amd64-linux/extensions");
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(std::string(EXTENSION_FIXTURE_DIR) + "/plain.so", folder / "installed.so");
  environment_.set("ORVANE_DIR", installation.path());
  loader_.loadExtensions();
  EXPECT_EQ(QStringList({"installed"}), loadedNames());
}

TEST_F(ExtensionLoaderTest, SearchPathExpandsEnvironmentVariables)
{
  folder_.add("plain", "fromVariable.so");
  environment_.set("ORVANE_FIXTURE_FOLDER", folder_.path().toStdString());
  loader_.setSearchPath("$(ORVANE_FIXTURE_FOLDER)");
  loader_.loadExtensions();
  EXPECT_EQ(QStringList({"fromVariable"}), loadedNames());
}

TEST_F(ExtensionLoaderTest, LoadsAndConfiguresInFileNameOrder)
{
  // b.so is created before a.so, so the expected order cannot come from the order of creation.
  // c.txt is a real library too, but its name keeps it out: it gets neither a load nor a debug
  // line.
  folder_.add("plain", "b.so");
  folder_.add("plain", "a.so");
  folder_.add("plain", "c.txt");
  load();
  EXPECT_EQ(QStringList({"a", "b"}), loadedNames());
  EXPECT_THAT(linesAt(capture_, kelNotify::NOTIFY_DEBUG_FP),
    ElementsAre("[ExtensionLoader] Attempting to load extension a.so", "[ExtensionLoader] Attempting to load extension b.so"));

  extensionTest::AcceptingRegistration registration;
  loader_.configureCommandLine(registration);
  // The list must match in full, so it also shows that loading alone wrote no notice.
  EXPECT_THAT(fixtureEvents(capture_), ElementsAre("a configured the command line", "b configured the command line"));
}

TEST_F(ExtensionLoaderTest, FilenamePatternsChooseTheFiles)
{
  folder_.add("plain", "a.so");
  folder_.add("plain", "b.ext");
  // The given pattern replaces the default one: a.so, loaded in other tests, is now passed over.
  loader_.setFilenamePatterns({"*.ext"});
  load();
  EXPECT_EQ(QStringList({"b"}), loadedNames());
}

TEST_F(ExtensionLoaderTest, BlockedNameIsIncompatibleAlsoWithoutTestLoad)
{
  // Runs once with the variable empty and once with "on", which turns the test load off. Each pass
  // has its own folder and loader and clears the capture, so the first cannot affect the second.
  for (const char* memoryChecking : {"", "on"})
  {
    SCOPED_TRACE(memoryChecking);
    environment_.set("KEL_MEMORY_CHECKING", memoryChecking);
    ExtensionFolder folder;
    folder.add("plain", "myTabrixExtension.so");
    UTILS::ExtensionLoader loader(functions_);
    loader.setSearchPath(folder.path());
    capture_.clear();
    loader.loadExtensions();
    QList<QObject*> objects;
    loader.extensions(objects);
    EXPECT_TRUE(objects.isEmpty());
    EXPECT_THAT(linesAt(capture_, kelNotify::NOTIFY_FATAL),
      ElementsAre("Extension incompatibility detected: myTabrixExtension.so"));
  }
}

/// Extensions whose test load fails: a crash in their initialisers, a throwing construction.
class ExtensionTestLoadFailureTest : public ExtensionLoaderTest, public testing::WithParamInterface<const char*>
{
};

// Runs once per fixture variant. a.so comes first in name order, so finding b loaded proves that
// the failure did not end the run.
TEST_P(ExtensionTestLoadFailureTest, FailsTheTestLoadAndLoadingGoesOn)
{
  folder_.add(GetParam(), "a.so");
  folder_.add("plain", "b.so");
  load();
  EXPECT_EQ(QStringList({"b"}), loadedNames());
  EXPECT_THAT(linesAt(capture_, kelNotify::NOTIFY_FATAL), ElementsAre("Extension incompatibility detected: a.so"));
}

// The fixture's name becomes the test's suffix, so it may hold only characters that are valid in a
// test name.
INSTANTIATE_TEST_SUITE_P(Fixtures, ExtensionTestLoadFailureTest, testing::Values("crashOnLoad", "throwOnConstruct"),
  [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(ExtensionLoaderTest, TestLoadThatNeverEndsIsStoppedReportedAndSkipped)
{
  folder_.add("hangOnLoad", "a.so");
  folder_.add("plain", "b.so");
  // The limit of 300 milliseconds appears in the message as 0.3 seconds. The timeout line comes
  // first, followed by the general incompatibility line.
  loader_.setTestLoadTimeout(std::chrono::milliseconds(300));
  load();
  EXPECT_EQ(QStringList({"b"}), loadedNames());
  EXPECT_THAT(linesAt(capture_, kelNotify::NOTIFY_FATAL),
    ElementsAre("Extension test load did not finish within 0.3 seconds: a.so", "Extension incompatibility detected: a.so"));
}

TEST_F(ExtensionLoaderTest, WithMemoryCheckingAThrowingConstructionIsReportedAndLoadingGoesOn)
{
  // With memory checking on there is no separate test load, so the exception reaches the loader in
  // the host process and is reported as errors instead of a fatal incompatibility.
  environment_.set("KEL_MEMORY_CHECKING", "yes");
  folder_.add("throwOnConstruct", "a.so");
  folder_.add("plain", "b.so");
  load();
  EXPECT_EQ(QStringList({"b"}), loadedNames());
  const std::vector<std::string> errors = linesAt(capture_, kelNotify::NOTIFY_ERROR);
  // An assertion that ends the test, because the lines below index into the list.
  ASSERT_EQ(3u, errors.size());
  EXPECT_EQ("", errors[0]);
  // Only the start and the end of this line are checked; what stands between them is left open.
  EXPECT_THAT(errors[1], testing::StartsWith("< STD EXC > "));
  EXPECT_THAT(errors[1], testing::EndsWith(" The following std exception was raised During load of a.so:"));
  EXPECT_EQ("\t throw-on-construct failed in a", errors[2]);
}

using ExtensionLoaderDeathTest = ExtensionLoaderTest;

TEST_F(ExtensionLoaderDeathTest, WithMemoryCheckingInCapitalsACrashingLibraryTakesTheHostDown)
{
  // In this style the child process runs the test again from its start, so the setup below takes
  // place there as well.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  environment_.set("KEL_MEMORY_CHECKING", "ON");
  folder_.add("crashOnLoad", "a.so");
  // The empty pattern accepts any output, so only the death itself is checked. Without memory
  // checking the same fixture merely fails its test load.
  EXPECT_DEATH(load(), "");
}

TEST_F(ExtensionLoaderTest, OnlyPythonLibrariesShareTheirSymbols)
{
  folder_.add("plain", "a.so");
  load();
  // RTLD_DEFAULT searches only symbols with global visibility, so null shows that the loaded a.so
  // kept its marker to itself. This must be checked before the second load, whose library has the
  // same marker.
  EXPECT_EQ(nullptr, dlsym(RTLD_DEFAULT, "orvaneFixtureExtensionMarker"));

  ExtensionFolder pythonFolder;
  pythonFolder.add("plain", "PythonTools.so");
  loader_.setSearchPath(pythonFolder.path());
  loader_.loadExtensions();
  // A second load on the same loader adds to the first: "a" stays and the new library follows.
  EXPECT_EQ(QStringList({"a", "PythonTools"}), loadedNames());
  EXPECT_NE(nullptr, dlsym(RTLD_DEFAULT, "orvaneFixtureExtensionMarker"));
}

TEST_F(ExtensionLoaderTest, ObjectThatIsNoExtensionIsDeleted)
{
  folder_.add("notAnExtension", "a.so");
  load();
  EXPECT_TRUE(loadedNames().isEmpty());
  // The notice comes from the fixture and shows that the rejected object was destroyed.
  EXPECT_THAT(fixtureEvents(capture_), ElementsAre("a deleted"));
  EXPECT_EQ("[ExtensionLoader] Unable to load a.so: Does not support proper interface version.",
    linesAt(capture_, kelNotify::NOTIFY_DEBUG_FP).back());
  // RTLD_NOLOAD maps nothing new and gives a handle only for a library already in the process, so
  // a result here shows that the library stays loaded after its object is deleted.
  void* stillMapped = dlopen((folder_.path() + "/a.so").toLocal8Bit().constData(), RTLD_NOW | RTLD_NOLOAD);
  EXPECT_NE(nullptr, stillMapped);
  // The successful dlopen added a reference, which is given back here.
  if (stillMapped)
    dlclose(stillMapped);
}

TEST_F(ExtensionLoaderTest, FileThatIsNoLibraryIsSkippedSilently)
{
  kelTest::ScratchDirectory folder;
  // The name matches the pattern but the content is plain text, so the file is skipped for what it
  // holds.
  folder.write("a.so", "not a library\n");
  loader_.setSearchPath(QString::fromStdString(folder.path()));
  loader_.loadExtensions();
  EXPECT_TRUE(loadedNames().isEmpty());
  EXPECT_TRUE(linesAt(capture_, kelNotify::NOTIFY_FATAL).empty());
  EXPECT_TRUE(linesAt(capture_, kelNotify::NOTIFY_ERROR).empty());
}

}
