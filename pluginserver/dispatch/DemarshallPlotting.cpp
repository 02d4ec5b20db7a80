// The handlers of the plotting program's calls. This host has no plotting
// program, so its API context answers them with NullPiLintra; the records
// are still checked and unpacked in full, as the plotting host and the
// plug-ins' stubs lay them out. A data object id travels as the address of
// the caller's 64-bit value in pointers[0], a column or array index as the
// address of its int in pointers[1]; a null one fails the call.

#include "pluginserver/dispatch/Demarshall.h"

#include <istream>
#include <vector>
#include "pluginserver/dispatch/PluginApi.h"

namespace PIServer
{

namespace
{

using Unit = UTILS::UnitType_t;
using Method = DOVeri::DOVeriRetrievalMethod_t;

}

// Each row of the table gives the minimum ints, doubles, pointers and strings of one selector,
// then its operation name. The rows are found by position, so their order must match the case
// labels, and a new operation needs both a row and a case. The switch has no default and relies on
// checkSelector_ to return an index inside the table.
void* Demarshall::lntPlotData(PluginClientData*, void* record)
{
  static const SelectorCheck checks[] = {
    {1, 0, 1, 1, "createDataObject"},  {2, 0, 2, 1, "createColumn"},      {1, 0, 2, 1, "getColumnName"},
    {2, 2, 2, 0, "addDataToColumn"},   {3, 2, 3, 0, "getDataFromColumn"}, {1, 0, 1, 1, "setDataObjectName"},
    {1, 0, 1, 1, "getDataObjectName"}, {2, 0, 1, 0, "getDataObjectList"}, {2, 0, 2, 0, "forceDataCollection"},
    {1, 0, 3, 0, "getColumnForDataTableCell"}, {2, 2, 3, 0, "getDataRangeFromColumn"},
    {2, 0, 1, 0, "getNumColumns"},     {2, 0, 1, 0, "getNumArrays"},      {2, 0, 3, 0, "getColumnUnitType"},
  };
  auto& r = catchAll_(record, "lntPlotData");
  const uint32_t selector = checkSelector_(r, "lntPlotData", checks);
  // The name joins handler and operation for the at_ calls below, so one definition serves all
  // selectors.
  const FailureName name("lntPlotData", checks[selector].operation);
  auto& i = r.ints;
  auto& d = r.doubles;
  auto& p = r.pointers;
  // Object and column are read on demand because pointers[0] and pointers[1] don't hold them for
  // every selector. getDataObjectList has a vector in pointers[0], and reading that eagerly as an
  // id would misinterpret it.
  const auto object = [&] { return at_<uint64_t>(p[0], name); };
  const auto column = [&] { return at_<int32_t>(p[1], name); };
  switch (selector)
  {
  case 0:
  {
    // Here pointers[0] is an output: the new id is written to the caller's 64-bit value, which
    // later calls pass back by the same kind of address.
    auto& result = at_<uint64_t>(p[0], name);
    result = api_->createDataObject(r.strings[0]);
    break;
  }
  case 1:
  {
    // The object id is input but the column index is output, so column() isn't used. Both
    // addresses are checked before the column is created.
    const uint64_t id = object();
    auto& result = at_<int32_t>(p[1], name);
    result = api_->createColumn(id, r.strings[0], Unit(i[1]));
    break;
  }
  case 2:
    // The string slot is required although the name is only written to it; the caller must supply
    // a record with room for the answer.
    r.strings[0] = api_->getColumnName(object(), column());
    break;
  case 3:
    api_->addDataToColumn(object(), column(), d[0], d[1], Unit(i[1]));
    break;
  case 4:
    // doubles[0] is the input and doubles[1] takes the answer. The address in pointers[2] is
    // passed on without at_, so it may be null as far as this handler is concerned.
    d[1] = api_->getDataFromColumn(object(), column(), d[0], Method(i[1]), Unit(i[2]), static_cast<double*>(p[2]));
    break;
  case 5:
    api_->setDataObjectName(object(), r.strings[0]);
    break;
  case 6:
    r.strings[0] = api_->getDataObjectName(object());
    break;
  case 7:
    // pointers[0] is the list to fill here, not an object id.
    i[1] = api_->getDataObjectList(&at_<std::vector<unsigned long>>(p[0], name));
    break;
  case 8:
    i[1] = api_->forceDataCollection(object(), column());
    break;
  case 9:
  {
    // This operation departs from the usual layout: pointers[0] receives the column index as an
    // int, and the two table positions are read as long from pointers[1] and pointers[2]. Using
    // object() or column() here would read the wrong type.
    const long table = at_<long>(p[1], name);
    const long tableColumn = at_<long>(p[2], name);
    auto& result = at_<int32_t>(p[0], name);
    result = api_->getColumnForDataTableCell(table, tableColumn);
    break;
  }
  case 10:
    // Unlike the optional output of getDataFromColumn, the list of pairs must exist, and a null
    // address fails the call.
    i[1] = api_->getDataRangeFromColumn(object(), column(), d[0], d[1],
                                        &at_<std::vector<std::pair<double, double>>>(p[2], name));
    break;
  case 11:
    i[1] = api_->getNumColumns(object());
    break;
  case 12:
    i[1] = api_->getNumArrays(object());
    break;
  case 13:
    // The answer goes to ints[1], and the unit address is passed on without a null check.
    i[1] = api_->getColumnUnitType(object(), column(), static_cast<Unit*>(p[2]));
    break;
  }
  return nullptr;
}

// All the rows require at least two pointers, because each operation has an object id in
// pointers[0] and an array index in pointers[1]. As in lntPlotData, the table position of a row is
// its selector.
void* Demarshall::lntPlotArrayData(PluginClientData*, void* record)
{
  static const SelectorCheck checks[] = {
    {3, 0, 2, 3, "createArray"},        {1, 0, 2, 1, "getArrayName"},        {1, 1, 3, 0, "addArrayData_1_5"},
    {3, 4, 2, 1, "addArrayGate"},       {1, 3, 3, 0, "addArrayData"},        {3, 1, 6, 0, "getArrayData"},
    {2, 0, 4, 0, "getArrayUnitTypes"},  {2, 0, 5, 0, "get3DArrayUnitTypes"}, {4, 0, 2, 3, "create3DArray"},
    {2, 5, 3, 0, "add3DArrayData"},     {3, 7, 2, 1, "add3DArrayGate"},      {2, 1, 5, 0, "get3DAdditionalInfo"},
    {2, 0, 4, 0, "get3DArrayUnitDescription"}, {3, 1, 4, 0, "get3DArrayGate"},
  };
  auto& r = catchAll_(record, "lntPlotArrayData");
  const uint32_t selector = checkSelector_(r, "lntPlotArrayData", checks);
  const FailureName name("lntPlotArrayData", checks[selector].operation);
  auto& i = r.ints;
  auto& d = r.doubles;
  auto& p = r.pointers;
  // Each selector has the object id here, so it can be read once before the switch. A null address
  // fails the call whatever the operation.
  const uint64_t object = at_<uint64_t>(p[0], name);
  // The array index stays on demand because createArray and create3DArray write it instead of
  // reading it.
  const auto array = [&] { return at_<int32_t>(p[1], name); };
  // Just the operations that add data call this. For the reading operations pointers[2] has
  // another type and may be null.
  const auto values = [&] { return &at_<std::vector<double>>(p[2], name); };
  switch (selector)
  {
  case 0:
  {
    // The caller's int receives the index of the new array. Taking the reference first means no
    // array is created when there is nowhere to put its index.
    auto& result = at_<int32_t>(p[1], name);
    result = api_->createArray(object, r.strings[0], Unit(i[1]), Unit(i[2]), r.strings[1], r.strings[2]);
    break;
  }
  case 1:
    r.strings[0] = api_->getArrayName(object, array());
    break;
  case 2:
    api_->addArrayData_1_5(object, array(), d[0], values());
    break;
  case 3:
    // The string sits between doubles[0] and doubles[1] in the argument list, but the records keep
    // each type in its own sequence, so the doubles still count on from 0 to 3.
    api_->addArrayGate(object, array(), d[0], r.strings[0], d[1], d[2], d[3], uint32_t(i[1]), i[2] != 0);
    break;
  case 4:
    api_->addArrayData(object, array(), d[0], d[1], d[2], values());
    break;
  case 5:
    // The method takes ints[1] and the result ints[2], the reverse of get3DArrayGate below. The
    // four output addresses are passed on without at_, null included, so a caller may leave out
    // one it doesn't want without this handler failing the call.
    i[2] = api_->getArrayData(object, array(), d[0], Method(i[1]), static_cast<double*>(p[2]),
                              static_cast<double*>(p[3]), static_cast<std::vector<double>*>(p[4]),
                              static_cast<double*>(p[5]));
    break;
  case 6:
    i[1] = api_->getArrayUnitTypes(object, array(), static_cast<Unit*>(p[2]), static_cast<Unit*>(p[3]));
    break;
  case 7:
    // The third unit is what sets this apart from getArrayUnitTypes, and it raises the required
    // pointers from four to five.
    i[1] = api_->get3DArrayUnitTypes(object, array(), static_cast<Unit*>(p[2]), static_cast<Unit*>(p[3]),
                                     static_cast<Unit*>(p[4]));
    break;
  case 8:
  {
    auto& result = at_<int32_t>(p[1], name);
    // Three units in ints[1] to ints[3] plus the selector make the four ints in the table. The
    // strings are split: the first precedes the units and the other two follow them.
    result = api_->create3DArray(object, r.strings[0], Unit(i[1]), Unit(i[2]), Unit(i[3]), r.strings[1], r.strings[2]);
    break;
  }
  case 9:
    // The single int goes between the doubles and the values, and the vector must not be null.
    api_->add3DArrayData(object, array(), d[0], d[1], d[2], d[3], d[4], i[1], values());
    break;
  case 10:
    api_->add3DArrayGate(object, array(), d[0], r.strings[0], d[1], d[2], d[3], d[4], d[5], d[6], uint32_t(i[1]),
                         i[2] != 0);
    break;
  case 11:
    // No result is written to the record; the answers go out through the three addresses, which
    // are passed on unchecked.
    api_->get3DAdditionalInfo(object, array(), d[0], Method(i[1]), static_cast<int*>(p[2]),
                              static_cast<double*>(p[3]), static_cast<double*>(p[4]));
    break;
  case 12:
    i[1] = api_->get3DArrayUnitDescription(object, array(), static_cast<std::string*>(p[2]),
                                           static_cast<std::string*>(p[3]));
    break;
  case 13:
    // The stub puts its result slot in ints[1] and the retrieval method after it, in ints[2].
    i[1] = api_->get3DArrayGate(object, array(), d[0], Method(i[2]),
                                static_cast<std::vector<PILintra::PIPlotGatePoint>*>(p[2]),
                                static_cast<double*>(p[3]));
    break;
  }
  return nullptr;
}

// Just one operation dereferences a caller's object, so its name is written out there and no
// FailureName is built.
void* Demarshall::lntPml(PluginClientData*, void* record)
{
  static const SelectorCheck checks[] = {
    {11, 0, 0, 1, "savePMLScript"}, {2, 0, 0, 1, "loadPMLScript"}, {2, 0, 1, 1, "loadPMLScriptStream"}};
  auto& r = catchAll_(record, "lntPml");
  const uint32_t selector = checkSelector_(r, "lntPml", checks);
  auto& i = r.ints;
  switch (selector)
  {
  case 0:
    // The ten flags fill ints[1] to ints[10], which with the selector makes the 11 ints the table
    // requires. Nothing is written back.
    api_->savePMLScript(r.strings[0], i[1] != 0, i[2] != 0, i[3] != 0, i[4] != 0, i[5] != 0, i[6] != 0, i[7] != 0,
                        i[8] != 0, i[9] != 0, i[10] != 0);
    break;
  case 1:
    i[1] = api_->loadPMLScript(r.strings[0]);
    break;
  case 2:
    // The stream must exist, since at_ turns its address into a reference. The string follows it
    // in the call and is not the file to open, as it is for loadPMLScript.
    i[1] = api_->loadPMLScriptStream(at_<std::istream>(r.pointers[0], "lntPml.loadPMLScriptStream"), r.strings[0]);
    break;
  }
  return nullptr;
}

void* Demarshall::lntPlotOption(PluginClientData*, void* record)
{
  static const SelectorCheck checks[] = {{3, 1, 0, 0, "getPlotOption"},
                                         {3, 0, 0, 1, "getPlotOptionString"},
                                         {3, 1, 0, 0, "setPlotOption"},
                                         {3, 0, 0, 1, "setPlotOptionString"}};
  auto& r = catchAll_(record, "lntPlotOption");
  const uint32_t selector = checkSelector_(r, "lntPlotOption", checks);
  // All four rows require three ints, so both values can be read before the switch. A new row with
  // fewer would make these reads run past the end of the ints.
  const int plot = r.ints[1];
  const auto option = PILintra::PIPlotSetting_t(r.ints[2]);
  switch (selector)
  {
  case 0:
    // Getter and setter share one layout: the slot that carries a setter's value receives a
    // getter's answer. That is why the getters require a double or a string they never read.
    r.doubles[0] = api_->getPlotOption(plot, option);
    break;
  case 1:
    r.strings[0] = api_->getPlotOptionString(plot, option);
    break;
  case 2:
    api_->setPlotOption(plot, option, r.doubles[0]);
    break;
  case 3:
    api_->setPlotOptionString(plot, option, r.strings[0]);
    break;
  }
  return nullptr;
}

void* Demarshall::lntPairOption(PluginClientData*, void* record)
{
  static const SelectorCheck checks[] = {{2, 1, 1, 0, "getPairOption"},
                                         {2, 0, 1, 1, "getPairOptionString"},
                                         {2, 1, 1, 0, "setPairOption"},
                                         {2, 0, 1, 1, "setPairOptionString"}};
  auto& r = catchAll_(record, "lntPairOption");
  const uint32_t selector = checkSelector_(r, "lntPairOption", checks);
  // The pair is an opaque handle passed on as it stands, not the address of a caller's value, so
  // at_ isn't used and null isn't rejected here. Each row requires the pointer and two ints, which
  // makes both reads valid for every selector.
  void* pair = r.pointers[0];
  const auto option = PILintra::PIPlotPairSetting_t(r.ints[1]);
  switch (selector)
  {
  case 0:
    r.doubles[0] = api_->getPairOption(pair, option);
    break;
  case 1:
    r.strings[0] = api_->getPairOptionString(pair, option);
    break;
  case 2:
    api_->setPairOption(pair, option, r.doubles[0]);
    break;
  case 3:
    api_->setPairOptionString(pair, option, r.strings[0]);
    break;
  }
  return nullptr;
}

// Plots are named by an int, and pairs by a pointer. The result slot follows the inputs in some
// operations and precedes them in others, so each case has to be checked against its table row
// before it is changed.
void* Demarshall::lntPlotSpace(PluginClientData*, void* record)
{
  static const SelectorCheck checks[] = {
    {2, 0, 0, 1, "findPlot"},
    {3, 0, 0, 0, "getPlotType"},
    {3, 0, 0, 1, "createPlot"},
    {3, 0, 0, 0, "deletePlot"},
    {1, 0, 1, 0, "retrievePlotList"},
    {2, 0, 0, 0, "getPlotUnderCursor"},
    {4, 0, 0, 0, "getPlotAtXY"},
    {5, 0, 4, 0, "translateMouseXYToLintra"},
    {3, 0, 4, 0, "getMouseCursorXY"},
    {1, 0, 2, 0, "getPairUnderCursor"},
    {2, 0, 2, 0, "retrieveScrollXPlotPairs"},
    {2, 0, 2, 0, "retrieveScrollYPlotPairs"},
    {2, 0, 2, 0, "setScrollXPlotPairs"},
    {2, 0, 2, 0, "setScrollYPlotPairs"},
    {4, 1, 0, 0, "setColumnWidth"},
    {3, 1, 0, 0, "getColumnWidth"},
  };
  using Pairs = std::vector<void*>;
  auto& r = catchAll_(record, "lntPlotSpace");
  const uint32_t selector = checkSelector_(r, "lntPlotSpace", checks);
  const FailureName name("lntPlotSpace", checks[selector].operation);
  auto& i = r.ints;
  auto& p = r.pointers;
  switch (selector)
  {
  case 0:
    i[1] = api_->findPlot(r.strings[0]);
    break;
  case 1:
    // The plot is in ints[1] and the answer follows in ints[2]; createPlot and deletePlot keep the
    // same order.
    i[2] = api_->getPlotType(i[1]);
    break;
  case 2:
    i[2] = api_->createPlot(r.strings[0], PILintra::PIPlotType_t(i[1]));
    break;
  case 3:
    i[2] = api_->deletePlot(i[1]);
    break;
  case 4:
    // The list is the whole answer, so the selector is the one int required.
    api_->retrievePlotList(&at_<std::vector<int>>(p[0], name));
    break;
  case 5:
    i[1] = api_->getPlotUnderCursor();
    break;
  case 6:
    // From here the result comes first, in ints[1], with the coordinates in ints[2] and ints[3].
    i[1] = api_->getPlotAtXY(i[2], i[3]);
    break;
  case 7:
    // The four output addresses are passed on without at_, null included. With three inputs after
    // the result slot, the row needs five ints.
    i[1] = api_->translateMouseXYToLintra(i[2], i[3], i[4], static_cast<double*>(p[0]), static_cast<double*>(p[1]),
                                          static_cast<Unit*>(p[2]), static_cast<Unit*>(p[3]));
    break;
  case 8:
    i[1] = api_->getMouseCursorXY(i[2], static_cast<double*>(p[0]), static_cast<double*>(p[1]),
                                  static_cast<Unit*>(p[2]), static_cast<Unit*>(p[3]));
    break;
  case 9:
    // The returned handle goes into pointers[0], so that slot is output only, while pointers[1]
    // must hold the address of an int.
    p[0] = api_->getPairUnderCursor(at_<int32_t>(p[1], name));
    break;
  case 10:
  {
    // The four scroll operations take the plot by address in pointers[0], where the others in this
    // handler have it by value in the ints. The vector of pairs must exist for the setters as well
    // as for the getters.
    const int plot = at_<int32_t>(p[0], name);
    i[1] = api_->retrieveScrollXPlotPairs(plot, &at_<Pairs>(p[1], name));
    break;
  }
  case 11:
  {
    const int plot = at_<int32_t>(p[0], name);
    i[1] = api_->retrieveScrollYPlotPairs(plot, &at_<Pairs>(p[1], name));
    break;
  }
  case 12:
  {
    const int plot = at_<int32_t>(p[0], name);
    i[1] = api_->setScrollXPlotPairs(plot, &at_<Pairs>(p[1], name));
    break;
  }
  case 13:
  {
    const int plot = at_<int32_t>(p[0], name);
    i[1] = api_->setScrollYPlotPairs(plot, &at_<Pairs>(p[1], name));
    break;
  }
  case 14:
    // Three ints follow the selector, with the double passed between the second and third of them.
    // No result is returned.
    api_->setColumnWidth(i[1], i[2], r.doubles[0], i[3] != 0);
    break;
  case 15:
    r.doubles[0] = api_->getColumnWidth(i[1], i[2]);
    break;
  }
  return nullptr;
}

// These operations share names with some of orvaneLoadGog but call separate API methods with the
// lnt prefix, and their record layouts differ. Overlay handles are passed on as they stand.
void* Demarshall::lntGog(PluginClientData*, void* record)
{
  static const SelectorCheck checks[] = {
    {3, 0, 1, 1, "loadGOGFile"},     {3, 0, 1, 0, "unloadGOGFile"},       {3, 0, 1, 0, "showGOGFile"},
    {2, 0, 1, 0, "isGOGShown"},      {1, 0, 1, 1, "getGOGFilename"},      {2, 0, 1, 0, "retrieveGOGList"},
    {2, 0, 1, 0, "getGOGOverrideColor"}, {3, 0, 1, 0, "setGOGOverrideColor"},
  };
  auto& r = catchAll_(record, "lntGog");
  const uint32_t selector = checkSelector_(r, "lntGog", checks);
  auto& i = r.ints;
  auto& p = r.pointers;
  switch (selector)
  {
  case 0:
    // The handle returns in pointers[0], which isn't read on entry. The flag in ints[2] is
    // required here, whereas loadGOGFile in orvaneLoadGog has a default for it.
    p[0] = api_->lntLoadGOGFile(i[1], r.strings[0], i[2] != 0);
    break;
  case 1:
    i[2] = api_->lntUnloadGOGFile(i[1], p[0]);
    break;
  case 2:
    i[2] = api_->lntShowGOGFile(p[0], i[1] != 0);
    break;
  case 3:
    i[1] = api_->lntIsGOGShown(p[0]) ? 1 : 0;
    break;
  case 4:
    r.strings[0] = api_->lntGetGOGFilename(p[0]);
    break;
  case 5:
    api_->lntRetrieveGOGList(i[1], &at_<std::vector<void*>>(p[0], "lntGog.retrieveGOGList"));
    break;
  case 6:
    // Colors are unsigned but the slots are signed, so the casts carry the bits over. A color of
    // 0xFF0000FF is held as -16776961, and the cast in setGOGOverrideColor turns that back into
    // 0xFF0000FF.
    i[1] = int32_t(api_->lntGetGOGOverrideColor(p[0]));
    break;
  case 7:
    i[2] = api_->lntSetGOGOverrideColor(p[0], uint32_t(i[1]));
    break;
  }
  return nullptr;
}

// Two operations create a pair through overloads of one API method. createPlotPair1 describes the
// columns by two structures and createPlotPair2 by four strings, so they need separate selectors
// and rows.
void* Demarshall::lntPlotPair(PluginClientData*, void* record)
{
  static const SelectorCheck checks[] = {
    {2, 0, 3, 0, "createPlotPair1"}, {3, 0, 1, 0, "removePlotPair"}, {2, 0, 1, 0, "retrievePlotPairList"},
    {2, 0, 2, 0, "getPlotColumnX"},  {2, 0, 2, 0, "getPlotColumnY"}, {2, 0, 1, 4, "createPlotPair2"},
  };
  auto& r = catchAll_(record, "lntPlotPair");
  const uint32_t selector = checkSelector_(r, "lntPlotPair", checks);
  auto& i = r.ints;
  auto& p = r.pointers;
  switch (selector)
  {
  case 0:
    // The two column descriptions are read-only inputs in the first pointer slots, so the new
    // pair's handle goes into the third. With createPlotPair2 no pointer is an input, and the
    // handle goes into pointers[0].
    p[2] = api_->createPlotPair(i[1], static_cast<const PILintra::PlotDataColumn_t*>(p[0]),
                                static_cast<const PILintra::PlotDataColumn_t*>(p[1]));
    break;
  case 1:
    i[2] = api_->removePlotPair(i[1], p[0]);
    break;
  case 2:
    api_->retrievePlotPairList(i[1], &at_<std::vector<void*>>(p[0], "lntPlotPair.retrievePlotPairList"));
    break;
  case 3:
    // The column address isn't const here because the structure is for the answer, and it is
    // passed on without a null check.
    i[1] = api_->getPlotColumnX(p[0], static_cast<PILintra::PlotDataColumn_t*>(p[1]));
    break;
  case 4:
    i[1] = api_->getPlotColumnY(p[0], static_cast<PILintra::PlotDataColumn_t*>(p[1]));
    break;
  case 5:
    p[0] = api_->createPlotPair(i[1], r.strings[0], r.strings[1], r.strings[2], r.strings[3]);
    break;
  }
  return nullptr;
}

void* Demarshall::lntDataObjectProperty(PluginClientData*, void* record)
{
  static const SelectorCheck checks[] = {{3, 0, 1, 0, "setDataObjectColor"},
                                         {2, 0, 1, 0, "getDataObjectColor"},
                                         {2, 0, 1, 1, "setDataObjectIcon"},
                                         {1, 0, 1, 1, "getDataObjectIcon"}};
  auto& r = catchAll_(record, "lntDataObjectProperty");
  const uint32_t selector = checkSelector_(r, "lntDataObjectProperty", checks);
  // Every row requires a pointer, so the id can be read ahead of the switch. A null address fails
  // the call before a property is read or set.
  const uint64_t object =
    at_<uint64_t>(r.pointers[0], FailureName("lntDataObjectProperty", checks[selector].operation));
  switch (selector)
  {
  case 0:
    // The setter needs a third int for its result, since the color occupies ints[1]; the getter
    // returns the color in that same ints[1].
    r.ints[2] = api_->setDataObjectColor(object, uint32_t(r.ints[1]));
    break;
  case 1:
    r.ints[1] = int32_t(api_->getDataObjectColor(object));
    break;
  case 2:
    r.ints[1] = api_->setDataObjectIcon(object, r.strings[0]);
    break;
  case 3:
    r.strings[0] = api_->getDataObjectIcon(object);
    break;
  }
  return nullptr;
}

void* Demarshall::lntTabs(PluginClientData*, void* record)
{
  static const SelectorCheck checks[] = {
    {2, 0, 1, 0, "getTabNames"}, {2, 0, 0, 1, "setCurrentTab"}, {1, 0, 0, 1, "getCurrentTab"},
    {2, 0, 0, 1, "createTab"},   {2, 0, 0, 1, "removeTab"},     {2, 0, 0, 2, "renameTab"},
  };
  auto& r = catchAll_(record, "lntTabs");
  const uint32_t selector = checkSelector_(r, "lntTabs", checks);
  auto& s = r.strings;
  switch (selector)
  {
  case 0:
    r.ints[1] = api_->getTabNames(&at_<std::vector<std::string>>(r.pointers[0], "lntTabs.getTabNames"));
    break;
  case 1:
    r.ints[1] = api_->setCurrentTab(s[0]);
    break;
  case 2:
    // The current tab's name replaces the contents of strings[0], so the caller must provide that
    // string even though it is no input.
    s[0] = api_->getCurrentTab();
    break;
  case 3:
    r.ints[1] = api_->createTab(s[0]);
    break;
  case 4:
    r.ints[1] = api_->removeTab(s[0]);
    break;
  case 5:
    r.ints[1] = api_->renameTab(s[0], s[1]);
    break;
  }
  return nullptr;
}

// The creating operations differ in how many values they take, and each table row is one more than
// the highest index its case uses. createCircle reads up to ints[5] and doubles[6] and so requires
// 6 and 7. Each returns the new graphic's handle in pointers[0].
void* Demarshall::lntGraphics(PluginClientData*, void* record)
{
  static const SelectorCheck checks[] = {{6, 7, 1, 0, "createCircle"},
                                         {4, 6, 1, 0, "createGeoCircle"},
                                         {8, 8, 1, 0, "createAnimatedLine"},
                                         {3, 0, 1, 0, "removeGraphic"}};
  auto& r = catchAll_(record, "lntGraphics");
  const uint32_t selector = checkSelector_(r, "lntGraphics", checks);
  auto& i = r.ints;
  auto& d = r.doubles;
  auto& p = r.pointers;
  switch (selector)
  {
  case 0:
    p[0] = api_->createCircle(i[1], d[0], d[1], d[2], d[3], Unit(i[2]), Unit(i[3]), uint32_t(i[4]), d[4], d[5], d[6],
                              i[5] != 0);
    break;
  case 1:
    p[0] = api_->createGeoCircle(i[1], d[0], d[1], d[2], uint32_t(i[2]), d[3], d[4], d[5], i[3] != 0);
    break;
  case 2:
    // Four colour-like or unsigned values in ints[4] to ints[7] stand between the units and the
    // last four doubles. Each is cast so that the bits of the signed slot are kept.
    p[0] = api_->createAnimatedLine(i[1], d[0], d[1], d[2], d[3], Unit(i[2]), Unit(i[3]), uint32_t(i[4]),
                                    uint32_t(i[5]), uint32_t(i[6]), uint32_t(i[7]), d[4], d[5], d[6], d[7]);
    break;
  case 3:
    // For removal pointers[0] is the input, and the result comes first in ints[1] with the other
    // argument in ints[2].
    i[1] = api_->removeGraphic(i[2], p[0]);
    break;
  }
  return nullptr;
}

// Event handles are passed on unchecked. Just the list for retrieveTSEvents is dereferenced here,
// so it alone can fail the call for being null.
void* Demarshall::lntTrackStatusEvents(PluginClientData*, void* record)
{
  static const SelectorCheck checks[] = {
    {1, 1, 1, 0, "getTSEventTime"},   {1, 1, 1, 0, "setTSEventTime"}, {1, 0, 1, 1, "getTSEventText"},
    {1, 0, 1, 1, "setTSEventText"},   {3, 0, 1, 0, "retrieveTSEvents"}, {2, 1, 1, 1, "createTSEvent"},
    {3, 0, 1, 0, "removeTSEvent"},    {3, 0, 0, 0, "clearTSEvents"},
  };
  auto& r = catchAll_(record, "lntTrackStatusEvents");
  const uint32_t selector = checkSelector_(r, "lntTrackStatusEvents", checks);
  auto& p = r.pointers;
  switch (selector)
  {
  case 0:
    r.doubles[0] = api_->getTSEventTime(p[0]);
    break;
  case 1:
    api_->setTSEventTime(p[0], r.doubles[0]);
    break;
  case 2:
    r.strings[0] = api_->getTSEventText(p[0]);
    break;
  case 3:
    api_->setTSEventText(p[0], r.strings[0]);
    break;
  case 4:
    // The result slot comes before the input, so the argument is in ints[2], as it is for
    // removeTSEvent and clearTSEvents.
    r.ints[1] = api_->retrieveTSEvents(
      r.ints[2], &at_<std::vector<void*>>(p[0], "lntTrackStatusEvents.retrieveTSEvents"));
    break;
  case 5:
    // The new event returns as a handle in pointers[0], which leaves no int result, so the
    // argument moves up to ints[1] and two ints are enough.
    p[0] = api_->createTSEvent(r.ints[1], r.doubles[0], r.strings[0]);
    break;
  case 6:
    r.ints[1] = api_->removeTSEvent(r.ints[2], p[0]);
    break;
  case 7:
    r.ints[1] = api_->clearTSEvents(r.ints[2]);
    break;
  }
  return nullptr;
}

void* Demarshall::lntPython(PluginClientData*, void* record)
{
  // Checked only: this host runs no plotting-program Python code.
  static const SelectorCheck checks[] = {{2, 0, 1, 0, "runPythonCode"}};
  // The returned selector isn't needed, as a bad record is already rejected inside the check. The
  // required second int is left as the client set it.
  checkSelector_(catchAll_(record, "lntPython"), "lntPython", checks);
  return nullptr;
}

}
