// The handlers of bare values, pointer-first records and codes without a
// record: what they read, what they write and what they return.

#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "pluginserver/dispatch/Demarshall.h"
#include "pluginserver/dispatch/FileDialogRecord.h"
#include "pluginserver/dispatch/test/Describe.h"
#include "pluginserver/dispatch/test/RecordingApiContext.h"
#include "pluginserver/server/PluginClientData.h"
#include "testing/NotifyCapture.h"

using PIServerTest::address;
using PIServerTest::RecordedOperation;

namespace
{

// Sends single records through the dispatcher into a recording context, then checks the logged
// operation, the fields written back and the pointer returned.
class RecordHandlersTest : public ::testing::Test
{
protected:
  // Relative registry keys are filed under this name, not under the file name "radar.so".
  RecordHandlersTest() { plugin.metaData().name = "Radar"; }

  // Clears the log first, so operations() afterwards shows this call alone, while scripted answers
  // stay. A refused record still counts as handled; refusal shows in the notice and the null
  // result.
  void* execute(int code, void* record)
  {
    api.log.clear();
    bool handled = false;
    void* result = dispatcher.execute(&plugin, PIServerFunctions_t(code), record, &handled);
    EXPECT_TRUE(handled);
    return result;
  }
  std::vector<RecordedOperation> operations() const { return api.log.operations(); }

  PIServerTest::RecordingApiContext api;
  // Declared after the context because it takes the context's address; members are initialised in
  // declaration order.
  PIServer::Demarshall dispatcher{&api};
  PluginClientData plugin{"radar.so"};
};

TEST_F(RecordHandlersTest, RegistryKeysLiveUnderThePluginsNameUnlessAbsolute)
{
  // A key is absolute when it starts with a slash and has another one later: "/Shared/colour"
  // loses its first slash. "/a" has no second slash, so it counts as relative and becomes "Radar/"
  // plus "/a". The inner quotes come from the way text arguments are logged.
  const struct
  {
    const char* key;
    const char* stored;
  } keys[] = {{"Tracks/count", "\"Radar/Tracks/count\""}, {"/Shared/colour", "\"Shared/colour\""},
              {"/a", "\"Radar//a\""}, {"", "\"Radar/\""}};
  for (const auto& key : keys)
  {
    PI_DATA_POINTER_STRING_AND_STRING record;
    record.text = key.key;
    record.text2 = "value";
    EXPECT_EQ(nullptr, execute(101, &record));
    EXPECT_EQ((std::vector<RecordedOperation>{{"setRegistryValue", {address(&plugin), key.stored, "\"value\""}}}),
              operations())
      << key.key;
  }
}

TEST_F(RecordHandlersTest, KeysOfARequestWithoutAPluginAreAbsoluteOnly)
{
  // Without a plug-in there is no name to file a relative key under: the request fails; an absolute key
  // needs no name.
  const struct
  {
    int code;
    const char* key;
    const char* failure;
    std::vector<RecordedOperation> operations;
  } cases[] = {
    {101, "Tracks/count", "setRegistryValue", {}},
    {101, "/Shared/colour", "", {{"setRegistryValue", {"null", "\"Shared/colour\"", "\"value\""}}}},
    {102, "Tracks/count", "getRegistryValue", {}},
    {163, "SETTINGS", "setStoredDirectory", {}},
    {163, "/Shared", "", {{"setStoredDirectory", {"\"Dir\"", "\"/out\"", "\"Shared\""}}}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.code) + " " + c.key);
    // The helper execute() would pass the fixture's plug-in, so this test calls the dispatcher
    // itself and has to clear the log on its own.
    api.log.clear();
    PI_DATA_POINTER_STRING_AND_STRING setRecord;
    setRecord.text = c.key;
    setRecord.text2 = "value";
    PI_DATA_POINTER_AND_STRING getRecord;
    getRecord.text = c.key;
    PI_DATA_CATCHALL dialogRecord;
    // The first int selects the operation within code 163; 2 reaches setStoredDirectory.
    dialogRecord.ints = {2};
    dialogRecord.strings = {"Dir", "/out", c.key};
    void* const records[] = {&setRecord, &getRecord, &dialogRecord};
    kelTest::NotifyCapture capture;
    bool handled = false;
    // Picks the record type that the code expects: 101 gives index 0, 102 gives index 1 and 163
    // gives index 2. The dispatcher receives a bare void pointer, so a wrong pairing would be read
    // as the wrong type.
    dispatcher.execute(nullptr, PIServerFunctions_t(c.code), records[c.code == 163 ? 2 : c.code - 101], &handled);
    EXPECT_TRUE(handled);
    // An empty failure name stands for success, where no notice may appear.
    EXPECT_EQ(*c.failure ? std::string("Invalid parameters sent to Plug-in API function: ") + c.failure : "",
              capture.text());
    EXPECT_EQ(c.operations, operations());
  }
}

TEST_F(RecordHandlersTest, RegistryValueReplacesTheKeyAndReturnsTheRecord)
{
  // The type is spelled out because the log casts the stored answer back to exactly the
  // operation's result type; a bare literal would be stored as a char pointer and the cast would
  // throw.
  api.log.answer<std::string>("getRegistryValue", "7");
  PI_DATA_POINTER_AND_STRING record;
  record.text = "Tracks/count";
  // The text field carries the key in and the value out, so a caller that needs the key again must
  // keep its own copy.
  EXPECT_EQ(&record, execute(102, &record));
  EXPECT_EQ("7", record.text);

  kelTest::NotifyCapture capture;
  EXPECT_EQ(nullptr, execute(102, nullptr));
  EXPECT_EQ("Invalid parameters sent to Plug-in API function: getRegistryValue", capture.text());
}

TEST_F(RecordHandlersTest, OlderFileDialogsPassTheirSectionUnchanged)
{
  api.log.answer<std::string>("showLoadDialog", "/data/a.asi");
  FileDialogRecord record;
  record.title = "Open";
  record.directoryKey = "Dir";
  record.fileMask = "*.asi";
  record.section = "SETTINGS";
  record.flag = true;
  // The chosen path overwrites the title, and the result points at that field rather than at the
  // start of the record type.
  EXPECT_EQ(&record.title, execute(116, &record));
  EXPECT_EQ("/data/a.asi", record.title);
  EXPECT_EQ((std::vector<RecordedOperation>{{"showLoadDialog",
                                             {"\"Open\"", "\"Dir\"", "\"*.asi\"", "\"SETTINGS\"", "true", "null",
                                              "\"\""}}}),
            operations());

  // The title now holds the path from the load dialog, so it is set anew before the record is used
  // again.
  record.title = "Save";
  EXPECT_EQ(&record.title, execute(117, &record));
  // The save operation takes the flag before the section, the reverse of the load operation. The
  // section stays "SETTINGS", without the plug-in's name in front.
  EXPECT_EQ((std::vector<RecordedOperation>{{"showSaveDialog",
                                             {"\"Save\"", "\"Dir\"", "\"*.asi\"", "true", "\"SETTINGS\"", "null",
                                              "\"\""}}}),
            operations());
}

TEST_F(RecordHandlersTest, BareValuesAreWrittenInPlace)
{
  api.log.answer<std::string>("getApplicationName", "ORVANE");
  api.log.answer<int>("getApplicationID", 5);
  api.log.answer<double>("getApplicationVersion", 10.5);
  api.log.answer<int>("getNumViewports", 3);
  std::string name = "previous";
  EXPECT_EQ(&name, execute(300, &name));
  EXPECT_EQ("ORVANE", name);
  int32_t id = 0;
  EXPECT_EQ(&id, execute(301, &id));
  EXPECT_EQ(5, id);
  double version = 0;
  EXPECT_EQ(&version, execute(302, &version));
  EXPECT_EQ(10.5, version);
  int32_t count = 0;
  // Unlike the three codes above, this one returns null although it has written the count.
  EXPECT_EQ(nullptr, execute(312, &count));
  EXPECT_EQ(3, count);
  char text[] = "Ready";
  // The record is the character array itself, not a std::string.
  execute(307, text);
  EXPECT_EQ((std::vector<RecordedOperation>{{"printStatusText", {"\"Ready\""}}}), operations());
}

TEST_F(RecordHandlersTest, ViewportNameIsHeldByTheHostUntilTheNextCall)
{
  int32_t which = 1;
  api.log.answer<std::string>("getViewport", "First");
  const char* first = static_cast<const char*>(execute(311, &which));
  EXPECT_STREQ("First", first);
  api.log.answer<std::string>("getViewport", "Second");
  const char* second = static_cast<const char*>(execute(311, &which));
  // The first pointer now reads "Second", since both calls return the same host-owned buffer. A
  // caller that wants to keep a name must copy it before asking again.
  EXPECT_STREQ("Second", first);
  EXPECT_EQ(first, second);
}

TEST_F(RecordHandlersTest, DeletingWithoutARecordDeletesEveryViewport)
{
  execute(314, nullptr);
  EXPECT_EQ((std::vector<RecordedOperation>{{"deleteAllViewports", {}}}), operations());
  std::string empty;
  // An empty string is still a name and deletes one viewport; a null record alone means all of
  // them.
  execute(314, &empty);
  EXPECT_EQ((std::vector<RecordedOperation>{{"deleteViewport", {"\"\""}}}), operations());
}

TEST_F(RecordHandlersTest, NullRecordsFailWithTheHandlersName)
{
  // The names in the notices are part of what is checked and can differ from the operation's name:
  // code 310 reports commonSetViewPort. Codes that accept a null record, such as 314 and 400, do
  // not belong in this list.
  for (const auto& [code, name] : std::vector<std::pair<int, std::string>>{{101, "setRegistryValue"},
                                                                            {116, "showLoadDialog"},
                                                                            {117, "showSaveDialog"},
                                                                            {300, "getApplicationName"},
                                                                            {306, "messageBox"},
                                                                            {307, "printStatusText"},
                                                                            {310, "commonSetViewPort"},
                                                                            {311, "commonGetViewPort"},
                                                                            {100, "mapClassInstance"},
                                                                            {103, "addMenu"},
                                                                            {133, "listGetItemText"},
                                                                            {154, "objectSetString"},
                                                                            {411, "orvaneRemoveAnimatedLine"},
                                                                            {402, "orvaneCurrentSelection"}})
  {
    // A fresh capture for each code keeps the notices of earlier codes out of the comparison.
    kelTest::NotifyCapture capture;
    EXPECT_EQ(nullptr, execute(code, nullptr));
    EXPECT_EQ("Invalid parameters sent to Plug-in API function: " + name, capture.text());
    EXPECT_TRUE(operations().empty()) << code;
  }
}

TEST_F(RecordHandlersTest, RecordlessCodesPassTheHandleOn)
{
  // Only the addresses matter here: the handle is passed on as it is and never read as a record.
  static char handle, separator;
  api.log.answer<void*>("addMenuSeparator", &separator);
  EXPECT_EQ(&separator, execute(104, &handle));
  EXPECT_EQ((std::vector<RecordedOperation>{{"addMenuSeparator", {address(&plugin), address(&handle)}}}),
            operations());
  api.log.answer<bool>("hasFocus", true);
  // A bool answer travels in the pointer itself, true as address 1 and false as null, so the
  // result must not be dereferenced.
  EXPECT_EQ(reinterpret_cast<void*>(1), execute(147, &handle));
  EXPECT_EQ(nullptr, execute(148, &handle));
  execute(142, &handle);
  EXPECT_EQ((std::vector<RecordedOperation>{{"deletePiObject", {address(&plugin), address(&handle)}}}), operations());
}

TEST_F(RecordHandlersTest, ListAnswersPointAtTheFilledField)
{
  api.log.answer<int>("selectedListItem", -1);
  PI_DATA_POINTER_AND_INT selected;
  // Starts at a value other than the scripted -1, so that the check proves the write.
  selected.intValue = 0;
  EXPECT_EQ(&selected.intValue, execute(130, &selected));
  EXPECT_EQ(-1, selected.intValue);

  api.log.answer<std::string>("getListItemText", "Row");
  PI_DATA_POINTER_INT_AND_STRING text;
  EXPECT_EQ(&text.text, execute(133, &text));
  EXPECT_EQ("Row", text.text);
}

TEST_F(RecordHandlersTest, RangesReadTheMinimumThroughTheSecondPointer)
{
  static char spinner;
  int32_t minimum = -5;
  PI_DATA_POINTER_POINTER_AND_INT range;
  range.pointer = &spinner;
  // The minimum is read through the second pointer and the maximum from the int, so this record
  // means -5 to 9.
  range.pointer2 = &minimum;
  range.intValue = 9;
  execute(140, &range);
  EXPECT_EQ((std::vector<RecordedOperation>{{"setSpinnerRange", {address(&spinner), "-5", "9"}}}), operations());
  execute(170, &range);
  EXPECT_EQ((std::vector<RecordedOperation>{{"setSliderRange", {address(&spinner), "-5", "9"}}}), operations());

  kelTest::NotifyCapture capture;
  // Without the second pointer there is no minimum to read, so the request is refused before an
  // operation is reached. The notices carry the handlers' names, such as spinnerSetLimit, not
  // setSpinnerRange.
  range.pointer2 = nullptr;
  execute(140, &range);
  execute(141, &range);
  execute(170, &range);
  EXPECT_EQ("Invalid parameters sent to Plug-in API function: spinnerSetLimit\n"
            "Invalid parameters sent to Plug-in API function: switcherSetCurrent\n"
            "Invalid parameters sent to Plug-in API function: sliderSetLimit",
            capture.text());
  EXPECT_TRUE(operations().empty());
}

TEST_F(RecordHandlersTest, IconsComeFromAFileOrAGifArray)
{
  static const unsigned char gif[] = {'G', 'I', 'F'};
  std::string file = "icon.png";
  PI_DATA_POINTER_AND_INT icon;
  icon.pointer = &file;
  // The int says what the pointer addresses: 0 a std::string with a file name, 1 the bytes of a
  // GIF.
  icon.intValue = 0;
  execute(107, &icon);
  EXPECT_EQ((std::vector<RecordedOperation>{{"createIcon", {address(&plugin), "\"icon.png\""}}}), operations());
  icon.pointer = const_cast<unsigned char*>(gif);
  icon.intValue = 1;
  execute(107, &icon);
  EXPECT_EQ((std::vector<RecordedOperation>{{"createIconByGIFArray", {address(&plugin), address(gif)}}}),
            operations());

  kelTest::NotifyCapture capture;
  // Both refusals give the same notice: first an unknown kind with a valid pointer, then a known
  // kind with a null pointer.
  icon.intValue = 2;
  execute(107, &icon);
  icon.intValue = 0;
  icon.pointer = nullptr;
  execute(107, &icon);
  EXPECT_EQ("Invalid parameters sent to Plug-in API function: createIcon\n"
            "Invalid parameters sent to Plug-in API function: createIcon",
            capture.text());
}

TEST_F(RecordHandlersTest, SelectionIsReadOrSetThroughThePointerPair)
{
  api.log.answer<unsigned long>("getCurrentSelection", 33ul);
  uint64_t id = 0;
  PI_DATA_POINTER_AND_POINTER record;
  // A first pointer asks for the selection to be written there; when it is null, the second
  // pointer supplies the id to select. With both null there is nothing to do and the request
  // fails.
  record.pointer = &id;
  execute(402, &record);
  EXPECT_EQ(33u, id);
  uint64_t chosen = 34;
  record.pointer = nullptr;
  record.pointer2 = &chosen;
  execute(402, &record);
  EXPECT_EQ((std::vector<RecordedOperation>{{"setCurrentSelection", {"34"}}}), operations());

  kelTest::NotifyCapture capture;
  record.pointer2 = nullptr;
  execute(402, &record);
  EXPECT_EQ("Invalid parameters sent to Plug-in API function: orvaneCurrentSelection", capture.text());
}

TEST_F(RecordHandlersTest, OverheadModeIsTheCallsResult)
{
  // This code needs no record, so null is accepted here, and a null result means false, not
  // failure.
  EXPECT_EQ(nullptr, execute(400, nullptr));
  api.log.answer<bool>("getOverheadMode", true);
  EXPECT_EQ(reinterpret_cast<void*>(1), execute(400, nullptr));
}

}
