/*
 * Checks how the server loads, offers and saves geo-filters. initializeGeoFilters() reads a named
 * file or the default one, fills a manager and connects the service through which clients reach
 * it; a client may be bound before that and becomes valid then. Changes are written to the default
 * file when the server is destroyed or initialized again, so many tests reset the server and then
 * look at the file. The status tells how the reading went: 0 for success, 1 for a file read in
 * part, -1 for a named file that could not be read and -2 for a line that is too long.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include "pluginserver/server/test/RuntimeTestSupport.h"
#include "core/text/LineReader.h"
#include "testing/HeldFifo.h"
#include "testing/NotifyCapture.h"
#include "utils/geofilters/GeoFilterFactory.h"
#include "utils/geofilters/GeoFilterManager.h"
#include "utils/geofilters/GeoFilterServerListener.h"
#include "pluginapi/PIBase.h"
#include "pluginapi/ServiceNames.h"
#include "pluginapi/ZADezuriServices.h"
#include "pluginapi/GeoFilterBindableInterface.h"
#include "pluginserver/server/ServiceManager.h"
#include "testing/FullFileSystem.h"

namespace
{

using PIServerTest::ConsoleEntry;
using PIServerTest::ScratchHome;
using PIServerTest::TestPluginServer;
using PIServerTest::attachConsole;
using PIServerTest::readFile;
using PluginClient::Interfaces::GEO_FILTER_SERVICE_NAME;
using PluginClient::Interfaces::GeoFilterBindableInterface;
using UTILS::GeoFilter;
using GeoFilterClient = ZADezuri::BasicClient<GeoFilterBindableInterface>;

/// Notes every relayed announcement as "<event>(<filter names>)".
class RecordingServerListener : public UTILS::GeoFilterServerListener
{
public:
  void filterAdded(GeoFilter* filter) override { events.push_back("added(" + filter->getName() + ")"); }
  void filterRemoved(GeoFilter* filter) override { events.push_back("removed(" + filter->getName() + ")"); }
  void clearedAll() override { events.push_back("clearedAll()"); }
  // Reads the names of both filters, so the announcement has to arrive while the old one still
  // exists.
  void filterPointerChange(GeoFilter* oldFilter, GeoFilter* newFilter) override
  {
    events.push_back("pointerChange(" + oldFilter->getName() + "," + newFilter->getName() + ")");
  }
  void filterUpdated(GeoFilter* filter) override { events.push_back("updated(" + filter->getName() + ")"); }

  std::vector<std::string> events;
};

void writeFile(const std::string& path, const std::string& content)
{
  // The temporary stream is closed at the end of the statement, so the content is on disk before
  // the caller goes on. Earlier content is replaced.
  std::ofstream(path) << content;
}

bool exists(const std::string& path)
{
  struct stat info;
  // stat() follows links, so a link whose target is missing counts as absent.
  return stat(path.c_str(), &info) == 0;
}

class PluginServerGeoFiltersTest : public ::testing::Test
{
protected:
  PluginServerGeoFiltersTest()
  {
    console = attachConsole(*server);
    // Bound before the service is connected. The client becomes usable once a test calls
    // initializeGeoFilters(), and addCircle() depends on that.
    server->serviceManager().bindToService(nullptr, GEO_FILTER_SERVICE_NAME, &client);
  }

  /// A new circle of the service, added under the name with the visibility.
  GeoFilter* addCircle(const std::string& name, bool visible = true)
  {
    GeoFilter* filter = client.getInterface()->createFilter(GeoFilter::CIRCLE);
    // Name and visibility are set before the filter is added, so that listeners see the finished
    // filter in the "added" event.
    filter->setName(name);
    filter->setVisible(visible);
    EXPECT_EQ(client.getInterface()->addFilter(filter), 0);
    return filter;
  }

  std::vector<std::string> names() const
  {
    std::vector<std::string> result;
    // Asks the manager directly rather than the service, so the result does not depend on the
    // client's binding.
    for (const GeoFilter* filter : server->geoFilterManager_->getGeoFilters())
      result.push_back(filter->getName());
    return result;
  }

  // The order of the members matters. The home must exist before the server looks for its files,
  // and since members are destroyed in reverse, the server goes away before the client it is
  // connected to.
  ScratchHome home;
  const std::string defaultFile = home.file("GeoFilter.prefs");
  GeoFilterClient client;
  std::unique_ptr<TestPluginServer> server = std::make_unique<TestPluginServer>();
  std::shared_ptr<std::vector<ConsoleEntry>> console;
};

TEST_F(PluginServerGeoFiltersTest, TheDefaultFileIsInTheHomeDirectoryOrTheCurrentOne)
{
  EXPECT_EQ(server->geoFilterFilename_, defaultFile);
  // The fixture's server keeps the path it worked out earlier; the change affects the server
  // created next.
  home.environment.unset("ORVANE_HOME");
  // A session's registry, which is never written, keeps the home's registry out of the file system's root.
  const TestPluginServer homeless(ZADezuri::PI_APPLICATIONHOST_ORVANE10, nullptr, home.file("session.ini"));
  EXPECT_EQ(homeless.geoFilterFilename_, "./GeoFilter.prefs");
}

TEST_F(PluginServerGeoFiltersTest, WithoutAnyFileTheServiceIsEmptyAndNothingIsWritten)
{
  EXPECT_FALSE(client.isValid());
  EXPECT_EQ(server->initializeGeoFilters(""), 0);
  ASSERT_TRUE(client.isValid()) << "the client bound before the service is connected";
  EXPECT_TRUE(client.getInterface()->getGeoFilters().empty());
  server.reset();
  // Destroying the server disconnects the client, which therefore must not use an interface
  // pointer it fetched earlier.
  EXPECT_FALSE(client.isValid());
  // Nothing was changed, so no empty default file is created.
  EXPECT_FALSE(exists(defaultFile));
  EXPECT_TRUE(console->empty());
}

TEST_F(PluginServerGeoFiltersTest, ANamedFileThatCannotBeReadGivesMinusOneAndTheDefaultFileIsRead)
{
  // A folder opens as a stream but holds no filters: were it read, the default file's filters would be missing
  // from the session and from the file saved at its end.
  const std::string folder = home.file("folder.prefs");
  ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  // The test holds the FIFO's writer, so that a reader that opened it would wait on its end, until the deadline.
  const std::string fifo = home.file("pipe.prefs");
  const kelTest::HeldFifo held(fifo);
  for (const std::string& named : {home.file("missing.prefs"), folder, fifo})
  {
    writeFile(defaultFile, "GeoFilter 0 harbour Circle\n");
    TestPluginServer other;
    // The status reports the failed named file even though the default file was then read
    // successfully. A caller must not take -1 to mean that there are no filters.
    EXPECT_EQ(other.initializeGeoFilters(named), -1) << named;
    ASSERT_NE(other.geoFilterManager_, nullptr);
    std::vector<std::string> read;
    for (const GeoFilter* filter : other.geoFilterManager_->getGeoFilters())
      read.push_back(filter->getName());
    EXPECT_EQ(read, std::vector<std::string>{"harbour"}) << named;
  }
  EXPECT_EQ(readFile(defaultFile), "GeoFilter 0 harbour Circle\n") << "filters only read are no change";
  // Had a reader opened the FIFO, it would have been held until the deadline, so this shows that
  // the file was rejected without waiting.
  EXPECT_FALSE(held.deadlinePassed());
}

TEST_F(PluginServerGeoFiltersTest, ASecondStartUpSavesTheFirstsChangesAndReadsThemBack)
{
  ASSERT_EQ(server->initializeGeoFilters(""), 0);
  addCircle("bay");
  // The second start first saves "bay" to the default file and then reads it from there. Without
  // that save the filter would be lost along with the first manager.
  ASSERT_EQ(server->initializeGeoFilters(""), 0);
  ASSERT_TRUE(client.isValid());
  // The same pointer from both sides shows that the client, bound long before, now works on the
  // new manager.
  EXPECT_EQ(client.getInterface()->geoFilter("bay"), server->geoFilterManager_->geoFilter("bay"));
  EXPECT_EQ(names(), std::vector<std::string>{"bay"});
}

TEST_F(PluginServerGeoFiltersTest, TheReadersVerdictIsTheStatus)
{
  struct Case
  {
    const char* content;
    int status;
    std::vector<std::string> names;
  };
  // A polygon without points is dropped and turns the status into 1, while the circle before it is
  // kept. An empty file is no error: it gives 0 and no filters.
  for (const Case& c : {Case{"GeoFilter 0 a Circle\nGeoFilter 1 b Circle\n", 0, {"a", "b"}},
                        Case{"GeoFilter 0 a Circle\nGeoFilter 1 empty Polygon\n", 1, {"a"}}, Case{"", 0, {}}})
  {
    TestPluginServer other;
    attachConsole(other);
    const std::string named = home.file("named.prefs");
    writeFile(named, c.content);
    EXPECT_EQ(other.initializeGeoFilters(named), c.status) << c.content;
    std::vector<std::string> read;
    for (const GeoFilter* filter : other.geoFilterManager_->getGeoFilters())
      read.push_back(filter->getName());
    EXPECT_EQ(read, c.names) << c.content;
  }
}

TEST_F(PluginServerGeoFiltersTest, ALineLongerThanTheBoundRefusesTheWholeFileAndNamesTheLine)
{
  const std::string named = home.file("long.prefs");
  // Two characters for the comment sign and the space plus MAX_LINE_LENGTH - 2 times 'x' make a
  // line of exactly the permitted length. The second row appends one more 'x' and so exceeds it by
  // one byte.
  const std::string comment = "# " + std::string(kelCore::MAX_LINE_LENGTH - 2, 'x');
  const struct
  {
    const char* what;
    std::string content;
    int status;
    std::vector<std::string> names;
    std::string message;
  } cases[] = {
    {"a line of the bound", "GeoFilter 0 a Circle\n" + comment + "\nGeoFilter 1 b Circle\n", 0, {"a", "b"}, ""},
    {"a line a byte past the bound", "GeoFilter 0 a Circle\n" + comment + "x\nGeoFilter 1 b Circle\n", -2, {},
     named + ": Line 2 is longer than 1048576 bytes; no geo-filter of the file is read"},
  };
  for (const auto& row : cases)
  {
    writeFile(named, row.content);
    TestPluginServer other;
    kelTest::NotifyCapture notices;
    EXPECT_EQ(other.initializeGeoFilters(named), row.status) << row.what;
    std::vector<std::string> read;
    for (const GeoFilter* filter : other.geoFilterManager_->getGeoFilters())
      read.push_back(filter->getName());
    EXPECT_EQ(read, row.names) << row.what;
    EXPECT_EQ(row.message, notices.text()) << row.what;
  }
}

TEST_F(PluginServerGeoFiltersTest, ADefaultFileThatCouldNotBeReadIsNotSavedOver)
{
  const std::string content =
    "GeoFilter 0 harbour Circle\n# " + std::string(kelCore::MAX_LINE_LENGTH, 'x') + "\nGeoFilter 1 bay Circle\n";
  writeFile(defaultFile, content);
  kelTest::NotifyCapture notices;
  ASSERT_EQ(server->initializeGeoFilters(""), -2);
  // The added filter is an unsaved change, which would normally be written when the server is
  // destroyed. Without it the test would not show that the save is held back.
  addCircle("reef");
  server.reset();
  // Both "harbour" and "bay" are still in the file, although the session had read neither of them.
  EXPECT_EQ(readFile(defaultFile), content);
  EXPECT_EQ(*console, (std::vector<ConsoleEntry>{{"error", "Could not save the geo-filters to " + defaultFile +
    ": the file could not be read, and saving would replace the geo-filters it holds\n"}}));
}

TEST_F(PluginServerGeoFiltersTest, AChangeIsSavedToTheDefaultFileEvenWhenANamedFileWasRead)
{
  const std::string named = home.file("named.prefs");
  writeFile(named, "GeoFilter 0 harbour Circle\n");
  ASSERT_EQ(server->initializeGeoFilters(named), 0);
  addCircle("bay");
  server.reset();
  // The named file serves as input and is not written back.
  EXPECT_EQ(readFile(named), "GeoFilter 0 harbour Circle\n");
  // No temporary file may be left next to the default file after a successful save.
  EXPECT_FALSE(exists(defaultFile + ".tmp"));

  TestPluginServer next;
  EXPECT_EQ(next.initializeGeoFilters(""), 0);
  std::vector<std::string> saved;
  for (const GeoFilter* filter : next.geoFilterManager_->getGeoFilters())
    saved.push_back(filter->getName());
  // The whole set was saved, not just the change: "harbour" came from the named file and now
  // stands in the default file as well.
  EXPECT_EQ(saved, (std::vector<std::string>{"harbour", "bay"}));
}

TEST_F(PluginServerGeoFiltersTest, AFailedSaveKeepsTheOldFileAndIsReported)
{
  // The file lies on a disk that fills while the filters are written.
  kelTest::FullFileSystem disk;
  if (!disk.mounted())
    GTEST_SKIP() << disk.reason();
  const std::string saved = disk.write("GeoFilter.prefs", "GeoFilter 0 harbour Circle\n");
  // The default file becomes a link to the small disk, so the save runs into the full file system
  // while the rest of the home has space.
  ASSERT_EQ(symlink(saved.c_str(), defaultFile.c_str()), 0);
  ASSERT_EQ(server->initializeGeoFilters(""), 0);
  // Gives the server unsaved changes and enough text that the save needs more room than the full
  // disk has left.
  for (int i = 0; i < 100; ++i)
    addCircle("bay " + std::to_string(i));
  disk.fill();
  server.reset();
  // The old content survives a failed write, so the earlier filters are not lost with the new
  // ones.
  EXPECT_EQ(readFile(saved), "GeoFilter 0 harbour Circle\n");
  EXPECT_EQ(*console, (std::vector<ConsoleEntry>{{"error", "Could not save the geo-filters to " + defaultFile + "\n"}}));
}

TEST_F(PluginServerGeoFiltersTest, TheToggleShowsAllWhenFewerAreShownAndHidesAllOtherwise)
{
  struct Case
  {
    std::vector<bool> visible;
    bool shown;
  };
  // With one of three filters shown, the hidden ones prevail and all are shown. With two of four
  // it is a tie, which hides them all. A single filter simply changes over.
  for (const Case& c : {Case{{true, false, false}, true}, Case{{true, true, false, false}, false},
                        Case{{false}, true}, Case{{true}, false}})
  {
    // Every row gets its own home. The filters added below are saved when the server is destroyed,
    // and in a shared home the next row would read them in addition to its own.
    ScratchHome caseHome;
    TestPluginServer other;
    other.initializeGeoFilters("");
    for (size_t i = 0; i < c.visible.size(); ++i)
    {
      GeoFilter* filter = UTILS::GeoFilterFactory::createFilter(GeoFilter::CIRCLE);
      filter->setName("f" + std::to_string(i));
      filter->setVisible(c.visible[i]);
      other.geoFilterManager_->addFilter(filter);
    }
    other.toggleGeoFilters();
    for (const GeoFilter* filter : other.geoFilterManager_->getGeoFilters())
      EXPECT_EQ(filter->isVisible(), c.shown) << c.visible.size() << " filters";
  }
}

TEST_F(PluginServerGeoFiltersTest, AToggleIsAChangeUnlessThereIsNothingToToggle)
{
  server->initializeGeoFilters("");
  server->toggleGeoFilters();
  server.reset();
  // Without filters the toggle changes nothing, so there is nothing to save and no file appears.
  EXPECT_FALSE(exists(defaultFile));

  writeFile(defaultFile, "GeoFilter 0 harbour Circle\n");
  auto next = std::make_unique<TestPluginServer>();
  next->initializeGeoFilters("");
  next->toggleGeoFilters();
  next.reset();
  // The one visible circle was hidden, and this counts as a change that reaches the file.
  EXPECT_NE(readFile(defaultFile).find("GeoFilterVisible 0 false"), std::string::npos) << readFile(defaultFile);
}

TEST_F(PluginServerGeoFiltersTest, AServiceListenerAddedTwiceHearsEverythingTwice)
{
  server->initializeGeoFilters("");
  GeoFilterBindableInterface& service = *client.getInterface();
  RecordingServerListener listener;
  // Removing a listener that was never added is harmless and leaves no trace in the events.
  service.removeListener(&listener);
  service.addListener(&listener);
  service.addListener(&listener);
  GeoFilter* bay = addCircle("bay");
  // Takes back one of the two registrations. From here on each event is heard once, starting with
  // "updated(bay)".
  service.removeListener(&listener);
  service.setVisible(bay, false);
  GeoFilter* cove = service.createFilter(GeoFilter::CIRCLE);
  cove->setName("cove");
  // Replacing gives two events: first the change of pointers from bay to cove, then an update of
  // cove.
  EXPECT_EQ(service.replaceFilter(bay, cove), 0);
  EXPECT_EQ(service.geoFilter("cove"), cove);
  // The announcement that all filters are cleared comes before the removal of the single filter,
  // so cove can still be named in "removed(cove)".
  service.clearFilters();
  // Takes back the second registration, which is why the events contain nothing about "reef".
  service.removeListener(&listener);
  addCircle("reef");
  EXPECT_EQ(listener.events, (std::vector<std::string>{"added(bay)", "added(bay)", "updated(bay)",
                                                       "pointerChange(bay,cove)", "updated(cove)", "clearedAll()",
                                                       "removed(cove)"}));
}

TEST_F(PluginServerGeoFiltersTest, TheClientLibrarysBindingReachesTheService)
{
  auto* plugin = new PluginClientData("/plugins/client.so");
  plugin->metaData().name = "Client";
  server->addPlugin(plugin);
  server->initializeGeoFilters("");
  // Gives the client library the server's functor and the plug-in's record. The binding below
  // takes this way, whereas the fixture's client was bound directly at the service manager.
  PIBase::bindFunctionMap(server->executeApiFunctor(), plugin);
  GeoFilterClient pluginClient;
  EXPECT_EQ(pluginClient.bind(GEO_FILTER_SERVICE_NAME), 0);
  ASSERT_TRUE(pluginClient.isValid());
  GeoFilter* filter = pluginClient.getInterface()->createFilter(GeoFilter::VOLUME_3D);
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(filter->getType(), GeoFilter::VOLUME_3D);
  filter->setName("range");
  EXPECT_EQ(pluginClient.getInterface()->addFilter(filter), 0);
  EXPECT_EQ(server->geoFilterManager_->geoFilter("range"), filter);
  // The value 7 is not a known filter type. The service answers null, so callers have to check the
  // result before using it.
  EXPECT_EQ(pluginClient.getInterface()->createFilter(static_cast<GeoFilter::GeoFilterType_t>(7)), nullptr);
  EXPECT_EQ(pluginClient.unbind(GEO_FILTER_SERVICE_NAME), 0);
  // Takes the functor back out of the client library, so that it is not left pointing to a server
  // that ends with this test.
  PIBase::bindFunctionMap(nullptr, nullptr);
  EXPECT_TRUE(console->empty());
}

}
