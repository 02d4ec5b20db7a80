/*
 * Checks the requests that control proxies send on construction and in a few later calls. A
 * constructor sends a create request, then, except for the label, one that ties the host's handle
 * to the proxy; spinners and sliders finish with a range request. Each row of CONTROLS runs
 * against an answering host, a null parent and a host that does not answer. CONTROL_CALLS feeds
 * single operations to the shared CatchAllCall suite, and the remaining tests cover construction
 * without arguments, isChecked() and the FOX accessors.
 */
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "pluginapi/PIButton.h"
#include "pluginapi/PIColorWell.h"
#include "pluginapi/PIIcon.h"
#include "pluginapi/PILabel.h"
#include "pluginapi/PISlider.h"
#include "pluginapi/PITextField.h"
#include "pluginapi/test/WidgetHost.h"

using namespace PITest;
using namespace PIGUI;

namespace
{


/// A control constructor and what its requests must carry.
struct ControlCase
{
  const char* name;
  // Returns a newly allocated control owned by the caller. The parent may be null, which one of
  // the tests relies on.
  std::function<PIWindow*(PICanvas* parent)> make;
  PIServerFunctions_t code;
  PI_VISUAL_OPTIONS options;
  std::function<std::string(const RecordedRequest&)> argument; ///< the request's own arguments, shown
  std::string expectedArgument;
  std::vector<int> codes;       ///< every request sent, in order
  std::string range;            ///< the range request's minimum and maximum ("" when none)
};

// Makes GoogleTest print the row's name on failure; it is found through the namespace of
// ControlCase.
void PrintTo(const ControlCase& row, std::ostream* out)
{
  *out << row.name;
}

// Joins the label text with whether the callback arrived, so one string compares both: "Go|true"
// for a button given g_noCallback, "One|false" for a radio button made without a callback.
std::string textAndFunction(const RecordedRequest& r)
{
  return r.text + "|" + shown(r.function == &g_noCallback);
}

// The same for controls whose own argument is a number, such as a text field's "30|true".
std::string intAndFunction(const RecordedRequest& r)
{
  return shown(r.intValue) + "|" + shown(r.function == &g_noCallback);
}

// The slider's int is the opposite of its bool argument: passing false for a vertical slider sends
// 1, and the default sends 0. Colors travel as a signed int with red in the top byte and 0xFF in
// the lowest for PIRGB, so PIRGB(1, 2, 3) is 0x010203FF, or 16909311; the default 0xFFFFFF00
// becomes -256. A default range runs from -2147483647 to 2147483647, leaving out the lowest int.
// The label has no naming request, and its codes list has one entry.
const ControlCase CONTROLS[] = {
  {"buttonDefaults", [](PICanvas* p) { return new PIButton(p, "OK\tTip\tStatus"); }, PI_SERVERFUNC_CONTROL_ADDBUTTON,
   layoutOf(0, 0, 2, 2, 2, 2, 2, 2, PI_FRAME_THICK), textAndFunction, "OK\tTip\tStatus|false",
   {PI_SERVERFUNC_CONTROL_ADDBUTTON, MAP}, ""},
  {"button", [](PICanvas* p) { return new PIButton(p, "Go", &g_noCallback, PI_LAYOUT_FIX_WIDTH, 80, 20, 1, 3, 4, 5); },
   PI_SERVERFUNC_CONTROL_ADDBUTTON, layoutOf(80, 20, 1, 3, 4, 5, 2, 2, PI_LAYOUT_FIX_WIDTH), textAndFunction,
   "Go|true", {PI_SERVERFUNC_CONTROL_ADDBUTTON, MAP}, ""},
  {"checkButton", [](PICanvas* p) { return new PICheckButton(p, "Grid", &g_noCallback); },
   PI_SERVERFUNC_CONTROL_ADDCHECKBUTTON, layoutOf(0, 0, 2, 2, 2, 2, 2, 2, 0), textAndFunction, "Grid|true",
   {PI_SERVERFUNC_CONTROL_ADDCHECKBUTTON, MAP}, ""},
  {"radioButton", [](PICanvas* p) { return new PIRadioButton(p, "One"); }, PI_SERVERFUNC_CONTROL_ADDRADIOBUTTON,
   layoutOf(0, 0, 2, 2, 2, 2, 2, 2, 0), textAndFunction, "One|false", {PI_SERVERFUNC_CONTROL_ADDRADIOBUTTON, MAP},
   ""},
  {"label", [](PICanvas* p) { return new PILabel(p, "Name:", PI_JUSTIFY_LEFT, 0, 0, 0, 0, 0, 0); },
   PI_SERVERFUNC_CONTROL_ADDLABEL, layoutOf(0, 0, 0, 0, 0, 0, 2, 2, PI_JUSTIFY_LEFT),
   [](const RecordedRequest& r) { return r.text; }, "Name:", {PI_SERVERFUNC_CONTROL_ADDLABEL}, ""},
  {"textFieldDefaults", [](PICanvas* p) { return new PITextField(p); }, PI_SERVERFUNC_CONTROL_ADDTEXTFIELD,
   layoutOf(0, 0, 2, 2, 2, 2, 2, 2, PI_FRAME_THICK), intAndFunction, "15|false",
   {PI_SERVERFUNC_CONTROL_ADDTEXTFIELD, MAP}, ""},
  {"textField", [](PICanvas* p) { return new PITextField(p, 30, &g_noCallback, PI_TEXTFIELD_PASSWD); },
   PI_SERVERFUNC_CONTROL_ADDTEXTFIELD, layoutOf(0, 0, 2, 2, 2, 2, 2, 2, PI_TEXTFIELD_PASSWD), intAndFunction,
   "30|true", {PI_SERVERFUNC_CONTROL_ADDTEXTFIELD, MAP}, ""},
  {"spinnerDefaults", [](PICanvas* p) { return new PISpinner(p); }, PI_SERVERFUNC_CONTROL_ADDSPINNER,
   layoutOf(0, 0, 2, 2, 2, 2, 2, 2, PI_FRAME_THICK | PI_FRAME_SUNKEN), intAndFunction, "15|false",
   {PI_SERVERFUNC_CONTROL_ADDSPINNER, MAP, PI_SERVERFUNC_CONTROL_SPINNERSETLIMIT}, "-2147483647..2147483647"},
  {"spinner", [](PICanvas* p) { return new PISpinner(p, 5, -3, 9, &g_noCallback, PI_JUSTIFY_RIGHT); },
   PI_SERVERFUNC_CONTROL_ADDSPINNER, layoutOf(0, 0, 2, 2, 2, 2, 2, 2, PI_JUSTIFY_RIGHT), intAndFunction, "5|true",
   {PI_SERVERFUNC_CONTROL_ADDSPINNER, MAP, PI_SERVERFUNC_CONTROL_SPINNERSETLIMIT}, "-3..9"},
  {"sliderDefaults", [](PICanvas* p) { return new PISlider(p); }, PI_SERVERFUNC_CONTROL_ADDSLIDER,
   layoutOf(0, 0, 2, 2, 2, 2, 2, 2, PI_FRAME_THICK | PI_FRAME_SUNKEN), intAndFunction, "0|false",
   {PI_SERVERFUNC_CONTROL_ADDSLIDER, MAP, PI_SERVERFUNC_CONTROL_SLIDERSETLIMIT}, "-2147483647..2147483647"},
  {"verticalSlider", [](PICanvas* p) { return new PISlider(p, false, 0, 100, &g_noCallback); },
   PI_SERVERFUNC_CONTROL_ADDSLIDER, layoutOf(0, 0, 2, 2, 2, 2, 2, 2, PI_FRAME_THICK | PI_FRAME_SUNKEN),
   intAndFunction, "1|true", {PI_SERVERFUNC_CONTROL_ADDSLIDER, MAP, PI_SERVERFUNC_CONTROL_SLIDERSETLIMIT}, "0..100"},
  {"colorWellDefaults", [](PICanvas* p) { return new PIColorWell(p); }, PI_SERVERFUNC_CONTROL_ADDCOLORWELL,
   layoutOf(0, 0, 0, 0, 0, 0, 2, 2, 0), intAndFunction, shown(int32_t(0xFFFFFF00)) + "|false",
   {PI_SERVERFUNC_CONTROL_ADDCOLORWELL, MAP}, ""},
  {"colorWell", [](PICanvas* p) { return new PIColorWell(p, PIRGB(1, 2, 3), &g_noCallback, 0, 0, 0, 1, 1, 1, 1); },
   PI_SERVERFUNC_CONTROL_ADDCOLORWELL, layoutOf(0, 0, 1, 1, 1, 1, 2, 2, 0), intAndFunction,
   shown(int32_t(0x010203FF)) + "|true", {PI_SERVERFUNC_CONTROL_ADDCOLORWELL, MAP}, ""},
};

class ControlCreation : public WidgetTest, public testing::WithParamInterface<ControlCase>
{
};

TEST_P(ControlCreation, SendsItsRecordAndLayoutThenNamesItselfAndSendsItsRange)
{
  const ControlCase& row = GetParam();
  makesHandles(row.code);
  // Filled by the answer below. The range request carries its minimum only as an address in
  // pointer2, so it has to be read while the constructor is still running.
  int minimum = 0;
  // Rows with a range list the range request last, which makes codes.back() its code. The answer
  // must be registered before the control is made.
  if (!row.range.empty())
    host_.answerRecord<PI_DATA_POINTER_POINTER_AND_INT>(
    PIServerFunctions_t(row.codes.back()), [&minimum](PI_DATA_POINTER_POINTER_AND_INT& r) -> void* {
      minimum = *static_cast<int*>(r.pointer2);
      return nullptr;
    });
  PIVerticalFrame parent;
  parent.setObject(nextHandle());
  parent.setOwnsObject(false);
  std::unique_ptr<PIWindow> made(row.make(&parent));

  // Compares order as well as content: create first, then naming, then range. Naming and range
  // need the handle that the create request returns.
  EXPECT_EQ(row.codes, codes());
  const RecordedRequest create = callsOf(row.code)[0];
  EXPECT_EQ(parent.getObject(), create.pointer);
  EXPECT_TRUE(sameLayout(row.options, create.options));
  EXPECT_EQ(row.expectedArgument, row.argument(create));
  ASSERT_NE(nullptr, made->getObject());
  // Skips the label, which sends only its create request.
  if (row.codes.size() > 1)
  {
    const RecordedRequest mapping = callsOf(PI_SERVERFUNC_GUI_MAPCLASSINSTANCE)[0];
    // The naming request pairs the handle from the host with the address of the C++ proxy, which
    // is how the two become linked.
    EXPECT_EQ(made->getObject(), mapping.pointer);
    EXPECT_EQ(made.get(), mapping.pointer2);
  }
  if (!row.range.empty())
  {
    // The range is the last request sent, with the maximum in intValue and the minimum caught
    // earlier. For the "spinner" row, -3 and 9 give "-3..9".
    const RecordedRequest range = host_.lastCall();
    EXPECT_EQ(made->getObject(), range.pointer);
    EXPECT_EQ(row.range, shown(minimum) + ".." + shown(range.intValue));
  }
}

// Without a parent the constructor stops before its first request, so neither naming nor range
// follows.
TEST_P(ControlCreation, ANullParentSendsNothingAndLeavesANullHandle)
{
  std::unique_ptr<PIWindow> made(GetParam().make(nullptr));
  EXPECT_TRUE(codes().empty());
  EXPECT_EQ(nullptr, made->getObject());
}

TEST_P(ControlCreation, AnUnprocessedCreationIsStillNamedButSendsNoRange)
{
  // No answer is registered, so the create request yields a null handle. Naming is sent
  // regardless, while the range depends on a handle.
  PIVerticalFrame parent;
  std::unique_ptr<PIWindow> made(GetParam().make(&parent));
  std::vector<int> expected = GetParam().codes;
  // Takes the range request off the expected list: a spinner is left with create and naming. Rows
  // without a range keep their full list.
  if (!GetParam().range.empty())
    expected.pop_back();
  EXPECT_EQ(expected, codes());
  EXPECT_EQ(nullptr, made->getObject());
}

INSTANTIATE_TEST_SUITE_P(PIControls, ControlCreation, testing::ValuesIn(CONTROLS), rowName<ControlCase>);

TEST_F(WidgetTest, ControlsMadeWithoutArgumentsHaveTheDefaultLayoutAndNoHostObject)
{
  PICheckButton check;
  PIRadioButton radio;
  PILabel label;
  PITextField field;
  PISpinner spinner;
  PISlider slider;
  PIColorWell well;
  // This constructor takes no parent, so it only stores a layout. Its six numbers fill the first
  // six places and the last two stay 2.
  PIButton layoutOnly(PI_LAYOUT_FILL_X, 1, 2, 3, 4, 5, 6);
  // The slider and spinner expect flags of 0 here, although their constructors with a parent
  // default to a thick, sunken frame.
  for (const PIWindow* control :
       std::vector<const PIWindow*>{&check, &radio, &label, &field, &spinner, &slider, &well})
  {
    EXPECT_TRUE(sameLayout(layoutOf(0, 0, 2, 2, 2, 2, 2, 2, 0), control->layout()));
    EXPECT_EQ(nullptr, control->getObject());
  }
  EXPECT_TRUE(sameLayout(layoutOf(1, 2, 3, 4, 5, 6, 2, 2, PI_LAYOUT_FILL_X), layoutOnly.layout()));
  EXPECT_TRUE(codes().empty());
}

TEST_F(WidgetTest, IsCheckedAsksForTheIntAndIsTrueUnlessTheHostAnswersZero)
{
  char object;
  PICheckButton check;
  check.setObject(&object);
  check.setOwnsObject(false);
  // No answer is registered yet. The request goes out with -1, which comes back untouched and, not
  // being 0, counts as checked.
  EXPECT_TRUE(check.isChecked());
  const RecordedRequest sent = host_.lastCall();
  EXPECT_EQ(PI_SERVERFUNC_OBJECT_GETINT, sent.code);
  EXPECT_EQ(&object, sent.pointer);
  EXPECT_EQ(-1, sent.intValue);
  // Only an explicit 0 from the host turns the result to false.
  host_.answerRecord<PI_DATA_POINTER_AND_INT>(PI_SERVERFUNC_OBJECT_GETINT, [](PI_DATA_POINTER_AND_INT& r) -> void* {
    r.intValue = 0;
    return nullptr;
  });
  EXPECT_FALSE(check.isChecked());
}

// Its address serves as the handle in the calls below. It lives at namespace scope because the
// CONTROL_CALLS table names that address as an expected pointer.
char g_control;

/// Runs the operation on a control proxy of type Control whose handle is g_control and which does not own it.
template <typename Control, typename Operation>
void onControl(Operation operation)
{
  // The proxy lasts for this one call. Since g_control is a plain variable and not a host object,
  // ownership is switched off before the proxy is destroyed.
  Control control;
  control.setObject(&g_control);
  control.setOwnsObject(false);
  operation(control);
}

/// An icon proxy whose handle is g_icon.
struct TestIcon : PIIcon
{
  // Ownership is off for the same reason: g_icon is not an object that this proxy created.
  TestIcon()
  {
    setObject(&g_icon);
    setOwnsObject(false);
  }
};

// Two rows run a base class operation on a derived control: PIButton's setIcon() on a check button
// and PITextField's setPlaceholderText() on a spinner. Buttons and labels share the icon request
// but differ in its int, 7 against 1. A null icon is still sent, with a null second pointer,
// rather than being skipped.
const CatchAllCase CONTROL_CALLS[] = {
  {"buttonSetIcon", effectOf([] { onControl<PICheckButton>([](PIButton& b) {
     TestIcon icon;
     b.setIcon(&icon);
   }); }),
   PI_SERVERFUNC_OBJECT_SETICON, {7}, {}, {}, {&g_control, &g_icon}, writesNothing(), "", ""},
  {"labelSetIcon", effectOf([] { onControl<PILabel>([](PILabel& l) {
     TestIcon icon;
     l.setIcon(&icon);
   }); }),
   PI_SERVERFUNC_OBJECT_SETICON, {1}, {}, {}, {&g_control, &g_icon}, writesNothing(), "", ""},
  {"labelSetNullIcon", effectOf([] { onControl<PILabel>([](PILabel& l) { l.setIcon(nullptr); }); }),
   PI_SERVERFUNC_OBJECT_SETICON, {1}, {}, {}, {&g_control, nullptr}, writesNothing(), "", ""},
  {"setPlaceholderText",
   effectOf([] { onControl<PISpinner>([](PITextField& t) { t.setPlaceholderText("Search"); }); }),
   PI_SERVERFUNC_CONTROL_TEXTFIELDEX, {0}, {}, {"Search"}, {&g_control}, writesNothing(), "", ""},
};

// The PIControls prefix can appear twice because GoogleTest combines it with the suite name, and
// this is a different suite.
INSTANTIATE_TEST_SUITE_P(PIControls, CatchAllCall, testing::ValuesIn(CONTROL_CALLS), rowName<CatchAllCase>);

TEST_F(WidgetTest, EveryControlFoxAccessorAnswersNull)
{
  PIButton button(PI_ALL_NORMAL, 0, 0, 2, 2, 2, 2);
  PICheckButton check;
  PIRadioButton radio;
  PILabel label;
  PITextField field;
  PISpinner spinner;
  PIColorWell well;
  // All seven proxies get a non-null handle, so the null answers below do not come from a missing
  // host object.
  for (PIObject* proxy : std::vector<PIObject*>{&button, &check, &radio, &label, &field, &spinner, &well})
  {
    proxy->setObject(&g_control);
    proxy->setOwnsObject(false);
  }
  EXPECT_EQ(nullptr, button.getFoxButton());
  EXPECT_EQ(nullptr, check.getFoxButton());
  EXPECT_EQ(nullptr, check.getFoxCheckButton());
  EXPECT_EQ(nullptr, radio.getFoxButton());
  EXPECT_EQ(nullptr, radio.getFoxRadioButton());
  EXPECT_EQ(nullptr, label.getFoxLabel());
  EXPECT_EQ(nullptr, field.getFoxTextField());
  EXPECT_EQ(nullptr, spinner.getFoxTextField());
  EXPECT_EQ(nullptr, spinner.getFoxSpinner());
  EXPECT_EQ(nullptr, well.getFoxColorWell());
  // Seven controls but ten accessors: the check button, radio button and spinner are also asked
  // through the accessor of their base class. Each call sends one request.
  EXPECT_EQ(10u, callsOf(PI_SERVERFUNC_ENGINE_REGISTERVERSION).size());
}

}
