/*
 * Checks the text a shape's node gives as its label, asked through the node's own callback and so
 * through the manager's label content. One ellipse with a single row at 100 s serves all the
 * tests, which differ in the display fields they set and the time they ask for. Expected position
 * and lateness texts are built with the library's own formatter and time printer, so the tests pin
 * the values rather than the formatting. The last test takes away the drawing, the label content
 * and the manager in turn, and each time the label must be empty.
 */
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include <osg/ref_ptr>
#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "kelVis/StatsTimer.h"
#include "utils/time/TimeString.h"
#include "extensions/labelcontent/labels/test/RecordingInterpreter.h"
#include "extensions/labelcontent/uncertainties/CustomLabelContent.h"
#include "extensions/labelcontent/uncertainties/test/ShapeFixture.h"

namespace {

using Orvane::CustomUncertainties::CustomLabelContent;

/// An ellipse drawn from one row at 100 s, labelled by the manager's label content.
class CustomLabelContentTest : public ShapeFixture
{
protected:
  CustomLabelContentTest()
    : formatter_(&units_), timer_(nullptr, "CustomRenderingLabelContent"),
      content_(new CustomLabelContent({store_, clock_, nullptr, nullptr}, formatter_, units_, nullptr, &interpreter_,
        timer_))
  {
    manager_->setLabelContent(content_.get());
    // With a persistence of 30, the row at 100 s is in force at 105 and not yet at 99, the two
    // times the tests ask for.
    id_ = addShape("Custom Ellipse", staticColumns(), {{100, staticRow(2000, 1000, 0.3)}},
      [](kelData::CustomRenderingPrefs& prefs) { prefs.set_persistence(30); });
  }

  /// The label the node's callback answers at the store's time `time`.
  std::string label(double time, const kelData::DisplayFields& fields)
  {
    // The callback takes no time, so the store and the shape are both brought to `time` before it
    // is asked.
    store_.update(time);
    shape(id_)->update(time);
    return node(id_)->labelContentCallback()->createString(kelData::CustomRenderingPrefs(), fields);
  }

  std::string lateText(double late) const
  {
    return "Late: " + UTILS::printTimeString(late, store_.referenceYear(), kelCore::TIMEFORMAT_SECONDS, 2, false,
      false, UTILS::NUMERIC_BASE_DECIMAL);
  }

  // Declaration order matters here: the members above content_ are built first, and its
  // constructor is handed all of them.
  kelCore::UnitContextAdapter units_;
  kelCore::UnitContextFormatter formatter_;
  kelVis::StatsTimer timer_;
  RecordingInterpreter interpreter_;
  osg::ref_ptr<CustomLabelContent> content_;
  kelData::ObjectId id_ = 0;
};

TEST_F(CustomLabelContentTest, PositionIsTheShapesPlaceInTheLabelsSystem)
{
  kelData::DisplayFields fields;
  fields.set_xlat(true);
  fields.set_ylon(true);
  // 0.5 and 0.2 are the row's latitude and longitude in radians, with latitude written first.
  EXPECT_EQ(formatter_.formatLatitude(0.5, kelCore::DEG_SYM_UTF8, false) + " " +
    formatter_.formatLongitude(0.2, kelCore::DEG_SYM_UTF8, false), label(105, fields));
}

TEST_F(CustomLabelContentTest, LatenessIsTheTimeSinceTheRowInForce)
{
  kelData::DisplayFields fields;
  fields.set_late(true);
  // The row in force is the one at 100, so 105 - 100 = 5 seconds.
  EXPECT_EQ(lateText(5.0), label(105, fields));
  // Without a row at or before the time, the row time is 0.
  EXPECT_EQ(lateText(50.0), shape(id_)->createString(50, *content_, kelData::CustomRenderingPrefs(), fields));
}

TEST_F(CustomLabelContentTest, ScriptSeesTheDrawingTimeAndTheConvertedPoint)
{
  // The clock stands at 106 and the store at 105, so the checks below can tell which time the
  // script runs at and which one its point carries.
  clock_.setTime(kelCore::TimeStamp(store_.referenceYear(), kelCore::Seconds(106.0)));
  kelData::DisplayFields fields;
  fields.set_uselabelcode(true);
  fields.set_labelcode("return 'abc'");
  EXPECT_EQ("abc", label(105, fields));
  ASSERT_EQ(1u, interpreter_.runs.size());
  EXPECT_EQ(id_, interpreter_.runs[0].id);
  EXPECT_DOUBLE_EQ(106.0, interpreter_.runs[0].time);
  // A find result of 0 means the text starts with this; the third coordinate is left out of the
  // match.
  EXPECT_EQ(0u, interpreter_.runs[0].pointText.find("point = DOVeri.PIPlatformPoint(\n        105.000000000000000,\n"
    "        DOVeri.PIPoint(0.500000000000000, 0.200000000000000, ")) << interpreter_.runs[0].pointText;
}

TEST_F(CustomLabelContentTest, LabelIsEmptyWithoutPlaceContentOrManager)
{
  kelData::DisplayFields fields;
  fields.set_xlat(true);
  fields.set_late(true);
  EXPECT_EQ("", label(99, fields)) << "never drawn: the locator stands nowhere";
  // The same fields give text once the row is drawn, so the empty label above came from the
  // missing place.
  EXPECT_NE("", label(105, fields));

  manager_->setLabelContent(nullptr);
  EXPECT_EQ("", label(105, fields));

  // The reference keeps the callback alive for the call made after the manager is destroyed.
  osg::ref_ptr<kelVis::LabelContentCallback> callback = node(id_)->labelContentCallback();
  manager_.reset();
  EXPECT_EQ("", callback->createString(kelData::CustomRenderingPrefs(), fields));
}

}
