/*
 * Runs the file search extension against real host services in a scratch directory tree: start,
 * search, cache file, host signals and close. The fixture points the environment at the tree,
 * start() puts a command line into the shared services and starts an extension on them, and find()
 * asks whichever search service is installed there at that moment. The services and the settings
 * outlive an extension, so a test can close one, start another and see what passed between them
 * through the cache file. The plotting host's entry points run over the same services, and two
 * derived hosts with a foreign empty string exercise the protocol-buffer check.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <QPluginLoader>
#include <google/protobuf/generated_message_util.h>
#include <osg/Group>
#include <osgDB/WriteFile>
#include "pluginapi/ExtensionSignals.h"
#include "pluginapi/FileSearchManager.h"
#include "extensions/filesearch/FileSearchExtension.h"
#include "extensions/filesearch/FileSearchSettings.h"
#include "extensions/filesearch/ProtobufInitialization.h"
#include "kelVis/Registry.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/ExtensionHost.h"
#include "testing/FullFileSystem.h"
#include "testing/NotifyCapture.h"
#include "testing/PlottingHost.h"
#include "testing/QtTestApplication.h"
#include "utils/qt/CommandLineArguments.h"
#include "utils/qt/CommandLineRegistration.h"
#include "utils/qt/FileLock.h"
#include "utils/qt/test/FileTreeScratch.h"

namespace {

using Orvane::FileSearch::FileSearchExtension;
using kelTest::readFile;

// A host window that offers a settings model. settings() is const but hands out a writable
// pointer, hence the mutable member; tests change settings_ directly and the extension works on
// the same object.
class SettingsWindow : public extensionTest::HostWindow
{
public:
  kelQt::SettingsModel* settings() const override { return &settings_; }
  mutable kelQt::SettingsModel settings_;
};

/// A command line that holds the flags it was given.
class Flags : public UTILS::CommandLineArguments
{
public:
  explicit Flags(QStringList flags)
    : flags_(std::move(flags))
  {
  }
  // The whole name must match, in the same case, as QStringList::contains compares by default.
  bool isFlagSet(const QString& name) const override { return flags_.contains(name); }
  QString getParameter(const QString&) const override { return {}; }
  QStringList getVector(const QString&) const override { return {}; }
  QStringList commandLine() const override { return {}; }
  QStringList commandLineOptions() const override { return {}; }
  bool isArgumentRegistered(const QString&) const override { return false; }

private:
  const QStringList flags_;
};

/// Records the flags registered.
class Registration : public UTILS::CommandLineRegistration
{
public:
  // Joins the three parts with bars, so that a test compares one string for each flag registered,
  // with its description and its group included.
  int registerFlag(const QString& name, const QString& description, const QString& group) override
  {
    flags << name + "|" + description + "|" + group;
    return 0;
  }
  // Parameters and vectors leave no trace in flags, so a comparison with flags covers registered
  // flags alone.
  int registerParameter(const QString&, const QString&, const QString&) override { return 1; }
  int registerVector(const QString&, const QString&, const QString&) override { return 1; }
  QStringList commandLineOptions() const override { return {}; }
  QStringList flags;
};

/// The extension in the 3-D host's services, with ORVANE_HOME and ORVANE_DIR in a scratch tree.
class FileSearchExtensionTest : public ::testing::Test
{
protected:
  // The members are constructed before this body runs, so the tree exists here. The last argument
  // of setenv replaces values inherited from the shell, and the two variables removed cannot lend
  // a search directory from the machine the test runs on.
  FileSearchExtensionTest()
  {
    setenv("ORVANE_HOME", tree_.directory("home").c_str(), 1);
    setenv("ORVANE_DIR", tree_.directory("install").c_str(), 1);
    unsetenv("ORVANE_USER_DIR");
    unsetenv("ORVANE_TERRAIN");
  }
  // Runs before the members are destroyed, so the variables are gone before the tree they point
  // into.
  ~FileSearchExtensionTest() override
  {
    unsetenv("ORVANE_HOME");
    unsetenv("ORVANE_DIR");
  }

  /// A started extension; the flags are the command line's.
  std::unique_ptr<FileSearchExtension> start(const QStringList& flags = {})
  {
    // Set before StartUp, so that the flags are in place when the extension starts. Each start
    // replaces the command line, so clearFileCache given to one start does not reach the next.
    services_.setCommandLineArguments(std::make_shared<Flags>(flags));
    auto extension = std::make_unique<FileSearchExtension>();
    extension->StartUp(&services_);
    return extension;
  }

  // Asks the services and not an extension object, so the answer comes from what the extension
  // installed there; after a close that is the null manager.
  std::string find(const std::string& name)
  {
    return services_.fileSearch()->findFile(name, kelCore::FileSearch::FILE_OTHER);
  }

  // Lies below ORVANE_HOME, which the constructor set to the tree's home directory.
  std::string cacheFile() const { return tree_.path("home/ORVANE10FileCache.csv"); }

  // The order of these members matters: services_ takes the address of window_, so it is
  // constructed after it and destroyed before it, and the tree goes last.
  kelTest::FileTreeScratch tree_;
  SettingsWindow window_;
  Orvane::Gui::ExtensionServices services_{&window_, false};
};

// Loads the built library as a plugin instead of using the linked class, so that the metadata and
// both interface casts are checked across the library boundary.
TEST_F(FileSearchExtensionTest, TheExtensionAnswersBothHostsInterfaces)
{
  QPluginLoader loader(QStringLiteral(SEARCHEXT_LIBRARY));
  QObject* object = loader.instance();
  ASSERT_TRUE(object) << loader.errorString().toStdString();
  EXPECT_EQ("orvaneid.ORVANE10.Extension.FileSearch", loader.metaData().value("IID").toString().toStdString());
  // A qobject_cast to an interface gives null unless the plugin's class declares that interface to
  // Qt, so each cast checks the declaration as well as the inheritance.
  auto* extension = qobject_cast<Orvane::Extensions::Extension*>(object);
  auto* plotting = qobject_cast<Lintra::Extensions::LintraExtension*>(object);
  ASSERT_TRUE(extension);
  ASSERT_TRUE(plotting);
  EXPECT_EQ("File Search", extension->Name().toStdString());
  EXPECT_EQ("File Search", plotting->lintraName().toStdString());
  EXPECT_EQ(QStringList{"orvaneid.ORVANE10.FileSearch"}, extension->ProvidedDependencies());
  EXPECT_EQ(QStringList{"orvaneid.ORVANE10.FileSearch"}, plotting->lintraProvidedDependencies());
  EXPECT_TRUE(extension->RequiredDependencies().isEmpty());

  // Flags are registered on an extension that has not been started, as no StartUp precedes this
  // call.
  Registration registration;
  plotting->lintraConfigureCommandLine(registration);
  EXPECT_EQ(QStringList{"clearFileCache|Clears out the user cache of file locations|Options"}, registration.flags);
  // The object belongs to the loader, so object, extension and plotting must not be used after
  // this.
  loader.unload();
}

// The directories expected are below ORVANE_DIR, which is the tree's install directory; none of
// them is created here, so the settings are declared whether or not the directories exist.
TEST_F(FileSearchExtensionTest, TheStartDeclaresTheSettingsBelowTheInstallation)
{
  auto extension = start();
  const std::string install = tree_.path("install");
  const struct
  {
    QString key;
    QVariant value;
  } cases[] = {
    {Orvane::FileSearch::MAX_DEPTH, 6},
    {Orvane::FileSearch::ICON_FILE_PATH, QString::fromStdString(install + "/data/models")},
    {Orvane::FileSearch::TEX_FILE_PATH, QString::fromStdString(install + "/data/textures")},
    {Orvane::FileSearch::DEFAULT_FILE_PATH, QString::fromStdString(install + "/demos/ORVANE")},
    {Orvane::FileSearch::SCRIPT_FILE_PATH, QString::fromStdString(install + "/demos/ORVANE")},
    {Orvane::FileSearch::GOG_FILE_PATH, QString::fromStdString(install + "/data/GOG")},
  };
  for (const auto& row : cases)
    EXPECT_EQ(row.value, window_.settings_.value(row.key)) << row.key.toStdString();
  // The start puts a working manager into the services and the close puts a null manager back, so
  // fileSearch() still gives an object to call afterwards.
  EXPECT_FALSE(dynamic_cast<Lintra::Extensions::NullFileSearchManager*>(services_.fileSearch().get()));
  extension->Close();
  EXPECT_TRUE(dynamic_cast<Lintra::Extensions::NullFileSearchManager*>(services_.fileSearch().get()));
}

// Three runs share one cache file: the first fills it, the second answers from it, and the third
// clears it.
TEST_F(FileSearchExtensionTest, TheCacheFileIsWrittenAtCloseAndReadAtTheNextStart)
{
  const std::string model = tree_.file("models/tank.flt");
  auto first = start();
  // Set after the start, so the running service has to take up the new directory before the search
  // below.
  window_.settings_.setValue(Orvane::FileSearch::ICON_FILE_PATH, QString::fromStdString(tree_.path("models")));
  EXPECT_EQ(model, find("tank.flt"));
  first->Close();
  // A position of 0 means that the file begins with the header, not merely that it contains it.
  EXPECT_EQ(0u, readFile(cacheFile()).find("SystemCache, 2.00")) << readFile(cacheFile());

  // The cached path answers although the file no longer lies in a search directory.
  window_.settings_.setValue(Orvane::FileSearch::ICON_FILE_PATH, QString());
  auto second = start();
  EXPECT_EQ(model, find("tank.flt"));
  second->Close();

  // With the flag the old entry is dropped, and since no search directory holds the file any more
  // the answer is empty.
  auto cleared = start({"clearFileCache"});
  EXPECT_EQ("", find("tank.flt"));
  cleared->Close();
  EXPECT_EQ(std::string::npos, readFile(cacheFile()).find("tank.flt")) << "the close rewrote the cache of this run";
}

// The steps run in order on one extension and each builds on the directory left by the one before,
// so the rows cannot be reordered freely.
TEST_F(FileSearchExtensionTest, AScenarioFileMovesTheScenarioDirectoryUnlessItIsAnArchive)
{
  const std::string data = tree_.directory("data");
  auto extension = start();
  Orvane::Extensions::ExtensionSignals& hostSignals = *services_.extensionSignals();
  // The archive rows lie in a directory that does not exist. Taken as scenario files they would
  // clear the directory, as run2.asi in other does; that data remains shows they were passed over,
  // with .ZIP treated like .zip. A bare run1.asi names no existing directory and clears it.
  const struct
  {
    std::string file;
    std::string directory;
  } steps[] = {
    {"", ""},
    {data + "/run1.asi", data},
    {tree_.path("other/run2.asi"), ""},  // a directory that does not exist clears it
    {data + "/run2.asi", data},
    {tree_.path("other/run3.zip"), data},
    {tree_.path("other/run3.ZIP"), data},
    {tree_.path("other/run3.hdfz"), data},
    {"run1.asi", ""},
    {data + "/run1.asi", data},
    {"", ""},
  };
  for (const auto& step : steps)
  {
    emit hostSignals.scenarioFilenameChanged(QString::fromStdString(step.file));
    EXPECT_EQ(step.directory, services_.fileSearch()->scenarioDirectory()) << step.file;
  }
  // The signal is sent once more after the close, while the extension object still exists; the
  // directory must stay empty.
  extension->Close();
  emit hostSignals.scenarioFilenameChanged(QString::fromStdString(data + "/run4.asi"));
  EXPECT_EQ("", services_.fileSearch()->scenarioDirectory());
}

TEST_F(FileSearchExtensionTest, TheSameScenarioFileTwiceSetsTheDirectoryOnce)
{
  const std::string data = tree_.directory("data");
  const std::string local = tree_.file("data/local.png");
  auto extension = start();
  Orvane::Extensions::ExtensionSignals& hostSignals = *services_.extensionSignals();
  emit hostSignals.scenarioFilenameChanged(QString::fromStdString(data + "/run1.asi"));
  // Empties the directory without the extension's knowledge, so that a second set for the same
  // file would show.
  services_.fileSearch()->setScenarioDirectory("");
  emit hostSignals.scenarioFilenameChanged(QString::fromStdString(data + "/run1.asi"));
  EXPECT_EQ("", services_.fileSearch()->scenarioDirectory());
  // Another file in the same directory does set it again: a repeat is judged by the file name, not
  // by the directory.
  emit hostSignals.scenarioFilenameChanged(QString::fromStdString(data + "/run2.asi"));
  EXPECT_EQ(data, services_.fileSearch()->scenarioDirectory());
  EXPECT_EQ(local, find("local.png"));
  extension->Close();
}

// A new scenario empties the scene's model cache, so that a model is read anew.
TEST_F(FileSearchExtensionTest, ANewScenarioEmptiesTheModelCache)
{
  // Written through osgDB because the registry has to load it as a real model; only the directory
  // comes from the tree.
  const std::string model = tree_.directory("models") + "/box.osgt";
  ASSERT_TRUE(osgDB::writeNodeFile(*osg::ref_ptr<osg::Group>(new osg::Group), model));
  auto extension = start();
  kelVis::Registry& registry = *kelVis::Registry::instance();
  // Holding the first node keeps its memory in use. Were it released with the cache, the node
  // loaded later could get the same address and the inequality below would prove nothing.
  const osg::ref_ptr<osg::Node> first = registry.getOrCreateIconModel(model);
  ASSERT_TRUE(first.valid());
  EXPECT_EQ(first, registry.getOrCreateIconModel(model)) << "kept in the cache";
  emit services_.extensionSignals()->scenarioCreated();
  const osg::ref_ptr<osg::Node> again = registry.getOrCreateIconModel(model);
  ASSERT_TRUE(again.valid());
  EXPECT_NE(first, again);
  extension->Close();
}

// The held lock stops both the read at the start and the write at the close; once it is released,
// the next start reads the untouched file.
TEST_F(FileSearchExtensionTest, ACacheFileWhoseLockIsHeldIsNotRead)
{
  // No search directory contains far, so only the cache entry can lead to this file.
  const std::string model = tree_.file("far/tank.flt");
  const std::string cache = "SystemCache, 2.00\ntank.flt," + model + "\n";
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before the extension looks at it.
  std::ofstream(cacheFile()) << cache;
  {
    // The inner scope has to enclose the close as well as the start, since the close also needs
    // the lock.
    UTILS::FileLock held(QStringLiteral(".lock"));
    ASSERT_EQ(0, held.lock(QString::fromStdString(cacheFile()), 0));
    auto extension = start();
    EXPECT_EQ("", find("tank.flt"));
    extension->Close();
  }
  EXPECT_EQ(cache, readFile(cacheFile())) << "the close does not write while another holds the lock";
  auto extension = start();
  EXPECT_EQ(model, find("tank.flt"));
  extension->Close();
}

// Uses the plotting host's entry points, so it builds the extension itself: start() would call
// StartUp. The command line goes into services_, which the plotting host wraps.
TEST_F(FileSearchExtensionTest, ThePlottingHostGetsTheSameServiceAndBroadcasts)
{
  const std::string data = tree_.directory("data");
  // This is the default icon directory below ORVANE_DIR, so the model is found without a change of
  // settings.
  const std::string model = tree_.file("install/data/models/tank.flt");
  kelTest::PlottingHost plotting(services_);
  services_.setCommandLineArguments(std::make_shared<Flags>(QStringList()));
  FileSearchExtension extension;
  extension.lintraStartUp(&plotting);
  EXPECT_EQ(6, window_.settings_.value(Orvane::FileSearch::MAX_DEPTH).toInt());
  // Sent from the plotting host's own signals object, so the extension must have connected to that
  // one.
  emit plotting.hostSignals().scenarioFilenameChanged(QString::fromStdString(data + "/run1.asi"));
  EXPECT_EQ(data, services_.fileSearch()->scenarioDirectory());
  EXPECT_EQ(model, find("tank.flt"));
  extension.lintraClose();
  EXPECT_TRUE(dynamic_cast<Lintra::Extensions::NullFileSearchManager*>(services_.fileSearch().get()));
  EXPECT_NE(std::string::npos, readFile(cacheFile()).find(model)) << "the close writes the cache file";
}

/// The 3-D host's services, but with a protocol-buffer empty string of another runtime.
class OtherRuntimeServices : public Orvane::Gui::ExtensionServices
{
public:
  using ExtensionServices::ExtensionServices;
  // The check compares addresses, so a separate string object is enough to stand for another
  // runtime.
  const std::string* protobufEmptyString() const override { return &otherEmptyString_; }

private:
  const std::string otherEmptyString_;
};

/// The plotting host's services, with the same other empty string.
class OtherRuntimePlottingHost : public kelTest::PlottingHost
{
public:
  using PlottingHost::PlottingHost;
  const std::string* protobufEmptyString() const override { return &otherEmptyString_; }

private:
  const std::string otherEmptyString_;
};

// Starts through both hosts, first with the shared runtime and then with a foreign string, and
// compares the notices about the runtime.
TEST_F(FileSearchExtensionTest, BothStartsAdoptTheHostsProtocolBufferEmptyStringAndSayWhereItIsAnotherRuntimes)
{
  const std::string refusal = "The host's protocol-buffer library is not the one this extension uses: messages passed "
                              "between them may be read wrongly";
  // The captured errors about the runtime, among the other messages of a start in a scratch tree.
  const auto runtimeErrors = [](const kelTest::NotifyCapture& capture) {
    // Each entry is the severity, a blank and the text, so a comparison covers the level of a
    // notice as well as its words. The filter drops the unrelated messages of a start.
    std::vector<std::string> texts;
    for (const auto& message : capture.messages())
      if (message.text.find("protocol-buffer") != std::string::npos)
        texts.push_back(std::to_string(message.severity) + " " + message.text);
    return texts;
  };
  // One element: a start and close together must give exactly one notice, neither none nor a
  // repeat.
  const std::vector<std::string> refused = {std::to_string(kelNotify::NOTIFY_ERROR) + " " + refusal};
  EXPECT_EQ(&google::protobuf::internal::GetEmptyString(), Lintra::Extensions::ProtobufInitialization::protobufEmptyString());
  services_.setCommandLineArguments(std::make_shared<Flags>(QStringList()));
  {
    // The host and this library load one runtime: its string is theirs, and nothing is said.
    kelTest::NotifyCapture capture;
    FileSearchExtension inHost;
    inHost.StartUp(&services_);
    inHost.Close();
    kelTest::PlottingHost plotting(services_);
    FileSearchExtension inPlotting;
    inPlotting.lintraStartUp(&plotting);
    inPlotting.lintraClose();
    EXPECT_TRUE(runtimeErrors(capture).empty()) << capture.text();
  }
  {
    kelTest::NotifyCapture capture;
    // This is a new services object and needs a command line of its own; the plotting host in the
    // last block wraps services_, which already has one.
    OtherRuntimeServices other(&window_, false);
    other.setCommandLineArguments(std::make_shared<Flags>(QStringList()));
    FileSearchExtension inHost;
    inHost.StartUp(&other);
    inHost.Close();
    EXPECT_EQ(refused, runtimeErrors(capture));
  }
  {
    kelTest::NotifyCapture capture;
    OtherRuntimePlottingHost other(services_);
    FileSearchExtension inPlotting;
    inPlotting.lintraStartUp(&other);
    inPlotting.lintraClose();
    EXPECT_EQ(refused, runtimeErrors(capture));
  }
}

}
