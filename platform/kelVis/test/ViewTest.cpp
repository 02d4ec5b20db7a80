// Views without a window: insets and their extents, names and callbacks, the view manager's list and
// callbacks, the focus and its borders, viewpoints and tethers.

#include <gtest/gtest.h>
#include <osg/MatrixTransform>
#include <osgEarth/EarthManipulator>
#include "kelVis/FocusManager.h"
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "kelVis/ViewManager.h"
#include "kelVis/Viewer.h"

using kelVis::FocusManager;
using kelVis::View;
using kelVis::ViewManager;

namespace {

/// Records the events a view, view manager or focus manager tells.
template <class Base>
class Recorder : public Base
{
public:
  // The name is copied when the event arrives, so an entry shows what the view was called at that
  // moment. Events are kept as plain numbers, which lets one template serve the different event
  // enums of the three callback classes.
  void operator()(View* view, const typename Base::EventType& event) override
  {
    events.push_back({view ? view->getName() : std::string("<null>"), static_cast<int>(event)});
  }
  // Oldest first. Tests compare the whole list, so an extra, missing or reordered event fails as
  // well as a wrong one.
  std::vector<std::pair<std::string, int>> events;
};

osg::ref_ptr<View> namedView(const std::string& name)
{
  // Held by a ref_ptr from the start and returned as one, so the view keeps an owner until the
  // caller has it.
  osg::ref_ptr<View> view = new View;
  view->setName(name);
  return view;
}

}

TEST(ViewTest, MainViewIsNamedAndShowsTheScene)
{
  osg::ref_ptr<kelVis::Viewer> viewer = new kelVis::Viewer;
  ASSERT_NE(viewer->getMainView(), nullptr);
  EXPECT_EQ(viewer->getMainView()->getName(), "MainView");
  EXPECT_EQ(std::string(kelVis::MAIN_VIEW_NAME), "MainView");
  EXPECT_EQ(viewer->getMainView()->getSceneManager(), viewer->getSceneManager());
  EXPECT_EQ(viewer->getViewByName("MainView"), viewer->getMainView());
  // The viewer is itself the view manager of its main view.
  EXPECT_EQ(viewer->getMainView()->getViewManager(), viewer.get());
  EXPECT_EQ(viewer->getMainView()->type(), View::VIEW_TOPLEVEL);
}

TEST(ViewTest, TheNavigationModeSetsTheLeftButtonOfEveryViewAndLaterInsets)
{
  using Settings = osgEarth::Util::EarthManipulator::Settings;
  osg::ref_ptr<kelVis::Viewer> viewer = new kelVis::Viewer;
  // Needs a view with a manipulator: a HUD view has none, and this would then follow a null
  // pointer.
  auto leftButton = [](const View* view) { return view->getEarthManipulator()->getSettings()->getLeftButtonAction(); };
  EXPECT_EQ(viewer->getNavigationMode(), kelVis::Viewer::NAVMODE_ROTATEPAN);
  EXPECT_EQ(leftButton(viewer->getMainView()), Settings::ACTION_PAN);

  // Starts with a mode other than the default and ends with the default, so the last row also
  // shows that panning comes back after other modes were set.
  const std::pair<kelVis::Viewer::NavigationMode, Settings::Action> modes[] = {
    {kelVis::Viewer::NAVMODE_GLOBESPIN, Settings::ACTION_SPIN}, {kelVis::Viewer::NAVMODE_ZOOM, Settings::ACTION_ZOOM},
    {kelVis::Viewer::NAVMODE_CENTERVIEW, Settings::ACTION_CENTER},
    {kelVis::Viewer::NAVMODE_ROTATEPAN, Settings::ACTION_PAN}};
  for (const auto& mode : modes)
  {
    viewer->setNavigationMode(mode.first);
    EXPECT_EQ(viewer->getNavigationMode(), mode.first);
    EXPECT_EQ(leftButton(viewer->getMainView()), mode.second) << mode.first;
  }

  // The loop left the mode at panning. Zoom is set while the inset does not yet exist, so the
  // inset can only have got its zoom button on joining the main view.
  viewer->setNavigationMode(kelVis::Viewer::NAVMODE_ZOOM);
  osg::ref_ptr<View> inset = namedView("Inset");
  viewer->getMainView()->addInset(inset);
  EXPECT_EQ(leftButton(inset), Settings::ACTION_ZOOM) << "an inset added later";
}

TEST(ViewTest, InsetsAreFoundByIndexAndName)
{
  osg::ref_ptr<View> host = namedView("Host");
  osg::ref_ptr<View> a = namedView("A"), b = namedView("B");
  EXPECT_TRUE(host->addInset(a));
  EXPECT_TRUE(host->addInset(b));
  EXPECT_EQ(host->getNumInsets(), 2u);
  EXPECT_EQ(host->getInset(0), a.get());
  EXPECT_EQ(host->getInset(1), b.get());
  // One past the last inset gives null.
  EXPECT_EQ(host->getInset(2), nullptr);
  EXPECT_EQ(host->getInsetByName("B"), b.get());
  EXPECT_EQ(host->getInsetByName("C"), nullptr);
  // The index is signed, as -1 stands for a view that is not among the insets; the host does not
  // count as one of its own.
  EXPECT_EQ(host->getIndexOfInset(b), 1);
  EXPECT_EQ(host->getIndexOfInset(host), -1);
  EXPECT_EQ(a->getHostView(), host.get());
  EXPECT_EQ(a->type(), View::VIEW_INSET);

  // Refused: null, itself, an inset of another view, an inset of an inset.
  osg::ref_ptr<View> other = namedView("Other");
  EXPECT_FALSE(host->addInset(nullptr));
  EXPECT_FALSE(host->addInset(host));
  EXPECT_FALSE(other->addInset(a));
  EXPECT_FALSE(a->addInset(other));

  EXPECT_TRUE(host->removeInset(a));
  EXPECT_FALSE(host->removeInset(a));
  EXPECT_EQ(host->getNumInsets(), 1u);
  // B has moved down from index 1 to 0: an index holds only until an earlier inset is removed.
  EXPECT_EQ(host->getInset(0), b.get());
  // A removed inset forgets its host and is a top-level view again, no longer bound by the rules
  // for insets.
  EXPECT_EQ(a->getHostView(), nullptr);
  EXPECT_EQ(a->type(), View::VIEW_TOPLEVEL);
}

TEST(ViewTest, NewInsetNamesMustBeFreeAmongTheHostsInsets)
{
  osg::ref_ptr<View> host = namedView("Host");
  osg::ref_ptr<View> a = namedView("A"), b = namedView("B");
  host->addInset(a);
  host->addInset(b);
  // Besides the names of the insets, the empty name and the host's own name are refused. Case
  // counts: "b" is free although "B" is taken.
  const struct
  {
    std::string name;
    // A view whose own name does not count as taken, as when it is being renamed. "B" is free when
    // b is ignored, but still taken when a is ignored, because b holds it.
    const View* ignore;
    bool valid;
  } cases[] = {
    {"C", nullptr, true},
    {"", nullptr, false},
    {"Host", nullptr, false},
    {"B", nullptr, false},
    {"B", a.get(), false},
    {"B", b.get(), true},
    {"b", nullptr, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(host->isValidNewInsetName(c.name, c.ignore), c.valid) << '"' << c.name << '"';
}

TEST(ViewTest, InsetExtentsAreRatiosOfTheHost)
{
  osg::ref_ptr<View> host = namedView("Host");
  // Gives the ratios something to work on: x is 0.5 * 800 = 400, y is 0.25 * 600 = 150, the width
  // 0.5 * 800 = 400 and the height 0.5 * 600 = 300.
  host->getCamera()->setViewport(0, 0, 800, 600);
  osg::ref_ptr<View> inset = namedView("Inset");
  host->addInset(inset);
  inset->setExtentsAsRatio(0.5, 0.25, 0.5, 0.5);
  double x, y, w, h;
  inset->getPixelRect(&x, &y, &w, &h);
  EXPECT_DOUBLE_EQ(x, 400.0);
  EXPECT_DOUBLE_EQ(y, 150.0);
  EXPECT_DOUBLE_EQ(w, 400.0);
  EXPECT_DOUBLE_EQ(h, 300.0);
  // The camera's viewport is already set here, without a frame in between.
  const osg::Viewport* viewport = inset->getCamera()->getViewport();
  ASSERT_NE(viewport, nullptr);
  EXPECT_DOUBLE_EQ(viewport->x(), 400.0);
  EXPECT_DOUBLE_EQ(viewport->width(), 400.0);

  // The host grows: the inset follows at the next frame's layout.
  host->getCamera()->setViewport(0, 0, 1000, 1000);
  // Stands in for a frame. With the host now 1000 by 1000, y becomes 0.25 * 1000 = 250 and the
  // height 0.5 * 1000 = 500.
  inset->updateFrame();
  EXPECT_DOUBLE_EQ(inset->getCamera()->getViewport()->y(), 250.0);
  EXPECT_DOUBLE_EQ(inset->getCamera()->getViewport()->height(), 500.0);
}

TEST(ViewTest, AnInsetTakesExtentsThatDifferFromItsOwnInOneValueAlone)
{
  osg::ref_ptr<View> host = namedView("Host");
  host->getCamera()->setViewport(0, 0, 800, 600);
  osg::ref_ptr<View> inset = namedView("Inset");
  host->addInset(inset);
  osg::ref_ptr<Recorder<View::Callback>> recorder = new Recorder<View::Callback>;
  // Added after the inset has joined its host, so the count of events starts with the first step.
  inset->addCallback(recorder);
  struct Step
  {
    const char* changed;
    View::Extents extents;
    double x, y, width, height;
  };
  // Each row changes one value of the row before. If the check for unchanged extents overlooked
  // that value, the new extents would be dropped and the row would fail. The last row keeps all
  // four numbers and only turns ratios into pixels, so x is 0.25 itself and no longer 0.25 * 800 =
  // 200.
  const Step steps[] = {
    {"start", View::Extents(0.5, 0.25, 0.5, 0.5, true), 400, 150, 400, 300},
    {"x", View::Extents(0.25, 0.25, 0.5, 0.5, true), 200, 150, 400, 300},
    {"y", View::Extents(0.25, 0.5, 0.5, 0.5, true), 200, 300, 400, 300},
    {"width", View::Extents(0.25, 0.5, 0.25, 0.5, true), 200, 300, 200, 300},
    {"height", View::Extents(0.25, 0.5, 0.25, 0.25, true), 200, 300, 200, 150},
    {"in pixels", View::Extents(0.25, 0.5, 0.25, 0.25, false), 0.25, 0.5, 0.25, 0.25},
  };
  size_t told = 0;
  for (const Step& step : steps)
  {
    SCOPED_TRACE(step.changed);
    inset->setExtents(step.extents);
    double x, y, w, h;
    inset->getPixelRect(&x, &y, &w, &h);
    EXPECT_DOUBLE_EQ(x, step.x);
    EXPECT_DOUBLE_EQ(y, step.y);
    EXPECT_DOUBLE_EQ(w, step.width);
    EXPECT_DOUBLE_EQ(h, step.height);
    // Exactly one more event per step, even though the extents hold five values.
    EXPECT_EQ(recorder->events.size(), ++told);
    inset->setExtents(step.extents);
    EXPECT_EQ(recorder->events.size(), told) << "the same extents again: not told";
  }
}

TEST(ViewTest, CallbacksHearRenamesVisibilityExtentsAndInsets)
{
  osg::ref_ptr<View> view = namedView("Before");
  osg::ref_ptr<Recorder<View::Callback>> recorder = new Recorder<View::Callback>;
  view->addCallback(recorder);
  view->setName("After");
  view->setName("After");  // unchanged: not told
  view->setVisible(false);
  // This view has no host, yet a change of its extents is still told.
  view->setExtentsAsRatio(0.0, 0.0, 0.5, 0.5);
  osg::ref_ptr<View> inset = namedView("Inset");
  view->addInset(inset);
  view->removeInset(inset);
  view->removeCallback(recorder);
  // Comes after the callback was removed, so "Gone" must not appear in the list.
  view->setName("Gone");
  // The rename is recorded as "After", so callbacks run once the new name is in place. For insets
  // added and removed, the view passed is the host, not the inset.
  const std::vector<std::pair<std::string, int>> expected = {
    {"After", View::Callback::VIEW_NAME_CHANGE}, {"After", View::Callback::VIEW_VISIBILITY_CHANGE},
    {"After", View::Callback::VIEW_EXTENT_CHANGE}, {"After", View::Callback::VIEW_INSET_ADDED},
    {"After", View::Callback::VIEW_INSET_REMOVED}};
  EXPECT_EQ(recorder->events, expected);
  EXPECT_EQ(View::Callback::VIEW_NAME_CHANGE, 0);
  // A node mask of 0 keeps OSG's traversals out of the camera, so nothing of the view is drawn.
  EXPECT_EQ(view->getCamera()->getNodeMask(), 0u) << "hidden";
}

TEST(ViewTest, ViewManagerListsViewsWithTheirInsetsAndTellsCallbacks)
{
  osg::ref_ptr<ViewManager> manager = new ViewManager;
  osg::ref_ptr<Recorder<ViewManager::Callback>> recorder = new Recorder<ViewManager::Callback>;
  manager->addCallback(recorder);
  osg::ref_ptr<View> top = namedView("Top"), first = namedView("First"), later = namedView("Later");
  // One inset joins before its host is added to the manager and one after, as the manager must
  // pick up both.
  top->addInset(first);
  manager->addView(top);
  top->addInset(later);
  EXPECT_EQ(top->getViewManager(), manager.get());
  EXPECT_EQ(later->getViewManager(), manager.get());
  std::vector<View*> views;
  manager->getViews(views);
  // A host comes first, then its insets in the order they were added.
  EXPECT_EQ(views, (std::vector<View*>{top.get(), first.get(), later.get()}));
  EXPECT_EQ(manager->getViewByName("Later"), later.get());
  // The viewer underneath counts each inset as a view of its own: one host and two insets make 3.
  EXPECT_EQ(manager->getViewer()->getNumViews(), 3u);

  // Taking an inset from its host also takes it from the manager, which tells its removal at once.
  top->removeInset(first);
  manager->removeView(top);
  // The vector still holds three views from the call above; getViews replaces its contents and
  // does not append.
  manager->getViews(views);
  EXPECT_TRUE(views.empty());
  EXPECT_EQ(manager->getViewer()->getNumViews(), 0u);
  // 0 is a view added, 1 a view removed. A host is told before its insets on the way in, but after
  // them on the way out: removing Top first removes Later, the inset it still has.
  const std::vector<std::pair<std::string, int>> expected = {
    {"Top", 0}, {"First", 0}, {"Later", 0}, {"First", 1}, {"Later", 1}, {"Top", 1}};
  EXPECT_EQ(recorder->events, expected);
}

TEST(ViewTest, FocusMovesBetweenTheViewAndItsInsetsWithTheirBorders)
{
  osg::ref_ptr<View> top = namedView("Top"), inset = namedView("Inset"), stranger = namedView("Stranger");
  top->addInset(inset);
  FocusManager* focus = top->getFocusManager();
  ASSERT_NE(focus, nullptr);
  // Host and inset share one focus manager, which is how focus on one can take it from the other.
  EXPECT_EQ(inset->getFocusManager(), focus);
  EXPECT_EQ(focus->getFocusedView(), nullptr);

  osg::ref_ptr<Recorder<FocusManager::Callback>> recorder = new Recorder<FocusManager::Callback>;
  focus->addCallback(recorder);
  const View::BorderProperties focused(osg::Vec4f(1.0f, 1.0f, 0.0f, 1.0f), 3);
  const View::BorderProperties unfocused(osg::Vec4f(0.2f, 0.2f, 0.2f, 1.0f), 1);
  focus->setFocusedBorderProperties(focused);
  focus->setUnfocusedBorderProperties(unfocused);

  // Focusing one view sets the borders of both: the inset gets the focused look and the host the
  // unfocused one.
  focus->focus(inset);
  EXPECT_EQ(focus->getFocusedView(), inset.get());
  EXPECT_EQ(inset->getBorderProperties(), focused);
  EXPECT_EQ(top->getBorderProperties(), unfocused);
  focus->focus(stranger);  // not one of these views: ignored
  EXPECT_EQ(focus->getFocusedView(), inset.get());
  focus->focus(top);
  EXPECT_EQ(top->getBorderProperties(), focused);
  EXPECT_EQ(inset->getBorderProperties(), unfocused);
  focus->clearFocus();
  EXPECT_EQ(focus->getFocusedView(), nullptr);

  // A focused inset that is removed leaves no view focused.
  focus->focus(inset);
  // The inset is no longer one of this manager's views, so it must lose the focus with its place;
  // the loss is told like any other.
  top->removeInset(inset);
  EXPECT_EQ(focus->getFocusedView(), nullptr);

  // 0 is focus gained, 1 focus lost. When focus moves, the loss is told before the gain. The
  // stranger leaves no entry, and clearing the focus tells the loss for Top.
  const std::vector<std::pair<std::string, int>> expected = {
    {"Inset", 0}, {"Inset", 1}, {"Top", 0}, {"Top", 1}, {"Inset", 0}, {"Inset", 1}};
  EXPECT_EQ(recorder->events, expected);
}

TEST(ViewTest, ViewpointsJumpOrFlyOverTheirTime)
{
  osg::ref_ptr<View> view = namedView("View");
  // Latitude comes before longitude here, then altitude, heading, pitch, range and duration. A
  // duration of 0 jumps at once, so the checks need no frame.
  view->lookAt(10.0, 20.0, 0.0, 30.0, -45.0, 1.0e6, 0.0);
  osgEarth::Viewpoint now = view->getViewpoint();
  // The focal point keeps longitude in x and latitude in y, the reverse of the order lookAt takes
  // them in.
  EXPECT_NEAR(now.focalPoint()->y(), 10.0, 1e-9);
  EXPECT_NEAR(now.focalPoint()->x(), 20.0, 1e-9);
  EXPECT_NEAR(now.heading()->as(osgEarth::Units::DEGREES), 30.0, 1e-9);
  EXPECT_NEAR(now.pitch()->as(osgEarth::Units::DEGREES), -45.0, 1e-9);
  EXPECT_NEAR(now.range()->as(osgEarth::Units::METERS), 1.0e6, 1e-6);

  // This constructor takes longitude first, so the target is 40 degrees east on the equator. The
  // flight advances with the frames, and as none is run the longitude is still 20 below.
  view->setViewpoint(osgEarth::Viewpoint("", 40.0, 0.0, 0.0, 0.0, -90.0, 2.0e6), 5.0);
  EXPECT_TRUE(view->getEarthManipulator()->isSettingViewpoint()) << "a flight of 5 s starts";
  EXPECT_NEAR(view->getViewpoint().focalPoint()->x(), 20.0, 1e-9) << "not moved before the next frame";
}

TEST(ViewTest, TetherFollowsANodeAndEndsWhenTheNodeGoes)
{
  osg::ref_ptr<View> view = namedView("View");
  // Earth-centred metres: the equatorial radius along x puts the node on the surface where the
  // equator meets the prime meridian.
  osg::ref_ptr<osg::MatrixTransform> node = new osg::MatrixTransform(osg::Matrixd::translate(6378137.0, 0.0, 0.0));
  // Only the range is filled in, and the tethered view must take it up.
  osgEarth::Viewpoint from;
  from.range() = osgEarth::Distance(5000.0, osgEarth::Units::METERS);
  view->tetherCamera(node, from, 0.0);
  EXPECT_EQ(view->getCameraTether(), node.get());
  EXPECT_NEAR(view->getViewpoint().range()->as(osgEarth::Units::METERS), 5000.0, 1e-9);

  view->tetherCamera(nullptr);
  EXPECT_EQ(view->getCameraTether(), nullptr) << "a null node releases the tether";

  view->tetherCamera(node);
  // Drops the test's only reference. The tether must not keep the node alive, or the next check
  // would still find it.
  node = nullptr;
  EXPECT_EQ(view->getCameraTether(), nullptr) << "the node went away";
  // The result does not matter; the call has to cope with a tether whose node is gone.
  view->getViewpoint();  // still answers
}

TEST(ViewTest, OverheadModeLooksStraightDown)
{
  osg::ref_ptr<View> view = namedView("View");
  // Starts away from both expected values, so the pitch of -90 and the heading of 0 can only come
  // from overhead mode.
  view->lookAt(0.0, 0.0, 0.0, 45.0, -30.0, 1.0e6);
  view->enableOverheadMode(true);
  EXPECT_TRUE(view->isOverheadEnabled());
  EXPECT_NEAR(view->getViewpoint().pitch()->as(osgEarth::Units::DEGREES), -90.0, 1e-9);
  EXPECT_NEAR(view->getViewpoint().heading()->as(osgEarth::Units::DEGREES), 0.0, 1e-9);
}

TEST(ViewTest, FieldOfViewSetsTheProjection)
{
  osg::ref_ptr<View> view = namedView("View");
  // The aspect ratio is taken from the viewport: 200 / 100 = 2.
  view->getCamera()->setViewport(0, 0, 200, 100);
  view->setFovY(60.0);
  double fovy, aspect, zNear, zFar;
  view->getCamera()->getProjectionMatrixAsPerspective(fovy, aspect, zNear, zFar);
  EXPECT_NEAR(fovy, 60.0, 1e-9);
  EXPECT_NEAR(aspect, 2.0, 1e-12);
  view->setFovX(90.0);
  // From here the horizontal angle rules and the vertical one follows from the aspect ratio: 90
  // degrees across at 2 to 1 gives 2 * atan(0.5), about 53.13 degrees, in place of the 60 set
  // above.
  view->setFovXEnabled(true);
  view->getCamera()->getProjectionMatrixAsPerspective(fovy, aspect, zNear, zFar);
  // tan(fovy / 2) = tan(45 degrees) / 2.
  EXPECT_NEAR(fovy, osg::RadiansToDegrees(2.0 * std::atan(0.5)), 1e-9);
}

TEST(ViewTest, HudViewDrawsOverItsHost)
{
  osg::ref_ptr<View> host = namedView("Host");
  host->getCamera()->setViewport(0, 0, 640, 480);
  osg::ref_ptr<View> hud = namedView("Super HUD");
  hud->setUpViewAsHUD(host);
  EXPECT_EQ(hud->type(), View::VIEW_SUPERHUD);
  EXPECT_EQ(hud->getHostView(), host.get());
  // With no manipulator, mouse navigation does not move the HUD; code that goes through all views
  // must expect null here.
  EXPECT_EQ(hud->getEarthManipulator(), nullptr);
  // Clears depth but not colour, so the host's picture stays visible beneath and its depths do not
  // hide the HUD.
  EXPECT_EQ(hud->getCamera()->getClearMask(), static_cast<GLbitfield>(GL_DEPTH_BUFFER_BIT));
  double x, y, w, h;
  // No extents were set: the HUD covers the whole of its host.
  hud->getPixelRect(&x, &y, &w, &h);
  EXPECT_EQ(w, 640.0);
  EXPECT_EQ(h, 480.0);
  osg::Camera* overlay = host->getOrCreateHUD();
  EXPECT_EQ(host->getOrCreateHUD(), overlay) << "created once";
  // An absolute frame ignores the host's view matrix, so the overlay stays put while the camera
  // moves.
  EXPECT_EQ(overlay->getReferenceFrame(), osg::Transform::ABSOLUTE_RF);
}

TEST(ViewTest, CallbacksHearOverheadAndCockpitModeChanges)
{
  osg::ref_ptr<View> view = namedView("View");
  osg::ref_ptr<Recorder<View::Callback>> recorder = new Recorder<View::Callback>;
  view->addCallback(recorder);
  osg::ref_ptr<osg::MatrixTransform> node = new osg::MatrixTransform(osg::Matrixd::translate(6378137.0, 0.0, 0.0));
  // The event does not say whether the mode went on or off, so switching on and then off gives the
  // same entry twice; a listener has to ask the view for its state.
  view->enableOverheadMode(true);
  view->enableOverheadMode(true);  // unchanged: not told
  view->enableOverheadMode(false);
  view->enableCockpitMode(node);
  view->enableCockpitMode(node);  // still on: not told
  // A null node is how cockpit mode is switched off.
  view->enableCockpitMode(nullptr);
  view->enableCockpitMode(nullptr);  // already off: not told
  const std::vector<std::pair<std::string, int>> expected = {
    {"View", View::Callback::VIEW_OVERHEAD_MODE_CHANGE}, {"View", View::Callback::VIEW_OVERHEAD_MODE_CHANGE},
    {"View", View::Callback::VIEW_COCKPIT_MODE_CHANGE}, {"View", View::Callback::VIEW_COCKPIT_MODE_CHANGE}};
  EXPECT_EQ(recorder->events, expected);
}
