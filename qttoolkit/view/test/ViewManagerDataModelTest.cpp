// The list of a viewer's 3-D views: top-level views with their insets, or
// one flat list; renaming and showing or hiding insets through the model.

#include <vector>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "qttoolkit/view/ViewManagerDataModel.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

using kelQt::ViewManagerDataModel;
using kelVis::View;
using ::testing::ElementsAre;

namespace {

/// The display names of the rows below `parent`.
std::vector<std::string> names(const ViewManagerDataModel& model, const QModelIndex& parent = QModelIndex())
{
  std::vector<std::string> result;
  for (int row = 0; row < model.rowCount(parent); ++row)
    result.push_back(model.data(model.index(row, 0, parent)).toString().toStdString());
  return result;
}

osg::ref_ptr<View> namedView(const std::string& name)
{
  osg::ref_ptr<View> view = new View;
  view->setName(name);
  return view;
}

/// A viewer whose main view has the insets A and B and a HUD, and a second top-level view.
class ViewManagerDataModelTest : public ::testing::Test
{
protected:
  // The member initializers have already made the viewer and the views. The model is bound last,
  // so what a test sees first was read from a finished viewer, not gathered from change
  // call-backs.
  ViewManagerDataModelTest()
  {
    main = viewer->getMainView();
    main->addInset(a);
    main->addInset(b);
    viewer->addView(second);
    hud->setName("HUD");
    hud->setUpViewAsHUD(main);
    viewer->addView(hud);
    model.bindTo(viewer.get());
  }

  // Searches the children of row 0, the main view, by the text shown. Gives an invalid index when
  // no name fits, and in the flat list too, where row 0 has no children. Look an inset up again
  // after a rename: it is found only under its new name.
  QModelIndex inset(const std::string& name) const
  {
    const QModelIndex host = model.index(0, 0);
    for (int row = 0; row < model.rowCount(host); ++row)
      if (model.data(model.index(row, 0, host)).toString().toStdString() == name)
        return model.index(row, 0, host);
    return QModelIndex();
  }

  osg::ref_ptr<kelVis::Viewer> viewer = new kelVis::Viewer;
  // A plain pointer to a view the viewer owns, not to be used once the viewer is gone.
  View* main = nullptr;
  osg::ref_ptr<View> a = namedView("A");
  osg::ref_ptr<View> b = namedView("B");
  osg::ref_ptr<View> second = namedView("Second");
  osg::ref_ptr<View> hud = new View;
  // Declared last and so destroyed first, while the fixture still holds the views the model is
  // bound to.
  ViewManagerDataModel model;
};

TEST_F(ViewManagerDataModelTest, ListsTopLevelViewsWithTheirInsetsOrAllInOneList)
{
  EXPECT_TRUE(model.isHierarchical());
  EXPECT_TRUE(model.isUserCheckable());
  EXPECT_EQ(model.columnCount(), 1);
  EXPECT_EQ(model.headerData(0, Qt::Horizontal), QVariant("Name"));
  EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());
  EXPECT_THAT(names(model), ElementsAre("MainView", "Second")) << "no HUD";
  const QModelIndex mainIndex = model.index(0, 0);
  EXPECT_THAT(names(model, mainIndex), ElementsAre("A", "B"));
  EXPECT_EQ(model.parent(inset("B")), mainIndex);
  EXPECT_EQ(model.parent(mainIndex), QModelIndex());
  EXPECT_EQ(model.data(inset("A"), Qt::UserRole).value<void*>(), static_cast<void*>(a.get()));

  EXPECT_EQ(model.flags(mainIndex), Qt::ItemIsSelectable | Qt::ItemIsEnabled) << "top-level views are never checkable";
  EXPECT_EQ(model.flags(inset("A")), Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
  EXPECT_FALSE(model.data(mainIndex, Qt::CheckStateRole).isValid());
  EXPECT_EQ(model.data(inset("A"), Qt::CheckStateRole), QVariant(Qt::Checked));

  // The second of the two calls asks for the mode already set, so it must not cause another reset.
  QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
  model.setHierarchical(false);
  model.setHierarchical(false);
  EXPECT_EQ(resets.count(), 1);
  // Insets follow their host directly, in the order of the tree read from top to bottom.
  EXPECT_THAT(names(model), ElementsAre("MainView", "A", "B", "Second"));
  EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
  EXPECT_EQ(model.parent(model.index(1, 0)), QModelIndex());
}

TEST_F(ViewManagerDataModelTest, InsetsAreRenamedWhenTheirHostAcceptsTheName)
{
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  EXPECT_TRUE(model.setData(inset("A"), QString("  Wide  ")));
  EXPECT_EQ(a->getName(), "Wide") << "trimmed";
  ASSERT_EQ(changed.count(), 1) << "the view's own callback reports the rename";
  EXPECT_EQ(changed.front().at(0).value<QModelIndex>(), inset("Wide"));

  kelTest::NotifyCapture capture;
  // The other inset of the same host is already called B, so the name is refused: setData returns
  // false, the old name stays and one warning goes out.
  EXPECT_FALSE(model.setData(inset("Wide"), QString("B")));
  EXPECT_EQ(a->getName(), "Wide");
  ASSERT_EQ(capture.messages().size(), 1u);
  EXPECT_EQ(capture.messages()[0].severity, kelNotify::NOTIFY_WARN);
  EXPECT_EQ(capture.messages()[0].text, "The inset name \"B\" is invalid");
  EXPECT_FALSE(model.setData(model.index(0, 0), QString("Renamed"))) << "top-level views keep their name";
  EXPECT_EQ(main->getName(), "MainView");

  // Set on the view, not through the model. The display role shows a placeholder for a name
  // without text, while the edit role gives the name as stored, which keeps the placeholder out of
  // an editor.
  b->setName("");
  EXPECT_EQ(model.data(inset("[empty name]")), QVariant("[empty name]"));
  EXPECT_EQ(model.data(inset("[empty name]"), Qt::EditRole), QVariant(""));
}

TEST_F(ViewManagerDataModelTest, UncheckingAnInsetHidesIt)
{
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  EXPECT_TRUE(model.setData(inset("B"), Qt::Unchecked, Qt::CheckStateRole));
  EXPECT_FALSE(b->isVisible());
  EXPECT_EQ(model.data(inset("B"), Qt::CheckStateRole), QVariant(Qt::Unchecked));
  EXPECT_EQ(changed.count(), 1);
  EXPECT_TRUE(model.setData(inset("B"), Qt::Checked, Qt::CheckStateRole));
  EXPECT_TRUE(b->isVisible());

  model.setUserCheckable(false);
  // One signal for unchecking, one for checking again and one for this switch make 3.
  EXPECT_EQ(changed.count(), 3) << "the top-level rows are announced";
  // Switching checking off takes the editable flag away along with the checkable one.
  EXPECT_EQ(model.flags(inset("B")), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  EXPECT_FALSE(model.data(inset("B"), Qt::CheckStateRole).isValid());
}

TEST_F(ViewManagerDataModelTest, FollowsViewsComingAndGoing)
{
  QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
  osg::ref_ptr<View> third = namedView("Third");
  viewer->addView(third);
  EXPECT_EQ(inserted.count(), 1);
  EXPECT_THAT(names(model), ElementsAre("MainView", "Second", "Third"));
  osg::ref_ptr<View> c = namedView("C");
  second->addInset(c);
  EXPECT_EQ(resets.count(), 1) << "a new inset resets the tree";
  EXPECT_THAT(names(model, model.index(1, 0)), ElementsAre("C"));

  model.setHierarchical(false);
  // The switch to the flat list resets the model itself, so the counts start again here.
  resets.clear();
  inserted.clear();
  osg::ref_ptr<View> d = namedView("D");
  third->addInset(d);
  EXPECT_EQ(resets.count(), 0);
  ASSERT_EQ(inserted.count(), 1) << "a new inset is one more row of the list";
  // Argument 1 of rowsInserted is the first new row. The list is MainView 0, A 1, B 2, Second 3, C
  // 4, Third 5, so D becomes row 6.
  EXPECT_EQ(inserted.front().at(1).toInt(), 6);
  osg::ref_ptr<View> lateHud = namedView("Late HUD");
  lateHud->setUpViewAsHUD(third);
  viewer->addView(lateHud);
  EXPECT_EQ(resets.count(), 1) << "a HUD resets the list";
  EXPECT_EQ(model.rowCount(), 7);
  viewer->removeView(lateHud);
  EXPECT_EQ(removed.count(), 0) << "the HUD was never a row";

  viewer->removeView(second);
  EXPECT_EQ(removed.count(), 2) << "the view and its inset";
  main->removeInset(a);
  EXPECT_THAT(names(model), ElementsAre("MainView", "B", "Third", "D"));
  model.setHierarchical(true);
  EXPECT_THAT(names(model), ElementsAre("MainView", "Third"));
  EXPECT_THAT(names(model, model.index(0, 0)), ElementsAre("B"));
  EXPECT_THAT(names(model, model.index(1, 0)), ElementsAre("D"));
}

TEST_F(ViewManagerDataModelTest, ReadsEmptyWhenTheManagerGoesAndLetsGoOfRemovedViews)
{
  {
    // The view leaves while this model is bound, and the fixture's pointer keeps it alive
    // afterwards. A call-back still on it would make the rename below call into a destroyed model.
    ViewManagerDataModel shortLived;
    shortLived.bindTo(viewer.get());
    viewer->removeView(second);
  }
  second->setName("Renamed after the model");  // no call-back of the gone model is left on it

  model.unbind();
  EXPECT_EQ(model.rowCount(), 0);
  model.bindTo(viewer.get());
  EXPECT_THAT(names(model), ElementsAre("MainView"));
  // Dropping the fixture's reference empties the list only because the model does not keep the
  // viewer alive; otherwise MainView would still be a row. The plain pointer is cleared first, as
  // it would dangle.
  main = nullptr;
  viewer = nullptr;
  EXPECT_EQ(model.rowCount(), 0);
  // Unbinding has to work with the viewer already gone.
  model.unbind();
}

}
