/*
 * Tests a progress dialog proxy against a recording host, from creation through its operations to
 * deletion. The dialog's operations share one request code, and the first int of the record picks
 * the operation, with 0 for creation. The parameterised test runs each table row twice, first
 * unanswered and then with an answer, on a dialog whose handle the host supplied at creation. Two
 * further tests pin down the creation record, the default arguments and the requests sent on
 * deletion.
 */
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "pluginapi/PICanvas.h"
#include "pluginapi/PIProgressDialog.h"
#include "pluginapi/test/WidgetHost.h"

using namespace PITest;
using namespace PIGUI;

namespace
{

/// One operation of the progress dialog, its request and its results.
struct ProgressCase
{
  const char* name;
  std::function<std::string(PIProgressDialog&)> call;
  // Expected ints of the request; the first is also the selector under which the test registers
  // its answer.
  std::vector<int32_t> ints;
  std::vector<std::string> strings;
  std::string unanswered;
  std::string answered; ///< after the host writes 1 into int 1
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name when it reports the
// parameter.
void PrintTo(const ProgressCase& row, std::ostream* out)
{
  *out << row.name;
}

// Wraps a getter and turns its result into text, so bool and int getters fit the same row type.
template <typename Result>
std::function<std::string(PIProgressDialog&)> shows(Result (PIProgressDialog::*operation)())
{
  return [operation](PIProgressDialog& d) { return shown((d.*operation)()); };
}

// Returns an empty text for void operations, so their rows can go through the same comparisons as
// the getters.
template <typename Operation>
std::function<std::string(PIProgressDialog&)> does(Operation operation)
{
  return [operation](PIProgressDialog& d) {
    operation(d);
    return std::string();
  };
}

const ProgressCase PROGRESS_CALLS[] = {
  {"show", does([](PIProgressDialog& d) { d.show(); }), {1}, {}, "", ""},
  {"hide", does([](PIProgressDialog& d) { d.hide(); }), {2}, {}, "", ""},
  {"runWhileEvents", does([](PIProgressDialog& d) { d.runWhileEvents(); }), {3}, {}, "", ""},
  {"isCanceled", shows(&PIProgressDialog::isCanceled), {4, 0}, {}, "false", "true"},
  {"maximum", shows(&PIProgressDialog::maximum), {5, 0}, {}, "0", "1"},
  {"value", shows(&PIProgressDialog::value), {6, 0}, {}, "0", "1"},
  {"setMaximum", does([](PIProgressDialog& d) { d.setMaximum(50); }), {7, 50}, {}, "", ""},
  {"setValue", does([](PIProgressDialog& d) { d.setValue(25); }), {8, 25}, {}, "", ""},
  {"setLabelText", does([](PIProgressDialog& d) { d.setLabelText("Loading"); }), {9}, {"Loading"}, "", ""},
};

class ProgressCall : public WidgetTest, public testing::WithParamInterface<ProgressCase>
{
};

TEST_P(ProgressCall, SendsItsSelectorWithTheHandleAndReadsIntOne)
{
  const ProgressCase& row = GetParam();
  // Only selector 0 is answered here, so the dialog gets a handle while the row's own request
  // stays unanswered.
  host_.answer(PI_SERVERFUNC_CONTROL_PROGRESSDIALOG, 0, [](PI_DATA_CATCHALL& r) -> void* {
    r.pointers[1] = &g_dialog;
    return nullptr;
  });
  PIProgressDialog dialog(nullptr, "Title", "Label");
  dialog.setOwnsObject(false);
  host_.clearRequests();
  EXPECT_EQ(row.unanswered, row.call(dialog));
  const RecordedRequest sent = host_.lastCall();
  EXPECT_EQ(PI_SERVERFUNC_CONTROL_PROGRESSDIALOG, sent.code);
  EXPECT_EQ(row.ints, sent.ints);
  EXPECT_EQ(row.strings, sent.strings);
  EXPECT_EQ(std::vector<void*>{&g_dialog}, sent.pointers);

  host_.answer(PI_SERVERFUNC_CONTROL_PROGRESSDIALOG, row.ints[0], [](PI_DATA_CATCHALL& r) -> void* {
    // Records such as show's {1} hold a single int, so writing int 1 without the check would run
    // past the end.
    if (r.ints.size() > 1)
      r.ints[1] = 1;
    return nullptr;
  });
  EXPECT_EQ(row.answered, row.call(dialog));
}

INSTANTIATE_TEST_SUITE_P(PIProgressDialog, ProgressCall, testing::ValuesIn(PROGRESS_CALLS), rowName<ProgressCase>);

TEST_F(WidgetTest, CreationSendsParentFlagsAndTextsThenNamesTheDialog)
{
  char parentHandle;
  PIVerticalFrame parent;
  parent.setObject(&parentHandle);
  parent.setOwnsObject(false);
  host_.answer(PI_SERVERFUNC_CONTROL_PROGRESSDIALOG, 0, [](PI_DATA_CATCHALL& r) -> void* {
    r.pointers[1] = &g_dialog;
    return nullptr;
  });
  auto* dialog = new PIProgressDialog(&parent, "Export", "Writing", false, 40);
  const RecordedRequest create = callsOf(PI_SERVERFUNC_CONTROL_PROGRESSDIALOG)[0];
  // Selector 0, then cancel disallowed, then the maximum of 40.
  EXPECT_EQ((std::vector<int32_t>{0, 0, 40}), create.ints);
  EXPECT_EQ((std::vector<void*>{&parentHandle, nullptr}), create.pointers);
  EXPECT_EQ((std::vector<std::string>{"Export", "Writing"}), create.strings);
  EXPECT_EQ(&g_dialog, dialog->getObject());
  const RecordedRequest mapping = host_.lastCall();
  EXPECT_EQ(PI_SERVERFUNC_GUI_MAPCLASSINSTANCE, mapping.code);
  EXPECT_EQ(&g_dialog, mapping.pointer);
  EXPECT_EQ(dialog, mapping.pointer2);

  // Deleting the proxy hides the dialog before deleting it.
  host_.clearRequests();
  delete dialog;
  EXPECT_EQ((std::vector<int>{PI_SERVERFUNC_CONTROL_PROGRESSDIALOG, PI_SERVERFUNC_OBJECT_DELETE}), codes());
  // Selector 2 is hide, as in the table.
  EXPECT_EQ(std::vector<int32_t>{2}, host_.calls()[0].ints);
}

TEST_F(WidgetTest, ANullParentIsTheMainWindowAndDefaultsAllowCancelUpToAThousand)
{
  PIProgressDialog dialog(nullptr, "Title", "Label");
  const RecordedRequest create = callsOf(PI_SERVERFUNC_CONTROL_PROGRESSDIALOG)[0];
  EXPECT_EQ((std::vector<int32_t>{0, 1, 1000}), create.ints);
  EXPECT_EQ((std::vector<void*>{nullptr, nullptr}), create.pointers);
  // No answer is registered, so pointer 1 stays null and the dialog has no handle.
  EXPECT_EQ(nullptr, dialog.getObject());
  EXPECT_FALSE(dialog.isCanceled());
}

}
