// Every selector of every code that reaches its operations through a selector
// in its record (ints[0] of a catch-all record, the kind of an entity record,
// the int of an icon record) reaches its own operation, and every other
// selector of those codes is refused. The rows come from the operation tables
// that the sub-APIs are generated from ("code N selector S" in a note).

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>
#include "pluginapi/PIDataStruct.h"
#include "pluginapi/PITabWidget.h"
#include "pluginserver/dispatch/Demarshall.h"
#include "pluginserver/dispatch/PluginApi.h"
#include "pluginserver/dispatch/test/Describe.h"
#include "pluginserver/dispatch/test/RecordingApiContext.h"
#include "pluginserver/server/PluginClientData.h"
#include "testing/NotifyCapture.h"
#include "utils/datatables/PerDataTableRowFunctor.h"

namespace
{

/// One selector of a code and the operation it reaches.
struct SelectorRow
{
  int code;
  int32_t selector;
  const char* operation;
};

const SelectorRow selectorRows[] = {
#include "pluginserver/dispatch/operations/ZaDezuriApi.selectors.inc"
#include "pluginserver/dispatch/operations/PiGuiApi.selectors.inc"
#include "pluginserver/dispatch/operations/DoVeriApi.selectors.inc"
#include "pluginserver/dispatch/operations/PiOrvaneApi.selectors.inc"
#include "pluginserver/dispatch/operations/PiLintraApi.selectors.inc"
};

/// The operation of each selector, by code; the generator lets no two operations claim one selector.
std::map<int, std::map<int32_t, std::string>> selectorsByCode()
{
  std::map<int, std::map<int32_t, std::string>> codes;
  for (const SelectorRow& row : selectorRows)
    codes[row.code][row.selector] = row.operation;
  return codes;
}

/// The codes whose entity records carry the entity kind as their selector: find, list, create, headers and points.
const std::set<int> entityCodes = {215, 220, 248, 249, 250, 255, 256};

/// The code whose icon record carries the selector as its int.
constexpr int iconCode = 107;

class StatusCallback : public PIORVANE::EntityStatusCallback
{
public:
  void change(const std::map<DOVeri::UniqueID_t, bool>&) override {}
};

class RowFunctor : public PerDataTableRowFunctor
{
public:
  bool operator()(const DataTableRowT&) override { return true; }
};

/**
 * The objects that the records' pointers address, one of each type that a
 * handler reads through a pointer; entity ids are the default.
 */
struct Objects
{
  uint64_t entity = 12;
  int32_t int32 = 3;
  uint32_t uint32 = 3;
  unsigned int unsignedInt = 3;
  int integer = 3;
  long id = 3;
  int64_t id64 = 3;
  unsigned long unsignedLong = 3;
  double number[7] = {};
  bool flag[3] = {};
  unsigned char u8 = 1;
  signed char i8 = 1;
  unsigned short u16 = 1;
  short i16 = 1;
  unsigned int u32 = 1;
  int i32 = 1;
  unsigned long u64 = 1;
  long i64 = 1;
  float f32 = 1;
  double f64 = 1;
  std::string text;
  std::vector<std::string> texts;
  std::vector<float> floats;
  std::vector<int> ints;
  std::vector<bool> flags;
  std::vector<double> doubles;
  std::vector<long> longs;
  std::vector<unsigned int> unsignedInts;
  std::vector<unsigned long> ids;
  std::vector<void*> handles;
  std::vector<std::pair<double, double>> doublePairs;
  std::vector<std::pair<double, int>> intPairs;
  std::vector<std::pair<double, unsigned long>> targets;
  std::vector<std::pair<double, bool>> states;
  std::vector<std::pair<double, unsigned int>> colours;
  std::map<float, unsigned int> colourMap;
  std::map<std::string, std::string> options;
  std::map<std::string, std::set<std::string>*> categories;
  std::vector<PIORVANE::PIRFPropSlotData*> slots;
  std::vector<PIORVANE::PIRFPropSlotData> slotData;
  std::vector<PIORVANE::PISetPreferenceEntry> preferences;
  PIORVANE::PISimTextSettings textSettings;
  PIORVANE::PISimLabelSettings labelSettings;
  PIORVANE::PISim3dLandmark landmark;
  ZADezuri::PIOverlayText overlay;
  DOVeri::PICoordReferenceFrame frame;
  DOVeri::PIPoint point;
  DOVeri::PICategoryDataPoint category;
  std::vector<DOVeri::PICategoryDataPoint> categoryPoints;
  std::vector<DOVeri::PIGenericDataPoint> genericPoints;
  DOVeri::PILaserPoint laserPoint;
  DOVeri::PILaserOffset laserOffset;
  DOVeri::PILobDrawStyle lobStyle;
  std::vector<DOVeri::PIPlatformPoint> platformPoints;
  std::vector<std::pair<unsigned long, DOVeri::PIPlatformPoint>> timedPlatformPoints;
  std::multimap<unsigned long, DOVeri::PIPlatformPoint> platformPointsById;
  std::vector<DOVeri::PIBeamPoint> beamPoints;
  std::vector<DOVeri::PIGatePoint> gatePoints;
  std::vector<DOVeri::PILaserPoint> laserPoints;
  std::vector<DOVeri::PILaserOffset> laserOffsets;
  std::vector<DOVeri::PILobPoint> lobPoints;
  std::vector<DOVeri::PILobDrawStyle> lobStyles;
  std::vector<DOVeri::PIProjectorPoint> projectorPoints;
  DOVeri::PIPlatformHeader platformHeader;
  DOVeri::PIBeamHeader beamHeader;
  DOVeri::PIGateHeader gateHeader;
  DOVeri::PILaserHeader laserHeader;
  DOVeri::PILobHeader lobHeader;
  DOVeri::PIProjectorHeader projectorHeader;
  DOVeri::PICustomRenderingHeader customRenderingHeader;
  DOVeri::PIPlatformPoint platformPoint;
  DOVeri::PIBeamPoint beamPoint;
  DOVeri::PIGatePoint gatePoint;
  DOVeri::PILobPoint lobPoint;
  DOVeri::PIProjectorPoint projectorPoint;
  DOVeri::PIGenericDataPoint genericPoint;
  std::vector<UTILS::VariableType_t> storageTypes;
  std::vector<UTILS::UnitType_t> units;
  UTILS::UnitType_t unit{};
  UTILS::VariableType_t storageType{};
  DataTableRowT row;
  DOVeri::TableColumnIterator iterator;
  StatusCallback statusCallback;
  RowFunctor rowFunctor;
  PIGUI::PIVertFrameFactoryImpl frameFactory;
  std::istringstream input;
  std::ostringstream output;
};

/**
 * The pointers of a catch-all record of the code and selector: the entity id
 * in every slot, but for the selectors that read other objects.
 */
std::vector<void*> pointersOf(Objects& o, int code, int32_t selector)
{
  std::vector<void*> pointers(8, &o.entity);
  const auto set = [&](std::initializer_list<void*> leading) {
    std::copy(leading.begin(), leading.end(), pointers.begin());
  };
  const auto in = [selector](std::initializer_list<int32_t> selectors) {
    return std::find(selectors.begin(), selectors.end(), selector) != selectors.end();
  };
  switch (code)
  {
  case 244: set({&o.entity, &o.number[0], &o.number[1], &o.number[2]}); break;
  case 247:
    if (in({0, 1}))
      set({&o.entity, &o.category});
    else if (selector == 2)
      set({&o.entity, &o.categoryPoints});
    else if (selector == 3)
      set({&o.categories});
    else if (selector == 4)
      set({&o.entity, &o.options});
    else if (in({7, 8}))
      set({&o.ids});
    break;
  case 252: set({&o.frame}); break;
  case 257: set({&o.entity, &o.genericPoints}); break;
  case 258: set({&o.entity, &o.point}); break;
  case 260:
    if (selector == 1)
      set({&o.unsignedLong});
    else if (selector == 6)
      set({&o.entity, &o.id64});
    else if (selector == 7)
      set({&o.entity, &o.text});
    break;
  case 261:
  {
    void* const elements[] = {&o.u8, &o.i8, &o.u16, &o.i16, &o.u32, &o.i32, &o.u64, &o.i64, &o.f32, &o.f64, &o.text};
    if (selector >= 8 && selector <= 17)
      set({&o.id64, elements[selector - 8]});
    else if (selector >= 40 && selector <= 50)
      set({&o.id64, &o.id64, &o.iterator, elements[selector - 40]});
    else if (selector == 1)
      set({&o.entity, &o.texts, &o.storageTypes, &o.id});
    else if (in({2, 35}))
      set({&o.entity, selector == 2 ? static_cast<void*>(&o.id) : &o.longs});
    else if (selector == 4)
      set({&o.id64, &o.units});
    else if (in({5, 21, 34}))
      set({&o.id64, &o.id});
    else if (selector == 6)
      set({&o.id64, &o.row});
    else if (selector == 7)
      set({&o.id64, &o.rowFunctor});
    else if (selector == 18)
      set({&o.id64, &o.id64, &o.text});
    else if (selector == 19)
      set({&o.id64, &o.id64, &o.unit});
    else if (selector == 20)
      set({&o.id64, &o.id64, &o.storageType});
    else if (selector == 36)
      set({&o.id64, &o.text});
    else if (selector == 37)
      set({&o.id64, &o.longs});
    else if (selector == 38)
      set({&o.iterator, &o.number[0]});
    else if (selector == 39)
      set({&o.id64, &o.id64, &o.iterator});
    else
      set({&o.id64});
    break;
  }
  case 265:
    if (selector == 2)
      set({&o.entity, &o.statusCallback});
    break;
  case 267:
    set({selector == 0 ? static_cast<void*>(&o.entity) : &o.ids, &o.ids});
    break;
  case 269:
    if (selector == 0)
      set({&o.entity, &o.platformPoints});
    else
      set({selector == 1 ? static_cast<void*>(&o.timedPlatformPoints) : &o.platformPointsById});
    break;
  case 270: set({&o.entity, &o.targets}); break;
  case 271: set({&o.entity, &o.states}); break;
  case 272: set({&o.entity, &o.colours}); break;
  case 273:
  {
    void* const out[] = {&o.platformPoints, &o.beamPoints, &o.gatePoints, &o.laserPoints, &o.intPairs,
                         &o.doublePairs, &o.laserOffsets, &o.lobPoints, &o.lobStyles, &o.projectorPoints};
    if (selector < int32_t(std::size(out)))
      set({&o.entity, out[selector], &o.frame});
    break;
  }
  case 274: set({&o.entity, selector == 1 ? static_cast<void*>(&o.laserPoint) : &o.laserOffset}); break;
  case 277: set({&o.entity, &o.lobStyle}); break;
  case 280:
  {
    void* const first[] = {&o.entity, &o.entity, &o.output, &o.input, &o.entity, &o.entity, &o.preferences};
    void* const second[] = {&o.text, &o.entity, &o.entity, &o.entity, &o.output, &o.input, &o.entity};
    if (selector < int32_t(std::size(first)))
      set({first[selector], second[selector]});
    break;
  }
  case 308: set({&o.int32, &o.overlay}); break;
  case 309: set({&o.uint32}); break;
  case 319: set({&o.texts}); break;
  case 404: set({&o.entity, &o.int32}); break;
  case 413: set({&o.entity, &o.textSettings}); break;
  case 417: set({&o.options}); break;
  case 418:
    if (in({20, 21}))
      set({&o.ids});
    break;
  case 419:
  case 420: set({&o.int32}); break;
  case 421: set({&o.int32}); break;
  case 423: set({&o.texts, &o.texts}); break;
  case 424:
    if (selector != 3 && selector != 4)
      set({&o.number[0], &o.number[1], &o.number[2]});
    break;
  case 425: set({selector == 9 ? static_cast<void*>(&o.text) : &o.landmark}); break;
  case 428:
    if (selector == 6)
      set({&o.input, &o.entity});
    else if (selector == 7)
      set({&o.entity, &o.output});
    else if (selector == 13)
      set({&o.handles});
    else if (selector == 14)
      set({&o.entity, &o.text});
    else if (selector == 16)
      set({&o.entity, &o.flag[0], &o.flag[1], &o.flag[2], &o.number[0], &o.number[1], &o.number[2]});
    break;
  case 430:
    if (selector == 33)
      set({&o.ints});
    else if (in({30, 31}))
      set({&o.id, &o.integer, &o.integer});
    else
      set({&o.integer, &o.integer});
    break;
  case 431:
  case 432: set({selector == 0 ? static_cast<void*>(&o.unsignedInts) : &o.unsignedInt}); break;
  case 433:
  {
    const std::map<int32_t, void*> second = {{3, &o.floats}, {4, &o.colourMap}, {13, &o.texts},
                                             {30, &o.slots},  {31, &o.texts},    {33, &o.slotData}};
    const auto found = second.find(selector);
    if (found != second.end())
      set({&o.entity, found->second});
    break;
  }
  case 435:
    if (selector == 7)
      set({&o.input, &o.id});
    else if (selector == 8)
      set({&o.id, &o.input});
    else if (selector == 6)
      set({&o.entity, &o.id});
    else
      set({&o.id, &o.id});
    break;
  case 436: set({&o.entity, &o.entity, &o.entity, &o.number[0]}); break;
  case 437: set({&o.entity, &o.labelSettings}); break;
  case 438: set({&o.entity, &o.flag[0]}); break;
  case 439:
    if (selector == 0)
      set({&o.text, &o.number[0], &o.number[1]});
    else if (in({1, 2, 3, 9}))
      set({&o.texts});
    else if (in({4, 5, 6, 7}))
      set({&o.text});
    else if (selector == 8)
      set({&o.entity, &o.texts});
    else if (selector == 10)
      set({&o.input, &o.options});
    else if (selector == 11)
      set({&o.output, &o.options});
    else if (selector == 12)
      set({&o.options});
    break;
  case 442: set({&o.text}); break;
  case 443: set({&o.entity, &o.doubles}); break;
  case 445:
    if (selector == 0)
      set({&o.ids});
    break;
  case 448:
  {
    void* const values[] = {&o.flags, &o.ints, &o.floats};
    if (selector >= 4 && selector < 4 + int32_t(std::size(values)))
      set({&o.entity, values[selector - 4]});
    break;
  }
  case 165: set({&o.entity, &o.entity, &o.frameFactory}); break;
  case 502:
    if (selector == 7)
      set({&o.ids});
    else if (selector == 9)
      set({&o.int32, &o.id, &o.id});
    else if (selector == 10)
      set({&o.entity, &o.int32, &o.doublePairs});
    else
      set({&o.entity, &o.int32});
    break;
  case 503: set({&o.entity, &o.int32, &o.doubles}); break;
  case 504: set({&o.input}); break;
  case 507:
    if (selector == 4)
      set({&o.ints});
    else if (selector >= 10 && selector <= 13)
      set({&o.int32, &o.handles});
    else
      set({&o.entity, &o.int32});
    break;
  case 508:
  case 509:
  case 513: set({&o.handles}); break;
  case 511: set({&o.texts}); break;
  }
  return pointers;
}

/// The header and the point of an entity record of the code and kind, null where the code reads none.
std::pair<void*, void*> entityObjectsOf(Objects& o, int code, int32_t kind)
{
  const std::map<int32_t, void*> headers = {
    {DOVeri::PI_OBJECT_PLATFORM, &o.platformHeader}, {DOVeri::PI_OBJECT_BEAM, &o.beamHeader},
    {DOVeri::PI_OBJECT_GATE, &o.gateHeader},         {DOVeri::PI_OBJECT_LASER, &o.laserHeader},
    {DOVeri::PI_OBJECT_LOB, &o.lobHeader},           {DOVeri::PI_OBJECT_PROJECTOR, &o.projectorHeader},
    {DOVeri::PI_OBJECT_CUSTOM_RENDERING, &o.customRenderingHeader}};
  const std::map<int32_t, void*> points = {
    {DOVeri::PI_OBJECT_PLATFORM, &o.platformPoint},   {DOVeri::PI_OBJECT_BEAM, &o.beamPoint},
    {DOVeri::PI_OBJECT_GATE, &o.gatePoint},           {DOVeri::PI_OBJECT_LASER, &o.laserPoint},
    {DOVeri::PI_OBJECT_LOB, &o.lobPoint},             {DOVeri::PI_OBJECT_PROJECTOR, &o.projectorPoint},
    {DOVeri::PI_OBJECT_GENERICDATA, &o.genericPoint}};
  const auto of = [kind](const std::map<int32_t, void*>& objects) -> void* {
    const auto found = objects.find(kind);
    return found == objects.end() ? nullptr : found->second;
  };
  switch (code)
  {
  case 220: return {&o.ids, nullptr};
  case 248: return {of(headers), kind == DOVeri::PI_OBJECT_LASER ? &o.entity : of(points)};
  case 249:
  case 250: return {of(headers), nullptr};
  case 255: return {nullptr, of(points)};
  case 256: return {&o.frame, kind == DOVeri::PI_OBJECT_GENERICDATA ? &o.genericPoints : of(points)};
  default: return {nullptr, nullptr};
  }
}

class SelectorsTest : public ::testing::Test
{
protected:
  /// The numbers and texts of a catch-all record.
  struct Slots
  {
    explicit Slots(const PI_DATA_CATCHALL& record = {})
      : ints(record.ints), doubles(record.doubles), strings(record.strings)
    {
    }
    std::vector<int32_t> ints;
    std::vector<double> doubles;
    std::vector<std::string> strings;
  };

  /// What the dispatcher answered to a record.
  struct Outcome
  {
    std::vector<std::string> operations;
    std::vector<PIServerTest::RecordedOperation> recorded;
    std::string notice;
    /// The numbers and texts of the catch-all record sent, as they were before the call and as the call left them.
    Slots before;
    Slots after;
  };

  /// Sends a record of the code with the selector: an entity or icon record, or a catch-all record with slots
  /// enough for every selector, its numbers and texts 0 and one text, or with `distinct` each slot's own
  /// (slotInt, slotDouble, slotString).
  Outcome send(int code, int32_t selector, bool distinct = false)
  {
    api.log.clear();
    kelTest::NotifyCapture capture;
    bool handled = false;
    DOVeri::PI_DATA_STRUCT entity;
    PI_DATA_POINTER_AND_INT icon;
    PI_DATA_CATCHALL catchAll;
    void* record = &catchAll;
    if (entityCodes.count(code))
    {
      entity.id = objects.entity;
      entity.text = "Ship";
      entity.objectType = selector;
      std::tie(entity.pointer1, entity.pointer2) = entityObjectsOf(objects, code, selector);
      record = &entity;
    }
    else if (code == iconCode)
    {
      icon.pointer = &objects.text;
      icon.intValue = selector;
      record = &icon;
    }
    else
    {
      catchAll.ints = std::vector<int32_t>(12, 0);
      catchAll.doubles = std::vector<double>(12, 0.0);
      catchAll.strings = std::vector<std::string>(8, "pattern.txt");
      for (size_t slot = 1; distinct && slot < catchAll.ints.size(); ++slot)
        catchAll.ints[slot] = slotInt(slot);
      for (size_t slot = 0; distinct && slot < catchAll.doubles.size(); ++slot)
        catchAll.doubles[slot] = slotDouble(slot);
      for (size_t slot = 0; distinct && slot < catchAll.strings.size(); ++slot)
        catchAll.strings[slot] = slotString(slot);
      catchAll.ints[0] = selector;
      catchAll.pointers = pointersOf(objects, code, selector);
    }
    Outcome outcome;
    outcome.before = Slots(catchAll);
    dispatcher.execute(&plugin, PIServerFunctions_t(code), record, &handled);
    EXPECT_TRUE(handled);
    outcome.after = Slots(catchAll);
    outcome.recorded = api.log.operations();
    for (const PIServerTest::RecordedOperation& operation : outcome.recorded)
      outcome.operations.push_back(operation.name);
    outcome.notice = capture.text();
    return outcome;
  }

  /// The distinct number of an int slot of a record: no id, count or kind that a handler passes on is one.
  static int32_t slotInt(size_t slot) { return 7000 + static_cast<int32_t>(slot); }
  static double slotDouble(size_t slot) { return 0.25 + static_cast<double>(slot); }
  static std::string slotString(size_t slot) { return "slot " + std::to_string(slot); }

  /// Whether the call wrote another value into the slot; a slot that a list of results cut off is not counted.
  template <typename T>
  static bool changed(const std::vector<T>& before, const std::vector<T>& after, size_t slot)
  {
    return slot < after.size() && after[slot] != before[slot];
  }

  Objects objects;
  PIServerTest::RecordingApiContext api;
  PIServer::Demarshall dispatcher{&api};
  PluginClientData plugin{"radar.so"};
};

TEST_F(SelectorsTest, EverySelectorReachesItsOwnOperation)
{
  size_t reached = 0;
  for (const auto& [code, selectors] : selectorsByCode())
  {
    for (const auto& [selector, operation] : selectors)
    {
      SCOPED_TRACE(std::to_string(code) + " selector " + std::to_string(selector));
      const Outcome outcome = send(code, selector);
      EXPECT_EQ("", outcome.notice);
      EXPECT_EQ(std::vector<std::string>{operation}, outcome.operations);
      ++reached;
    }
  }
  EXPECT_EQ(std::size(selectorRows), reached);
}

// A handler writes an operation's results into slots of the record: no argument that it passes on may have been
// read from one of them, where the caller's record holds no argument but the place of the result. Each slot holds
// a number or text of its own, so that an argument read from a result's slot shows as that slot's.
TEST_F(SelectorsTest, NoOperationTakesAnArgumentFromTheSlotOfAResult)
{
  // The slots that carry an argument in and the result back, as the client library fills and reads them: a
  // setting's default and its value, a view's name and its text, an angle and the gain at it, a texture's first
  // number and its handle. By code, selector, list (ints, doubles or strings) and slot.
  const std::set<std::tuple<int, int32_t, char, size_t>> inOutSlots = {
    {418, 9, 's', 0}, {423, 7, 's', 1}, {423, 8, 'i', 1}, {423, 9, 'd', 0},
    {423, 11, 'i', 1}, {429, 11, 'd', 0}, {435, 1, 'i', 1},
  };
  size_t resultSlots = 0;
  for (const auto& [code, selectors] : selectorsByCode())
  {
    if (entityCodes.count(code) || code == iconCode)
      continue;
    for (const auto& [selector, operation] : selectors)
    {
      SCOPED_TRACE(std::to_string(code) + " selector " + std::to_string(selector) + " " + operation);
      const Outcome outcome = send(code, selector, true);
      // No handler checks the range of a slot but its selector's, so every one passes the distinct numbers on: one
      // that refuses them read a number behind a check of its range from a slot other than its own, such as the slot
      // of its result.
      ASSERT_EQ(std::vector<std::string>{operation}, outcome.operations) << outcome.notice;
      std::vector<std::string> resultsRead;
      const auto written = [&](char list, size_t slot, const std::string& text, bool holdsAResult) {
        if (!holdsAResult || inOutSlots.count({code, selector, list, slot}))
          return;
        ++resultSlots;
        for (const std::string& argument : outcome.recorded[0].arguments)
          if (argument == text)
            resultsRead.push_back(text);
      };
      for (size_t slot = 1; slot < outcome.before.ints.size(); ++slot)
        written('i', slot, PIServerTest::describe(slotInt(slot)), changed(outcome.before.ints, outcome.after.ints, slot));
      for (size_t slot = 0; slot < outcome.before.doubles.size(); ++slot)
        written('d', slot, PIServerTest::describe(slotDouble(slot)), changed(outcome.before.doubles, outcome.after.doubles, slot));
      for (size_t slot = 0; slot < outcome.before.strings.size(); ++slot)
        written('s', slot, PIServerTest::describe(slotString(slot)), changed(outcome.before.strings, outcome.after.strings, slot));
      EXPECT_EQ(std::vector<std::string>(), resultsRead) << "arguments read from the slots of results";
    }
  }
  EXPECT_LT(10u, resultSlots) << "results written into slots";
}

TEST_F(SelectorsTest, EveryOtherSelectorIsRefused)
{
  // The close observers, the dialog properties, the wait cursor and the range configuration ignore an unknown
  // selector without a notice, as plug-ins have always seen them do.
  const std::set<int> silent = {160, 161, 318, 442};
  // The network query of the server-status call is answered by the dispatcher itself, with no operation.
  const std::set<std::pair<int, int32_t>> answeredHere = {{309, 4}};
  size_t refused = 0;
  for (const auto& [code, selectors] : selectorsByCode())
  {
    // The selectors below the last one that the tables give no operation, and the one after it.
    int32_t last = selectors.rbegin()->first;
    for (const auto& [answeredCode, answeredSelector] : answeredHere)
      if (answeredCode == code)
        last = std::max(last, answeredSelector);
    for (int32_t selector = 0; selector <= last + 1; ++selector)
    {
      if (selectors.count(selector) || answeredHere.count({code, selector}))
        continue;
      SCOPED_TRACE(std::to_string(code) + " selector " + std::to_string(selector));
      const Outcome outcome = send(code, selector);
      if (silent.count(code))
        EXPECT_EQ("", outcome.notice);
      else
        EXPECT_EQ(0u, outcome.notice.find("Invalid parameters sent to Plug-in API function: ")) << outcome.notice;
      EXPECT_EQ(std::vector<std::string>(), outcome.operations);
      ++refused;
    }
  }
  EXPECT_LT(0u, refused);
}

}
