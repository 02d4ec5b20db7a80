// The screen-image bookmark with pictures written for the test: reading, the summary line, the HUD
// item it shows (inspected, not drawn), and its editor with the unit switch and the event-time
// override of Always Show.

#include <memory>
#include <string>
#include <QCheckBox>
#include <QImage>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>
#include <osgViewer/View>
#include "extensions/bookmarks/events/FrameLookup.h"
#include "extensions/bookmarks/events/HostEventResources.h"
#include "extensions/bookmarks/events/ImageChangeFrame.h"
#include "extensions/bookmarks/events/KelImageChange.h"
#include "kelUtil/HudImage.h"
#include "kelUtil/HudManager.h"
#include "pluginserver/dataapi/test/DataApiTestSupport.h"
#include "pluginserver/dispatch/PluginApiContext.h"
#include "plugins/common/bookmarks/frames/FrameSignalProvider.h"
#include "qttoolkit/widgets/FileSelectorWidget.h"
#include "testing/ExtensionHost.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"

using Orvane::BookmarkEvents::ImageChangeFrame;
using Orvane::BookmarkEvents::KelImageChange;

namespace
{

/// The host window with the scenario's clock.
class ClockHostWindow : public extensionTest::HostWindow
{
public:
  explicit ClockHostWindow(kelCore::Clock* clock) : clock_(clock) {}
  kelCore::Clock* clock() const override { return clock_; }

private:
  kelCore::Clock* clock_;
};

// Sets up a 1000 by 500 view with a HUD, a scenario clock and two files, one a real picture and
// one not. Members are built in the order declared and destroyed in reverse, so the store must
// precede the scenario, and the scenario the host that takes its clock. The page comes last, so
// the editor in it goes before the signal provider and the HUD.
class ImageChangeTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    Orvane::BookmarkEvents::initializeHostEventResources();
    view_ = new osgViewer::View;
    // The unit tests rely on these sizes: one percent is 10 pixels across and 5 pixels down.
    view_->getCamera()->setViewport(0, 0, 1000, 500);
    group_ = new osg::Group;
    hud_ = std::make_unique<kelUtil::HudManager>(view_.get(), group_.get());
    // The 40 by 30 size is what the tests expect wherever the original size is in use.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(QString::fromStdString(scratch_.path() + "/logo.png"));
    // The file exists but holds text, which separates a failed load from a missing file.
    scratch_.write("broken.png", "no picture here");
    // The begin time reaches the event through this chain: the scenario and reference year go into
    // data_, data_ into the plugin API, and that into the services each event is given.
    data_->setScenario(&scenario_);
    data_->setReferenceYear(2024);
    api_->setDoVeri(data_);
    services_.setPluginApi(api_);
    // Sixty seconds into the year, so the clock's own start can be told from the start of the
    // reference year, which is second 0.
    scenario_.clock()->setStartTime(kelCore::TimeStamp(2024, kelCore::Seconds(60.0)));
  }

  /// An event read from the text form.
  std::unique_ptr<KelImageChange> read(const std::string& form)
  {
    auto event = std::make_unique<KelImageChange>(hud_.get(), services_);
    event->setText(form, nullptr);
    return event;
  }

  std::string logo() const { return scratch_.path() + "/logo.png"; }
  // Counts the items attached to the HUD camera, so tests can tell what is shown without drawing a
  // frame.
  unsigned int hudItems() const { return hud_->camera()->getNumChildren(); }

  // The event builds its editor into page_, and the frame is then looked up from the page. The
  // frame is left unpopulated; a test that needs the event's values in it calls populateFrame()
  // itself.
  ImageChangeFrame* buildFrame(const KelImageChange& event)
  {
    event.constructFrame(&page_, &signals_);
    return Orvane::BookmarkEvents::frameOf<ImageChangeFrame>(&page_);
  }

  kelTest::ScratchDirectory scratch_;
  kelData::MemoryDataStore store_;
  PIServerTest::FakeScenario scenario_{store_};
  std::shared_ptr<PIServer::DoVeriImpl> data_ = std::make_shared<PIServer::DoVeriImpl>(store_);
  std::shared_ptr<PIServer::PluginApiContext> api_ = std::make_shared<PIServer::PluginApiContext>(nullptr);
  ClockHostWindow host_{scenario_.clock()};
  Orvane::Gui::ExtensionServices services_{&host_, false};
  osg::ref_ptr<osgViewer::View> view_;
  osg::ref_ptr<osg::Group> group_;
  std::unique_ptr<kelUtil::HudManager> hud_;
  Ternelo2::BookmarkEvents::FrameSignalProvider signals_;
  QWidget page_;
};

}

TEST_F(ImageChangeTest, TheSummaryShowsFilePlacementSizeAndDuration)
{
  struct Case
  {
    std::string form;
    std::string text;
  };
  const std::string found = "\"" + logo() + "\"";
  const std::string missing = "\"" + scratch_.path() + "/gone.png\"";
  // After the name come x, y, the percent flag, width, height and duration. The eighth value is
  // Always Show and the last one original size: the third case sets both and gets 40 by 30 in
  // place of 100 by 50, with no duration. The fourth sets only the last, so the duration stays,
  // but without a picture there is no size to show.
  const std::vector<Case> cases = {
    {found + " 10 20 0 100 50 5 0 0 L B 0", "logo.png  x:10 y:20 w:100 h:50 5 sec"},
    {found + " 10 20 1 50 25 5 0 0 L B 0", "logo.png % x:10.00 y:20.00 w:50.00 h:25.00 5 sec"},
    {found + " 10 20 0 100 50 5 0 1 L B 1", "logo.png  x:10 y:20 w:40 h:30 Always Show"},
    {missing + " 10 20 0 100 50 5 0 0 L B 1", "gone.png (N/A: Image not found)  x:10 y:20 w: N/A h: N/A 5 sec"},
  };
  // Collects the warning that the missing picture causes while the cases are read.
  kelTest::NotifyCapture capture;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.form);
    EXPECT_EQ(c.text, read(c.form)->userTextString());
  }
}

TEST_F(ImageChangeTest, MissingAndUnreadablePicturesAreReportedAndLeaveTheEventInvalid)
{
  kelTest::NotifyCapture capture;
  const std::string missing = scratch_.path() + "/gone.png";
  const std::string broken = scratch_.path() + "/broken.png";
  EXPECT_FALSE(read("\"" + missing + "\"")->isEventValid());
  const std::unique_ptr<KelImageChange> unreadable = read("\"" + broken + "\"");
  EXPECT_FALSE(unreadable->isEventValid());
  // Showing an event without a picture adds no HUD item and no third message.
  unreadable->displayImage();
  EXPECT_EQ(0u, hudItems());
  // Asserted, since the lines below index both messages. A missing file is a warning, an
  // unreadable one an error.
  ASSERT_EQ(2u, capture.messages().size());
  EXPECT_EQ("[Image Bookmarks] Unable to find image file: " + missing, capture.messages()[0].text);
  EXPECT_EQ(kelNotify::NOTIFY_WARN, capture.messages()[0].severity);
  EXPECT_EQ("[Image Bookmarks] Unable to load image: " + broken, capture.messages()[1].text);
  EXPECT_EQ(kelNotify::NOTIFY_ERROR, capture.messages()[1].severity);
}

TEST_F(ImageChangeTest, ThePictureIsReadOncePerNameAndACloneHasNone)
{
  const std::unique_ptr<KelImageChange> event = read("\"" + logo() + "\"");
  ASSERT_TRUE(event->isEventValid());
  // The clone carries the file name but not the picture, so it is invalid and shows nothing until
  // it reads the file itself.
  std::unique_ptr<Ternelo2::BookmarkEvents::BMEvent> copy(event->clone());
  EXPECT_EQ(event->filename(), static_cast<KelImageChange&>(*copy).filename());
  EXPECT_FALSE(copy->isEventValid());
  static_cast<KelImageChange&>(*copy).displayImage();
  EXPECT_EQ(0u, hudItems());

  // Starts after the first read, so it holds only what the later setText() calls report.
  kelTest::NotifyCapture capture;
  event->setText("\"" + logo() + "\"", nullptr);
  EXPECT_TRUE(event->isEventValid());
  EXPECT_TRUE(capture.messages().empty());
  // An empty name drops the picture read before and is reported as a missing file with nothing
  // after the colon.
  event->setText("\"\"", nullptr);
  EXPECT_FALSE(event->isEventValid());
  EXPECT_EQ("[Image Bookmarks] Unable to find image file: ", capture.text());
}

TEST_F(ImageChangeTest, ShowsThePictureInTheImageBinAndAlwaysShowMakesItAgainEachTime)
{
  // The text asks for 100 by 50 but also sets original size, so the item must measure 40 by 30 in
  // pixels.
  const std::unique_ptr<KelImageChange> event = read("\"" + logo() + "\" 10 20 0 100 50 5 0 1 R C 1");
  event->execute(kelCore::TimeStamp(2024, kelCore::Seconds(0.0)), false);
  const kelUtil::HudImage* first = event->hudImage();
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(40.0, first->width());
  EXPECT_EQ(30.0, first->height());
  EXPECT_FALSE(first->widthIsPercent());
  EXPECT_EQ(kelUtil::ALIGN_RIGHT, first->hAlignment());
  EXPECT_EQ(kelUtil::ALIGN_CENTER_Y, first->vAlignment());
  EXPECT_EQ(1, first->getStateSet()->getBinNumber());
  EXPECT_EQ("RenderBin", first->getStateSet()->getBinName());
  // Keeps the first item alive. Were it freed, the second could be allocated at the same address
  // and the pointer comparison below would prove nothing.
  const osg::ref_ptr<const kelUtil::HudImage> kept = first;
  event->execute(kelCore::TimeStamp(2024, kelCore::Seconds(1.0)), false);
  EXPECT_NE(kept.get(), event->hudImage());
  // Still one item: the old one left the HUD when the new one was made.
  EXPECT_EQ(1u, hudItems());
  event->cancel();
  EXPECT_EQ(0u, hudItems());
}

TEST_F(ImageChangeTest, UnknownAlignmentsAnchorLeftAndTop)
{
  // 3 lies within the alignments' range, but names none of them.
  class Misaligned : public KelImageChange
  {
  public:
    using KelImageChange::KelImageChange;
    void misalign()
    {
      horizontal_ = static_cast<HorizontalAlignment>(3);
      vertical_ = static_cast<VerticalAlignment>(3);
    }
  };
  Misaligned event(hud_.get(), services_);
  event.setText("\"" + logo() + "\"", nullptr);
  // Done after the text is read, so reading it cannot replace the forced values, and before
  // display, which translates them.
  event.misalign();
  event.displayImage();
  ASSERT_NE(nullptr, event.hudImage());
  EXPECT_EQ(kelUtil::ALIGN_LEFT, event.hudImage()->hAlignment());
  EXPECT_EQ(kelUtil::ALIGN_TOP, event.hudImage()->vAlignment());
}

TEST_F(ImageChangeTest, TheUnitSwitchConvertsByTheViewSizeOnce)
{
  // In a 1000 by 500 view, x 250 is 25 percent and width 500 is 50 percent of the width; y 100 is
  // 20 percent and height 50 is 10 percent of the height.
  const std::unique_ptr<KelImageChange> event = read("\"" + logo() + "\" 250 100 0 500 50 5 0 0 L B 0");
  ImageChangeFrame* frame = buildFrame(*event);
  ASSERT_NE(nullptr, frame);
  event->populateFrame(&page_);
  frame->setUsePercentages(true);
  // The repeated call must change nothing. A second conversion would turn x from 25 into 2.5.
  frame->setUsePercentages(true);
  EXPECT_DOUBLE_EQ(25.0, frame->xPosition());
  EXPECT_DOUBLE_EQ(20.0, frame->yPosition());
  EXPECT_DOUBLE_EQ(50.0, frame->width());
  EXPECT_DOUBLE_EQ(10.0, frame->height());
  frame->setUsePercentages(false);
  EXPECT_DOUBLE_EQ(250.0, frame->xPosition());
  EXPECT_DOUBLE_EQ(100.0, frame->yPosition());
  EXPECT_DOUBLE_EQ(500.0, frame->width());
  EXPECT_DOUBLE_EQ(50.0, frame->height());

  // An event in percent is shown in percent and reads back so.
  const std::unique_ptr<KelImageChange> inPercent = read("\"" + logo() + "\" 30 40 1 20 10 7 0 0 C T 0");
  // The frame is back in pixels here, so populating has to change the unit without converting the
  // new values; 30 taken as pixels would become 3.
  inPercent->populateFrame(&page_);
  EXPECT_TRUE(frame->usePercentages());
  EXPECT_DOUBLE_EQ(30.0, frame->xPosition());
  // A fresh event that gets everything from the page, so its summary shows what the editor really
  // holds.
  KelImageChange edited(hud_.get(), services_);
  edited.updateFromFrame(&page_);
  EXPECT_EQ("logo.png % x:30.00 y:40.00 w:20.00 h:10.00 7 sec", edited.userTextString());
}

TEST_F(ImageChangeTest, AViewWiderThanThePixelRangeClampsAFullWidth)
{
  view_->getCamera()->setViewport(0, 0, 5000, 500);
  // 100 percent of a view 5000 pixels wide would be 5000 pixels; x and width both stop at 4096,
  // the upper end of the pixel range.
  const std::unique_ptr<KelImageChange> event = read("\"" + logo() + "\" 100 0 1 100 10 5 0 0 L B 0");
  ImageChangeFrame* frame = buildFrame(*event);
  event->populateFrame(&page_);
  frame->setUsePercentages(false);
  EXPECT_DOUBLE_EQ(4096.0, frame->xPosition());
  EXPECT_DOUBLE_EQ(4096.0, frame->width());
}

TEST_F(ImageChangeTest, TheEditorsBoxesFollowOriginalSizeAndAlwaysShow)
{
  const std::unique_ptr<KelImageChange> event = read("\"" + logo() + "\"");
  ImageChangeFrame* frame = buildFrame(*event);
  auto* width = page_.findChild<QWidget*>("widthSliderSpinBox");
  auto* duration = page_.findChild<QWidget*>("durationSliderSpinBox");
  auto* wallClock = page_.findChild<QWidget*>("wallClock");
  // The frame has not been populated, so this is its initial state: original size is on and the
  // width cannot be edited.
  EXPECT_FALSE(width->isEnabled());
  frame->setUseOriginalSize(false);
  EXPECT_TRUE(width->isEnabled());

  std::vector<std::pair<bool, kelCore::TimeStamp>> overrides;
  QObject::connect(&signals_, &Ternelo2::BookmarkEvents::FrameSignalProvider::eventTimeOverridden,
    [&overrides](bool on, kelCore::TimeStamp time) { overrides.emplace_back(on, time); });
  frame->setAlwaysShow(true);
  EXPECT_FALSE(duration->isEnabled());
  EXPECT_FALSE(wallClock->isEnabled());
  frame->setAlwaysShow(false);
  EXPECT_TRUE(duration->isEnabled());
  // One signal for each switch. Turning Always Show on sends the clock's start at 60 seconds;
  // turning it off sends a default time stamp.
  ASSERT_EQ(2u, overrides.size());
  EXPECT_TRUE(overrides[0].first);
  EXPECT_EQ(kelCore::TimeStamp(2024, kelCore::Seconds(60.0)), overrides[0].second);
  EXPECT_FALSE(overrides[1].first);
  EXPECT_EQ(kelCore::TimeStamp(), overrides[1].second);
  // The check asks for the override as it stands.
  EXPECT_FALSE(event->isGuiValid(&page_));
  EXPECT_EQ(3u, overrides.size());
}

TEST_F(ImageChangeTest, AlwaysShowTakesTheBeginThatThePluginApiReports)
{
  // A clock without a begin of its own begins with the scenario's reference year.
  scenario_.clock()->setStartTime(kelCore::MIN_TIME_STAMP);
  const std::unique_ptr<KelImageChange> event = read("\"" + logo() + "\"");
  ImageChangeFrame* frame = buildFrame(*event);
  // Attached after the frame is built, so only the switch below is counted.
  QSignalSpy overrides(&signals_, &Ternelo2::BookmarkEvents::FrameSignalProvider::eventTimeOverridden);
  frame->setAlwaysShow(true);
  ASSERT_EQ(1, overrides.count());
  EXPECT_TRUE(overrides.at(0).at(0).toBool());
  // Second 0 of 2024 comes from the reference year given in SetUp(), not from the 60-second start
  // that this test replaced.
  EXPECT_EQ(kelCore::TimeStamp(2024, kelCore::Seconds(0.0)), overrides.at(0).at(1).value<kelCore::TimeStamp>());
}

TEST_F(ImageChangeTest, OnlyANameEnteredInTheSelectorChangesTheValidity)
{
  const std::unique_ptr<KelImageChange> event = read("\"" + logo() + "\"");
  ImageChangeFrame* frame = buildFrame(*event);
  QSignalSpy validity(frame, &ImageChangeFrame::isValidChanged);
  event->populateFrame(&page_);
  // Populating puts the name in the selector and makes the page valid, yet emits no
  // isValidChanged.
  EXPECT_EQ(QString::fromStdString(logo()), frame->filename());
  EXPECT_TRUE(event->isGuiValid(&page_));
  EXPECT_EQ(0, validity.count());
  auto* selector = page_.findChild<kelQt::FileSelectorWidget*>("fileSelector");
  // The test writes no such file: a name is enough for the editor. The signal reports true because
  // populating had not announced the valid state.
  selector->setFilename(QStringLiteral("other.png"));
  ASSERT_EQ(1, validity.count());
  EXPECT_TRUE(validity.at(0).at(0).toBool());
}
