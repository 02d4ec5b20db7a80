// The group properties of property trees: made on first use per browser, named by backslash
// paths, and deleted with their browser's record.

#include <gtest/gtest.h>
#include "plugins/common/prefsfieldgui/FieldGroupManager.h"
#include "qtpropertybrowser/QtTreePropertyBrowser.h"
#include "qtpropertybrowser/QtVariantProperty.h"
#include "testing/QtTestApplication.h"

namespace
{

using Orvane::Dictionary::FieldGroupManager;

/// The names of the property and its sub-properties, depth first, indented by depth.
QStringList outline(const QList<QtProperty*>& properties, const QString& indent = QString())
{
  QStringList names;
  for (QtProperty* property : properties)
  {
    names.append(indent + property->propertyName());
    // Each level adds two blanks, so a group with an empty name shows as its indent alone: two
    // blanks below a top-level group, an empty string at the top.
    names.append(outline(property->subProperties(), indent + "  "));
  }
  return names;
}

// The browser is a member, so it outlives the group manager, which TearDown destroys before the
// members go.
class FieldGroupManagerTest : public ::testing::Test
{
protected:
  void SetUp() override { FieldGroupManager::create(); }
  void TearDown() override { FieldGroupManager::destroy(); }

  // Valid only between create and destroy, as the instance is null afterwards.
  FieldGroupManager& groups() const { return *FieldGroupManager::instance(); }

  QtTreePropertyBrowser browser;
};

TEST_F(FieldGroupManagerTest, CreateKeepsTheOneInstanceUntilDestroyed)
{
  FieldGroupManager* first = FieldGroupManager::instance();
  ASSERT_NE(nullptr, first);
  FieldGroupManager::create();
  EXPECT_EQ(first, FieldGroupManager::instance());
  // TearDown calls destroy once more, so destroying without an instance has to be harmless.
  FieldGroupManager::destroy();
  EXPECT_EQ(nullptr, FieldGroupManager::instance());
}

TEST_F(FieldGroupManagerTest, PathsMakeTheirGroupsInTheOrderOfFirstUse)
{
  // The doubled backslash is one separator in the string, so this names Text below Labels.
  QtProperty* labels = groups().groupProperty(&browser, "Labels\\Text");
  EXPECT_EQ(labels, groups().groupProperty(&browser, "Labels\\Text"));
  groups().groupProperty(&browser, "Drawing");
  // Two separators in a row enclose an empty name, which makes a nameless group between Labels and
  // Colour.
  groups().groupProperty(&browser, "Labels\\\\Colour");
  // An empty path still names a group: a nameless one at the top level.
  groups().groupProperty(&browser, "");
  groups().groupProperty(&browser, "Labels\\Backdrop");
  // Order counts among siblings only: Backdrop was made last but is listed with Labels, ahead of
  // Drawing.
  const QStringList expected{"Labels", "  Text", "  ", "    Colour", "  Backdrop", "Drawing", ""};
  EXPECT_EQ(expected, outline(browser.properties()));
  EXPECT_EQ("Text", labels->propertyName());
}

TEST_F(FieldGroupManagerTest, TheLastSubGroupOfANameIsTaken)
{
  QtProperty* top = groups().groupProperty(&browser, "Top");
  // The twins come from a separate manager because groupProperty returns an existing group and
  // would not make a second one of the same name.
  QtGroupPropertyManager other;
  QtProperty* first = other.addProperty("Twin");
  QtProperty* second = other.addProperty("Twin");
  top->addSubProperty(first);
  top->addSubProperty(second);
  EXPECT_EQ(second, groups().groupProperty(&browser, "Top\\Twin"));
}

TEST_F(FieldGroupManagerTest, EachBrowserHasItsOwnGroupsUntilRemoved)
{
  QtTreePropertyBrowser otherBrowser;
  QtProperty* mine = groups().groupProperty(&browser, "Drawing");
  QtProperty* theirs = groups().groupProperty(&otherBrowser, "Drawing");
  EXPECT_NE(mine, theirs);
  EXPECT_EQ(mine->propertyName(), theirs->propertyName());

  groups().removeBrowser(&browser);
  EXPECT_TRUE(browser.properties().isEmpty());
  EXPECT_EQ(1, otherBrowser.properties().size());
  // Removing a browser that has no record any more must do nothing.
  groups().removeBrowser(&browser);
  QtProperty* rebuilt = groups().groupProperty(&browser, "Drawing");
  EXPECT_EQ(QList<QtProperty*>{rebuilt}, browser.properties());
}

}
