/*
 * Checks which requests a dialog proxy sends to the host and how it treats the answers. Calls that
 * need one request are rows of a table run by the shared CatchAllCall suite; creation, showing and
 * observer registration have their own tests, which read the recorded requests. Handles are
 * addresses of test globals, so proxies that receive one are told not to own it before they go out
 * of scope.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "pluginapi/PIDialogBox.h"
#include "pluginapi/PIIcon.h"
#include "pluginapi/test/WidgetHost.h"

using namespace PITest;
using namespace PIGUI;

namespace
{

// Does nothing when called, because the tests compare only the observer's address in the requests.
class CloseRecorder : public PIDialogBox::CloseObserver
{
public:
  void onClose(PIDialogBox*) override {}
};

CloseRecorder g_closeObserver;

/// Runs the operation on a dialog proxy whose handle is g_dialog and which does not own it.
template <typename Operation>
auto onDialog(Operation operation)
{
  // The proxy lives only for this call, so an operation must return a plain value and not a
  // reference into the dialog.
  PIDialogBox dialog;
  dialog.setObject(&g_dialog);
  dialog.setOwnsObject(false);
  return operation(dialog);
}

void* iconHandle()
{
  return &g_icon;
}

// Each row gives the call, the function code, the expected ints, doubles, strings and pointers,
// the host's answer, and the result without and with that answer. The first int selects the
// operation: 0 and 1 query, 2 and 3 set. For a query the second int is the result slot, so it
// stays 0 ("false") until writesInt(1, 1) turns it into "true"; for a setter it carries the value,
// as in {2, 1} for setDockable(true).
const CatchAllCase DIALOG_BOX_CALLS[] = {
  {"canBeDockable", resultOf([] { return onDialog([](PIDialogBox& d) { return d.canBeDockable(); }); }),
   PI_SERVERFUNC_CONTAINER_DIALOGPROPERTIES, {0, 0}, {}, {}, {&g_dialog}, writesInt(1, 1), "false", "true"},
  {"isDockable", resultOf([] { return onDialog([](PIDialogBox& d) { return d.isDockable(); }); }),
   PI_SERVERFUNC_CONTAINER_DIALOGPROPERTIES, {1, 0}, {}, {}, {&g_dialog}, writesInt(1, 1), "false", "true"},
  {"setDockable", effectOf([] { onDialog([](PIDialogBox& d) { d.setDockable(true); }); }),
   PI_SERVERFUNC_CONTAINER_DIALOGPROPERTIES, {2, 1}, {}, {}, {&g_dialog}, writesNothing(), "", ""},
  {"setCanBeDockable", effectOf([] { onDialog([](PIDialogBox& d) { d.setCanBeDockable(false); }); }),
   PI_SERVERFUNC_CONTAINER_DIALOGPROPERTIES, {3, 0}, {}, {}, {&g_dialog}, writesNothing(), "", ""},
  {"setIcon", effectOf([] {
     onDialog([](PIDialogBox& d) {
       // The icon proxy is gone once this lambda returns. The row therefore expects the icon's
       // handle in the request, not the proxy's address.
       PIIcon icon;
       icon.setObject(&g_icon);
       icon.setOwnsObject(false);
       d.setIcon(&icon);
     });
   }),
   PI_SERVERFUNC_OBJECT_SETICON, {6}, {}, {}, {&g_dialog, iconHandle()}, writesNothing(), "", ""},
  {"setNullIcon", effectOf([] { onDialog([](PIDialogBox& d) { d.setIcon(nullptr); }); }),
   PI_SERVERFUNC_OBJECT_SETICON, {6}, {}, {}, {&g_dialog, nullptr}, writesNothing(), "", ""},
  {"unregisterCloseObserver", effectOf([] { onDialog([](PIDialogBox& d) { d.unregisterCloseObserver(&g_closeObserver); }); }),
   PI_SERVERFUNC_CONTAINER_CLOSEOBSERVER, {1}, {}, {}, {&g_dialog, &g_closeObserver}, writesNothing(), "", ""},
};

INSTANTIATE_TEST_SUITE_P(PIDialogBox, CatchAllCall, testing::ValuesIn(DIALOG_BOX_CALLS), rowName<CatchAllCase>);

TEST_F(WidgetTest, DialogCreationSendsTitleIconAndLayoutThenNamesItself)
{
  // Must come before the constructor below, which sends the create request at once and takes its
  // handle from the answer.
  makesHandles(PI_SERVERFUNC_CONTAINER_ADDDIALOG);
  PIIcon icon;
  icon.setObject(&g_icon);
  icon.setOwnsObject(false);
  PIDialogBox dialog("Settings", &icon, PI_LAYOUT_FILL, 300, 200);
  dialog.setOwnsObject(false);
  // The order matters: the mapping request carries the handle that the create request returned.
  EXPECT_EQ((std::vector<int>{PI_SERVERFUNC_CONTAINER_ADDDIALOG, PI_SERVERFUNC_GUI_MAPCLASSINSTANCE}), codes());
  const RecordedRequest create = callsOf(PI_SERVERFUNC_CONTAINER_ADDDIALOG)[0];
  EXPECT_EQ(&g_icon, create.pointer);
  EXPECT_EQ("Settings", create.text);
  // The six 2s are the default paddings and spacings, since the constructor call sets only the
  // size and the layout flags.
  EXPECT_TRUE(sameLayout(layoutOf(300, 200, 2, 2, 2, 2, 2, 2, PI_LAYOUT_FILL), create.options));
  const RecordedRequest mapping = host_.lastCall();
  EXPECT_EQ(dialog.getObject(), mapping.pointer);
  EXPECT_EQ(&dialog, mapping.pointer2);
  EXPECT_FALSE(dialog.isShown());
}

TEST_F(WidgetTest, AnUnprocessedDialogIsStillNamedAndIsNeverShown)
{
  // No answer is set up for the create request, so the dialog keeps a null handle. The mapping
  // request is still sent, with that null.
  PIDialogBox dialog("Title");
  EXPECT_EQ(nullptr, callsOf(PI_SERVERFUNC_CONTAINER_ADDDIALOG)[0].pointer);
  const std::vector<RecordedRequest> mapping = callsOf(PI_SERVERFUNC_GUI_MAPCLASSINSTANCE);
  ASSERT_EQ(1u, mapping.size());
  EXPECT_EQ(nullptr, mapping[0].pointer);
  // Drops the creation requests, so the empty list below speaks for show() alone.
  host_.clearRequests();
  dialog.show();
  EXPECT_TRUE(codes().empty());
  EXPECT_FALSE(dialog.isShown());
}

TEST_F(WidgetTest, ShowPassesTheHandleItselfAndMarksTheDialogShown)
{
  PIDialogBox dialog;
  dialog.setObject(&g_dialog);
  dialog.setOwnsObject(false);
  dialog.show();
  const RecordedRequest sent = host_.lastCall();
  EXPECT_EQ(PI_SERVERFUNC_CONTAINER_SHOWDIALOG, sent.code);
  // Here the handle itself is the call's argument; the other dialog requests put it in a record's
  // pointer list.
  EXPECT_EQ(&g_dialog, sent.record);
  EXPECT_TRUE(dialog.isShown());
}

TEST_F(WidgetTest, RegisterCloseObserverNamesTheDialogProxy)
{
  PIDialogBox dialog;
  dialog.setObject(&g_dialog);
  dialog.setOwnsObject(false);
  dialog.registerCloseObserver(&g_closeObserver);
  const RecordedRequest sent = host_.lastCall();
  EXPECT_EQ(PI_SERVERFUNC_CONTAINER_CLOSEOBSERVER, sent.code);
  EXPECT_EQ(std::vector<int32_t>{0}, sent.ints);
  // Registering uses selector 0 and adds the proxy as a third pointer, while the unregister row
  // uses selector 1 and sends only two.
  EXPECT_EQ((std::vector<void*>{&g_dialog, &g_closeObserver, &dialog}), sent.pointers);
  EXPECT_EQ(nullptr, dialog.getFoxDialogBox());
}

}
