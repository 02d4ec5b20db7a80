// The proxies over the rule list and the spanning of comment rows.

#include <QStandardItemModel>
#include <QTreeView>
#include "extensions/prefstool/prefrules/RuleItemModel.h"
#include "extensions/prefstool/prefrules/RuleProxies.h"
#include "extensions/prefstool/prefrules/test/RulesFixture.h"
#include "testing/QtTestApplication.h"

namespace
{

using Orvane::PrefRules::CommentRuleColumnSpanner;
using Orvane::PrefRules::MatchingRuleFilterProxyModel;
using Orvane::PrefRules::RuleFilterProxyModel;

// Each test puts a proxy or a tree view over the model filled in SetUp() and checks which rows
// remain or span. The expected counts rest on the order read there: row 0 is the comment, row 1
// the boat rule and row 2 the truck rule. A failed read stops the test before its body runs.
class RuleProxiesTest : public RulesFixture
{
protected:
  void SetUp() override
  {
    RulesFixture::SetUp();
    ASSERT_EQ(0, read("# harbour\n" + line("TracksWidth", "3", "boat") + line("LabelDraw", "yes", "truck", "P")));
  }
};

TEST_F(RuleProxiesTest, TheTextProxyHidesCommentsAndSearchesTheShownColumns)
{
  RuleFilterProxyModel proxy(nullptr);
  proxy.setSourceModel(&manager->model());
  EXPECT_EQ(3, proxy.rowCount());
  proxy.setShowComments(false);
  EXPECT_EQ(2, proxy.rowCount());
  EXPECT_EQ(6, proxy.columnCount());
  proxy.setShowComments(true);
  struct Case
  {
    const char* pattern;
    int rows;
  };
  // "Platforms" finds nothing because the proxy leaves out one of the model's seven columns and
  // searches only those it shows. The empty pattern keeps all three rows, the comment included.
  const Case cases[] = {{"", 3}, {"TRUCK", 1}, {"harbour", 1}, {"Platforms", 0}, {"yes", 1}};
  proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
  for (const Case& c : cases)
  {
    proxy.setFilterRegExp(c.pattern);
    EXPECT_EQ(c.rows, proxy.rowCount()) << c.pattern;
  }
}

TEST_F(RuleProxiesTest, TheMatchingProxyKeepsRulesOfAnyChosenEntity)
{
  const ObjectId ship = addPlatform("ship");
  const ObjectId boat = addPlatform("boat");
  const ObjectId car = addPlatform("car");
  MatchingRuleFilterProxyModel proxy(store, nullptr);
  proxy.setSourceModel(&manager->model());
  // Until identifiers are set, nothing is filtered. Afterwards a rule needs just one match: the
  // boat keeps TracksWidth, while the comment and the truck rule drop out.
  EXPECT_EQ(3, proxy.rowCount());
  proxy.setMatchingIds({ship, boat, car});
  ASSERT_EQ(1, proxy.rowCount());
  EXPECT_EQ("TracksWidth", proxy.index(0, 0).data().toString());
  proxy.setMatchingIds({car});
  EXPECT_EQ(0, proxy.rowCount());
}

TEST_F(RuleProxiesTest, CommentRowsSpanTheWholeRow)
{
  QTreeView view;
  view.setModel(&manager->model());
  CommentRuleColumnSpanner spanner(view, &view);
  EXPECT_TRUE(view.isFirstColumnSpanned(0, QModelIndex()));
  EXPECT_FALSE(view.isFirstColumnSpanned(1, QModelIndex()));
  // The new comment pushes the boat rule from row 1 to row 2, so the span must appear on row 1
  // without staying on or spreading to the rule.
  manager->insertComment("later", 1);
  EXPECT_TRUE(view.isFirstColumnSpanned(1, QModelIndex()));
  EXPECT_FALSE(view.isFirstColumnSpanned(2, QModelIndex()));
}

}
