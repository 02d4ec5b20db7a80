/*
 * Checks the list of remembered URLs, both in a history's own model and as saved in the user's
 * settings. The first two tests redirect those settings to a scratch folder before a history is
 * made. The last one hands its writes to a shared helper that checks how settings are written.
 */
#include <gtest/gtest.h>
#include <QObject>
#include <QStringListModel>
#include "extensions/mapeditor/UrlHistory.h"
#include "extensions/mapeditor/test/MapHost.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"
#include "testing/SettingsWrites.h"

namespace
{

using Orvane::MapEditor::UrlHistory;

TEST(UrlHistoryTest, EachUrlIsKeptOnceInTheOrderFirstUsedAndOutlivesItsHistory)
{
  mapEditorTest::ScratchUserSettings settings;
  QObject owner;
  {
    UrlHistory history(&owner);
    EXPECT_EQ(QStringList(), history.model()->stringList());
    history.add("http://b/wms");
    history.add("http://a/wms");
    history.add("http://b/wms");
    history.add("HTTP://B/WMS");
    EXPECT_EQ(QStringList({"http://b/wms", "http://a/wms", "HTTP://B/WMS"}), history.model()->stringList());
  }
  EXPECT_EQ(QStringList({"http://b/wms", "http://a/wms", "HTTP://B/WMS"}), UrlHistory::saved());
  UrlHistory again(&owner);
  EXPECT_EQ(UrlHistory::saved(), again.model()->stringList());
  again.clear();
  EXPECT_EQ(QStringList(), again.model()->stringList());
  EXPECT_EQ(QStringList(), UrlHistory::saved());
}

TEST(UrlHistoryTest, AUrlRememberedKeepsTheUrlsAnotherWindowSavedSinceItsHistoryWasRead)
{
  mapEditorTest::ScratchUserSettings settings;
  QObject owner;
  // This history reads the empty settings before the other one writes. Its own add must then merge
  // with what is saved, giving a and b, while its model shows b alone.
  UrlHistory first(&owner);
  UrlHistory(&owner).add("http://a/wms");
  first.add("http://b/wms");
  EXPECT_EQ(QStringList({"http://a/wms", "http://b/wms"}), UrlHistory::saved());
  EXPECT_EQ(QStringList({"http://b/wms"}), first.model()->stringList());
}

TEST(UrlHistoryTest, ARememberedAndAClearedHistoryAreSavedTheWayOfEverySettingsWrite)
{
  const QString key = QStringLiteral("Private/Load Layer Dialog/Url History");
  QObject owner;
  // Each row gives a name, the write, its key, the value before and the value after. Clearing is
  // expected to leave an invalid value, not an empty list.
  kelTest::expectSettingsWrittenTheOneWay({
    {"a URL remembered", [&owner] { UrlHistory(&owner).add("http://b/wms"); }, key, QStringList{"http://a/wms"},
      QStringList{"http://a/wms", "http://b/wms"}},
    {"the history cleared", [&owner] { UrlHistory(&owner).clear(); }, key, QStringList{"http://a/wms"}, QVariant()},
  });
}

}
