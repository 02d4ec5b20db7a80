/*
 * Checks what an option menu proxy sends to a recording host and what it returns when the host
 * leaves the record alone or writes into it. The table rows feed the shared CatchAllCall test, and
 * each row builds a short-lived proxy around one fixed handle. Creation and appending use request
 * codes of their own, so separate WidgetTest cases cover them.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "pluginapi/PIOptionMenu.h"
#include "pluginapi/test/WidgetHost.h"

using namespace PITest;
using namespace PIGUI;

namespace
{

// Only the address matters: it serves as the host handle, and nothing here reads the value.
char g_options;

/// Runs the operation on an option menu proxy whose handle is g_options and which does not own it.
template <typename Operation>
auto onOptions(Operation operation)
{
  PIOptionMenu options(PI_ALL_NORMAL, 0, 0, 2, 2, 2, 2);
  options.setObject(&g_options);
  options.setOwnsObject(false);
  return operation(options);
}

void* optionsHandle()
{
  return &g_options;
}

// The first int selects the operation and the others are its arguments or presets. In the
// setOptionText row the call sends {2, 2, 1}; an untouched record returns the preset 1, and a host
// that writes 0 into int 2 makes it return 0.
const CatchAllCase OPTION_CALLS[] = {
  {"getNumOptions", resultOf([] { return onOptions([](PIOptionMenu& o) { return o.getNumOptions(); }); }),
   PI_SERVERFUNC_CONTROL_OPTIONMENU_ACCESSORS, {0, 0}, {}, {}, {optionsHandle()}, writesInt(1, 1), "0", "1"},
  {"getOptionText", resultOf([] { return onOptions([](PIOptionMenu& o) { return o.getOptionText(0); }); }),
   PI_SERVERFUNC_CONTROL_OPTIONMENU_ACCESSORS, {1, 0}, {}, {""}, {optionsHandle()},
   writesString(0, "Empty Combo Box"), "", "Empty Combo Box"},
  {"setOptionText", resultOf([] { return onOptions([](PIOptionMenu& o) { return o.setOptionText(2, "a\tb"); }); }),
   PI_SERVERFUNC_CONTROL_OPTIONMENU_ACCESSORS, {2, 2, 1}, {}, {"a\tb"}, {optionsHandle()}, writesInt(2, 0), "1",
   "0"},
  {"removeOption", resultOf([] { return onOptions([](PIOptionMenu& o) { return o.removeOption(1); }); }),
   PI_SERVERFUNC_CONTROL_OPTIONMENU_ACCESSORS, {3, 1, 1}, {}, {}, {optionsHandle()}, writesInt(2, 0), "1", "0"},
};

INSTANTIATE_TEST_SUITE_P(PIOptionMenu, CatchAllCall, testing::ValuesIn(OPTION_CALLS), rowName<CatchAllCase>);

TEST_F(WidgetTest, OptionMenuCreationSendsParentCallBackAndLayoutThenNamesIt)
{
  makesHandles(PI_SERVERFUNC_CONTROL_ADDOPTIONMENU);
  PIVerticalFrame parent;
  parent.setObject(nextHandle());
  parent.setOwnsObject(false);
  PIOptionMenu options(&parent, &g_noCallback);
  options.setOwnsObject(false);
  EXPECT_EQ((std::vector<int>{PI_SERVERFUNC_CONTROL_ADDOPTIONMENU, PI_SERVERFUNC_GUI_MAPCLASSINSTANCE}), codes());
  const RecordedRequest create = callsOf(PI_SERVERFUNC_CONTROL_ADDOPTIONMENU)[0];
  EXPECT_EQ(parent.getObject(), create.pointer);
  EXPECT_EQ("", create.text);
  EXPECT_EQ(&g_noCallback, create.function);
  EXPECT_TRUE(sameLayout(layoutOf(0, 0, 2, 2, 2, 2, 2, 2, PI_FRAME_THICK | PI_FRAME_SUNKEN), create.options));
  EXPECT_EQ(&options, host_.lastCall().pointer2);

  // Clearing first makes the empty list prove that a null parent sends no request.
  host_.clearRequests();
  PIOptionMenu orphan(nullptr);
  EXPECT_TRUE(codes().empty());
  EXPECT_EQ(nullptr, orphan.getObject());
}

TEST_F(WidgetTest, AppendOptionSendsTheTextWithPresetMinusOne)
{
  PIOptionMenu options(PI_ALL_NORMAL, 0, 0, 2, 2, 2, 2);
  options.setObject(&g_options);
  options.setOwnsObject(false);
  // With no answer registered, the preset -1 comes back as the result.
  EXPECT_EQ(-1, options.appendOption("First\tignored"));
  RecordedRequest sent = host_.lastCall();
  EXPECT_EQ(PI_SERVERFUNC_CONTROL_ADDOPTION, sent.code);
  EXPECT_EQ(&g_options, sent.pointer);
  EXPECT_EQ(-1, sent.intValue);
  EXPECT_EQ("First\tignored", sent.text);

  // After the host writes 0 over the preset and returns the record, the same call yields 0.
  host_.answerRecord<PI_DATA_POINTER_INT_AND_STRING>(PI_SERVERFUNC_CONTROL_ADDOPTION,
                                                     [](PI_DATA_POINTER_INT_AND_STRING& r) -> void* {
                                                       r.intValue = 0;
                                                       return &r;
                                                     });
  EXPECT_EQ(0, options.appendOption("First"));
}

}
