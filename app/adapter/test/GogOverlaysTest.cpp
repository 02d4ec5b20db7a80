// The client library's GOG calls through the dispatcher into the adapter over the scene's GOG
// manager: overlays loaded free-standing or on a platform, handles resolved anew, visibility and
// colours seen in the scene graph, and the plug-ins' observers.

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <osg/Geometry>
#include "app/adapter/test/AdapterTestSupport.h"
#include "app/extensions/GogManagerInstallObserver.h"
#include "kelUtil/GogManagerImpl.h"
#include "kelUtil/GogObject.h"
#include "platform/kelVis/test/StoreBuilder.h"
#include "pluginapi/PIORVANEFileInfo.h"
#include "pluginapi/PIORVANEGOG.h"
#include "core/text/RegularFile.h"
#include "testing/HeldFifo.h"
#include "testing/ScratchDirectory.h"

using AdapterTest::error;

namespace {

// A single line between two points. lineColor() relies on this shape when it walks the scene
// graph, and the test that writes an overlay out looks for the opening lines of this text, so a
// change here reaches both.
constexpr const char* LINE_GOG = "start\nline\nlinewidth 2\nlla 1 2 3\nlla 4 5 6\nend\n";

/// Records the overlays it hears of; throws on every call when asked to.
class RecordingObserver : public PIORVANE::GOGEventObserver
{
public:
  void newGOG(PIORVANE::PIGOGObject_t gog) override { record("new", gog); }
  void preRemoveGOG(PIORVANE::PIGOGObject_t gog) override { record("preRemove", gog); }
  void removedGOG(PIORVANE::PIGOGObject_t gog) override { record("removed", gog); }

  // What was heard and for which handle, in the order of the calls. The handles serve for
  // comparison and are not followed, as a removed overlay's handle is stale.
  std::vector<std::pair<std::string, PIORVANE::PIGOGObject_t>> events;

  bool throws = false;

private:
  void record(const std::string& what, PIORVANE::PIGOGObject_t gog)
  {
    // Recorded before the throw, so a call that fails still counts as heard.
    events.push_back({what, gog});
    if (throws)
      throw std::runtime_error("observer broke");
  }
};

/// The window's services, keeping the observers of GOG-manager installs.
class InstallRecordingServices : public Orvane::Gui::ExtensionServices
{
public:
  using Orvane::Gui::ExtensionServices::ExtensionServices;
  // Keeps the observer, so that a test can play the window's part and announce an install itself.
  void addGogManagerInstallObserver(std::shared_ptr<Orvane::Extensions::GogManagerInstallObserver> observer) override
  {
    observers.push_back(std::move(observer));
  }
  void removeGogManagerInstallObserver(std::shared_ptr<Orvane::Extensions::GogManagerInstallObserver> observer) override
  {
    // Compares shared pointers, so the entry that goes is the one for the very object that was
    // added.
    observers.erase(std::remove(observers.begin(), observers.end(), observer), observers.end());
  }
  std::vector<std::shared_ptr<Orvane::Extensions::GogManagerInstallObserver>> observers;
};

// Replaces the base fixture's adapter with one built over a real GOG manager, whose overlays hang
// under a plain group. The handles of the client library are the addresses of the manager's
// GogObjects, so a test can cast one and look at the node in the scene. Each test works on a line
// overlay written to a scratch directory.
class GogOverlaysTest : public AdapterTest::AdapterFixture
{
protected:
  GogOverlaysTest()
  {
    // Has to be set before the adapter is built, or the adapter would find no manager to observe.
    support.gogs = &manager;
    // The adapter observes the manager it finds when it is built.
    adapter = std::make_shared<Orvane::Plugin::PluginAdapter_Orvane>(dispatcher, &support);
    // The new adapter knows nothing of the services yet, and the client library's calls reach it
    // through the context, so both are set up again for it.
    adapter->setServiceProvider(&services);
    context.setPiOrvane(adapter);
  }

  ~GogOverlaysTest() override
  {
    // The adapter leaves the manager's observers when it goes, so it goes before the manager.
    context.setPiOrvane(nullptr);
    // The context was cleared first, so it can't keep the adapter alive or pass calls to it beyond
    // this point.
    adapter.reset();
  }

  // Gives the colour the overlay is drawn with, read from the scene and not from the object's
  // settings. The path of first children down to a geometry fits LINE_GOG; another shape could
  // yield a null on the way, which is not checked.
  osg::Vec4 lineColor(PIORVANE::PIGOGObject_t gog) const
  {
    const auto* object = reinterpret_cast<kelUtil::GogObject*>(gog);
    const osg::Geometry* line = object->node()->getChild(0)->asGroup()->getChild(0)->asGeode()->getDrawable(0)->asGeometry();
    return static_cast<const osg::Vec4Array*>(line->getColorArray())->front();
  }

  // Declared before the file, whose initializer writes into this directory.
  kelTest::ScratchDirectory scratch;
  // The full path of the written overlay, which is also the name the loaded overlay reports.
  const std::string file = scratch.write("track.gog", LINE_GOG);
  osg::ref_ptr<osg::Group> overlays = new osg::Group;
  // Declared after the group it fills, so it is built later and destroyed earlier.
  kelUtil::GogManagerImpl manager{overlays.get()};
};

}

TEST_F(GogOverlaysTest, OverlaysLoadOnAPlatformOrFreeStanding)
{
  const uint64_t ship = kelVisTest::StoreBuilder(store).addPlatform("ship");
  PIORVANE::PIGOGObject_t onShip = PIORVANE::loadGOGFile(file, ship, true);
  PIORVANE::PIGOGObject_t alone = PIORVANE::loadGOGFile(file, 999, true);
  // The last argument makes the difference between a finalized overlay (true) and a provisional
  // one (false).
  PIORVANE::PIGOGObject_t provisional = PIORVANE::loadGOGFile(file, 0, false);
  ASSERT_NE(onShip, nullptr);
  ASSERT_NE(alone, nullptr);
  EXPECT_EQ(PIORVANE::getGOGHost(onShip), ship);
  EXPECT_EQ(PIORVANE::getGOGHost(alone), 0u) << "an id that names nothing loads a free-standing overlay";
  // All three hang directly under the manager's group, the one on the ship included.
  EXPECT_EQ(overlays->getNumChildren(), 3u);

  // Starts with other text so that each call is seen to write it, even where the answer is an
  // empty name.
  std::string name = "stale";
  EXPECT_EQ(PIORVANE::getGOGFilename(alone, &name), 0);
  EXPECT_EQ(name, file);
  EXPECT_EQ(PIORVANE::getGOGFilename(provisional, &name), 0);
  EXPECT_EQ(name, "") << "a provisional overlay has no file name";
  // Three overlays came from this file. The lookup by name finds the free-standing finalized one,
  // neither the ship's nor the provisional one.
  EXPECT_EQ(PIORVANE::getGOGObject(file), alone);

  // The null entry must vanish: this list is replaced on each call, unlike the lists of file
  // names, which are appended to.
  std::vector<PIORVANE::PIGOGObject_t> all{nullptr};
  EXPECT_EQ(PIORVANE::getAllGOGObjects(&all, PIORVANE::GOG_TYPE_FINALIZED_AND_PROVISIONAL), 0);
  EXPECT_EQ(all, (std::vector<PIORVANE::PIGOGObject_t>{onShip, alone, provisional}));
  EXPECT_EQ(PIORVANE::getAllGOGObjects(&all, PIORVANE::GOG_TYPE_PROVISIONAL), 0);
  EXPECT_EQ(all, std::vector<PIORVANE::PIGOGObject_t>{provisional});
  // A storage type that matches no overlay is no error: the call answers 0 and empties the list
  // the previous call filled.
  EXPECT_EQ(PIORVANE::getAllGOGObjects(&all, static_cast<PIORVANE::GOGStorageType>(5)), 0);
  EXPECT_TRUE(all.empty());

  std::istringstream stream(LINE_GOG);
  PIORVANE::PIGOGObject_t streamed = PIORVANE::loadGOGStream(stream, ship);
  ASSERT_NE(streamed, nullptr);
  EXPECT_EQ(PIORVANE::getGOGHost(streamed), ship);
  EXPECT_EQ(PIORVANE::unloadGOGFile(streamed), 0);
  EXPECT_EQ(PIORVANE::unloadGOGFile(streamed), 1) << "gone";
  EXPECT_TRUE(takeConsole().empty());
}

TEST_F(GogOverlaysTest, HandlesChangeTheOverlaysInTheScene)
{
  PIORVANE::PIGOGObject_t gog = PIORVANE::loadGOGFile(file, 0, true);
  ASSERT_NE(gog, nullptr);
  auto* object = reinterpret_cast<kelUtil::GogObject*>(gog);
  EXPECT_EQ(PIORVANE::showGOGFile(gog, false), 0);
  // The node is a switch, and its value for the first child tells whether the overlay is drawn.
  EXPECT_FALSE(object->node()->getValue(0));
  EXPECT_EQ(PIORVANE::showGOGFile(gog, true), 0);
  EXPECT_TRUE(object->node()->getValue(0));
  // A colour whose four bytes differ: the overlay keeps it in the other byte order, so a reversed or rotated
  // order shows.
  EXPECT_EQ(PIORVANE::setGOGLineColor(gog, 0xFF4020C0), 0);
  // The bytes of 0xFF4020C0 read as red, green, blue and alpha: 255, 64, 32 and 192, or about 1.0,
  // 0.25, 0.13 and 0.75 as fractions.
  EXPECT_EQ(lineColor(gog), osg::Vec4(0xFF / 255.f, 0x40 / 255.f, 0x20 / 255.f, 0xC0 / 255.f));

  EXPECT_EQ(PIORVANE::setGOGOrientationOffsets(gog, true, false, true, 0.1, 0.2, 0.3), 0);
  // Each flag starts as the opposite of what is expected, and the offsets start at other values,
  // so an output that was not written shows up.
  bool yaw = false, pitch = true, roll = false;
  double yawOffset = 0, rollOffset = 0, pitchOffset = 9;
  EXPECT_EQ(adapter->getGOGOrientationOffsets(gog, &yaw, &pitch, &roll, &yawOffset, nullptr, &rollOffset), 0)
    << "the client refuses null outputs itself";
  EXPECT_TRUE(yaw);
  EXPECT_FALSE(pitch);
  EXPECT_TRUE(roll);
  EXPECT_EQ(yawOffset, 0.1);
  EXPECT_EQ(rollOffset, 0.3);
  EXPECT_EQ(pitchOffset, 9.0) << "a null output is skipped";
  EXPECT_EQ(PIORVANE::getGOGOrientationOffsets(gog, &yaw, &pitch, &roll, &yawOffset, &pitchOffset, &rollOffset), 0);
  // The pitch offset was stored although its flag is false: flag and offset are kept apart.
  EXPECT_EQ(pitchOffset, 0.2);

  std::ostringstream text;
  EXPECT_EQ(PIORVANE::serializeGOGToStream(gog, text), 0);
  // Looks for the opening lines anywhere in the text, so whatever else is written around them
  // doesn't matter.
  EXPECT_NE(text.str().find("start\nline\n"), std::string::npos) << text.str();

  // The handle is stale from here on, and object must not be followed any more. The calls differ
  // in what they make of it: showing and the fill colour answer 1 with a message, the host reads
  // as 0, and writing out and the offsets answer 0 without effect.
  ASSERT_EQ(PIORVANE::unloadGOGFile(gog), 0);
  std::ostringstream stale;
  EXPECT_EQ(PIORVANE::serializeGOGToStream(gog, stale), 0) << "a stale handle writes nothing";
  EXPECT_EQ(stale.str(), "");
  EXPECT_EQ(PIORVANE::showGOGFile(gog, true), 1);
  EXPECT_EQ(takeConsole(), error("PIORVANE::showGOGFile(): Invalid GOG object.\n"));
  EXPECT_EQ(PIORVANE::setGOGFillColor(gog, 1), 1);
  EXPECT_EQ(takeConsole(), error("PIORVANE::setGOGFillColor(): Invalid GOG object.\n"));
  EXPECT_EQ(PIORVANE::getGOGHost(gog), 0u);
  EXPECT_EQ(PIORVANE::setGOGOrientationOffsets(gog, true, true, true, 1, 1, 1), 0) << "a stale handle: no effect";
  // Covers the two calls since the last message: asking for the host and setting the offsets of a
  // stale handle are both silent.
  EXPECT_TRUE(takeConsole().empty());
}

TEST_F(GogOverlaysTest, AGogFileThatIsThereButCannotBeReadIsRefusedWithTheSearchsReason)
{
  // Opening a pipe for reading normally waits for a writer. The load therefore has to refuse the
  // pipe by its kind, without an open that waits.
  const kelTest::HeldFifo fifo(scratch.file("pipe.gog"));
  ASSERT_EQ(::mkdir(scratch.file("folder.gog").c_str(), 0700), 0);
  // The first three names exist but are no regular files, so the reason names the kind. The last
  // does not exist and gets the plain message that it can't be found.
  const struct
  {
    std::string name;
    std::string warning;
  } cases[] = {
    {scratch.file("pipe.gog"), scratch.file("pipe.gog") + " is not a regular file."},
    {scratch.file("folder.gog"), scratch.file("folder.gog") + " is not a regular file."},
    {"/dev/zero", "/dev/zero is not a regular file."},
    {scratch.file("missing.gog"), "loadGOGFile(): cannot find GOG file: " + scratch.file("missing.gog")},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(PIORVANE::loadGOGFile(c.name, 0, true), nullptr) << c.name;
    EXPECT_EQ(takeConsole(), (std::vector<AdapterTest::ConsoleEntry>{{"warning", c.warning}, {"warning", "\n"}}))
      << c.name;
  }
  // A search that finds nothing and knows where a name it passed over stands: its reason is told.
  struct FolderRefusals : kelCore::FileSearch
  {
    // Finds nothing whatever the name, so the load has to ask for a reason next.
    std::string findFile(const std::string&, SearchFileType) override { return {}; }
    std::string refusalOf(const std::string& name, SearchFileType type) override
    {
      EXPECT_EQ(type, FILE_GOG);
      // The name asked for is bare; the folder is put in front so that the file really there is
      // examined.
      return kelCore::refusalOfPresentFile(folder + "/" + name);
    }
    std::string folder;
  } search;
  search.folder = scratch.path();
  support.search = &search;
  // The bare name went in and the full path comes out in the warning, so the reason can only be
  // the one the search gave.
  EXPECT_EQ(PIORVANE::loadGOGFile("pipe.gog", 0, true), nullptr);
  EXPECT_EQ(takeConsole(), (std::vector<AdapterTest::ConsoleEntry>{
    {"warning", scratch.file("pipe.gog") + " is not a regular file."}, {"warning", "\n"}}));
  // Checked after both ways of loading the pipe: neither may have waited on it.
  EXPECT_FALSE(fifo.deadlinePassed());
  // The search is a local object and the support lives on in the fixture, so the pointer is
  // cleared before the search goes.
  support.search = nullptr;
}

TEST_F(GogOverlaysTest, RefusalsAreReported)
{
  EXPECT_EQ(PIORVANE::loadGOGFile("", 0, true), nullptr);
  EXPECT_EQ(takeConsole(), error("loadGOGFile(): GOG filename is empty.\n"));
  EXPECT_EQ(PIORVANE::loadGOGFile(scratch.file("missing.gog"), 0, true), nullptr);
  EXPECT_EQ(takeConsole(), (std::vector<AdapterTest::ConsoleEntry>{
    {"warning", "loadGOGFile(): cannot find GOG file: " + scratch.file("missing.gog")}, {"warning", "\n"}}));
  EXPECT_EQ(PIORVANE::getGOGObject(scratch.file("missing.gog")), nullptr);
  // The text and the end of its line are two entries of the console.
  EXPECT_EQ(takeConsole().size(), 2u) << "a warning line";
  std::ostringstream out;
  // A null handle is an error with a message here, whereas a stale one is passed over with the
  // answer 0.
  EXPECT_EQ(PIORVANE::serializeGOGToStream(nullptr, out), 1);
  EXPECT_EQ(takeConsole(), error("serializeGOGToStream(): Invalid GOG object\n"));
  EXPECT_EQ(PIORVANE::getGOGHost(nullptr), 0u);
  EXPECT_EQ(takeConsole(), error("getGOGHost(): Invalid GOG object\n"));
  EXPECT_EQ(adapter->getGOGFilename(nullptr, nullptr), 1);
  EXPECT_EQ(takeConsole(), error("PIORVANE::getGOGFilename(): Invalid arguments.\n"));

  // The file is there and loaded well in other tests, so the missing manager is the one cause left
  // for this refusal.
  support.gogs = nullptr;
  EXPECT_EQ(PIORVANE::loadGOGFile(file, 0, true), nullptr);
  EXPECT_EQ(takeConsole(), error("loadGOGFile(): cannot access NULL support or gog manager.\n"));
}

TEST_F(GogOverlaysTest, ObserversHearOfOverlaysUntilTheirPluginStops)
{
  RecordingObserver first, second;
  first.throws = true;
  EXPECT_EQ(PIORVANE::registerGOGObserver(&first), 0);
  // PIORVANE:: calls are made in the name of this plug-in, so this is the same registration over
  // again.
  EXPECT_EQ(adapter->registerGOGObserver(&plugin, &first), 1);
  EXPECT_EQ(takeConsole(), error("registerGOGObserver(): attempting duplicate registration\n"));
  // A second plug-in, so that one observer is left when the first plug-in stops.
  PluginClientData other{"other.so"};
  EXPECT_EQ(adapter->registerGOGObserver(&other, &second), 0);

  PIORVANE::PIGOGObject_t gog = PIORVANE::loadGOGFile(file, 0, true);
  PIORVANE::unloadGOGFile(gog);
  // One overlay's whole life gives three events, all with the same handle, even the last one, when
  // the overlay is gone.
  const std::vector<std::pair<std::string, PIORVANE::PIGOGObject_t>> expected{{"new", gog}, {"preRemove", gog}, {"removed", gog}};
  EXPECT_EQ(first.events, expected);
  EXPECT_EQ(second.events, expected) << "a throwing observer does not stop the others";

  context.notifyPluginStop(&plugin);
  PIORVANE::loadGOGFile(file, 0, true);
  EXPECT_EQ(first.events.size(), 3u) << "the stopped plug-in's observer hears nothing more";
  // Three events of the first overlay and the "new" of the second, which is not unloaded, make
  // four.
  EXPECT_EQ(second.events.size(), 4u);
  // The stop has already taken this observer out, so removing it again is refused.
  EXPECT_EQ(PIORVANE::removeGOGObserver(&first), 1);
  EXPECT_EQ(takeConsole(), error("removeGOGObserver(): removing non-existing observer\n"));
  // Its plug-in has not stopped, so it is still registered. It is a local object and must be taken
  // out before it goes out of scope.
  EXPECT_EQ(adapter->removeGOGObserver(&second), 0);
}

/// Tells the log of each overlay it hears of, under its name.
class LoggingObserver : public PIORVANE::GOGEventObserver
{
public:
  // Holds the log by reference: several observers write to one log, which then shows the order
  // between them.
  LoggingObserver(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void newGOG(PIORVANE::PIGOGObject_t) override { log_.push_back(name_ + " new"); }
  void preRemoveGOG(PIORVANE::PIGOGObject_t) override { log_.push_back(name_ + " preRemove"); }
  void removedGOG(PIORVANE::PIGOGObject_t) override { log_.push_back(name_ + " removed"); }

private:
  std::vector<std::string>& log_;
  std::string name_;
};

/// Removes and deletes another observer, where it is given one, when it hears of a new overlay.
class RemovingObserver : public LoggingObserver
{
public:
  explicit RemovingObserver(std::vector<std::string>& log) : LoggingObserver(log, "remover") {}
  // Points at the test's own unique_ptr, so that deleting the victim also leaves that pointer null
  // for the test to see. The pointer must outlive the notifications.
  void removes(std::unique_ptr<LoggingObserver>& victim) { victim_ = &victim; }
  void newGOG(PIORVANE::PIGOGObject_t gog) override
  {
    LoggingObserver::newGOG(gog);
    // Nothing to do without a victim, or when an earlier overlay has already led to its deletion.
    if (!victim_ || !*victim_)
      return;
    // Taken out of the adapter before it is deleted, so the adapter is not left with a pointer to
    // a dead object. Both happen while the adapter is still telling its observers.
    PIORVANE::removeGOGObserver(victim_->get());
    victim_->reset();
  }

private:
  std::unique_ptr<LoggingObserver>* victim_ = nullptr;
};

// Observers are told in the order of their addresses: of two alike, the one told first removes and deletes the other.
// The deleted one hears nothing more, of this overlay or the next (the tree of the address sanitizer also sees a call
// of the deleted one).
TEST_F(GogOverlaysTest, AnObserverRemovedDuringANotificationIsNotCalledAgain)
{
  std::vector<std::string> log;
  // Both are of the same type, so either can take either part once their addresses are known.
  std::unique_ptr<RemovingObserver> first = std::make_unique<RemovingObserver>(log);
  std::unique_ptr<RemovingObserver> second = std::make_unique<RemovingObserver>(log);
  // std::less orders unrelated pointers reliably, which the plain < operator does not promise.
  // After the swap, first has the lower address and is told first.
  if (std::less<const void*>()(second.get(), first.get()))
    std::swap(first, second);
  // The second one was given no victim of its own, so all it would do if called is log.
  std::unique_ptr<LoggingObserver> victim = std::move(second);
  first->removes(victim);
  ASSERT_EQ(PIORVANE::registerGOGObserver(first.get()), 0);
  ASSERT_EQ(PIORVANE::registerGOGObserver(victim.get()), 0);
  PIORVANE::PIGOGObject_t gog = PIORVANE::loadGOGFile(file, 0, true);
  ASSERT_NE(gog, nullptr);
  EXPECT_EQ(victim, nullptr);
  PIORVANE::unloadGOGFile(gog);
  // The victim would log under the same name, so any call to it would show as a repeated line.
  // Three lines mean that one observer alone was told of the overlay's loading and unloading.
  EXPECT_EQ(log, (std::vector<std::string>{"remover new", "remover preRemove", "remover removed"}));
  EXPECT_TRUE(takeConsole().empty());
  // The adapter outlives this local observer, so it must be unregistered before it is deleted.
  EXPECT_EQ(PIORVANE::removeGOGObserver(first.get()), 0);
}

TEST_F(GogOverlaysTest, TheScenarioAndPlatformsNameTheirGogFiles)
{
  const uint64_t ship = kelVisTest::StoreBuilder(store).addPlatform("ship");
  {
    // The names go straight into the scenario's properties and the platform's preferences. Nothing
    // is loaded, so no such files have to exist.
    kelData::DataStore::Transaction txn;
    store.mutable_scenarioProperties(&txn)->add_gogfile("coast.gog");
    store.mutable_platformPrefs(ship, &txn)->add_gogfile("ship.gog");
    txn.commit();
  }
  std::vector<std::string> files{"kept"};
  EXPECT_EQ(PIORVANE::getGOGFiles(&files), 0);
  EXPECT_EQ(PIORVANE::getAttachedGOGFiles(ship, &files), 0);
  // Both calls add to the end of the same list, so the order is that of the calls.
  EXPECT_EQ(files, (std::vector<std::string>{"kept", "coast.gog", "ship.gog"}));
  EXPECT_EQ(PIORVANE::getAttachedGOGFiles(4242, &files), 1);
  EXPECT_EQ(takeConsole(), error("getAttachedGOGFiles(): cannot access NULL preferences.\n"));
}

TEST_F(GogOverlaysTest, ObserversHearOfTheOverlaysOfEachGogManagerInstalledLater)
{
  InstallRecordingServices recording{&window, false};
  adapter->setServiceProvider(&recording);
  // Handing over the services is enough for the adapter to ask for news of installs, and it does
  // so once.
  ASSERT_EQ(recording.observers.size(), 1u);
  RecordingObserver observer;
  // Registered before the new manager exists, so the adapter has to pass the observer on when it
  // hears of the install.
  ASSERT_EQ(PIORVANE::registerGOGObserver(&observer), 0);

  osg::ref_ptr<osg::Group> others = new osg::Group;
  auto installed = std::make_shared<kelUtil::GogManagerImpl>(others.get());
  // Stands in for the window's announcement. It gives the adapter the manager to observe, while
  // the line below makes it the manager that loads; the two are separate, and the test needs both.
  recording.observers.front()->onGogManagerInstalled(installed);
  support.gogs = installed.get();
  PIORVANE::PIGOGObject_t gog = PIORVANE::loadGOGFile(file, 0, true);
  ASSERT_NE(gog, nullptr);
  EXPECT_EQ(others->getNumChildren(), 1u) << "loaded by the manager installed";
  // One event, so the observer was joined to the new manager once and not twice.
  ASSERT_EQ(observer.events.size(), 1u);
  EXPECT_EQ(observer.events[0], std::make_pair(std::string("new"), gog));
  PIORVANE::unloadGOGFile(gog);
  // The installed manager is local to this test, so the support is pointed back at the fixture's
  // own before that one goes.
  support.gogs = &manager;

  // The recording services are local and the adapter is not, so the adapter has to drop them here.
  adapter->setServiceProvider(nullptr);
  EXPECT_TRUE(recording.observers.empty()) << "the observer leaves the services it was given to";
  EXPECT_EQ(adapter->removeGOGObserver(&observer), 0);
}
