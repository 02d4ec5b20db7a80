/*
 * Calls the do-nothing implementations of the extension services and checks what a caller gets
 * back. Lookups yield empty, zero or false values, while the loading, storing and calculating
 * calls checked here return 1 as their status. Arguments that a call could write to are given
 * recognisable values beforehand, so that a write, or the lack of one, shows. Each test builds its
 * own objects and shares nothing with the others.
 */
#include <sstream>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "app/extensions/NullBookmarkTocManager.h"
#include "app/extensions/NullCommandLineArguments.h"
#include "app/extensions/NullDiscnManager.h"
#include "app/extensions/NullEphemerisCalculations.h"
#include "app/extensions/NullFileSearchManager.h"
#include "app/extensions/NullGradientManager.h"
#include "app/extensions/NullHookManager.h"
#include "app/extensions/NullMediaBookmarkProvider.h"
#include "app/extensions/NullMediaProvider.h"
#include "app/extensions/NullPrefsSerialization.h"
#include "app/extensions/NullRangeCalculationManager.h"
#include "app/extensions/NullSelection.h"
#include "app/extensions/NullSstFormatManager.h"
#include "core/geodesy/Vec3.h"
#include "core/time/TimeStamp.h"
#include "kelData/MemoryDataStore.h"

namespace {

TEST(NullServicesTest, FileSearchFindsNothingForEveryType)
{
  Lintra::Extensions::NullFileSearchManager search;
  for (const auto type : {kelCore::FileSearch::SearchFileType(0), kelCore::FileSearch::SearchFileType(3)})
    EXPECT_EQ("", search.findFile("/etc/hostname", type));
  // The directory is not remembered: the getter still answers an empty string after the set.
  search.setScenarioDirectory("/tmp");
  EXPECT_EQ("", search.scenarioDirectory());
}

TEST(NullServicesTest, EphemerisIsUnknownRatherThanLitOrEclipsed)
{
  PIServer::NullEphemerisCalculations ephemeris;
  // The answer is -1, so a caller that tests the result as a plain boolean would take it for true.
  EXPECT_EQ(-1, ephemeris.isEclipsed(kelCore::TimeStamp(1970, kelCore::Seconds(0, 0)), kelCore::Vec3(1, 2, 3)));
}

TEST(NullServicesTest, MediaBookmarkProviderClearsAllThreeFlags)
{
  Ternelo2::BookmarkEvents::NullMediaBookmarkProvider provider;
  // All three start as true so that a flag left alone would fail the check. Unlike the outputs in
  // the later test, these must be overwritten.
  bool first = true, second = true, third = true;
  provider.getBookmarkMediaTypes(first, second, third);
  EXPECT_FALSE(first || second || third);
  EXPECT_FALSE(provider.hasMediaBookmarks());
}

TEST(NullServicesTest, MediaProviderHandsOutTheSameProviderEveryTime)
{
  const auto bookmarks = std::make_shared<Ternelo2::BookmarkEvents::NullMediaBookmarkProvider>();
  Orvane::Extensions::NullMediaProvider media(bookmarks);
  // Comparing shared pointers compares addresses, so this holds only if the very object given to
  // the constructor comes back.
  EXPECT_EQ(bookmarks, media.provider());
  EXPECT_EQ(media.provider(), media.provider());
  EXPECT_FALSE(media.provider()->hasMediaBookmarks());
  EXPECT_EQ(1, media.loadFile("a.mp4"));
}

TEST(NullServicesTest, QueriesAnswerNothingAndOutputsStayUntouched)
{
  Orvane::Extensions::NullHookManager hooks;
  // Filled beforehand to show that getEntityHooks neither clears the vector nor appends to it.
  std::vector<uint64_t> entities = {7, 8};
  hooks.getEntityHooks(entities);
  EXPECT_EQ((std::vector<uint64_t>{7, 8}), entities);
  // The status is 1 and no state is kept: entity 7 still counts as not hooked afterwards.
  EXPECT_EQ(1, hooks.setEntityHooked(7, true));
  EXPECT_FALSE(hooks.isEntityHooked(7));

  Orvane::Extensions::NullSelection selection;
  selection.setSelection(5);
  EXPECT_EQ(0u, selection.currentSelection());

  Orvane::Extensions::NullRangeCalculationManager ranges;
  std::vector<double> values = {1.5};
  EXPECT_EQ(1, ranges.calculateEntityValue(1, 5, 0.0, values));
  EXPECT_EQ(std::vector<double>{1.5}, values);
  EXPECT_EQ(0, ranges.getNumberOfCalculations());

  Orvane::Extensions::NullSstFormatManager formats;
  unsigned id = 42;
  EXPECT_EQ(1, formats.addSstFormat("format", &id, ""));
  EXPECT_EQ(42u, id);
  EXPECT_EQ(0, formats.count());

  Orvane::Extensions::NullBookmarkTocManager bookmarks;
  // The address of id is just a recognisable non-null handle; the same address must still be there
  // after the call.
  void* event = &id;
  EXPECT_EQ(1, bookmarks.addBookmarkEvent(1.0, "category", "text", &event));
  EXPECT_EQ(&id, event);
  double time = 3.0;
  std::string category = "c", text = "t";
  EXPECT_EQ(1, bookmarks.getBookmarkEvent(event, &time, category, text));
  EXPECT_EQ(3.0, time);
  EXPECT_EQ("c", category);

  PIServer::NullDiscnManager discn;
  EXPECT_EQ(1, discn.loadDiscnFile("a.discn"));
  EXPECT_EQ(0u, discn.getId("callsign"));

  UTILS::NullCommandLineArguments arguments;
  EXPECT_FALSE(arguments.isFlagSet("stereo"));
  EXPECT_TRUE(arguments.getParameter("layout").isEmpty());
  EXPECT_FALSE(arguments.isArgumentRegistered("layout"));
}

TEST(NullServicesTest, PrefsSerializationWritesNothing)
{
  Orvane::Extensions::NullPrefsSerialization prefs;
  std::ostringstream out;
  const kelData::MemoryDataStore store;
  EXPECT_EQ(1, prefs.savePrefs(store, out));
  // Both overloads write to the same stream, so the one check for an empty string covers them
  // both.
  EXPECT_EQ(1, prefs.savePrefs(store, 5, out));
  EXPECT_EQ("", out.str());
}

TEST(NullServicesTest, GradientManagerIsEmptyAndNeverSignals)
{
  Orvane::Extensions::NullGradientManager gradients;
  // Attached before the calls below, because a spy counts only signals sent after it is connected.
  QSignalSpy added(&gradients, &Orvane::Extensions::GradientManager::gradientAdded);
  EXPECT_EQ(0, gradients.rowCount());
  EXPECT_EQ(0, gradients.columnCount());
  EXPECT_FALSE(gradients.data(gradients.index(0, 0)).isValid());
  EXPECT_EQ(nullptr, gradients.getGradient("Rainbow"));
  EXPECT_TRUE(gradients.getGradientNames().isEmpty());
  EXPECT_TRUE(gradients.gradientKeyName().isEmpty());
  EXPECT_EQ(0, added.count());
}

}
