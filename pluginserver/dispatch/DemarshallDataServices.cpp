// The handlers of the scenario data calls for the clock, category data, the
// current generic data, lasers, projectors, line-of-bearing draw styles and
// data tables. Every record is a catch-all record whose selector is ints[0];
// entity, laser, projector, table and column ids are read through the
// addresses in pointers, and the int result of an operation goes into
// ints[1]. Outputs that an operation fills (a new id, a name, a cell value,
// an iterator) are passed on as the caller's own objects.

#include "pluginserver/dispatch/Demarshall.h"

#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>
#include "pluginserver/dispatch/PluginApi.h"

namespace PIServer
{

namespace
{

/// The optional flag of the category and generic data reads: true unless a third int says otherwise.
bool optionalFlag(const PI_DATA_CATCHALL& record)
{
  // The size test must come first, because ints[2] exists only when the caller sent a third int.
  // With ints {4, 0} the flag is true, with {4, 0, 0} it is false, and with {4, 0, 7} it is true
  // again, since any non-zero value counts.
  return record.ints.size() < 3 || record.ints[2] != 0;
}

/// Stands for one element type of the typed data-table selectors.
template <typename T>
struct Element
{
  using Type = T;
};

/// Calls visit(Element<T>) for the element type of the index, in the order of the typed selectors (string last).
template <typename Visit>
void visitElement(uint32_t index, Visit visit)
{
  // Turns a selector known only at run time into a type known at compile time. Each branch is
  // compiled for each visitor, whatever index arrives, so a visitor must be valid for all eleven
  // types or discard the ones it can't handle with if constexpr.
  switch (index)
  {
  case 0: visit(Element<unsigned char>()); break;
  case 1: visit(Element<signed char>()); break;
  case 2: visit(Element<unsigned short>()); break;
  case 3: visit(Element<short>()); break;
  case 4: visit(Element<unsigned int>()); break;
  case 5: visit(Element<int>()); break;
  // The selectors that call themselves uint64 and int64 land on unsigned long and long, so a
  // plug-in and this server must agree on the width of long.
  case 6: visit(Element<unsigned long>()); break;
  case 7: visit(Element<long>()); break;
  case 8: visit(Element<float>()); break;
  case 9: visit(Element<double>()); break;
  // Takes index 10 and anything above it. The callers subtract the base of a selector range that
  // they have just tested, so no larger index gets here: 50 - 40 gives 10.
  default: visit(Element<std::string>()); break;
  }
}

}

// Runs one clock operation per call. Inputs are taken from the record and results are written back
// over it, so a getter replaces whatever the caller had in doubles[0] or ints[1].
void* Demarshall::dataClock(PluginClientData*, void* record)
{
  // The row number is the selector, so rows can't be reordered or removed without changing the
  // protocol. The four numbers count the ints, doubles, pointers and strings that the matching
  // case uses, with the selector itself counted as an int. Row 21, for example, has 3 ints and 2
  // doubles because convertTime uses ints[0] to ints[2] and doubles[0] to doubles[1].
  static const SelectorCheck checks[] = {
    {0, 0, 0, 0, nullptr},
    {2, 1, 0, 0, "clockSetMode"},
    {2, 0, 0, 0, "clockGetMode"},
    {1, 1, 0, 0, "clockGetTime"},
    {1, 2, 0, 0, "clockSetTime"},
    {1, 1, 0, 0, "clockGetTALO"},
    {1, 1, 0, 0, "clockSetTALO"},
    {2, 0, 0, 0, "clockIsPlaying"},
    {1, 0, 0, 0, "clockStop"},
    {1, 0, 0, 0, "clockPlay"},
    {1, 0, 0, 0, "clockAutoConfigureBeginEnd"},
    {1, 1, 0, 0, "clockSetBegin"},
    {1, 1, 0, 0, "clockGetBegin"},
    {1, 1, 0, 0, "clockSetEnd"},
    {1, 1, 0, 0, "clockGetEnd"},
    {1, 1, 0, 0, "clockSetStep"},
    {1, 1, 0, 0, "clockGetStep"},
    {2, 0, 0, 0, "clockDisableUserControls"},
    {2, 0, 0, 0, "clockGetUserControlsDisabled"},
    {2, 0, 0, 0, "clockSetTimeFormat"},
    {2, 0, 0, 0, "clockGetTimeFormat"},
    {3, 2, 0, 0, "convertTime"},
    {2, 2, 0, 0, "convertToScenarioTime"},
    {1, 1, 0, 0, "clockGetVisualTime"},
    {1, 1, 0, 0, "clockSetVisualTime"},
    {2, 0, 0, 0, "clockIsVisualTimeActive"},
  };
  auto& r = catchAll_(record, "dataClock");
  // The counts have to be checked before the switch, as its cases index ints and doubles directly.
  // Selector 0 has no case of its own and would fall into the default branch, so the switch counts
  // on this call to turn away the row without an operation name.
  const uint32_t selector = checkSelector_(r, "dataClock", checks);
  auto& i = r.ints;
  auto& d = r.doubles;
  switch (selector)
  {
  case 1: api_->clockSetMode(DOVeri::PIClockMode_t(i[1]), d[0]); break;
  case 2: i[1] = api_->clockGetMode(); break;
  case 3: d[0] = api_->clockGetTime(); break;
  // Both doubles are inputs here, which is why this row asks for two while the other time setters
  // ask for one.
  case 4: api_->clockSetTime(d[0], d[1]); break;
  case 5: d[0] = api_->clockGetTALO(); break;
  case 6: api_->clockSetTALO(d[0]); break;
  case 7: i[1] = api_->clockIsPlaying() ? 1 : 0; break;
  case 8: api_->clockStop(); break;
  case 9: api_->clockPlay(); break;
  case 10: api_->clockAutoConfigureBeginEnd(); break;
  case 11: api_->clockSetBegin(d[0]); break;
  case 12: d[0] = api_->clockGetBegin(); break;
  case 13: api_->clockSetEnd(d[0]); break;
  case 14: d[0] = api_->clockGetEnd(); break;
  case 15: api_->clockSetStep(d[0]); break;
  case 16: d[0] = api_->clockGetStep(); break;
  case 17: api_->clockDisableUserControls(i[1] != 0); break;
  case 18: i[1] = api_->clockGetUserControlsDisabled() ? 1 : 0; break;
  case 19: api_->clockSetTimeFormat(kelCore::TimeFormat(i[1])); break;
  case 20: i[1] = int32_t(api_->clockGetTimeFormat()); break;
  // The time to convert is read from doubles[1] and the answer goes to doubles[0], so the input is
  // still intact after the call. The same layout serves convertToScenarioTime.
  case 21: d[0] = api_->convertTime(i[1], d[1], i[2]); break;
  case 22: d[0] = api_->convertToScenarioTime(i[1], d[1]); break;
  case 23: d[0] = api_->clockGetVisualTime(); break;
  case 24: api_->clockSetVisualTime(d[0]); break;
  // Stands for selector 25, the last row of the table. A new row at the end needs its own case, or
  // it would run this query instead.
  default: i[1] = api_->clockIsVisualTimeActive() ? 1 : 0; break;
  }
  // Results travel in the record, so there is nothing to return.
  return nullptr;
}

// Handles reads and edits of category data, entity searches by category, and the change callbacks.
// Unlike the clock, its selectors start at 0, so the table has no empty first row.
void* Demarshall::dataCategory(PluginClientData* caller, void* record)
{
  static const SelectorCheck checks[] = {
    {2, 0, 2, 0, "addCategoryData"},
    {2, 0, 2, 0, "removeCategoryData"},
    {2, 0, 2, 0, "retrieveAllCategoryData"},
    {2, 0, 1, 0, "retrieveScenarioCategories"},
    {2, 0, 2, 0, "retrieveCurrentCategoryData"},
    {1, 0, 4, 0, "regCBCategoryDataChange"},
    {2, 0, 1, 0, "removeCBCategoryDataChange"},
    {2, 0, 1, 1, "getEntitiesByCategoryString"},
    {3, 0, 1, 2, "getEntitiesByCategoryAndValue"},
  };
  using IdList = std::vector<unsigned long>;
  using Changed = void (*)(unsigned long, void*);
  auto& r = catchAll_(record, "dataCategory");
  const uint32_t selector = checkSelector_(r, "dataCategory", checks);
  // Built only after the selector has been checked, because it indexes the table with it. It joins
  // the handler and operation names for the failures that at_ reports.
  const FailureName name("dataCategory", checks[selector].operation);
  auto& p = r.pointers;
  auto& result = r.ints[1];
  switch (selector)
  {
  case 0:
  {
    // The id is read in its own statement, before the call. C++ doesn't fix the order in which
    // arguments are evaluated, so this keeps a bad id address the first thing to fail when another
    // address is bad too.
    const uint64_t id = at_<uint64_t>(p[0], name);
    // The data point is only cast, not read through at_, so a null pointer is handed to the
    // operation as it came.
    result = api_->addCategoryData(id, static_cast<const DOVeri::PICategoryDataPoint*>(p[1]));
    break;
  }
  case 1:
  {
    const uint64_t id = at_<uint64_t>(p[0], name);
    result = api_->removeCategoryData(id, static_cast<const DOVeri::PICategoryDataPoint*>(p[1]));
    break;
  }
  case 2:
  {
    const uint64_t id = at_<uint64_t>(p[0], name);
    result = api_->retrieveAllCategoryData(id, &at_<std::vector<DOVeri::PICategoryDataPoint>>(p[1], name));
    break;
  }
  case 3:
    // This operation concerns the whole scenario, so pointers[0] holds the output map and not the
    // address of an id.
    result = api_->retrieveScenarioCategories(&at_<std::map<std::string, std::set<std::string>*>>(p[0], name));
    break;
  case 4:
  {
    const uint64_t id = at_<uint64_t>(p[0], name);
    // The flag is the optional third int, though the row for this selector lists only two.
    result = api_->retrieveCurrentCategoryData(id, &at_<std::map<std::string, std::string>>(p[1], name),
                                               optionalFlag(r));
    break;
  }
  case 5:
    // Here pointers[0] is an output: it receives the registration's handle, and the id address
    // moves to pointers[1]. The function travels as a void pointer, which needs reinterpret_cast
    // to become callable, and nothing checks its type. It must really have the signature of
    // Changed, or calling it is undefined. The last pointer is passed along untouched.
    p[0] = api_->regCBCategoryDataChange(caller, at_<uint64_t>(p[1], name), reinterpret_cast<Changed>(p[2]), p[3]);
    break;
  case 6:
    // Takes the handle by value from pointers[0], the same slot in which the registration left it.
    // It is not an address to read an id from.
    result = api_->removeCBCategoryDataChange(p[0]);
    break;
  case 7:
    result = api_->getEntitiesByCategoryString(r.strings[0], &at_<IdList>(p[0], name));
    break;
  default:
    // The object type is a required input in ints[2], after the result slot, so this row asks for
    // three ints.
    result = api_->getEntitiesByCategoryAndValue(r.strings[0], r.strings[1], DOVeri::PIScenarioObjectType_t(r.ints[2]),
                                                 &at_<IdList>(p[0], name));
    break;
  }
  return nullptr;
}

// Has a single operation, selector 0, and therefore checks its counts directly without a table.
void* Demarshall::dataGetCurrentGenData(PluginClientData*, void* record)
{
  static const char* const name = "getCurrentGenericData";
  auto& r = record_<PI_DATA_CATCHALL>(record, name);
  // Must precede the reads of ints[0] and pointers[0], which index the record without a check of
  // their own.
  require_(r, 2, 0, 2, 0, name);
  if (r.ints[0] != 0)
    throw InvalidParameters(name);
  const uint64_t id = at_<uint64_t>(r.pointers[0], name);
  r.ints[1] = api_->getCurrentGenericData(id, &at_<std::vector<DOVeri::PIGenericDataPoint>>(r.pointers[1], name),
                                          optionalFlag(r));
  return nullptr;
}

// Adds one time-stamped or point value to a laser. All four operations start with the laser's id
// in pointers[0], so it is read once before the switch.
void* Demarshall::dataLaser(PluginClientData*, void* record)
{
  static const SelectorCheck checks[] = {
    {0, 0, 0, 0, nullptr},
    {2, 0, 2, 0, "addLaserOriDataPoint"},
    {2, 2, 1, 0, "addLaserMaxRangeDataPoint"},
    {3, 1, 1, 0, "addLaserWidthDataPoint"},
    {2, 0, 2, 0, "addLaserOffsetDataPoint"},
  };
  auto& r = record_<PI_DATA_CATCHALL>(record, "dataLaser");
  // Makes sure that the selector and the result slot both exist, whichever operation is asked for.
  // The counts of the single operation follow from the table.
  require_(r, 2, 0, 0, 0, "dataLaser");
  const uint32_t selector = checkSelector_(r, "dataLaser", checks);
  const FailureName name("dataLaser", checks[selector].operation);
  const uint64_t id = at_<uint64_t>(r.pointers[0], name);
  auto& result = r.ints[1];
  switch (selector)
  {
  case 1: result = api_->addLaserOriDataPoint(id, &at_<DOVeri::PILaserPoint>(r.pointers[1], name)); break;
  case 2: result = api_->addLaserMaxRangeDataPoint(id, r.doubles[0], r.doubles[1]); break;
  // The third int is handed over as a number and not reduced to a flag, unlike the on/off value of
  // a projector.
  case 3: result = api_->addLaserWidthDataPoint(id, r.doubles[0], r.ints[2]); break;
  default: result = api_->addLaserOffsetDataPoint(id, &at_<DOVeri::PILaserOffset>(r.pointers[1], name)); break;
  }
  return nullptr;
}

void* Demarshall::dataProjector(PluginClientData*, void* record)
{
  static const SelectorCheck checks[] = {
    {0, 0, 0, 0, nullptr},
    {2, 0, 1, 2, "addProjector"},
    {2, 0, 1, 0, "removeProjector"},
    {2, 2, 1, 0, "addProjectorFOV"},
    {3, 1, 1, 0, "addProjectorOnOff"},
    {2, 0, 1, 1, "setProjectorRasterFileName"},
    {2, 0, 2, 0, "setProjectorRasterID"},
    {2, 0, 2, 0, "getProjectorRasterFileName"},
  };
  auto& r = catchAll_(record, "dataProjector");
  const uint32_t selector = checkSelector_(r, "dataProjector", checks);
  const FailureName name("dataProjector", checks[selector].operation);
  auto& p = r.pointers;
  auto& result = r.ints[1];
  // Has to be handled before the id is read below. For this selector pointers[0] is where the new
  // id will be written, so its present content means nothing and must not be taken for an existing
  // projector.
  if (selector == 1)
  {
    // The client library sends the host's name first and the projector's second.
    result = api_->addProjector(r.strings[1], r.strings[0], &at_<unsigned long>(p[0], name));
    return nullptr;
  }
  const uint64_t id = at_<uint64_t>(p[0], name);
  switch (selector)
  {
  case 2: result = api_->removeProjector(id); break;
  case 3: result = api_->addProjectorFOV(id, r.doubles[0], r.doubles[1]); break;
  case 4: result = api_->addProjectorOnOff(id, r.doubles[0], r.ints[2] != 0); break;
  case 5: result = api_->setProjectorRasterFileName(id, r.strings[0]); break;
  // The raster id is read through its address as a signed 64-bit value, while the projector id is
  // unsigned.
  case 6: result = api_->setProjectorRasterID(id, at_<int64_t>(p[1], name)); break;
  // The name is written into the caller's own std::string, which works only if the plug-in and the
  // server share the same string layout.
  default: result = api_->getProjectorRasterFileName(id, &at_<std::string>(p[1], name)); break;
  }
  return nullptr;
}

void* Demarshall::dataLob(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "dataLob");
  if (r.ints[0] != 0)
    throw InvalidParameters("dataLob");
  const FailureName name("dataLob", "addLobGroupDrawStyle");
  require_(r, 2, 0, 2, 0, name);
  const uint64_t id = at_<uint64_t>(r.pointers[0], name);
  r.ints[1] = api_->addLobGroupDrawStyle(id, &at_<DOVeri::PILobDrawStyle>(r.pointers[1], name));
  return nullptr;
}

// Handles the table calls in three groups: array rows (selectors 8 to 17) and cell reads (40 to
// 50), which differ only in element type and share one path each, and the rest, which go through
// the switch.
void* Demarshall::dataTable(PluginClientData* caller, void* record)
{
  // Rows 22 to 33 are unused and hold the places between getDataTableNumColumns at 21 and
  // addDataTableColumn at 34. Within 8 to 17 and 40 to 50 the rows must follow the type order of
  // visitElement, because the type is worked out from the row number.
  static const SelectorCheck checks[] = {
    {0, 0, 0, 0, nullptr},
    {2, 0, 4, 1, "addTable"},
    {2, 0, 2, 1, "findTable"},
    {2, 0, 1, 0, "removeDataTable"},
    {2, 0, 2, 0, "setDataTableColumnUnits"},
    {2, 0, 2, 1, "findDataTableColumn"},
    {2, 0, 2, 0, "addDataTableRow"},
    {2, 2, 2, 0, "forEachDataTableRow"},
    {2, 1, 2, 0, "addDataTableRowArrayToNullLessTable.uint8"},
    {2, 1, 2, 0, "addDataTableRowArrayToNullLessTable.int8"},
    {2, 1, 2, 0, "addDataTableRowArrayToNullLessTable.uint16"},
    {2, 1, 2, 0, "addDataTableRowArrayToNullLessTable.int16"},
    {2, 1, 2, 0, "addDataTableRowArrayToNullLessTable.uint32"},
    {2, 1, 2, 0, "addDataTableRowArrayToNullLessTable.int32"},
    {2, 1, 2, 0, "addDataTableRowArrayToNullLessTable.uint64"},
    {2, 1, 2, 0, "addDataTableRowArrayToNullLessTable.int64"},
    {2, 1, 2, 0, "addDataTableRowArrayToNullLessTable.float"},
    {2, 1, 2, 0, "addDataTableRowArrayToNullLessTable.double"},
    {2, 0, 3, 0, "getDataTableColumnName"},
    {2, 0, 3, 0, "getDataTableColumnUnits"},
    {2, 0, 3, 0, "getDataTableColumnStorageType"},
    {2, 0, 2, 0, "getDataTableNumColumns"},
    {0, 0, 0, 0, nullptr}, {0, 0, 0, 0, nullptr}, {0, 0, 0, 0, nullptr}, {0, 0, 0, 0, nullptr},
    {0, 0, 0, 0, nullptr}, {0, 0, 0, 0, nullptr}, {0, 0, 0, 0, nullptr}, {0, 0, 0, 0, nullptr},
    {0, 0, 0, 0, nullptr}, {0, 0, 0, 0, nullptr}, {0, 0, 0, 0, nullptr}, {0, 0, 0, 0, nullptr},
    {4, 0, 2, 1, "addDataTableColumn"},
    {2, 0, 2, 0, "getAllDataTableIDs"},
    {1, 0, 2, 0, "getDataTableName"},
    {2, 0, 2, 0, "getDataTableColumns"},
    {2, 0, 2, 0, "getDataTableCellTime"},
    {2, 1, 3, 0, "getDataTableColumnValueIterator"},
    {2, 0, 4, 0, "getDataTableCellValue.uint8"},
    {2, 0, 4, 0, "getDataTableCellValue.int8"},
    {2, 0, 4, 0, "getDataTableCellValue.uint16"},
    {2, 0, 4, 0, "getDataTableCellValue.int16"},
    {2, 0, 4, 0, "getDataTableCellValue.uint32"},
    {2, 0, 4, 0, "getDataTableCellValue.int32"},
    {2, 0, 4, 0, "getDataTableCellValue.uint64"},
    {2, 0, 4, 0, "getDataTableCellValue.int64"},
    {2, 0, 4, 0, "getDataTableCellValue.float"},
    {2, 0, 4, 0, "getDataTableCellValue.double"},
    {2, 0, 4, 0, "getDataTableCellValue.string"},
    {2, 0, 1, 0, "deleteDataTableIterator"},
  };
  using Iterator = DOVeri::TableColumnIterator;
  auto& r = catchAll_(record, "dataTable");
  const uint32_t selector = checkSelector_(r, "dataTable", checks);
  const FailureName name("dataTable", checks[selector].operation);
  auto& p = r.pointers;
  auto& result = r.ints[1];
  // Only the identifiers are read here. The caller's own objects (names, types, units, rows, arrays, the row
  // functor, iterators and outputs) go on as they came, null included: the operations refuse a missing input with
  // their own message and skip an output the caller did not ask for.
  const auto table = [&]() { return at_<int64_t>(p[0], name); };
  // Likewise read on demand, since pointers[1] holds a column id only for the column queries, the
  // value iterator and the cell reads. Elsewhere it is an output, a row, an array or a functor.
  const auto column = [&]() { return at_<int64_t>(p[1], name); };
  if (selector >= 8 && selector <= 17)
  {
    const int64_t id = table();
    const double time = r.doubles[0];
    // Selector 16 gives index 8, so the array is passed on as float. The pointer carries no type
    // of its own, so the selector is the only statement of what the caller's array contains.
    visitElement(selector - 8, [&](auto element) {
      using T = typename decltype(element)::Type;
      // The string branch is never reached at run time here, as the highest index is 17 - 8 = 9,
      // but it is still compiled. Without this test the call would need an overload for string
      // arrays.
      if constexpr (!std::is_same_v<T, std::string>) // rows of strings have no array form
        result = api_->addDataTableRowArrayToNullLessTable(id, time, static_cast<const T*>(p[1]));
    });
    return nullptr;
  }
  if (selector >= 40 && selector <= 50)
  {
    const int64_t id = table();
    const int64_t columnId = column();
    visitElement(selector - 40, [&](auto element) {
      using T = typename decltype(element)::Type;
      // The selector also decides how the output is written: 45 gives index 5, so pointers[3] is
      // treated as an int. An output object of another type would be overwritten with the wrong
      // size or layout.
      result = api_->getDataTableCellValue(id, columnId, static_cast<const Iterator*>(p[2]), static_cast<T*>(p[3]));
    });
    return nullptr;
  }
  switch (selector)
  {
  case 1:
  {
    // For this selector pointers[0] leads to the id of the table's owner, read as unsigned 64-bit.
    // The table's own id doesn't exist yet and is delivered through pointers[3].
    const uint64_t owner = at_<uint64_t>(p[0], name);
    result = api_->addDataTable(owner, r.strings[0], static_cast<const std::vector<std::string>*>(p[1]),
                                static_cast<const std::vector<UTILS::VariableType_t>*>(p[2]),
                                static_cast<long*>(p[3]));
    break;
  }
  case 2:
  {
    const uint64_t owner = at_<uint64_t>(p[0], name);
    result = api_->findDataTable(owner, r.strings[0], static_cast<long*>(p[1]));
    break;
  }
  case 3:
    result = api_->removeDataTable(table());
    break;
  case 4:
  {
    const int64_t id = table();
    result = api_->setDataTableColumnUnits(id, static_cast<const std::vector<UTILS::UnitType_t>*>(p[1]));
    break;
  }
  case 5:
  {
    const int64_t id = table();
    result = api_->findDataTableColumn(id, r.strings[0], static_cast<long*>(p[1]));
    break;
  }
  case 6:
  {
    const int64_t id = table();
    result = api_->addDataTableRow(id, static_cast<const DataTableRowT*>(p[1]));
    break;
  }
  case 7:
  {
    const int64_t id = table();
    // The only table operation that is also given the calling client. The functor is the caller's
    // object and is used through the pointer it sent.
    result = api_->forEachDataTableRow(caller, id, r.doubles[0], r.doubles[1],
                                       static_cast<PerDataTableRowFunctor*>(p[1]));
    break;
  }
  case 18:
  {
    const int64_t id = table();
    const int64_t columnId = column();
    result = api_->getDataTableColumnName(id, columnId, static_cast<std::string*>(p[2]));
    break;
  }
  case 19:
  {
    const int64_t id = table();
    const int64_t columnId = column();
    result = api_->getDataTableColumnUnits(id, columnId, static_cast<UTILS::UnitType_t*>(p[2]));
    break;
  }
  case 20:
  {
    const int64_t id = table();
    const int64_t columnId = column();
    result = api_->getDataTableColumnStorageType(id, columnId, static_cast<UTILS::VariableType_t*>(p[2]));
    break;
  }
  case 21:
  {
    const int64_t id = table();
    result = api_->getDataTableNumColumns(id, static_cast<long*>(p[1]));
    break;
  }
  case 34:
  {
    const int64_t id = table();
    // The new column's id goes out through pointers[1], where the column queries expect one to
    // come in. The storage type and unit follow the result slot as ints[2] and ints[3].
    result = api_->addDataTableColumn(id, static_cast<long*>(p[1]), r.strings[0], UTILS::VariableType_t(r.ints[2]),
                                      UTILS::UnitType_t(r.ints[3]));
    break;
  }
  case 35:
  {
    const uint64_t owner = at_<uint64_t>(p[0], name);
    result = api_->getAllDataTableIDs(owner, static_cast<std::vector<long>*>(p[1]));
    break;
  }
  case 36:
  {
    const int64_t id = table();
    // The caller's string is bound before the table is queried, so a bad output address fails the
    // call before any work is done.
    std::string& text = at_<std::string>(p[1], name);
    std::string tableName = api_->getDataTableName(id);
    // Hands the new text over by exchanging the contents. The caller's former text ends up in
    // tableName and is freed when this block ends.
    text.swap(tableName);
    break;
  }
  case 37:
  {
    const int64_t id = table();
    result = api_->getDataTableColumns(id, static_cast<std::vector<long>*>(p[1]));
    break;
  }
  case 38:
    // The iterator already identifies the cell, so no table or column id is sent and pointers[0]
    // is the iterator itself.
    result = api_->getDataTableCellTime(static_cast<const Iterator*>(p[0]), static_cast<double*>(p[1]));
    break;
  case 39:
  {
    const int64_t id = table();
    const int64_t columnId = column();
    result = api_->getDataTableColumnValueIterator(id, columnId, r.doubles[0], static_cast<Iterator*>(p[2]));
    break;
  }
  default:
    // Passes on the pointer itself as the iterator to delete. This is selector 51, the last row,
    // so a row added after it needs a case of its own.
    result = api_->deleteDataTableIterator(p[0]);
    break;
  }
  return nullptr;
}

}
