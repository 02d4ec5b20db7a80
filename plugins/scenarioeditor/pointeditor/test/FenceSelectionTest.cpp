// The fence selection of a platform's points through the host's calls, recorded by a globe that
// answers the cursor position and keeps the animated lines, and by widgets that count the mouse grabs:
// a drag draws the box, a release selects the points inside it, the date line, the edges and a press
// off the globe.

#include <cmath>
#include <vector>
#include <QIcon>
#include <QImage>
#include <QSignalSpy>
#include <QToolButton>
#include <gtest/gtest.h>
#include "core/time/Angle.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/pointeditor/FenceSelectionWidget.h"
#include "testing/PluginHost.h"
#include "testing/RecordingGlobe.h"

// Drives a FenceSelectionWidget with hand-made mouse events and checks what it draws, selects and
// grabs. The fixture puts a recording globe and counting widgets into the host's context, builds a
// platform of five points and hands its id to the widget. The cursor position reaches the widget
// through the globe and not through the event, so a test moves the cursor first and sends the
// press, motion or release after it. The chosen times come back in the selectedTimes signal, and
// the declaration here lets a QVariant carry their vector to the signal spies.
Q_DECLARE_METATYPE(std::vector<double>)

namespace
{

// Tests write positions in degrees and multiply by this factor, because the points and the globe's
// cursor take radians.
constexpr double DEG = kelCore::DEG2RAD;

using PluginHostTest::AnimatedLine;

class FenceSelectionTest : public ::testing::Test
{
protected:
  // GoogleTest calls this after the members are built, so the fence already exists when the globe
  // and the widgets enter the context.
  void SetUp() override
  {
    host.host.context->setPiOrvane(globe);
    host.host.context->setPiGui(widgets);
    const DOVeri::PIPlatformHeader header("plane", 0, "aircraft");
    const DOVeri::PIPlatformPoint first = at(-5.0, 15.0, 175.0);
    plane = DOVeri::createPlatform(&header, &first);
    // With the first point at 15 N 175 E, each position serves a case: 179 W lies just over the
    // date line, longitude 0 suits a box around the prime meridian, 10 N 170 E falls on a box
    // corner, and 25 N is north of the boxes that end at 20 N.
    const std::vector<DOVeri::PIPlatformPoint> rest{at(10.0, 15.0, -179.0), at(20.0, 15.0, 0.0), at(30.0, 10.0, 170.0),
      at(40.0, 25.0, 175.0)};
    // A failure here leaves SetUp at once, so the fence never gets the id of a half-filled
    // platform.
    ASSERT_EQ(0, DOVeri::addDataPoints(plane, &rest));
    fence.setUniqueId(plane);
  }

  // Builds a position-only point at altitude 0; the other three vectors are passed as invalid, and
  // the frame is latitude, longitude, altitude.
  static DOVeri::PIPlatformPoint at(double time, double latDeg, double lonDeg)
  {
    return DOVeri::PIPlatformPoint(time, DOVeri::PIPoint(latDeg * DEG, lonDeg * DEG, 0.0), DOVeri::PI_INVALID_POINT,
      DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
  }

  // Also brings the cursor back after a test has set onGlobe to false: the presses that follow
  // such a move are expected to be used.
  void moveTo(double latDeg, double lonDeg) { globe->moveTo(latDeg * DEG, lonDeg * DEG); }

  // The event object stays at its defaults, so the type and the globe's cursor are all that
  // varies. The result tells whether the widget used the event.
  bool event(PIGUI::PIMouseEventType_t type) { return fence.handleMouseEvent(type, PIGUI::PIMouseEvent()); }

  /// A drag from one corner over the other, released there; the times selected, or none when nothing was emitted.
  std::vector<std::vector<double>> drag(double lat1, double lon1, double lat2, double lon2)
  {
    // A spy of its own for each call, so the returned lists hold the signals of this drag and none
    // of an earlier one.
    QSignalSpy emitted(&fence, &QtSep::FenceSelectionWidget::selectedTimes);
    moveTo(lat1, lon1);
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(event(PIGUI::PI_MOUSEEVENT_LEFTPRESS));
    moveTo(lat2, lon2);
    EXPECT_TRUE(event(PIGUI::PI_MOUSEEVENT_MOTION));
    EXPECT_TRUE(event(PIGUI::PI_MOUSEEVENT_LEFTRELEASE));
    // One entry for each signal: an empty outer list means no signal, while an empty inner list
    // means a signal for a box without points.
    std::vector<std::vector<double>> lists;
    for (const QList<QVariant>& arguments : emitted)
      lists.push_back(arguments.at(0).value<std::vector<double>>());
    return lists;
  }

  // A click toggles the button, so this turns the tool on only while the button is up; a second
  // call would turn it off.
  void turnOn() { fence.findChild<QToolButton*>("selectToolButton")->click(); }

  // Members are destroyed in reverse order, so the fence goes first and the host last, while the
  // globe and the widgets are still there.
  PluginHostTest::PluginHost host;
  std::shared_ptr<PluginHostTest::RecordingGlobe> globe = std::make_shared<PluginHostTest::RecordingGlobe>();
  std::shared_ptr<PluginHostTest::GrabbingWidgets> widgets = std::make_shared<PluginHostTest::GrabbingWidgets>();
  QtSep::FenceSelectionWidget fence;
  uint64_t plane = 0;
};

TEST_F(FenceSelectionTest, TheButtonIsACheckableRaisedImageWithoutText)
{
  const QToolButton& button = *fence.findChild<QToolButton*>("selectToolButton");
  const QImage drawn(":/ViZidudidiDuredi/images/Selection.png");
  // Without this check a missing resource could pass unnoticed, because two null images compare
  // equal.
  ASSERT_FALSE(drawn.isNull());
  ASSERT_FALSE(button.icon().isNull());
  // The icon is asked for at the image's own size, so no scaling disturbs the pixels, and both
  // sides are brought to one format because the way through a pixmap may change it.
  EXPECT_TRUE(drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
              button.icon().pixmap(drawn.size()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
  EXPECT_FALSE(button.icon().pixmap(button.iconSize()).isNull());
  EXPECT_TRUE(button.text().isEmpty());
  EXPECT_TRUE(button.autoRaise());
  EXPECT_TRUE(button.isCheckable());
  EXPECT_FALSE(button.isChecked());
  EXPECT_TRUE(button.toolTip().contains("Fence Selection"));
}

// Follows one drag from the button to the signal: the press fixes one corner, each motion redraws
// the box up to the cursor, and the release sends the times and clears the lines.
TEST_F(FenceSelectionTest, ADragDrawsTheBoxAndTheReleaseSelectsThePointsInside)
{
  // Must come before a spy on selectedTimes is built, since QSignalSpy needs the argument type
  // known to Qt's meta-type system to store it.
  qRegisterMetaType<std::vector<double>>();
  EXPECT_FALSE(event(PIGUI::PI_MOUSEEVENT_LEFTPRESS)) << "off while the button is up";
  turnOn();
  EXPECT_EQ(1, widgets->grabs);

  moveTo(10.0, 170.0);
  ASSERT_TRUE(event(PIGUI::PI_MOUSEEVENT_LEFTPRESS));
  moveTo(20.0, 178.0);
  ASSERT_TRUE(event(PIGUI::PI_MOUSEEVENT_MOTION));
  // Four lines after a press and one motion: the press alone draws nothing.
  ASSERT_EQ(4u, globe->created.size());
  const double la1 = 10.0 * DEG, lo1 = 170.0 * DEG, la2 = 20.0 * DEG, lo2 = 178.0 * DEG;
  // Two edges start at the pressed corner and two at the corner under the cursor. The direction of
  // each line is part of the check, so swapping the ends of an edge fails it. Exact comparison
  // works because moveTo multiplies the same degrees by the same factor.
  const double corners[4][4] = {{la1, lo1, la2, lo1}, {la1, lo1, la1, lo2}, {la2, lo2, la2, lo1}, {la2, lo2, la1, lo2}};
  for (int i = 0; i < 4; ++i)
  {
    const AnimatedLine& line = globe->created[i];
    EXPECT_EQ((std::vector<double>{corners[i][0], corners[i][1], 0.0, corners[i][2], corners[i][3], 0.0}),
      (std::vector<double>{line.latBegin, line.lonBegin, line.altBegin, line.latEnd, line.lonEnd, line.altEnd}))
      << i;
    EXPECT_EQ(0xFF00u, line.stipple1);
    EXPECT_EQ(0x00FFu, line.stipple2);
    EXPECT_EQ(0xFF7300FFu, line.color1);
    EXPECT_EQ(0x0047FFFFu, line.color2);
    EXPECT_EQ(1.0, line.width);
    EXPECT_EQ(50, line.segments);
    EXPECT_EQ(0.0, line.shifts);
    EXPECT_EQ(0.0, line.begin);
    EXPECT_EQ(-1.0, line.end);
    EXPECT_FALSE(line.disableDepth);
  }
  // Each motion puts four new lines in the place of the four before.
  ASSERT_TRUE(event(PIGUI::PI_MOUSEEVENT_MOTION));
  // The first list keeps all lines ever made and the second those still on the globe, so 8 beside
  // 4 proves that the earlier box was taken away.
  EXPECT_EQ(8u, globe->created.size());
  EXPECT_EQ(4u, globe->shown.size());

  QSignalSpy emitted(&fence, &QtSep::FenceSelectionWidget::selectedTimes);
  ASSERT_TRUE(event(PIGUI::PI_MOUSEEVENT_LEFTRELEASE));
  // The others stay out: 179 W is beyond the edge at 178 E, longitude 0 is far away, and 25 N is
  // above 20 N.
  ASSERT_EQ(1, emitted.count());
  // The points at 175 E, 15 N (time -5) and 170 E, 10 N (on the corner) are inside.
  EXPECT_EQ((std::vector<double>{-5.0, 30.0}), emitted.at(0).at(0).value<std::vector<double>>());
  EXPECT_TRUE(globe->shown.empty());

  // Other buttons are never used.
  for (auto type : {PIGUI::PI_MOUSEEVENT_MIDDLEPRESS, PIGUI::PI_MOUSEEVENT_RIGHTPRESS, PIGUI::PI_MOUSEEVENT_MOUSEWHEEL})
    EXPECT_FALSE(event(type)) << type;
}

// Each box is dragged in one direction and, for the first two areas, also in the opposite one,
// which must select the same times.
TEST_F(FenceSelectionTest, BoxesSortTheirCornersAndSpanTheDateLine)
{
  qRegisterMetaType<std::vector<double>>();
  turnOn();
  struct Case
  {
    double lat1, lon1, lat2, lon2;
    std::vector<double> selected;
  };
  // In the first case the longitudes 170 and -170 lie 340 degrees apart, so the box takes the
  // short way of 20 degrees over the date line. It holds 175 E, 179 W and 170 E, times -5, 10 and
  // 30, but not longitude 0. From -10 to 10 the difference is 20 and the box stays around
  // longitude 0, which leaves time 20.
  const std::vector<Case> cases{
    {10.0, 170.0, 20.0, -170.0, {-5.0, 10.0, 30.0}},
    {20.0, -170.0, 10.0, 170.0, {-5.0, 10.0, 30.0}},
    {10.0, -10.0, 20.0, 10.0, {20.0}},
    {20.0, 10.0, 10.0, -10.0, {20.0}},
    {30.0, 30.0, 40.0, 40.0, {}},
  };
  for (const Case& c : cases)
  {
    const auto lists = drag(c.lat1, c.lon1, c.lat2, c.lon2);
    // The last box holds no point and still sends one signal, with an empty list.
    ASSERT_EQ(1u, lists.size()) << c.lat1 << " " << c.lon1;
    EXPECT_EQ(c.selected, lists[0]) << c.lat1 << " " << c.lon1;
  }
}

TEST_F(FenceSelectionTest, APressOffTheGlobeDoesNothingAndTheEndOfTheSelectionFreesTheMouse)
{
  qRegisterMetaType<std::vector<double>>();
  turnOn();
  QSignalSpy emitted(&fence, &QtSep::FenceSelectionWidget::selectedTimes);
  globe->onGlobe = false;
  // With no position to start from, the press begins no drag, so the motion and the release after
  // it are left unused too.
  EXPECT_FALSE(event(PIGUI::PI_MOUSEEVENT_LEFTPRESS));
  EXPECT_FALSE(event(PIGUI::PI_MOUSEEVENT_MOTION));
  EXPECT_FALSE(event(PIGUI::PI_MOUSEEVENT_LEFTRELEASE));
  EXPECT_TRUE(globe->created.empty());
  EXPECT_EQ(0, emitted.count());

  // A release off the globe keeps the corner of the last motion.
  moveTo(14.0, 174.0);
  ASSERT_TRUE(event(PIGUI::PI_MOUSEEVENT_LEFTPRESS));
  moveTo(16.0, 176.0);
  ASSERT_TRUE(event(PIGUI::PI_MOUSEEVENT_MOTION));
  globe->onGlobe = false;
  EXPECT_TRUE(event(PIGUI::PI_MOUSEEVENT_LEFTRELEASE));
  // The box from 14 N 174 E to 16 N 176 E holds the point at 15 N 175 E alone, so the corner of
  // the motion was used.
  ASSERT_EQ(1, emitted.count());
  EXPECT_EQ(std::vector<double>{-5.0}, emitted.at(0).at(0).value<std::vector<double>>());

  // Unchecking during a drag removes the box at once; id 0 ends the selection.
  moveTo(14.0, 174.0);
  ASSERT_TRUE(event(PIGUI::PI_MOUSEEVENT_LEFTPRESS));
  // The cursor has not moved since the press, yet a box without extent is still drawn with four
  // lines.
  ASSERT_TRUE(event(PIGUI::PI_MOUSEEVENT_MOTION));
  EXPECT_EQ(4u, globe->shown.size());
  fence.findChild<QToolButton*>("selectToolButton")->click();
  EXPECT_TRUE(globe->shown.empty());
  // The first release since the tool was turned on: the finished drag before it kept the grab, so
  // several boxes can follow one another.
  EXPECT_EQ(1, widgets->ungrabs);
  turnOn();
  fence.setUniqueId(0);
  EXPECT_EQ(2, widgets->ungrabs);
  EXPECT_FALSE(fence.findChild<QToolButton*>("selectToolButton")->isChecked());
  EXPECT_FALSE(event(PIGUI::PI_MOUSEEVENT_LEFTPRESS));
}

// Changing from one platform to another keeps the button down and the mouse grabbed, unlike id 0,
// and the next box is tested against the new platform's points.
TEST_F(FenceSelectionTest, AnotherPlatformKeepsTheSelectionOnAndHidingEndsIt)
{
  qRegisterMetaType<std::vector<double>>();
  const DOVeri::PIPlatformHeader header("ship", 0, "boat");
  const DOVeri::PIPlatformPoint alone = at(7.0, 45.0, 45.0);
  const uint64_t ship = DOVeri::createPlatform(&header, &alone);
  // The widget has to be visible first, because Qt sends no hide event to a widget that was never
  // shown.
  fence.show();
  turnOn();
  fence.setUniqueId(ship);
  EXPECT_TRUE(fence.findChild<QToolButton*>("selectToolButton")->isChecked());
  EXPECT_EQ(0, widgets->ungrabs);
  EXPECT_EQ((std::vector<std::vector<double>>{{7.0}}), drag(40.0, 40.0, 50.0, 50.0)) << "the new platform's points";

  fence.hide();
  EXPECT_EQ(1, widgets->ungrabs);
  EXPECT_FALSE(fence.findChild<QToolButton*>("selectToolButton")->isChecked());
  EXPECT_FALSE(event(PIGUI::PI_MOUSEEVENT_LEFTPRESS));
}

}
