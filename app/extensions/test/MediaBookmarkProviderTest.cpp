/*
 * Checks how the null media bookmark provider keeps its listeners and passes fireMediaUpdated on
 * to them. Two named listeners append to one log held by the fixture, so its contents show who was
 * told and in which order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include "app/extensions/NullMediaBookmarkProvider.h"

namespace {

using Ternelo2::BookmarkEvents::MediaBookmarkListener;

/// Writes its name into a shared log when told.
class NamedListener : public MediaBookmarkListener
{
public:
  NamedListener(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  void mediaUpdated() override { log_.push_back(name_); }

private:
  std::string name_;
  std::vector<std::string>& log_;
};

class MediaBookmarkProviderTest : public ::testing::Test
{
protected:
  // Declared before a_ and b_, since both take a reference to it while the fixture is being built.
  std::vector<std::string> log_;
  std::shared_ptr<MediaBookmarkListener> a_ = std::make_shared<NamedListener>("A", log_);
  std::shared_ptr<MediaBookmarkListener> b_ = std::make_shared<NamedListener>("B", log_);
  Ternelo2::BookmarkEvents::NullMediaBookmarkProvider provider_;
};

TEST_F(MediaBookmarkProviderTest, FiringWithoutListenersDoesNothing)
{
  provider_.fireMediaUpdated();
  EXPECT_TRUE(log_.empty());
}

TEST_F(MediaBookmarkProviderTest, RemovingTakesOnlyTheFirstEntryOfAListener)
{
  provider_.addListener(a_);
  provider_.addListener(b_);
  provider_.addListener(a_);
  // The entries go from A, B, A to B, A, so firing logs B before the remaining A.
  provider_.removeListener(a_);
  provider_.fireMediaUpdated();
  EXPECT_THAT(log_, testing::ElementsAre("B", "A"));
}

TEST_F(MediaBookmarkProviderTest, RemovingAListenerNeverAddedChangesNothing)
{
  provider_.addListener(a_);
  provider_.removeListener(b_);
  provider_.fireMediaUpdated();
  EXPECT_THAT(log_, testing::ElementsAre("A"));
}

}
