// The toolkit widget and dialog handlers of the older handler map, called as
// a plug-in's requests reach them.
#include <gtest/gtest.h>
#include <fx.h>
#include <FXPNGIcon.h>
#include <fstream>
#include "kelNotify/Notify.h"
#include "pluginapi/PIDataRecords.h"
#include "pluginserver/dispatch/FileDialogRecord.h"
#include "pluginserver/fox/CloseDialogBox.h"
#include "pluginserver/fox/FUColorWell.h"
#include "pluginserver/fox/FUListBox.h"
#include "pluginserver/fox/FUProgressDialog.h"
#include "pluginserver/fox/FUToggleButton.h"
#include "pluginserver/fox/WidgetHandlerSupport.h"
#include "pluginserver/fox/test/gl/FoxTestSupport.h"
#include "pluginserver/server/PluginFOXException.h"

using namespace PIFoxTest;

namespace
{

// Drives a plug-in's requests through ProxyServer::handlePluginFunction() and checks what comes
// back. A test fills a request record, sends it with a function code, then looks at the returned
// pointer, the fields written back into the record, the toolkit object itself and the newest
// console entry. The base fixture registers one plug-in and a frame under the proxy window, and
// its destructor deletes whatever is still in the plug-in's object list before that frame. The
// derived fixture adds a file dialog record and an ask() helper, since a modal dialog blocks the
// call until something closes it. Toolkit objects, the registry and the console list are shared
// between steps, so the order of steps inside a test matters.
class WidgetHandlersTest : public testing::Test
{
protected:
  WidgetHandlersTest()
  {
    // The list is shared with the console attached to the server. The wait cursor test expects it
    // to be still empty after its first calls, so nothing in this constructor may report to the
    // console.
    entries = PIServerTest::attachConsole(server);
    // The fixture never deletes this pointer itself. Its destructor may still use it, because the
    // server member is destroyed only after the destructor body has run.
    plugin = new PluginClientData("/plugins/widgets.so");
    // The name shows up in results: it is quoted in the FOX version warning and is the registry
    // section the plug-in's values are stored under.
    plugin->metaData().name = "Widgets";
    server.addPlugin(plugin);
    parent = new FX::FXVerticalFrame(&proxyWindow());
  }
  ~WidgetHandlersTest() override
  {
    // The toolkit objects made for the plug-in that it did not delete itself, freed as stopping it would.
    std::vector<FX::FXObject*>& objects = plugin->foxObjects();
    // Newest first, because a later object can be a child of an earlier one. FOX deletes children
    // along with their parent, so going forwards could delete a child twice; a child deleted first
    // just unlinks itself.
    for (auto object = objects.rbegin(); object != objects.rend(); ++object)
      delete *object;
    // Leaves no dangling pointers in the plug-in when the server member is destroyed afterwards.
    objects.clear();
    // Comes after the plug-in's objects for the same reason, and takes with it the controls that
    // handlers created inside this frame.
    delete parent;
  }

  // Sends the request with the fixture's plug-in as sender. The icon tests that need a request
  // without a sender call handlePluginFunction() directly with null.
  void* call(PIServerFunctions_t code, void* record) { return server.handlePluginFunction(plugin, code, record); }
  // Joins the kind and text of the newest entry, such as "error: addLabel(): Bad pointer.\n", or
  // gives an empty string when nothing was reported. An older message stays visible here until a
  // newer one arrives, so proving that a call was silent takes a look at entries instead.
  std::string last() const { return entries->empty() ? "" : entries->back().kind + ": " + entries->back().text; }

  // Declared before the server so that it is constructed first and destroyed last.
  PIServerTest::ScratchHome home;
  ProxyServer server;
  std::shared_ptr<std::vector<PIServerTest::ConsoleEntry>> entries;
  PluginClientData* plugin;
  FX::FXVerticalFrame* parent;
};

TEST_F(WidgetHandlersTest, ACheckButtonRunsItsCallbackWhenToggled)
{
  // Lives on the stack and is gone before the fixture deletes the button, so it may only be
  // triggered inside the test body.
  CountingFunctor callback;
  PI_DATA_POINTER_STRING_AND_FUNCTION request;
  request.text = "Check";
  request.function = &callback;
  // The record's pointer has not been set yet, so this is the request without a parent; text and
  // function alone are not enough.
  EXPECT_EQ(call(PI_SERVERFUNC_CONTROL_ADDCHECKBUTTON, &request), nullptr);
  EXPECT_EQ(last(), "error: addCheckButton(): Bad pointer.\n");
  request.pointer = parent;
  auto* check = static_cast<FX::FXCheckButton*>(static_cast<FX::FXObject*>(call(PI_SERVERFUNC_CONTROL_ADDCHECKBUTTON, &request)));
  ASSERT_TRUE(PluginServer::isSubClassOf(check, "FXCheckButton"));
  EXPECT_EQ(check->getTarget(), &proxyWindow());
  EXPECT_EQ(check->getSelector(), 60u);
  // The second TRUE asks FOX to notify the target. That sends the command to the proxy window,
  // which finds and runs the plug-in's callback.
  check->setCheck(TRUE, TRUE);
  EXPECT_EQ(callback.calls, 1);
}

TEST_F(WidgetHandlersTest, FramesTakeTheirSpacingsAsTheHandlersSay)
{
  PI_DATA_POINTER_AND_OPTS request;
  request.pointer = parent;
  // Both frames are sent the same options. The vertical frame disregards the 9 and 7 and ends up
  // with 4 and 4, while the horizontal frame takes them over as they are.
  request.options->horzSpacing = 9;
  request.options->vertSpacing = 7;
  auto* vertical = static_cast<FX::FXVerticalFrame*>(static_cast<FX::FXObject*>(call(PI_SERVERFUNC_CONTAINER_ADDVERTICALFRAME, &request)));
  EXPECT_EQ(vertical->getHSpacing(), 4);
  EXPECT_EQ(vertical->getVSpacing(), 4);
  auto* horizontal = static_cast<FX::FXHorizontalFrame*>(static_cast<FX::FXObject*>(call(PI_SERVERFUNC_CONTAINER_ADDHORIZONTALFRAME, &request)));
  EXPECT_EQ(horizontal->getHSpacing(), 9);
  EXPECT_EQ(horizontal->getVSpacing(), 7);
  PI_DATA_POINTER_AND_INT matrix;
  matrix.pointer = parent;
  // The parent is valid here, but intValue has not been set. The missing count is refused with the
  // same "Bad pointer" text as a missing parent.
  EXPECT_EQ(call(PI_SERVERFUNC_CONTAINER_ADDVERTICALMATRIX, &matrix), nullptr);
  EXPECT_EQ(last(), "error: addVerticalMatrix(): Bad pointer.\n");
  matrix.intValue = 2;
  auto* byColumns = static_cast<FX::FXMatrix*>(static_cast<FX::FXObject*>(call(PI_SERVERFUNC_CONTAINER_ADDHORIZONTALMATRIX, &matrix)));
  // Masked because the style can hold other bits. A horizontal matrix is the one filled by
  // columns.
  EXPECT_EQ(byColumns->getMatrixStyle() & FX::MATRIX_BY_COLUMNS, FX::MATRIX_BY_COLUMNS);
}

TEST_F(WidgetHandlersTest, ColourWellValuesCrossWithTheirBytesReversed)
{
  PI_DATA_POINTER_INT_AND_FUNCTION add;
  add.pointer = parent;
  // Four different bytes make the order visible: 0x11223344 from the plug-in must become
  // 0x44332211 in the well.
  add.intValue = 0x11223344;
  void* well = call(PI_SERVERFUNC_CONTROL_ADDCOLORWELL, &add);
  ASSERT_TRUE(PluginServer::isSubClassOf(static_cast<FX::FXObject*>(well), "FUColorWell"));
  EXPECT_EQ(static_cast<FUColorWell*>(static_cast<FX::FXObject*>(well))->getRGBA(), 0x44332211u);
  PI_DATA_POINTER_AND_INT value;
  value.pointer = well;
  value.intValue = 0x55667788;
  call(PI_SERVERFUNC_OBJECT_SETINT, &value);
  EXPECT_EQ(static_cast<FUColorWell*>(static_cast<FX::FXObject*>(well))->getRGBA(), 0x88776655u);
  // Cleared so that the check on the field below proves the handler wrote it. The value comes back
  // as 0x55667788, so reading undoes the reversal that setting applied.
  value.intValue = 0;
  // The result is the number itself cast to a pointer, whereas PI_SERVERFUNC_OBJECT_GETDOUBLE
  // returns the address of the record's field. The value stays below 0x80000000, so widening it to
  // a pointer brings in no sign bits.
  EXPECT_EQ(call(PI_SERVERFUNC_OBJECT_GETINT, &value), reinterpret_cast<void*>(0x55667788));
  EXPECT_EQ(value.intValue, 0x55667788);
}

TEST_F(WidgetHandlersTest, AListBoxWithoutACurrentItemAnswersAnEmptyText)
{
  PI_DATA_POINTER_STRING_AND_FUNCTION add;
  add.pointer = parent;
  void* box = call(PI_SERVERFUNC_CONTROL_ADDOPTIONMENU, &add);
  ASSERT_TRUE(PluginServer::isSubClassOf(static_cast<FX::FXObject*>(box), "FUListBox"));
  PI_DATA_POINTER_AND_STRING text;
  text.pointer = box;
  // The old text must be overwritten: without a current item the call still succeeds and answers
  // an empty string, rather than leaving "before" in place.
  text.text = "before";
  EXPECT_EQ(call(PI_SERVERFUNC_OBJECT_GETSTRING, &text), &text.text);
  EXPECT_EQ(text.text, "");
  PI_DATA_POINTER_INT_AND_STRING option;
  option.pointer = box;
  // Twelve items go past the limit on visible rows, which is why getNumVisible() is expected to be
  // 10 and not 12.
  for (int i = 0; i < 12; ++i)
  {
    // Only the part before the tab becomes the item's text, so "Blue\tcolour" is listed as "Blue".
    option.text = i == 0 ? "Blue\tcolour" : "Item";
    EXPECT_EQ(call(PI_SERVERFUNC_CONTROL_ADDOPTION, &option), &option.intValue);
    // The handler writes the new item's index back into the record, counting from 0.
    EXPECT_EQ(option.intValue, i);
  }
  auto* listBox = static_cast<FUListBox*>(static_cast<FX::FXObject*>(box));
  EXPECT_EQ(listBox->getItemText(0), "Blue");
  EXPECT_EQ(listBox->getNumVisible(), 10);
  // Nobody selected an item, yet the text is now "Blue": the first item added became the current
  // one.
  EXPECT_EQ(call(PI_SERVERFUNC_OBJECT_GETSTRING, &text), &text.text);
  EXPECT_EQ(text.text, "Blue");
  // An empty option is refused with "Bad pointer" although the list box pointer is good.
  option.text = "";
  EXPECT_EQ(call(PI_SERVERFUNC_CONTROL_ADDOPTION, &option), nullptr);
  EXPECT_EQ(last(), "error: addOption(): Bad pointer.\n");
}

TEST_F(WidgetHandlersTest, TheSwitcherPanelIsLimitedToThePanelsThereAre)
{
  PI_DATA_POINTER_AND_OPTS add;
  add.pointer = parent;
  auto* switcher = static_cast<FX::FXSwitcher*>(static_cast<FX::FXObject*>(call(PI_SERVERFUNC_CONTAINER_ADDSWITCHER, &add)));
  // The wanted panel is passed by address in pointer2, and intValue is used for the answer. With
  // no panels yet the call returns null and leaves the 77 in intValue untouched.
  int32_t index = -5;
  PI_DATA_POINTER_POINTER_AND_INT request;
  request.pointer = switcher;
  request.pointer2 = &index;
  request.intValue = 77;
  EXPECT_EQ(call(PI_SERVERFUNC_CONTAINER_SWITCHERSETCURRENT, &request), nullptr);
  EXPECT_EQ(request.intValue, 77);
  // A direct child of the switcher counts as a panel, so the valid indices are now 0 and 1. The
  // switcher frees the labels.
  new FX::FXLabel(switcher, "zero");
  new FX::FXLabel(switcher, "one");
  index = 1;
  EXPECT_EQ(call(PI_SERVERFUNC_CONTAINER_SWITCHERSETCURRENT, &request), &request.intValue);
  EXPECT_EQ(request.intValue, 1);
  // Out of range indices are moved to the nearest panel instead of being refused: -5 gives 0, and
  // 9 below gives 1, the last of the two.
  index = -5;
  call(PI_SERVERFUNC_CONTAINER_SWITCHERSETCURRENT, &request);
  EXPECT_EQ(request.intValue, 0);
  index = 9;
  call(PI_SERVERFUNC_CONTAINER_SWITCHERSETCURRENT, &request);
  EXPECT_EQ(request.intValue, 1);
}

TEST_F(WidgetHandlersTest, ControlsReportToTheProxyWindowWhichRunsTheirCallbacks)
{
  CountingFunctor callback;
  // Fits the add calls whose record carries a text. The record is a local, so what the handler
  // returns must not point into it; here it is the new control.
  const auto withText = [&](PIServerFunctions_t code, void* on) {
    PI_DATA_POINTER_STRING_AND_FUNCTION request;
    request.pointer = on;
    request.text = "Text";
    request.function = &callback;
    return call(code, &request);
  };
  // The number's meaning depends on the code. For a text field it is the width in columns, so 6 is
  // what getNumColumns() must give below.
  const auto withNumber = [&](PIServerFunctions_t code, void* on) {
    PI_DATA_POINTER_INT_AND_FUNCTION request;
    request.pointer = on;
    request.intValue = 6;
    request.function = &callback;
    return call(code, &request);
  };
  // One row per control: the code, the helper that builds its kind of record, the class and
  // refusal text expected, and checks that apply to that control alone.
  struct Case
  {
    PIServerFunctions_t code;
    std::function<void*(PIServerFunctions_t, void*)> add;
    const char* className;
    const char* error;
    std::function<void(FX::FXWindow*)> check;
  };
  const Case cases[] = {
    {PI_SERVERFUNC_CONTROL_ADDBUTTON, withText, "FUToggleButton", "error: addButton(): Bad pointer.\n",
     [](FX::FXWindow* control) {
       auto* button = static_cast<FUToggleButton*>(control);
       EXPECT_EQ(button->getText(), "Text");
       EXPECT_EQ(button->getFrameStyle(), static_cast<FX::FXuint>(FX::FRAME_RAISED | FX::FRAME_THICK));
       EXPECT_EQ(button->getIconPosition(), static_cast<FX::FXuint>(FX::ICON_BEFORE_TEXT));
     }},
    {PI_SERVERFUNC_CONTROL_ADDRADIOBUTTON, withText, "FXRadioButton", "error: addRadioButton(): Bad pointer.\n",
     [](FX::FXWindow* control) {
       EXPECT_EQ(static_cast<FX::FXRadioButton*>(control)->getText(), "Text");
       EXPECT_EQ(static_cast<FX::FXRadioButton*>(control)->getIconPosition(),
                 static_cast<FX::FXuint>(FX::ICON_BEFORE_TEXT));
     }},
    {PI_SERVERFUNC_CONTROL_ADDTEXTFIELD, withNumber, "FXTextField", "error: addTextField(): Bad pointer.\n",
     [](FX::FXWindow* control) {
       EXPECT_EQ(static_cast<FX::FXTextField*>(control)->getNumColumns(), 6);
       EXPECT_EQ(static_cast<FX::FXTextField*>(control)->getFrameStyle(),
                 static_cast<FX::FXuint>(FX::FRAME_SUNKEN | FX::FRAME_THICK));
     }},
    {PI_SERVERFUNC_CONTROL_ADDSPINNER, withNumber, "FXSpinner", "error: addSpinner(): Bad pointer.\n",
     [](FX::FXWindow*) {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.className);
    // The null parent is tried first, so the refusal is seen before a control of this kind exists.
    EXPECT_EQ(c.add(c.code, nullptr), nullptr);
    EXPECT_EQ(last(), c.error);
    auto* control = static_cast<FX::FXWindow*>(static_cast<FX::FXObject*>(c.add(c.code, parent)));
    // Must come before check(), whose static_cast is only valid if the control really is of the
    // named class. A failed ASSERT leaves the test here.
    ASSERT_TRUE(PluginServer::isSubClassOf(control, c.className));
    EXPECT_EQ(control->getParent(), parent);
    EXPECT_EQ(control->getTarget(), &proxyWindow());
    EXPECT_EQ(control->getSelector(), 60u);
    c.check(control);
    // The rows share one callback, so its count is compared with the value just before the
    // command, not with 1.
    const int before = callback.calls;
    // Plays the part of the control reporting to its target. These controls have the same target
    // and selector, so the sender in the first argument is what can tell one from another.
    proxyWindow().handle(control, FXSEL(FX::SEL_COMMAND, PIServer::FoxProxyWindow::PLUGIN_MESSAGE), nullptr);
    EXPECT_EQ(callback.calls, before + 1);
  }
}

TEST_F(WidgetHandlersTest, LabelsAndGroupBoxesShowTheirTexts)
{
  PI_DATA_POINTER_AND_STRING request;
  // Label and group box use the same record type, so one request serves for both, first without a
  // parent and then with it.
  request.text = "Caption";
  EXPECT_EQ(call(PI_SERVERFUNC_CONTROL_ADDLABEL, &request), nullptr);
  EXPECT_EQ(last(), "error: addLabel(): Bad pointer.\n");
  EXPECT_EQ(call(PI_SERVERFUNC_CONTAINER_ADDGROUPBOX, &request), nullptr);
  EXPECT_EQ(last(), "error: addGroupBox(): Bad pointer.\n");
  request.pointer = parent;
  // The spacings are checked on the group box alone, which takes them over unchanged, as the
  // horizontal frame does.
  request.options->horzSpacing = 9;
  request.options->vertSpacing = 7;
  auto* label = static_cast<FX::FXLabel*>(static_cast<FX::FXObject*>(call(PI_SERVERFUNC_CONTROL_ADDLABEL, &request)));
  ASSERT_TRUE(PluginServer::isSubClassOf(label, "FXLabel"));
  EXPECT_EQ(label->getText(), "Caption");
  EXPECT_EQ(label->getIconPosition(), static_cast<FX::FXuint>(FX::ICON_BEFORE_TEXT));
  auto* box =
    static_cast<FX::FXGroupBox*>(static_cast<FX::FXObject*>(call(PI_SERVERFUNC_CONTAINER_ADDGROUPBOX, &request)));
  ASSERT_TRUE(PluginServer::isSubClassOf(box, "FXGroupBox"));
  EXPECT_EQ(box->getText(), "Caption");
  EXPECT_EQ(box->getHSpacing(), 9);
  EXPECT_EQ(box->getVSpacing(), 7);
}

TEST_F(WidgetHandlersTest, SpinnerLimitsComeFromTheAddressAndTheNumber)
{
  // A child of the frame that lives on the stack. Its destructor unlinks it from the frame at the
  // end of the test, before the fixture deletes the frame.
  FX::FXSpinner spinner(parent, 4);
  // The lower limit travels by address and the upper one in intValue, so this pair has to give the
  // range -3 to 12. Leaving out the address is an error, not a lower limit of zero.
  int32_t low = -3;
  PI_DATA_POINTER_POINTER_AND_INT request;
  request.pointer = &spinner;
  request.intValue = 12;
  EXPECT_EQ(call(PI_SERVERFUNC_CONTROL_SPINNERSETLIMIT, &request), nullptr);
  EXPECT_EQ(last(), "error: spinnerSetLimit(): Bad pointer.\n");
  request.pointer2 = &low;
  call(PI_SERVERFUNC_CONTROL_SPINNERSETLIMIT, &request);
  FX::FXint lowest = 0;
  FX::FXint highest = 0;
  spinner.getRange(lowest, highest);
  EXPECT_EQ(lowest, -3);
  EXPECT_EQ(highest, 12);
}

TEST_F(WidgetHandlersTest, ListItemsAreCountedRemovedSelectedAndGivenTextsAndData)
{
  FX::FXIconList list(parent);
  for (const char* text : {"a", "b", "c"})
    list.appendItem(text);
  PI_DATA_POINTER_AND_INT count;
  EXPECT_EQ(call(PI_SERVERFUNC_LIST_NUMITEMS, &count), nullptr);
  EXPECT_EQ(last(), "error: listNumItems(): Bad pointer.\n");
  count.pointer = &list;
  // The answer is written into the record and its address returned, so a plug-in can read the
  // count either way and still tell a failure by the null.
  EXPECT_EQ(call(PI_SERVERFUNC_LIST_NUMITEMS, &count), &count.intValue);
  EXPECT_EQ(count.intValue, 3);

  PI_DATA_POINTER_AND_INT remove;
  remove.pointer = &list;
  // With three items the valid indices are 0 to 2, so an index equal to the count is already
  // refused.
  remove.intValue = 3;
  call(PI_SERVERFUNC_LIST_REMOVEITEM, &remove);
  EXPECT_EQ(last(), "error: listRemoveItem(): Bad pointer.\n");
  // Removing item 0 moves the others down: "b" is now item 0 and "c" item 1. From here on 2 is the
  // first index out of range, which the text and data requests below rely on.
  remove.intValue = 0;
  call(PI_SERVERFUNC_LIST_REMOVEITEM, &remove);
  ASSERT_EQ(list.getNumItems(), 2);
  EXPECT_EQ(list.getItemText(0), "b");

  PI_DATA_POINTER_INT_AND_BOOL select;
  select.pointer = &list;
  select.intValue = 1;
  select.boolValue = true;
  call(PI_SERVERFUNC_LIST_SETSELECTED, &select);
  EXPECT_TRUE(list.isItemSelected(1));
  select.boolValue = false;
  call(PI_SERVERFUNC_LIST_SETSELECTED, &select);
  EXPECT_FALSE(list.isItemSelected(1));
  select.intValue = -1;
  call(PI_SERVERFUNC_LIST_SETSELECTED, &select);
  EXPECT_EQ(last(), "error: listSetSelected(): Bad pointer.\n");
  // Two items are selected so that the request has to clear more than the current one.
  list.selectItem(0);
  list.selectItem(1);
  // The record for this code is the list pointer itself, not a structure holding it.
  call(PI_SERVERFUNC_LIST_DESELECTALL, &list);
  EXPECT_FALSE(list.isItemSelected(0));
  EXPECT_FALSE(list.isItemSelected(1));
  call(PI_SERVERFUNC_LIST_DESELECTALL, nullptr);
  EXPECT_EQ(last(), "error: listDeselectAll(): Bad pointer.\n");

  PI_DATA_POINTER_INT_AND_STRING text;
  text.pointer = &list;
  text.intValue = 1;
  text.text = "renamed";
  call(PI_SERVERFUNC_LIST_SETITEMTEXT, &text);
  EXPECT_EQ(list.getItemText(1), "renamed");
  text.intValue = 2;
  call(PI_SERVERFUNC_LIST_SETITEMTEXT, &text);
  EXPECT_EQ(last(), "error: listSetItemText(): Bad pointer.\n");

  // Only the address of this variable matters; it is stored as the item's data and must come back
  // unchanged.
  int marker = 0;
  PI_DATA_POINTER_POINTER_AND_INT setData;
  setData.pointer = &list;
  setData.pointer2 = &marker;
  setData.intValue = 1;
  call(PI_SERVERFUNC_LIST_SETITEMDATA, &setData);
  setData.intValue = 2;
  call(PI_SERVERFUNC_LIST_SETITEMDATA, &setData);
  EXPECT_EQ(last(), "error: listSetItemData(): Bad pointer.\n");
  PI_DATA_POINTER_AND_INT getData;
  getData.pointer = &list;
  getData.intValue = 1;
  // The stored pointer itself is the result, not an address inside the record. A null answer
  // therefore needs the console message to show that the index was bad.
  EXPECT_EQ(call(PI_SERVERFUNC_LIST_GETITEMDATA, &getData), &marker);
  getData.intValue = 2;
  EXPECT_EQ(call(PI_SERVERFUNC_LIST_GETITEMDATA, &getData), nullptr);
  EXPECT_EQ(last(), "error: listGetItemData(): Bad pointer.\n");

  PI_DATA_POINTER_INT_AND_STRING header;
  header.text = "Column";
  // Used as the width of the new header, as getHeaderSize() confirms below.
  header.intValue = 55;
  call(PI_SERVERFUNC_LIST_APPENDHEADER, &header);
  EXPECT_EQ(last(), "error: listAppendHeader(): Bad pointer.\n");
  header.pointer = &list;
  call(PI_SERVERFUNC_LIST_APPENDHEADER, &header);
  ASSERT_EQ(list.getNumHeaders(), 1);
  EXPECT_EQ(list.getHeaderText(0), "Column");
  EXPECT_EQ(list.getHeaderSize(0), 55);
}

TEST_F(WidgetHandlersTest, ObjectsAreEnabledCheckedFocusedAndGivenCallbacks)
{
  FX::FXCheckButton check(parent, "Check", &proxyWindow(), PIServer::FoxProxyWindow::PLUGIN_MESSAGE);
  FUListBox box(parent);
  // Creates the native windows of the frame and its two children before the requests about showing
  // and focus.
  parent->create();
  PI_DATA_POINTER_AND_BOOL flag;
  // Without an object, enabling gives a warning about a non-window, while checking gives a "Bad
  // pointer" error.
  call(PI_SERVERFUNC_OBJECT_ENABLE, &flag);
  EXPECT_EQ(last(), "warning: enableObject(): Unable to enable non-window.\n");
  call(PI_SERVERFUNC_OBJECT_CHECK, &flag);
  EXPECT_EQ(last(), "error: checkObject(): Bad pointer.\n");
  flag.pointer = &check;
  // The flag has not been set yet and counts as false, so this request to enable disables the
  // button. The same code works in both directions, depending on boolValue.
  call(PI_SERVERFUNC_OBJECT_ENABLE, &flag);
  EXPECT_FALSE(check.isEnabled());
  flag.boolValue = true;
  call(PI_SERVERFUNC_OBJECT_ENABLE, &flag);
  EXPECT_TRUE(check.isEnabled());
  call(PI_SERVERFUNC_OBJECT_CHECK, &flag);
  EXPECT_EQ(check.getCheck(), TRUE);
  flag.boolValue = false;
  call(PI_SERVERFUNC_OBJECT_CHECK, &flag);
  EXPECT_EQ(check.getCheck(), FALSE);

  CountingFunctor callback;
  PI_DATA_POINTER_AND_FUNCTION map;
  map.function = &callback;
  call(PI_SERVERFUNC_OBJECT_MAPFUNCTION, &map);
  EXPECT_EQ(last(), "error: objectMapFunc(): Bad pointer.\n");
  map.pointer = &check;
  call(PI_SERVERFUNC_OBJECT_MAPFUNCTION, &map);
  // The button was left unchecked above, so this is a real change of state, and the second TRUE
  // passes it on to the target.
  check.setCheck(TRUE, TRUE);
  EXPECT_EQ(callback.calls, 1);

  // A yes or no answer is given as the pointer value 1 or null. Null also comes back for a missing
  // object, and then only the message tells the two apart.
  EXPECT_EQ(call(PI_SERVERFUNC_OBJECT_SHOWN, &check), reinterpret_cast<void*>(1));
  check.hide();
  EXPECT_EQ(call(PI_SERVERFUNC_OBJECT_SHOWN, &check), nullptr);
  EXPECT_EQ(call(PI_SERVERFUNC_OBJECT_SHOWN, nullptr), nullptr);
  EXPECT_EQ(last(), "error: objectShown(): Bad pointer.\n");
  // The button was hidden for the check above and has to be visible again before it is given the
  // focus.
  check.show();
  EXPECT_EQ(call(PI_SERVERFUNC_OBJECT_HASFOCUS, &check), nullptr);
  // The focus moves to the button in its window; the hidden proxy window itself never holds the keyboard.
  EXPECT_EQ(call(PI_SERVERFUNC_OBJECT_SETFOCUS, &check), PIServer::handled());
  // For a FOX window getFocus() names the child that has the focus, so the frame is asked about
  // its button.
  EXPECT_EQ(parent->getFocus(), &check);
  call(PI_SERVERFUNC_OBJECT_HASFOCUS, nullptr);
  EXPECT_EQ(last(), "error: objectHasFocus(): Bad pointer.\n");
  call(PI_SERVERFUNC_OBJECT_SETFOCUS, nullptr);
  EXPECT_EQ(last(), "error: objectSetFocus(): Bad pointer.\n");
  // A list box answers for its field and its pop-up list together.
  EXPECT_EQ(call(PI_SERVERFUNC_OBJECT_HASFOCUS, &box), nullptr);
}

TEST_F(WidgetHandlersTest, RealAndTextValuesGoToWindowsOnly)
{
  FX::FXTextField field(parent, 8, nullptr, 0, FX::TEXTFIELD_REAL);
  PI_DATA_POINTER_AND_DOUBLE real;
  real.pointer = &field;
  real.doubleValue = 2.5;
  // Setting returns null on success as well, so the field's text is what shows that the value
  // arrived.
  EXPECT_EQ(call(PI_SERVERFUNC_OBJECT_SETDOUBLE, &real), nullptr);
  EXPECT_EQ(field.getText(), "2.5");
  // Reset so that the 2.5 read back must have come from the field.
  real.doubleValue = 0.0;
  EXPECT_EQ(call(PI_SERVERFUNC_OBJECT_GETDOUBLE, &real), &real.doubleValue);
  EXPECT_DOUBLE_EQ(real.doubleValue, 2.5);
  // An FXObject that is not a window. It gets its own message, separate from the one for a null
  // pointer.
  FX::FXObject plainObject;
  real.pointer = &plainObject;
  EXPECT_EQ(call(PI_SERVERFUNC_OBJECT_GETDOUBLE, &real), nullptr);
  EXPECT_EQ(last(), "error: objectGetDouble(): Cannot get value for non-window.\n");
  call(PI_SERVERFUNC_OBJECT_SETDOUBLE, &real);
  EXPECT_EQ(last(), "error: objectSetDouble(): Cannot set value for non-window.\n");
  real.pointer = nullptr;
  call(PI_SERVERFUNC_OBJECT_GETDOUBLE, &real);
  EXPECT_EQ(last(), "error: objectGetDouble(): Bad pointer.\n");
  call(PI_SERVERFUNC_OBJECT_SETDOUBLE, &real);
  EXPECT_EQ(last(), "error: objectSetDouble(): Bad pointer.\n");

  PI_DATA_POINTER_AND_STRING text;
  text.pointer = &field;
  text.text = "7.25";
  EXPECT_EQ(call(PI_SERVERFUNC_OBJECT_SETSTRING, &text), nullptr);
  EXPECT_EQ(field.getText(), "7.25");
  text.pointer = &plainObject;
  call(PI_SERVERFUNC_OBJECT_SETSTRING, &text);
  EXPECT_EQ(last(), "error: objectSetString(): Cannot set value for non-window.\n");
  // A missing object is no error for a text; a missing record is.
  const size_t reported = entries->size();
  text.pointer = nullptr;
  EXPECT_EQ(call(PI_SERVERFUNC_OBJECT_SETSTRING, &text), nullptr);
  EXPECT_EQ(entries->size(), reported);
  // Here the record itself is null, not just the object pointer inside it.
  call(PI_SERVERFUNC_OBJECT_SETSTRING, nullptr);
  EXPECT_EQ(last(), "error: objectSetString(): Bad pointer.\n");
}

TEST_F(WidgetHandlersTest, ListRequestsFindSelectAndAppendItems)
{
  PI_DATA_POINTER_INT_AND_STRING add;
  add.pointer = parent;
  add.intValue = 80;
  // The text is split at the tab into one header per part, and the 80 is applied as width to the
  // second header too.
  add.text = "Name\tValue";
  auto* list = static_cast<FX::FXIconList*>(static_cast<FX::FXObject*>(call(PI_SERVERFUNC_LIST_ADDLIST, &add)));
  EXPECT_EQ(list->getNumHeaders(), 2);
  EXPECT_EQ(list->getHeaderSize(1), 80);

  PI_DATA_CATCHALL item;
  // The count of integers is checked: two are refused and nothing is added, while the single one
  // set below is accepted.
  item.ints = {0, 0};
  item.strings = {"a"};
  item.pointers = {list, nullptr};
  EXPECT_EQ(call(PI_SERVERFUNC_LIST_APPENDITEM, &item), nullptr);
  EXPECT_EQ(last(), "error: listAppendItem(): Bad pointer.\n");
  EXPECT_EQ(list->getNumItems(), 0);
  item.ints = {0};
  for (const char* text : {"a", "b", "c", "d", "e"})
  {
    item.strings = {text};
    EXPECT_EQ(call(PI_SERVERFUNC_LIST_APPENDITEM, &item), &item.ints[0]);
  }
  // The handler overwrites ints[0] with the index of the new item, so after five items it holds 4.
  // The previous answer left in there does not disturb the next call.
  EXPECT_EQ(item.ints[0], 4);
  list->selectItem(0);
  list->selectItem(4);
  PI_DATA_POINTER_AND_INT selected;
  selected.pointer = list;
  // The number going in is where the search starts, and the number coming out is the item found.
  // Items 0 and 4 are selected, so from 2 the search passes 3 and answers 4; from 5, past the end,
  // it answers null.
  selected.intValue = 2;
  EXPECT_EQ(call(PI_SERVERFUNC_LIST_GETSELECTED, &selected), &selected.intValue);
  EXPECT_EQ(selected.intValue, 4);
  selected.intValue = 5;
  EXPECT_EQ(call(PI_SERVERFUNC_LIST_GETSELECTED, &selected), nullptr);

  PI_DATA_POINTER_INT_AND_STRING text;
  text.pointer = list;
  text.intValue = 1;
  EXPECT_EQ(call(PI_SERVERFUNC_LIST_GETITEMTEXT, &text), &text.text);
  EXPECT_EQ(text.text, "b");
  text.intValue = 5;
  EXPECT_EQ(call(PI_SERVERFUNC_LIST_GETITEMTEXT, &text), nullptr);
  EXPECT_EQ(last(), "error: listGetItemText(): Bad pointer.\n");

  PI_DATA_CATCHALL mode;
  // The first integer chooses the operation: 0 sets the value in the second, 1 reads it back. The
  // slot is cleared in between, so the 2 must come from the list.
  mode.ints = {0, 2};
  mode.pointers = {list};
  call(PI_SERVERFUNC_LIST_LISTEX, &mode);
  mode.ints = {1, 0};
  call(PI_SERVERFUNC_LIST_LISTEX, &mode);
  EXPECT_EQ(mode.ints[1], 2);
  PI_DATA_POINTER_AND_INT header;
  header.pointer = list;
  // The list has headers 0 and 1, so 2 is the first one that does not exist.
  header.intValue = 2;
  call(PI_SERVERFUNC_LIST_REMOVEHEADER, &header);
  EXPECT_EQ(last(), "error: listRemoveHeader(): Bad value for header.\n");
}

TEST_F(WidgetHandlersTest, TabBooksAddInsertAndRemoveTabs)
{
  PI_DATA_CATCHALL create;
  PI_VISUAL_OPTIONS options;
  // The first integer selects the operation for this code. Selector 0 creates a tab book under the
  // parent in pointers[1] and puts the new object into pointers[0], since the return value only
  // says that the request was handled.
  create.ints = {0};
  create.pointers = {nullptr, parent, &options};
  EXPECT_EQ(call(PI_SERVERFUNC_TABWIDGET, &create), PIServer::handled());
  auto* book = static_cast<FX::FXTabBook*>(static_cast<FX::FXObject*>(create.pointers[0]));
  ASSERT_TRUE(PluginServer::isSubClassOf(book, "FXTabBook"));
  PI_DATA_CATCHALL add;
  // Selector 7 appends a tab with the title in strings[0].
  add.ints = {7};
  add.pointers = {book, nullptr, nullptr};
  for (const char* title : {"one", "two", "three"})
  {
    add.strings = {title};
    call(PI_SERVERFUNC_TABWIDGET, &add);
  }
  PI_DATA_CATCHALL insert;
  // Selector 8 inserts before the index in ints[1]. With 0 the order becomes first, one, two,
  // three, which is why four are counted below.
  insert.ints = {8, 0};
  insert.strings = {"first"};
  insert.pointers = {book, nullptr, nullptr};
  call(PI_SERVERFUNC_TABWIDGET, &insert);
  PI_DATA_CATCHALL count;
  // Selector 1 writes the number of tabs into ints[1], so that slot has to be there beforehand.
  count.ints = {1, 0};
  count.pointers = {book};
  call(PI_SERVERFUNC_TABWIDGET, &count);
  EXPECT_EQ(count.ints[1], 4);
  PI_DATA_CATCHALL name;
  // Selector 5 reads the title of the tab in ints[1] into strings[0]; the empty string provides
  // the place for it.
  name.ints = {5, 0};
  name.strings = {""};
  name.pointers = {book};
  call(PI_SERVERFUNC_TABWIDGET, &name);
  EXPECT_EQ(name.strings[0], "first");

  // Selector 9 on tab 1 removes its item and its page.
  PI_DATA_CATCHALL remove;
  remove.ints = {9, 1};
  remove.pointers = {book};
  EXPECT_EQ(call(PI_SERVERFUNC_TABWIDGET, &remove), PIServer::handled());
  call(PI_SERVERFUNC_TABWIDGET, &count);
  EXPECT_EQ(count.ints[1], 3);
  // Tab 1 was "one". With it gone the rest move down, so the same index now gives "two".
  name.ints = {5, 1};
  call(PI_SERVERFUNC_TABWIDGET, &name);
  EXPECT_EQ(name.strings[0], "two");

  // A tab past the end is refused.
  remove.ints = {9, 3};
  // Three tabs are left, so 3 is out of range. The message speaks of the parameter count although
  // the number of parameters is right.
  EXPECT_EQ(call(PI_SERVERFUNC_TABWIDGET, &remove), nullptr);
  EXPECT_EQ(last(), "error: PITabWidget::removeTab(): Invalid parameter count.\n");
  PI_DATA_CATCHALL current;
  current.ints = {3, 8};
  current.pointers = {book};
  EXPECT_EQ(call(PI_SERVERFUNC_TABWIDGET, &current), nullptr);
  EXPECT_EQ(last(), "error: PITabWidget::setCurrent(): Invalid parameter count.\n");
  PI_DATA_CATCHALL unknown;
  unknown.ints = {10};
  unknown.pointers = {book};
  // An unknown selector still answers handled(), so the console message is the only sign that
  // nothing was done.
  EXPECT_EQ(call(PI_SERVERFUNC_TABWIDGET, &unknown), PIServer::handled());
  EXPECT_EQ(last(), "error: PI_SERVERFUNC_TABWIDGET: Unrecognized function code.\n");
}

TEST_F(WidgetHandlersTest, TheToolkitVersionIsRegisteredAndVerified)
{
  PI_DATA_CATCHALL request;
  // Selector 0 registers the version in the next two integers, here 1.6, and writes the verdict
  // into the last: 0 for supported, 1 for not. Starting from -1 shows that the 0 was really
  // written.
  request.ints = {0, 1, 6, -1};
  EXPECT_EQ(call(PI_SERVERFUNC_ENGINE_REGISTERVERSION, &request), nullptr);
  EXPECT_EQ(request.ints[3], 0);
  EXPECT_TRUE(plugin->isValidFOX());
  // Selector 1 asks whether the plug-in's toolkit version is accepted and answers in ints[1].
  request.ints = {1, 0};
  call(PI_SERVERFUNC_ENGINE_REGISTERVERSION, &request);
  EXPECT_EQ(request.ints[1], 1);
  request.ints = {0, 1, 7, -1};
  call(PI_SERVERFUNC_ENGINE_REGISTERVERSION, &request);
  EXPECT_EQ(request.ints[3], 1);
  EXPECT_EQ(last(), "warning: Plug-in 'Widgets' uses unsupported FOX version 1.7.\n");
  request.ints = {2, 0};
  // Selector 2 refuses by throwing, here with 1.7 as the version last registered. The exception
  // passes out through handlePluginFunction(), so code calling that function has to be ready for
  // it.
  EXPECT_THROW(call(PI_SERVERFUNC_ENGINE_REGISTERVERSION, &request), PluginFOXException);
  // The same registration without the fourth integer leaves no room for the verdict and is turned
  // down.
  request.ints = {0, 1, 6};
  call(PI_SERVERFUNC_ENGINE_REGISTERVERSION, &request);
  EXPECT_EQ(last(), "warning: PI_SERVERFUNC_ENGINE_REGISTERVERSION: Bad parameters specified.\n");
}

TEST_F(WidgetHandlersTest, NotificationsGoToTheStreamAndTheConsoleAsTheirSeverity)
{
  PI_DATA_CATCHALL request;
  // Selector 2 sends a message with the severity in the second integer: 3 arrives as a warning, 2
  // as an error and 5 as plain text.
  request.ints = {2, 3};
  request.strings = {"careful\n"};
  EXPECT_EQ(call(PI_SERVERFUNC_COMMON_NOTIFY, &request), PIServer::handled());
  EXPECT_EQ(last(), "warning: careful\n");
  request.ints = {2, 2};
  // The "%s" must come out unchanged, so the plug-in's text may never be used as a format string.
  // It also has no line end, and one is added; the text above that already had one did not get a
  // second.
  request.strings = {"50%s broken"};
  call(PI_SERVERFUNC_COMMON_NOTIFY, &request);
  EXPECT_EQ(last(), "error: 50%s broken\n");
  request.ints = {2, 5};
  call(PI_SERVERFUNC_COMMON_NOTIFY, &request);
  EXPECT_EQ(last(), "text: 50%s broken\n");
  // Selector 1 reads the current notification level into ints[1].
  request.ints = {1, -1};
  call(PI_SERVERFUNC_COMMON_NOTIFY, &request);
  EXPECT_EQ(request.ints[1], kelNotify::notifyLevel());
  request.ints = {4};
  call(PI_SERVERFUNC_COMMON_NOTIFY, &request);
  EXPECT_EQ(last(), "error: ZADezuri notify(): Invalid function selection.\n");
}

TEST_F(WidgetHandlersTest, RegistryValuesLiveInThePluginsSection)
{
  PI_DATA_POINTER_STRING_AND_STRING set;
  set.text = "colour";
  set.text2 = "blue";
  EXPECT_EQ(call(PI_SERVERFUNC_GUI_SETREGISTRYVALUE, &set), nullptr);
  // Reads the registry directly to show that the section is the plug-in's own name, which the
  // request never mentions.
  EXPECT_STREQ(application().reg().readStringEntry("Widgets", "colour", ""), "blue");
  PI_DATA_POINTER_AND_STRING get;
  get.text = "colour";
  EXPECT_EQ(call(PI_SERVERFUNC_GUI_GETREGISTRYVALUE, &get), &get.text);
  EXPECT_EQ(get.text, "blue");
  get.text = "missing";
  // For an unknown key the result is null and the record still holds the key, whereas on success
  // the key is replaced by the value.
  EXPECT_EQ(call(PI_SERVERFUNC_GUI_GETREGISTRYVALUE, &get), nullptr);
  EXPECT_EQ(get.text, "missing");
  // The registry belongs to the application, not to the fixture, so the test has to remove what it
  // stored or later tests would find it.
  application().reg().deleteSection("Widgets");
}

TEST_F(WidgetHandlersTest, ProgressDialogsAreCreatedAndDriven)
{
  PI_DATA_CATCHALL create;
  // Selector 0 creates a dialog; the 1 goes with a visible cancel button and the 50 is the total.
  // The new dialog is handed back in pointers[1].
  create.ints = {0, 1, 50};
  create.strings = {"Working", "Reading"};
  create.pointers = {nullptr, nullptr};
  EXPECT_EQ(call(PI_SERVERFUNC_CONTROL_PROGRESSDIALOG, &create), PIServer::handled());
  auto* dialog = static_cast<FUProgressDialog*>(static_cast<FX::FXObject*>(create.pointers[1]));
  ASSERT_TRUE(PluginServer::isSubClassOf(dialog, "FUProgressDialog"));
  EXPECT_EQ(dialog->getTotal(), 50u);
  EXPECT_TRUE(dialog->cancelButton()->shown());
  PI_DATA_CATCHALL value;
  // Selector 8 sets the progress and 6 reads it back into ints[1].
  value.ints = {8, 20};
  value.pointers = {dialog};
  call(PI_SERVERFUNC_CONTROL_PROGRESSDIALOG, &value);
  value.ints = {6, 0};
  call(PI_SERVERFUNC_CONTROL_PROGRESSDIALOG, &value);
  EXPECT_EQ(value.ints[1], 20);
  // Selector 4 asks whether the user cancelled. The slot starts at -1, so the 0 is an answer and
  // not a leftover; without the slot the request is refused below.
  value.ints = {4, -1};
  call(PI_SERVERFUNC_CONTROL_PROGRESSDIALOG, &value);
  EXPECT_EQ(value.ints[1], 0);
  value.ints = {4};
  call(PI_SERVERFUNC_CONTROL_PROGRESSDIALOG, &value);
  EXPECT_EQ(last(), "error: PIProgressDialog::isCanceled(): Invalid parameter count.\n");
  value.ints = {12};
  call(PI_SERVERFUNC_CONTROL_PROGRESSDIALOG, &value);
  EXPECT_EQ(last(), "error: PI_SERVERFUNC_CONTROL_PROGRESSDIALOG: Unrecognized function code.\n");
  // The test frees this dialog itself. That holds only while the handler keeps it out of the
  // plug-in's object list, which the fixture's destructor deletes again.
  delete dialog;
}

TEST_F(WidgetHandlersTest, DialogsJoinThePluginsObjectsAndCloseObserversAreKept)
{
  PI_DATA_POINTER_AND_STRING add;
  add.text = "Plug-in dialog";
  auto* dialog = static_cast<CloseDialogBox*>(static_cast<FX::FXObject*>(call(PI_SERVERFUNC_CONTAINER_ADDDIALOG, &add)));
  ASSERT_TRUE(PluginServer::isSubClassOf(dialog, "CloseDialogBox"));
  // Being in this list is what gets the dialog freed if the plug-in never deletes it.
  EXPECT_EQ(plugin->foxObjects().back(), dialog);
  // Showing takes the dialog itself as the record and answers the same pointer.
  EXPECT_EQ(call(PI_SERVERFUNC_CONTAINER_SHOWDIALOG, dialog), dialog);
  EXPECT_TRUE(dialog->shown());
  PI_DATA_CATCHALL bad;
  bad.ints = {0};
  bad.pointers = {dialog};
  call(PI_SERVERFUNC_CONTAINER_CLOSEOBSERVER, &bad);
  EXPECT_EQ(last(), "error: handleCloseObserver(): Bad pointer.\n");
  PI_DATA_POINTER_AND_BOOL hide;
  hide.pointer = dialog;
  // True means hide for this code.
  hide.boolValue = true;
  call(PI_SERVERFUNC_OBJECT_HIDE, &hide);
  EXPECT_FALSE(dialog->shown());
  hide.pointer = nullptr;
  call(PI_SERVERFUNC_OBJECT_HIDE, &hide);
  EXPECT_EQ(last(), "warning: hideObject(): Unable to hide non-window.\n");
  // Deleting through the handler also takes the dialog out of the plug-in's list, so the fixture's
  // destructor does not delete it a second time.
  EXPECT_EQ(call(PI_SERVERFUNC_OBJECT_DELETE, dialog), nullptr);
  EXPECT_TRUE(plugin->foxObjects().empty());
}

TEST_F(WidgetHandlersTest, SlidersAreNotOffered)
{
  // Both requests are refused outright, so the address of a plain integer is enough as a record.
  int record = 0;
  EXPECT_EQ(call(PI_SERVERFUNC_CONTROL_ADDSLIDER, &record), nullptr);
  EXPECT_EQ(last(), "error: addSlider(): Not supported in FOX applications.\n");
  EXPECT_EQ(call(PI_SERVERFUNC_CONTROL_SLIDERSETLIMIT, &record), nullptr);
  EXPECT_EQ(last(), "error: sliderSetLimit(): Not supported in FOX applications.\n");
}

TEST_F(WidgetHandlersTest, AFileDialogWithTooFewTextsIsRefused)
{
  PI_DATA_CATCHALL request;
  request.ints = {0, 0};
  // The combined call needs six texts, the last being the place for the chosen file. With five it
  // reports an error, yet the return value is still handled().
  request.strings = {"a", "b", "c", "d", "e"};
  request.pointers = {nullptr};
  EXPECT_EQ(call(PI_SERVERFUNC_COMMON_FILEDIALOG, &request), PIServer::handled());
  EXPECT_EQ(last(), "error: showDialogParent(): Missing arguments.\n");
  // Selector 2 opens no dialog. It stores the directory under the given key and section, so "/tmp"
  // can be read back from Section/Key.
  request.ints = {2};
  request.strings = {"Key", "/tmp", "Section"};
  call(PI_SERVERFUNC_COMMON_FILEDIALOG, &request);
  EXPECT_STREQ(application().reg().readStringEntry("Section", "Key", ""), "/tmp");
  application().reg().deleteSection("Section");
}

// Adds a record with usable defaults and the helpers that answer a modal dialog from inside the
// blocking call. A test changes only the fields it is about.
class FileDialogHandlersTest : public WidgetHandlersTest
{
protected:
  FileDialogHandlersTest()
  {
    // Cleared before the test as well as after it, because a remembered directory would decide
    // where the dialog starts.
    application().reg().deleteSection("Dialogs");
    record.title = "Open Fixture";
    record.directoryKey = "Last";
    // The save tests depend on this mask: the ".txt" they expect on a name without an extension
    // comes from it.
    record.fileMask = "Text Files (*.txt)";
    record.section = "Dialogs";
  }
  ~FileDialogHandlersTest() override { application().reg().deleteSection("Dialogs"); }
  std::string file(const std::string& name)
  {
    const std::string path = home.file(name);
    // The temporary stream is closed at the end of the statement, so the file exists with its
    // content before the path is returned.
    std::ofstream(path) << "x";
    return path;
  }
  /// Runs the code's dialog for the request, handing the dialog to the action, and notes the dialog's title.
  template <typename Dialog = FX::FXFileDialog, typename Action>
  void* ask(PIServerFunctions_t code, Action action, void* request = nullptr)
  {
    // Has to be armed before the call, which does not return while the dialog is open. The actions
    // in these tests end the dialog themselves, by accept() or by ID_CANCEL.
    ModalDismisser dismisser;
    dismisser.arm([this, action](FX::FXWindow* modal) {
      shownTitle = static_cast<FX::FXTopWindow*>(modal)->getTitle().text();
      // The cast is not checked, so the Dialog type must match the code: FXFileDialog by default,
      // FXDirDialog when a directory is chosen.
      action(static_cast<Dialog*>(modal));
    });
    // A null request means the fixture's record. Tests that want to send a null record therefore
    // use call() instead.
    void* result = call(code, request ? request : &record);
    // Exactly one dialog must have appeared; with none, the result would say nothing about the
    // user's choice.
    EXPECT_EQ(dismisser.dismissed, 1);
    return result;
  }
  static void accept(FX::FXWindow* dialog)
  {
    // Sent straight to the dialog, without a button as sender; FOX then ends the modal loop with a
    // positive result.
    dialog->handle(nullptr, FXSEL(FX::SEL_COMMAND, FX::FXDialogBox::ID_ACCEPT), nullptr);
  }
  FileDialogRecord record;
  std::string shownTitle;
};

TEST_F(FileDialogHandlersTest, TheLoadDialogAnswersTheChosenFileInTheRecordsText)
{
  EXPECT_EQ(call(PI_SERVERFUNC_GUI_SHOWLOADDIALOG, nullptr), nullptr);
  EXPECT_EQ(last(), "error: showLoadDialog(): Bad pointer.\n");
  const std::string path = file("chosen.txt");
  void* result = ask(PI_SERVERFUNC_GUI_SHOWLOADDIALOG, [&path](FX::FXFileDialog* dialog) {
    dialog->setFilename(path.c_str());
    accept(dialog);
  });
  EXPECT_EQ(shownTitle, "Open Fixture");
  EXPECT_EQ(result, &record.title);
  // The title field works both ways: it goes in as the dialog's title and comes back as the chosen
  // path. The record needs a new title before it can be used again.
  EXPECT_EQ(record.title, path);
  // Accepting also stores the file's directory under the record's section and key, for the next
  // dialog to start in.
  EXPECT_EQ(std::string(application().reg().readStringEntry("Dialogs", "Last", "")), home.directory.path());
  // Cancelled, the text stays as it was.
  record.title = "Open Again";
  EXPECT_EQ(ask(PI_SERVERFUNC_GUI_SHOWLOADDIALOG,
                  [](FX::FXFileDialog* dialog) {
                    dialog->handle(nullptr, FXSEL(FX::SEL_COMMAND, FX::FXDialogBox::ID_CANCEL), nullptr);
                  }),
            nullptr);
  EXPECT_EQ(record.title, "Open Again");
}

TEST_F(FileDialogHandlersTest, TheLoadDialogWithItsFlagJoinsSeveralFilesWithSemicolons)
{
  const std::string first = file("first.txt");
  const std::string second = file("second.txt");
  // For the load dialog the flag allows several files; for the save dialog the same field asks for
  // the extension to be added.
  record.flag = true;
  // Empty fields take the defaults.
  record.directoryKey.clear();
  record.section.clear();
  void* result = ask(PI_SERVERFUNC_GUI_SHOWLOADDIALOG, [this](FX::FXFileDialog* dialog) {
    // The directory is set first, so that the list read next shows the two files.
    dialog->setDirectory(home.directory.path().c_str());
    auto* files = static_cast<FX::FXFileList*>(firstOfClass(dialog, FXMETACLASS(FX::FXFileList)));
    // Chosen by name, not by position, because the scratch directory may list other entries as
    // well.
    for (FX::FXint i = 0; i < files->getNumItems(); ++i)
    {
      if (files->getItemFilename(i) == "first.txt" || files->getItemFilename(i) == "second.txt")
        files->selectItem(i);
    }
    accept(dialog);
  });
  EXPECT_EQ(result, &record.title);
  EXPECT_EQ(record.title, first + ";" + second);
  // With both fields empty the directory is remembered under these defaults.
  EXPECT_EQ(std::string(application().reg().readStringEntry("SETTINGS", "FileLoadKey", "")), home.directory.path());
  // The fixture only clears the "Dialogs" section, so the entry stored under the defaults is
  // removed here.
  application().reg().deleteEntry("SETTINGS", "FileLoadKey");
}

TEST_F(FileDialogHandlersTest, TheCombinedCallOpensSavesAndChoosesDirectoriesIntoItsTexts)
{
  const std::string path = file("combined.txt");
  PI_DATA_CATCHALL request;
  request.ints = {0, 0};
  // The order is title, registry key, file mask, registry section, initial directory, and last the
  // slot for the chosen path.
  request.strings = {"Open Combined", "Combined", "Text Files (*.txt)", "Dialogs", home.directory.path(), ""};
  request.pointers = {nullptr};
  std::string startedIn;
  // Builds the action for one chosen path. The path is copied into the action, which runs only
  // later, inside the dialog; startedIn is taken by reference so the test can read it afterwards.
  const auto chooseIn = [&startedIn](const std::string& chosen) {
    return [&startedIn, chosen](FX::FXFileDialog* dialog) {
      startedIn = dialog->getDirectory().text();
      dialog->setFilename(chosen.c_str());
      accept(dialog);
    };
  };
  EXPECT_EQ(ask(PI_SERVERFUNC_COMMON_FILEDIALOG, chooseIn(path), &request), PIServer::handled());
  EXPECT_EQ(shownTitle, "Open Combined");
  // Nothing is remembered yet, so the dialog starts in the initial directory from strings[4].
  EXPECT_EQ(startedIn, home.directory.path());
  EXPECT_EQ(request.strings[5], path);

  // An initial directory only applies when nothing usable is remembered.
  request.ints = {1, 1};
  request.strings[0] = "Save Combined";
  request.strings[4] = "/nowhere/at/all";
  const std::string written = home.file("written");
  ask(PI_SERVERFUNC_COMMON_FILEDIALOG, chooseIn(written), &request);
  EXPECT_EQ(shownTitle, "Save Combined");
  // The directory of the first file was remembered under "Combined", so the unusable
  // "/nowhere/at/all" had no effect.
  EXPECT_EQ(startedIn, home.directory.path());
  EXPECT_EQ(request.strings[5], written + ".txt");

  const std::string chosenDirectory = home.file("plugins");
  // Selector 3 chooses a directory and has no mask, so its texts are laid out differently: the
  // section moves to strings[2] and the answer goes to strings[4].
  request.ints = {3};
  request.strings = {"Pick Directory", "Combined", "Dialogs", "", "kept"};
  ask<FX::FXDirDialog>(PI_SERVERFUNC_COMMON_FILEDIALOG,
                       [&chosenDirectory](FX::FXDirDialog* dialog) {
                         dialog->setDirectory(chosenDirectory.c_str());
                         accept(dialog);
                       },
                       &request);
  EXPECT_EQ(shownTitle, "Pick Directory");
  EXPECT_EQ(request.strings[4], chosenDirectory);
  // Put back so that an unchanged slot after cancelling can be told from the path chosen before.
  request.strings[4] = "kept";
  ask<FX::FXDirDialog>(PI_SERVERFUNC_COMMON_FILEDIALOG,
                       [](FX::FXDirDialog* dialog) {
                         dialog->handle(nullptr, FXSEL(FX::SEL_COMMAND, FX::FXDialogBox::ID_CANCEL), nullptr);
                       },
                       &request);
  EXPECT_EQ(request.strings[4], "kept");
}

TEST_F(FileDialogHandlersTest, TheSaveDialogAddsTheExtensionWhenItsFlagIsSet)
{
  EXPECT_EQ(call(PI_SERVERFUNC_GUI_SHOWSAVEDIALOG, nullptr), nullptr);
  EXPECT_EQ(last(), "error: showSaveDialog(): Bad pointer.\n");
  record.title = "Save Fixture";
  record.flag = true;
  const std::string path = home.file("written");
  void* result = ask(PI_SERVERFUNC_GUI_SHOWSAVEDIALOG, [&path](FX::FXFileDialog* dialog) {
    dialog->setFilename(path.c_str());
    accept(dialog);
  });
  EXPECT_EQ(shownTitle, "Save Fixture");
  EXPECT_EQ(result, &record.title);
  // "written" has no extension, so ".txt" is taken from the mask.
  EXPECT_EQ(record.title, path + ".txt");
  record.flag = false;
  // The call above replaced the title with the path, so it is set again. Without the flag the name
  // must come back exactly as entered.
  record.title = "Save Fixture";
  ask(PI_SERVERFUNC_GUI_SHOWSAVEDIALOG, [&path](FX::FXFileDialog* dialog) {
    dialog->setFilename(path.c_str());
    accept(dialog);
  });
  EXPECT_EQ(record.title, path);
}

TEST_F(WidgetHandlersTest, MenusAndToolButtonsGoIntoThePluginBarsAndAreThePluginsObjects)
{
  CountingFunctor callback;
  PI_DATA_POINTER_AND_STRING menu;
  menu.text = "Fixture";
  auto* cascade = static_cast<FX::FXMenuCascade*>(static_cast<FX::FXObject*>(call(PI_SERVERFUNC_MENU_ADDMENU, &menu)));
  ASSERT_TRUE(PluginServer::isSubClassOf(cascade, "FXMenuCascade"));
  EXPECT_EQ(cascade->getParent(), proxyWindow().menuPane());
  // Two objects for one menu: the cascade and the pane it opens.
  EXPECT_EQ(plugin->foxObjects().size(), 2u);
  PI_DATA_POINTER_STRING_AND_FUNCTION item;
  // The plug-in passes the cascade, but the new command belongs in the pane behind it, as the
  // parent check below shows.
  item.pointer = cascade;
  item.text = "Do it";
  item.function = &callback;
  auto* command = static_cast<FX::FXMenuCommand*>(static_cast<FX::FXObject*>(call(PI_SERVERFUNC_MENU_ADDMENUITEM, &item)));
  ASSERT_TRUE(PluginServer::isSubClassOf(command, "FXMenuCommand"));
  EXPECT_EQ(command->getParent(), cascade->getMenu());
  proxyWindow().handle(command, FXSEL(FX::SEL_COMMAND, PIServer::FoxProxyWindow::PLUGIN_MESSAGE), nullptr);
  EXPECT_EQ(callback.calls, 1);
  // Empty texts are refused for menu items and menus alike, although the pointer to the menu is
  // still valid here.
  item.text = "";
  EXPECT_EQ(call(PI_SERVERFUNC_MENU_ADDMENUITEM, &item), nullptr);
  EXPECT_EQ(last(), "error: addMenuItem(): Empty text string.\n");
  menu.text = "";
  EXPECT_EQ(call(PI_SERVERFUNC_MENU_ADDMENU, &menu), nullptr);
  EXPECT_EQ(last(), "error: addMenu(): Bad pointer or empty text.\n");

  PI_DATA_POINTER_STRING_AND_FUNCTION tool;
  // In FOX button texts the part before the tab is the label and the part after it the tooltip, so
  // this button has a tip but no label.
  tool.text = "\tTool";
  auto* button = static_cast<FX::FXObject*>(call(PI_SERVERFUNC_MENU_ADDTOOLBUTTON, &tool));
  ASSERT_TRUE(PluginServer::isSubClassOf(button, "FUToggleButton"));
  EXPECT_EQ(static_cast<FX::FXWindow*>(button)->getParent(), proxyWindow().toolBar());
  EXPECT_EQ(plugin->foxObjects().back(), button);
  // Deleting the menu deletes its pane too and forgets both.
  EXPECT_EQ(call(PI_SERVERFUNC_OBJECT_DELETE, cascade), nullptr);
  // There were three objects: pane, cascade and tool button. Only the button is left for the
  // fixture to delete.
  EXPECT_EQ(plugin->foxObjects().size(), 1u);
  // The bars are asked for with the toolkit check passed for that call only.
  EXPECT_FALSE(plugin->isValidFOX());
}

/// The bytes of a 4 by 4 picture in one colour, in the image format the writer makes.
std::vector<FX::FXuchar> pictureBytes(bool (*write)(FX::FXStream&, const FX::FXColor*, FX::FXint, FX::FXint))
{
  // Sixteen pixels for the 4 by 4 size passed to the writer below; the two have to agree.
  const std::vector<FX::FXColor> pixels(16, FXRGB(10, 20, 30));
  FX::FXMemoryStream stream;
  stream.open(FX::FXStreamSave, nullptr);
  write(stream, pixels.data(), 4, 4);
  FX::FXuchar* data = nullptr;
  FX::FXuval size = 0;
  // Takes the buffer over from the stream, so from here on it has to be freed by this function.
  stream.takeBuffer(data, size);
  stream.close();
  // Copied before the buffer is released. FOX allocated it, so it goes back through fxfree() and
  // not delete.
  std::vector<FX::FXuchar> bytes(data, data + size);
  FX::fxfree(reinterpret_cast<void**>(&data));
  return bytes;
}

/// Writes the bytes into the file.
void writeBytes(const std::string& path, const std::vector<FX::FXuchar>& bytes)
{
  // Binary mode keeps the bytes as they are on platforms that translate line ends.
  std::ofstream(path, std::ios::binary)
    .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Gives fxsaveGIF() the four-argument form pictureBytes() expects; a function pointer cannot carry
// default arguments.
bool writeGif(FX::FXStream& store, const FX::FXColor* data, FX::FXint width, FX::FXint height)
{
  return FX::fxsaveGIF(store, data, width, height);
}

TEST_F(WidgetHandlersTest, IconsAreMadeFromBytesOrFilesAndJoinThePluginsObjects)
{
  PI_DATA_POINTER_AND_INT request;
  EXPECT_EQ(call(PI_SERVERFUNC_GUI_CREATEICON, nullptr), nullptr);
  EXPECT_EQ(last(), "error: createIcon(): Bad pointer.\n");
  std::vector<FX::FXuchar> gif = pictureBytes(&writeGif);
  request.pointer = gif.data();
  // 1 means that the pointer leads to the image bytes themselves. With 0 it leads to a std::string
  // holding a file name. The record carries no length for the bytes.
  request.intValue = 1;
  auto* icon = static_cast<FX::FXIcon*>(static_cast<FX::FXObject*>(call(PI_SERVERFUNC_GUI_CREATEICON, &request)));
  ASSERT_TRUE(PluginServer::isSubClassOf(icon, "FXGIFIcon"));
  EXPECT_EQ(icon->getWidth(), 4);
  EXPECT_EQ(plugin->foxObjects().back(), icon);
  // Without a plug-in the icon is still made, but nobody will free it.
  auto* loose =
    static_cast<FX::FXObject*>(server.handlePluginFunction(nullptr, PI_SERVERFUNC_GUI_CREATEICON, &request));
  EXPECT_TRUE(PluginServer::isSubClassOf(loose, "FXGIFIcon"));
  EXPECT_EQ(last(), "error: createIcon(): Bad sender pointer.\n");
  // Made without a sender, the icon is in no plug-in's list, so the test has to delete it.
  delete loose;

  const std::string file = home.file("picture.gif");
  writeBytes(file, gif);
  request.intValue = 0;
  request.pointer = nullptr;
  EXPECT_EQ(call(PI_SERVERFUNC_GUI_CREATEICON, &request), nullptr);
  EXPECT_EQ(last(), "error: createIcon(): Bad text data.\n");
  std::string name = file;
  // The address of the string is passed, so assigning a new name to it below changes the request
  // without touching the record.
  request.pointer = &name;
  auto* fromFile = static_cast<FX::FXIcon*>(static_cast<FX::FXObject*>(call(PI_SERVERFUNC_GUI_CREATEICON, &request)));
  ASSERT_TRUE(PluginServer::isSubClassOf(fromFile, "FXGIFIcon"));
  EXPECT_EQ(fromFile->getHeight(), 4);
  EXPECT_EQ(plugin->foxObjects().back(), fromFile);
  name = home.file("missing.gif");
  EXPECT_EQ(call(PI_SERVERFUNC_GUI_CREATEICON, &request), nullptr);
}

TEST_F(WidgetHandlersTest, ObjectIconsGoToTheObjectsThatCanShowThem)
{
  PI_DATA_CATCHALL request;
  EXPECT_EQ(call(PI_SERVERFUNC_OBJECT_SETICON, &request), nullptr);
  EXPECT_EQ(last(), "error: setObjectIcon(): Bad pointer.\n");
  // The empty record was refused as a bad pointer; a record with an unknown selector gets a
  // message of its own.
  request.ints = {8};
  call(PI_SERVERFUNC_OBJECT_SETICON, &request);
  EXPECT_EQ(last(), "error: setObjectIcon(): Bad value for subfunction.\n");

  // Selectors 3 to 5 make icons of the three formats from bytes.
  const std::vector<FX::FXuchar> bytes[] = {pictureBytes(&writeGif), pictureBytes(&FX::fxsaveBMP),
                                            pictureBytes(&FX::fxsavePNG)};
  // In the same order as the byte arrays, so that the index picks a matching pair and selector 3 +
  // index: 3 for GIF, 4 for BMP, 5 for PNG.
  const char* const classes[] = {"FXGIFIcon", "FXBMPIcon", "FXPNGIcon"};
  FX::FXIcon* icon = nullptr;
  for (int format = 0; format < 3; ++format)
  {
    SCOPED_TRACE(classes[format]);
    request.ints = {3 + format, 1};
    // The cast is needed because the record holds plain void pointers.
    request.pointers = {const_cast<FX::FXuchar*>(bytes[format].data())};
    icon = static_cast<FX::FXIcon*>(static_cast<FX::FXObject*>(call(PI_SERVERFUNC_OBJECT_SETICON, &request)));
    ASSERT_TRUE(PluginServer::isSubClassOf(icon, classes[format]));
    EXPECT_EQ(icon->getWidth(), 4);
    EXPECT_EQ(plugin->foxObjects().back(), icon);
  }
  // Sends the last request, the PNG one, once more without a plug-in. The icon is still made, with
  // a warning this time, and is deleted by the test.
  auto* loose =
    static_cast<FX::FXObject*>(server.handlePluginFunction(nullptr, PI_SERVERFUNC_OBJECT_SETICON, &request));
  EXPECT_EQ(last(), "warning: createIcon(): Bad sender pointer, unable to recover icon memory on exit.\n");
  delete loose;
  const std::string file = home.file("picture.gif");
  writeBytes(file, bytes[0]);
  // Selector 2 reads the icon from the file named in strings[0].
  request.ints = {2, 1};
  request.strings = {file};
  auto* fromFile = static_cast<FX::FXObject*>(call(PI_SERVERFUNC_OBJECT_SETICON, &request));
  EXPECT_TRUE(PluginServer::isSubClassOf(fromFile, "FXGIFIcon"));

  // These objects end with the test body, before the fixture deletes the icon they show. The
  // command is declared after its pane so that it is destroyed first.
  FX::FXLabel label(parent, "Label");
  FX::FXButton button(parent, "Button");
  CloseDialogBox dialog(&proxyWindow(), "Dialog");
  FX::FXMenuPane pane(&proxyWindow());
  FX::FXMenuCommand command(&pane, "Command");
  // Pairs a selector with an object of the class it is meant for, and with a way to read the icon
  // that object shows.
  struct Case
  {
    int selector;
    FX::FXObject* object;
    std::function<FX::FXIcon*()> shown;
  };
  const Case cases[] = {
    {0, &command, [&] { return command.getIcon(); }},
    {1, &label, [&] { return label.getIcon(); }},
    {6, &dialog, [&] { return dialog.getMiniIcon() == dialog.getIcon() ? dialog.getIcon() : nullptr; }},
    {7, &button, [&] { return button.getIcon(); }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.selector);
    request.ints = {c.selector};
    request.pointers = {c.object, icon};
    // On success the object itself is returned, and null on refusal. The icon is the PNG one left
    // over from the loop above.
    EXPECT_EQ(call(PI_SERVERFUNC_OBJECT_SETICON, &request), c.object);
    EXPECT_EQ(c.shown(), icon);
  }
  FX::FXObject plainObject;
  // A plain FXObject has no icon to set, so these selectors must recognise the wrong class and
  // name it in their own message.
  const std::pair<int, const char*> refusals[] = {
    {1, "error: setObjectIcon(): Received non-label for 'set icon for label' function.\n"},
    {6, "error: setObjectIcon(): Received non-dialog pointer for 'set icon for dialog box' function.\n"},
    {7, "error: setObjectIcon(): Received non-button pointer for 'set icon for button' function.\n"},
  };
  for (const auto& refusal : refusals)
  {
    request.ints = {refusal.first};
    request.pointers = {&plainObject, icon};
    EXPECT_EQ(call(PI_SERVERFUNC_OBJECT_SETICON, &request), nullptr);
    EXPECT_EQ(last(), refusal.second);
  }
  // The selector is still 7 from the last refusal. With only one pointer there is no icon, and
  // this is reported before the label's class matters.
  request.pointers = {&label};
  call(PI_SERVERFUNC_OBJECT_SETICON, &request);
  EXPECT_EQ(last(), "error: setObjectIcon(): Bad pointer.\n");
}

TEST_F(WidgetHandlersTest, SeparatorsGoIntoTheMenusPane)
{
  PI_DATA_POINTER_AND_STRING menu;
  menu.text = "Fixture";
  auto* cascade = static_cast<FX::FXMenuCascade*>(static_cast<FX::FXObject*>(call(PI_SERVERFUNC_MENU_ADDMENU, &menu)));
  ASSERT_NE(cascade, nullptr);
  // The cascade is passed directly as the record, and the separator ends up in its pane.
  auto* separator = static_cast<FX::FXObject*>(call(PI_SERVERFUNC_MENU_ADDSEPARATOR, cascade));
  ASSERT_TRUE(PluginServer::isSubClassOf(separator, "FXMenuSeparator"));
  EXPECT_EQ(static_cast<FX::FXWindow*>(separator)->getParent(), cascade->getMenu());
  EXPECT_EQ(call(PI_SERVERFUNC_MENU_ADDSEPARATOR, nullptr), nullptr);
  EXPECT_EQ(last(), "error: addMenuSeparator(): Bad pointer.\n");
  call(PI_SERVERFUNC_OBJECT_DELETE, cascade);
}

TEST_F(WidgetHandlersTest, OptionListsAnswerTheirItems)
{
  FUListBox box(parent);
  box.appendItem("Red");
  box.appendItem("Green");
  PI_DATA_CATCHALL request;
  // Selector 0 writes the number of items into ints[1]; the -1 only serves to show that it was
  // overwritten.
  request.ints = {0, -1};
  request.pointers = {&box};
  EXPECT_EQ(call(PI_SERVERFUNC_CONTROL_OPTIONMENU_ACCESSORS, &request), PIServer::handled());
  EXPECT_EQ(request.ints[1], 2);
  // Selector 1 copies the text of the item in ints[1] into strings[0], which must already exist.
  request.ints = {1, 1};
  request.strings = {""};
  call(PI_SERVERFUNC_CONTROL_OPTIONMENU_ACCESSORS, &request);
  EXPECT_EQ(request.strings[0], "Green");
  // With two items the last valid index is 1.
  request.ints = {1, 2};
  call(PI_SERVERFUNC_CONTROL_OPTIONMENU_ACCESSORS, &request);
  EXPECT_EQ(last(), "error: PIOptionMenu.getOptionText(): Invalid item index.\n");
  // Selector 3 removes the item in ints[1] and reports in a third integer, which changes from -1
  // to 0. One of the two items is left.
  request.ints = {3, 0, -1};
  call(PI_SERVERFUNC_CONTROL_OPTIONMENU_ACCESSORS, &request);
  EXPECT_EQ(request.ints[2], 0);
  EXPECT_EQ(box.getNumItems(), 1);
  request.pointers = {nullptr};
  EXPECT_EQ(call(PI_SERVERFUNC_CONTROL_OPTIONMENU_ACCESSORS, &request), nullptr);
  EXPECT_EQ(last(), "error: PI_SERVERFUNC_CONTROL_OPTIONMENU_ACCESSORS: Invalid listbox.\n");
}

TEST_F(WidgetHandlersTest, TheBusyCursorIsTheApplications)
{
  PI_DATA_CATCHALL request;
  request.ints = {0};
  EXPECT_EQ(call(PI_SERVERFUNC_COMMON_WAITCURSOR, &request), PIServer::handled());
  request.ints = {1};
  EXPECT_EQ(call(PI_SERVERFUNC_COMMON_WAITCURSOR, &request), PIServer::handled());
  // Both modes must pass without a message. This works because nothing was reported since the
  // fixture was set up.
  EXPECT_TRUE(entries->empty());
  request.ints = {2};
  call(PI_SERVERFUNC_COMMON_WAITCURSOR, &request);
  EXPECT_EQ(last(), "error: waitCursor(): Bad value for mouse cursor mode.\n");
}

TEST_F(WidgetHandlersTest, AMessageBoxRunsUntilTheUserClosesIt)
{
  PI_DATA_POINTER_STRING_AND_STRING request;
  request.text = "Caption";
  request.text2 = "a\tb";
  ModalDismisser dismisser;
  // Armed first, because the call below returns only once the message box is closed. The chosen ID
  // closes it as its OK button would.
  dismisser.arm(FX::FXMessageBox::ID_CLICKED_OK);
  EXPECT_EQ(call(PI_SERVERFUNC_COMMON_DEBUGMSGBOX, &request), nullptr);
  EXPECT_EQ(dismisser.dismissed, 1);
}

}
