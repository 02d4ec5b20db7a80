/*
 * Drives a manager of lasers keyed by id through creation, lookup, renaming, deletion, updating
 * and re-keying. A test subclass opens the protected create and delete calls and can make the
 * factory fail, while a recorder logs the ids passed to the add and remove callbacks. Refusals are
 * checked by return value and by the exact text sent to the error stream. The manager's key and
 * name for a laser are separate from the laser's own, which several tests rely on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/filereader/scenario/stores/LaserManager.h"
#include "testing/StreamCapture.h"

namespace
{

/// A manager whose additions and deletions the tests drive; its factory can be made to fail.
class TestManager : public LaserManager
{
public:
  using LaserManager::createAndAddLaser_;
  using LaserManager::deleteAndRemoveLaser_;

  // Turns a refusal into a null pointer, so tests can both use the new laser and check for
  // failure.
  Laser* add(const std::string& name, uint64_t id)
  {
    Laser* laser = nullptr;
    return createAndAddLaser_(name, id, &laser) ? laser : nullptr;
  }

  bool failFactory = false;

protected:
  // Returning null here imitates a factory that cannot build a laser, the one refusal that
  // arguments alone do not bring about.
  std::unique_ptr<Laser> newLaser_(const std::string& name, const uint64_t& id) override
  {
    return failFactory ? nullptr : LaserManager::newLaser_(name, id);
  }
};

/// Records the ids it is told of, tagged "+" for additions and "-" for removals.
class Recorder : public AddLaserCallback, public RemoveLaserCallback
{
public:
  explicit Recorder(std::vector<std::string>& log) : log_(log) {}
  void laserAdded(Laser* laser) override { log_.push_back("+" + std::to_string(laser->getLaserID())); }
  void laserRemoving(Laser* laser) override { log_.push_back("-" + std::to_string(laser->getLaserID())); }

private:
  // Held by reference, so the log must outlive the recorder and any manager that still calls it
  // while being destroyed.
  std::vector<std::string>& log_;
};

}

TEST(LaserManagerTest, CreationRefusals)
{
  TestManager manager;
  kelTest::StreamCapture errors;
  ASSERT_NE(nullptr, manager.add("A", 5));
  // A marker address that is only compared, not dereferenced: it shows that a refused creation
  // leaves the caller's pointer untouched.
  Laser* laser = reinterpret_cast<Laser*>(0x1);
  EXPECT_FALSE(manager.createAndAddLaser_("B", 5, &laser));
  EXPECT_EQ(reinterpret_cast<Laser*>(0x1), laser);
  // Id 6 is free, so the null output pointer is the sole cause of this refusal.
  EXPECT_FALSE(manager.createAndAddLaser_("B", 6, nullptr));
  manager.failFactory = true;
  EXPECT_FALSE(manager.createAndAddLaser_("B", 6, &laser));
  EXPECT_EQ("Warining:  Unable to create laser because a laser already exists with the given id (5).\n"
            "ERROR:  Unable to create laser because of NULL laser\n"
            "ERROR:  Unable to create laser.\n",
    errors.text());
  EXPECT_EQ(1u, manager.getNumLasers());
}

TEST(LaserManagerTest, FindingByIdAndName)
{
  TestManager manager;
  Laser* zero = manager.add("Zero", 0);
  Laser* first = manager.add("Twin", 8);
  Laser* second = manager.add("Twin", 3);
  Laser* found = nullptr;
  EXPECT_TRUE(manager.findLaser(uint64_t(0), &found));
  EXPECT_EQ(zero, found);
  // Id 0 can be found by id but counts as not found by name. A miss also resets the output pointer
  // to null instead of leaving the earlier hit in it.
  EXPECT_FALSE(manager.findLaser(std::string("Zero"), &found));
  EXPECT_EQ(nullptr, found);
  EXPECT_TRUE(manager.findLaser(std::string("Twin"), &found));
  // When two lasers share a name, the one added first wins, not the one with the smaller id. The
  // id list below keeps the same order, 8 before 3.
  EXPECT_EQ(first, found);
  std::vector<uint64_t> ids;
  EXPECT_TRUE(manager.findLaserId("Twin", ids));
  EXPECT_EQ((std::vector<uint64_t>{8, 3}), ids);
  EXPECT_FALSE(manager.findLaser(uint64_t(99), &found));
  EXPECT_EQ(nullptr, found);

  kelTest::StreamCapture errors;
  EXPECT_FALSE(manager.findLaser(uint64_t(3), nullptr));
  EXPECT_EQ("ERROR:  Unable to find laser because of NULL laser.\n", errors.text());

  // Renaming changes the name the manager searches by; the laser's own name stays "Twin". Id 4
  // does not exist, so the second call fails.
  EXPECT_TRUE(manager.renameLaser(3, "Single"));
  EXPECT_FALSE(manager.renameLaser(4, "Single"));
  EXPECT_TRUE(manager.findLaser(std::string("Single"), &found));
  EXPECT_EQ(second, found);
  EXPECT_EQ("Twin", second->getLaserName());
  // The cast picks the overload that takes an id, since a plain 0 would convert equally well to a
  // null laser pointer.
  EXPECT_TRUE(manager.deleteAndRemoveLaser_(uint64_t(0)));
  EXPECT_FALSE(manager.deleteAndRemoveLaser_(uint64_t(0)));
}

TEST(LaserManagerTest, CallbacksHearAdditionsAndRemovals)
{
  std::vector<std::string> log;
  Recorder recorder(log);
  {
    TestManager manager;
    manager.addCallbackAddLaserPost(&recorder);
    manager.addCallbackRemoveLaserPre(&recorder);
    manager.addCallbackAddLaserPost(nullptr);
    Laser* laser = manager.add("A", 4);
    manager.add("B", 2);
    EXPECT_TRUE(manager.deleteAndRemoveLaser_(laser));
    // Only the add callback is dropped, so "C" leaves no "+9". The remove callback stays
    // registered, and destroying the manager at the end of the block logs "-2" and "-9".
    manager.removeCallbackAddLaserPost(&recorder);
    manager.add("C", 9);
  }
  EXPECT_EQ((std::vector<std::string>{"+4", "+2", "-4", "-2", "-9"}), log);
}

TEST(LaserManagerTest, DeletingALaserTheManagerDoesNotHold)
{
  TestManager manager;
  // A laser on the stack that the manager must not delete. It is looked up by its id 11 and
  // reported; the null pointer is refused without a message.
  Laser stray("Stray", 11);
  kelTest::StreamCapture errors;
  EXPECT_FALSE(manager.deleteAndRemoveLaser_(&stray));
  EXPECT_FALSE(manager.deleteAndRemoveLaser_(static_cast<Laser*>(nullptr)));
  EXPECT_EQ("ERROR:  Unable to delete laser because a laser was not found with the given id (11).\n",
    errors.text());
}

TEST(LaserManagerTest, UpdateReachesEveryLaser)
{
  TestManager manager;
  Laser* a = manager.add("A", 1);
  Laser* b = manager.add("B", 2);
  a->addMaxRangeDataPoint(1.0, 10.0);
  b->addMaxRangeDataPoint(1.0, 20.0);
  // Getters read the state as of the last update, so this one call must reach both lasers before
  // either range can be read.
  manager.update(1.0);
  double range = 0.0;
  EXPECT_TRUE(b->getMaxRangeAtOrBeforeMostRecentUpdate(range));
  EXPECT_EQ(20.0, range);
  EXPECT_TRUE(a->getMaxRangeAtOrBeforeMostRecentUpdate(range));
  EXPECT_EQ(10.0, range);
}

TEST(LaserManagerTest, MoveLasersRekeysAndRemovesTheDropped)
{
  std::vector<std::string> log;
  Recorder recorder(log);
  TestManager manager;
  manager.addCallbackRemoveLaserPre(&recorder);
  manager.add("Three", 3);
  Laser* nine = manager.add("Nine", 9);
  manager.add("Five", 5);
  // Each pair gives an old id and a new one. Lasers 3 and 9 both want 7: 9 gets it and 3 is
  // removed. Laser 5 is in no pair and is removed too, and the pair for the absent 4 has no
  // effect.
  EXPECT_TRUE(manager.moveLasers({{3, 7}, {9, 7}, {4, 1}}));
  ASSERT_EQ(1u, manager.getNumLasers());
  Laser* found = nullptr;
  EXPECT_TRUE(manager.findLaser(uint64_t(7), &found));
  EXPECT_EQ(nine, found);
  // Only the manager's key changed; the laser itself still reports the id it was made with.
  EXPECT_EQ(9u, found->getLaserID());
  EXPECT_EQ((std::vector<std::string>{"-3", "-5"}), log);
}

TEST(LaserManagerTest, ALaserNamedForTwoNewIdsMovesOnceToTheLeast)
{
  TestManager manager;
  Laser* three = manager.add("Three", 3);
  // One laser cannot sit under two keys, so it goes to 7, the smaller, even though 8 is listed
  // first.
  EXPECT_TRUE(manager.moveLasers({{3, 8}, {3, 7}}));
  ASSERT_EQ(1u, manager.getNumLasers());
  Laser* found = nullptr;
  EXPECT_TRUE(manager.findLaser(uint64_t(7), &found));
  EXPECT_EQ(three, found);
  EXPECT_FALSE(manager.findLaser(uint64_t(8), &found));
}
