#include <gtest/gtest.h>
#include <QObject>
#include <QStringListModel>
#include "extensions/mapeditor/UrlHistory.h"
#include "extensions/mapeditor/test/MapHost.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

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

}
