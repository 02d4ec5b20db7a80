/*
 * Checks the registry that holds event prototypes: finding them by index and by name, cloning them
 * by category or by type, refusing a second prototype for a tag, and visiting them for
 * documentation. The recording events write into a journal vector owned by each test, so the
 * journal shows which calls reached them and in what order.
 */
#include <gtest/gtest.h>
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "plugins/common/bookmarks/BmeStore.h"
#include "plugins/common/bookmarks/Documentation.h"
#include "plugins/common/bookmarks/MPBookmarkEntry.h"
#include "plugins/common/bookmarks/test/RecordingEvent.h"

namespace Ternelo2 {
namespace BookmarkEvents {
namespace {

using test::at;
using test::RecordingEvent;

/// Formatter that keeps nothing; the events record their document calls.
class NullFormatter : public DocumentationFormatter
{
public:
  void write(const EventDocumentation&) override {}
};

TEST(BmeStoreTest, ANewRegistryHoldsOnlyTheComment)
{
  BmeStore store;
  EXPECT_EQ(1u, store.numPrototypes());
  ASSERT_NE(nullptr, store.getProtoByIndex(0));
  EXPECT_EQ("Comment", store.getProtoByIndex(0)->xmlEventType());
  EXPECT_EQ(nullptr, store.getProtoByIndex(1));
  // A name without a prototype falls back to the comment prototype, whereas an index past the end
  // gives null.
  EXPECT_EQ(store.getProtoByIndex(0), store.getProtoByName("Time"));

  // An unregistered category gives a new comment on each call, already carrying the category that
  // was asked for.
  std::unique_ptr<BMEvent> chat(store.cloneByCategory("Chat"));
  std::unique_ptr<BMEvent> other(store.cloneByCategory("Chat"));
  EXPECT_NE(chat.get(), other.get());
  EXPECT_EQ("Chat", chat->serializeCategory());
  EXPECT_EQ("", chat->userTextString());
  EXPECT_TRUE(chat->timeStamp() == kelCore::MIN_TIME_STAMP);
  std::unique_ptr<BMEvent> comment(store.cloneByType("Comment"));
  EXPECT_EQ("", comment->serializeCategory());
}

TEST(BmeStoreTest, PrototypesAreFoundByTagTypeNumberAndName)
{
  std::vector<std::string> journal;
  BmeStore store;
  auto* time = new RecordingEvent(journal, "Time", at(0));
  auto* gog = new RecordingEvent(journal, "GOG", at(0));
  auto* eye = new RecordingEvent(journal, "Eye Position", at(0));
  for (BMEvent* prototype : std::vector<BMEvent*>{time, gog, eye})
    store.addMapping(prototype->serializeCategory(), prototype);

  // The built-in comment counts and keeps index 0, so three additions give 4 prototypes, at
  // indexes 1 to 3 in the order added.
  EXPECT_EQ(4u, store.numPrototypes());
  EXPECT_EQ(time, store.getProtoByIndex(1));
  EXPECT_EQ(gog, store.getProtoByIndex(2));
  EXPECT_EQ(eye, store.getProtoByIndex(3));
  EXPECT_EQ(nullptr, store.getProtoByIndex(4));
  EXPECT_EQ(gog, store.getProtoByName("Recording GOG"));

  std::unique_ptr<BMEvent> byTag(store.cloneByCategory("__TEST::Time"));
  EXPECT_TRUE(*time == *byTag);
  EXPECT_NE(time, byTag.get());
  std::unique_ptr<BMEvent> byType(store.cloneByType("Recording GOG"));
  EXPECT_TRUE(*gog == *byType);
  // Tags are matched with case: the lower-case spelling misses the registered tag and becomes a
  // comment of that category.
  std::unique_ptr<BMEvent> lowerCase(store.cloneByCategory("__test::time"));
  EXPECT_EQ("__test::time", lowerCase->serializeCategory());
  EXPECT_EQ("Comment", lowerCase->xmlEventType());

  NullFormatter formatter;
  store.documentAll(formatter);
  // The documents come in alphabetical order, not in the order added, which was Time, GOG, Eye
  // Position.
  EXPECT_EQ((std::vector<std::string>{"Eye Position document", "GOG document", "Time document"}), journal);
}

TEST(BmeStoreTest, ASecondPrototypeForATagIsRefusedWithAWarning)
{
  std::vector<std::string> journal;
  BmeStore store;
  auto* first = new RecordingEvent(journal, "Time", at(0));
  store.addMapping("__TEST::Time", first);
  // Capturing starts after the first mapping, so the single message counted below belongs to the
  // refused one.
  kelTest::NotifyCapture capture;
  store.addMapping("__TEST::Time", new RecordingEvent(journal, "Other", at(0)));
  EXPECT_EQ(2u, store.numPrototypes());
  EXPECT_EQ(first, store.getProtoByIndex(1));
  EXPECT_EQ(nullptr, store.getProtoByIndex(2));
  EXPECT_EQ(store.getProtoByIndex(0), store.getProtoByName("Recording Other"));
  const auto messages = capture.messages();
  ASSERT_EQ(1u, messages.size());
  EXPECT_EQ(kelNotify::NOTIFY_WARN, messages[0].severity);
  EXPECT_NE(std::string::npos, messages[0].text.find("__TEST::Time"));
}

}
}
}
