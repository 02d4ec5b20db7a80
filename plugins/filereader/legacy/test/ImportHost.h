/*
 * Stands in for the host application in import tests. The constructor registers an answer per
 * request code on a recording host; an answer unpacks the request record, appends a line of text
 * to a shared log where the call matters to a test, and writes the results the import reads back.
 * Created entities and tables go into ordered maps, from which later lookups by name, original id
 * or owner are answered. A test sets the public fields or preloads entities first, runs the
 * import, then takes the log and compares it with expected text, so the wording and number format
 * here are part of the tests.
 */
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>
#include "pluginapi/DOVeriDataPoints.h"
#include "pluginapi/DOVeriDataTables.h"
#include "utils/datatables/DataTableCell.h"
#include "utils/datatables/DataTableRow.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/PIDataRecords.h"
#include "pluginapi/PIDataStruct.h"
#include "pluginapi/PIServerFunctions.h"
#include "pluginapi/test/RecordingHost.h"

namespace LegacyImportTest
{

/// A number as the log writes it: the shortest form that reads back, as printf's %g of 9 digits.
inline std::string num(double value)
{
  // The longest %.9g text, such as -1.23456789e-308, has 16 characters, so 32 is ample. 30.0 gives
  // "30", 0.1 gives "0.1", and -999999999 just fits the nine digits and stays whole; 1234567890
  // would turn into "1.23456789e+09". Values that differ only after the ninth significant digit
  // log alike.
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

inline std::string triple(double x, double y, double z)
{
  // No spaces inside the brackets: 0.1, 0.2, 30.0 gives "(0.1,0.2,30)", the form the expected
  // texts of the fixture are written in.
  return "(" + num(x) + "," + num(y) + "," + num(z) + ")";
}

/**
 * A host scenario for the import: it logs, in order, every data and host call the import makes that
 * changes the host, with its values, and answers the queries: whether a scenario is open, its
 * reference year, the entities of an original id, their kinds and headers. Created entities get the
 * ids 101, 102, ... in creation order, unless refusals are asked for.
 */
class ImportHost
{
public:
  // What the host remembers of an entity, enough to answer lookups. The name is the call sign of a
  // platform, the description of a beam, gate or LOB, and the name of a laser or projector.
  // Original ids need not be unique.
  struct Entity
  {
    DOVeri::PIScenarioObjectType_t kind;
    std::string name;
    uint64_t originalId;
  };

  // The answers capture this, so the object must stay where it was constructed: answers carried
  // over to a copy would still log into the object that registered them.
  ImportHost()
  {
    // One code serves both a query and a command. Without strings it asks whether a scenario is
    // open and gets 1 or 0 in ints[0]; with a string it opens one, and that alone is logged.
    host.answer(PI_SERVERFUNC_DATA_INITIALIZESCENARIO, [this](void* r) -> void* {
      auto& record = *static_cast<PI_DATA_CATCHALL*>(r);
      if (record.strings.empty())
        record.ints[0] = initialized ? 1 : 0;
      else
      {
        log.push_back("initializeScenario " + record.strings[0] + " " + std::to_string(record.ints[0]) + " " +
                      std::to_string(record.ints[1]) + " " + std::to_string(record.ints[2]));
        // From here on the query form answers 1, until a delete request resets the flag.
        initialized = true;
      }
      return r;
    });
    // Closes the scenario but keeps the entities, tables and id counters, so earlier ids can still
    // be found and numbering goes on after a delete.
    host.answer(PI_SERVERFUNC_DATA_DELETESCENARIO, [this](void*) -> void* {
      log.push_back("deleteScenario");
      initialized = false;
      return nullptr;
    });
    // Queries such as this one stay out of the log, so expected call lists hold no line for them.
    host.answer(PI_SERVERFUNC_DATA_GETREFYEAR, [this](void* r) -> void* {
      *static_cast<int32_t*>(r) = referenceYear;
      return r;
    });
    logText(PI_SERVERFUNC_DATA_SETDESCRIPTION, "setDescription");
    logText(PI_SERVERFUNC_DATA_SETCLASSIFICATION, "setClassification");
    host.answer(PI_SERVERFUNC_DATA_SETCLASSIFICATIONCOLOR, [this](void* r) -> void* {
      char text[16];
      // Ten characters and the terminator, so 16 bytes are enough; the zero padding keeps colours
      // the same width in the log.
      std::snprintf(text, sizeof text, "0x%08X", *static_cast<uint32_t*>(r));
      log.push_back(std::string("setClassificationColor ") + text);
      return r;
    });
    // Logs the year without storing it: the year query goes on answering what the test put in
    // referenceYear.
    host.answer(PI_SERVERFUNC_DATA_SETREFYEAR, [this](void* r) -> void* {
      log.push_back("setReferenceYear " + std::to_string(*static_cast<int32_t*>(r)));
      return r;
    });
    // ints[0] selects the meaning of the same three doubles: 2 is the origin, 3 the tangent plane
    // offsets. Other selectors pass without a log line.
    host.answer(PI_SERVERFUNC_DATA_ORIGINALT, [this](void* r) -> void* {
      auto& record = *static_cast<PI_DATA_CATCHALL*>(r);
      const auto& d = record.doubles;
      if (record.ints[0] == 2)
        log.push_back("setOriginLLA " + triple(d[0], d[1], d[2]));
      else if (record.ints[0] == 3)
        log.push_back("setTangentPlaneOffsets " + triple(d[0], d[1], d[2]));
      return r;
    });
    host.answer(PI_SERVERFUNC_DATA_SETWINDDIR, [this](void* r) -> void* {
      log.push_back("setWindDirection " + num(*static_cast<double*>(r)));
      return r;
    });
    host.answer(PI_SERVERFUNC_DATA_SETWINDSPEED, [this](void* r) -> void* {
      log.push_back("setWindSpeed " + num(*static_cast<double*>(r)));
      return r;
    });
    // Selector 1 sets the file name; other scenario properties are handed back unlogged.
    host.answer(PI_SERVERFUNC_DATA_SCENARIOPROPS, [this](void* r) -> void* {
      auto& record = *static_cast<PI_DATA_CATCHALL*>(r);
      if (record.ints[0] == 1)
        log.push_back("setScenarioFileName " + record.strings[0]);
      return r;
    });
    // Creation of every entity kind comes through this code. objectType decides what pointer1 and
    // pointer2 really point to, so a cast must stay inside the branch of its kind. The new id goes
    // back in r.id, with 0 standing for a refusal; a kind without a branch leaves r.id as it came
    // and logs nothing.
    host.answerRecord<DOVeri::PI_DATA_STRUCT>(PI_SERVERFUNC_DATA_CREATEOBJECT, [this](DOVeri::PI_DATA_STRUCT& r) -> void* {
      if (r.objectType == DOVeri::PI_OBJECT_PLATFORM)
      {
        const auto& header = *static_cast<const DOVeri::PIPlatformHeader*>(r.pointer1);
        const auto& point = *static_cast<const DOVeri::PIPlatformPoint*>(r.pointer2);
        // Logged before the refusal is decided, so a refused creation shows in the log too.
        log.push_back("createPlatform " + header.callsign + "/" + std::to_string(header.originalID) + "/" +
                      header.iconName + " " + describe(point));
        // A refusal does not call add, so it uses up no id: with refusals at 1, the first platform
        // gets 0 and the second gets 101. The counter is lowered after this test, since lowering
        // it first would let the last refusal through.
        r.id = refusals > 0 ? 0 : add(DOVeri::PI_OBJECT_PLATFORM, header.callsign, header.originalID);
        if (refusals > 0)
          --refusals;
      }
      else if (r.objectType == DOVeri::PI_OBJECT_BEAM)
      {
        const auto& header = *static_cast<const DOVeri::PIBeamHeader*>(r.pointer1);
        const auto& point = *static_cast<const DOVeri::PIBeamPoint*>(r.pointer2);
        // The az/el and widths groups have two values each; the third of the triple is a fixed 0,
        // as in "az/el(0.1,0.2,0)".
        log.push_back("createBeam " + std::to_string(r.id2) + " " + header.description + "/" +
                      std::to_string(header.originalID) + " type " + std::to_string(header.beamType) + " target " +
                      std::to_string(header.targetPlatform) + " az/el" +
                      triple(header.azimuthOffset, header.elevationOffset, 0) + " widths" +
                      triple(header.horizontalBeamWidth, header.verticalBeamWidth, 0) + " missile " +
                      std::to_string(header.missileOffset) + " " + describe(point) + " status " + // 1 drawn, -1 not
                      std::to_string(r.int1));
        r.id = add(DOVeri::PI_OBJECT_BEAM, header.description, header.originalID);
      }
      else if (r.objectType == DOVeri::PI_OBJECT_LOB)
      {
        // Just the header is logged for a LOB; its points show up through the add-point request.
        const auto& header = *static_cast<const DOVeri::PILobHeader*>(r.pointer1);
        log.push_back("createLob " + std::to_string(r.id2) + " " + header.description + "/" +
                      std::to_string(header.originalID) + " type " + std::to_string(header.type));
        r.id = add(DOVeri::PI_OBJECT_LOB, header.description, header.originalID);
      }
      else if (r.objectType == DOVeri::PI_OBJECT_LASER)
      {
        // For a laser, pointer2 carries the original id as a plain 64-bit number, not a first
        // point as for a platform, beam or gate.
        const auto& header = *static_cast<const DOVeri::PILaserHeader*>(r.pointer1);
        const DOVeri::PICoordReferenceFrame& f = header.coordFrame;
        log.push_back("createLaser " + std::to_string(r.id2) + " " + header.name + "/" +
                      std::to_string(*static_cast<const uint64_t*>(r.pointer2)) + " frame " +
                      std::to_string(f.coordSystem) + triple(f.originLLA.x, f.originLLA.y, f.originLLA.z) +
                      " body " + std::to_string(header.azElBodyFlag));
        // Lasers have their own refusal counter, so a test can refuse a laser while its platform
        // is accepted.
        r.id = laserRefusals > 0 ? 0 : add(DOVeri::PI_OBJECT_LASER, header.name, *static_cast<const uint64_t*>(r.pointer2));
        if (laserRefusals > 0)
          --laserRefusals;
      }
      else if (r.objectType == DOVeri::PI_OBJECT_PROJECTOR)
      {
        const auto& header = *static_cast<const DOVeri::PIProjectorHeader*>(r.pointer1);
        log.push_back("createProjector " + std::to_string(r.id2) + " " + header.name + "/" +
                      std::to_string(header.originalId));
        r.id = add(DOVeri::PI_OBJECT_PROJECTOR, header.name, header.originalId);
      }
      else if (r.objectType == DOVeri::PI_OBJECT_GENERICDATA)
      {
        // Generic data has no header to read; pointer1 is left alone.
        const auto& point = *static_cast<const DOVeri::PIGenericDataPoint*>(r.pointer2);
        log.push_back("createGenericData " + std::to_string(r.id2) + " t=" + num(point.time) + " for " +
                      num(point.expireTime) + " " + point.tag + " " + point.data);
        // Not entered as an entity: no id is used up, and later creations keep their expected
        // numbers.
        r.id = 0;
      }
      else if (r.objectType == DOVeri::PI_OBJECT_GATE)
      {
        // Like a beam, a gate comes with its first point in pointer2 and a status in int1, both
        // logged.
        const auto& header = *static_cast<const DOVeri::PIGateHeader*>(r.pointer1);
        log.push_back("createGate " + std::to_string(r.id2) + " " + header.description + "/" +
                      std::to_string(header.originalID) + " type " + std::to_string(header.gateType) + " " +
                      describe(*static_cast<const DOVeri::PIGatePoint*>(r.pointer2)) + " status " +
                      std::to_string(r.int1));
        r.id = add(DOVeri::PI_OBJECT_GATE, header.description, header.originalID);
      }
      return &r;
    });
    // A whole batch makes one log line, with each point in square brackets in the order sent. An
    // empty batch still logs the name and the platform id.
    host.answer(PI_SERVERFUNC_DATA_ADDDATAPOINTS, [this](void* r) -> void* {
      auto& record = *static_cast<PI_DATA_CATCHALL*>(r);
      const auto& points = *static_cast<const std::vector<DOVeri::PIPlatformPoint>*>(record.pointers[1]);
      std::string text = "addDataPoints " + std::to_string(*static_cast<uint64_t*>(record.pointers[0]));
      for (const DOVeri::PIPlatformPoint& point : points)
        text += " [" + describe(point) + "]";
      log.push_back(text);
      return r;
    });
    host.answer(PI_SERVERFUNC_DATA_ENTITYINTERPPOS, [this](void* r) -> void* {
      auto& record = *static_cast<PI_DATA_CATCHALL*>(r);
      if (record.ints[0] == 1)
        log.push_back("setPlatformInterpolate " + std::to_string(*static_cast<uint64_t*>(record.pointers[0])) + " " +
                      std::to_string(record.ints[1]));
      return r;
    });
    // Adds a single point to a beam, LOB or gate. Platform points get no line here; the batch
    // request logs those.
    host.answerRecord<DOVeri::PI_DATA_STRUCT>(PI_SERVERFUNC_DATA_ADDDATAPOINT, [this](DOVeri::PI_DATA_STRUCT& r) -> void* {
      if (r.objectType == DOVeri::PI_OBJECT_BEAM)
        log.push_back("addDataPoint " + std::to_string(r.id) + " " +
                      describe(*static_cast<const DOVeri::PIBeamPoint*>(r.pointer2)));
      else if (r.objectType == DOVeri::PI_OBJECT_LOB)
      {
        const auto& p = *static_cast<const DOVeri::PILobPoint*>(r.pointer2);
        log.push_back("addDataPoint " + std::to_string(r.id) + " t=" + num(p.time) + " az " + num(p.azimuth) +
                      " el " + num(p.elevation) + " range " + num(p.range));
      }
      else if (r.objectType == DOVeri::PI_OBJECT_GATE)
        log.push_back("addDataPoint " + std::to_string(r.id) + " " +
                      describe(*static_cast<const DOVeri::PIGatePoint*>(r.pointer2)));
      // Set whatever the object type, so an unlogged kind gets the same result as a logged one.
      r.int1 = 0;
      return &r;
    });
    // Returns null rather than the record, as the status and colour answers do; keep the return
    // values when editing, since the caller receives them.
    host.answerRecord<DOVeri::PI_DATA_STRUCT>(PI_SERVERFUNC_DATA_SETTARGET, [this](DOVeri::PI_DATA_STRUCT& r) -> void* {
      log.push_back("setTarget " + std::to_string(r.id) + " " + std::to_string(r.id2) + " t=" + num(r.time));
      return nullptr;
    });
    // Logs the request but drops nothing: the flushed entity stays in the map and can still be
    // found.
    host.answer(PI_SERVERFUNC_DATA_FLUSHDATA, [this](void* r) -> void* {
      auto& record = *static_cast<PI_DATA_CATCHALL*>(r);
      log.push_back("flushEntityData " + std::to_string(*static_cast<uint64_t*>(record.pointers[0])) + " " +
                    std::to_string(record.ints[2]));
      record.ints[1] = 0;
      return r;
    });
    // The string is put in quotes so that an empty one still shows in the log.
    host.answer(PI_SERVERFUNC_ORVANE_ANTENNA, [this](void* r) -> void* {
      auto& record = *static_cast<PI_DATA_CATCHALL*>(r);
      if (record.ints[0] == 0)
        log.push_back("setAntennaInfo " + std::to_string(*static_cast<uint64_t*>(record.pointers[0])) + " " +
                      std::to_string(record.ints[2]) + " " + std::to_string(record.ints[3]) + " " +
                      std::to_string(record.ints[4]) + " '" + record.strings[0] + "' " +
                      triple(record.doubles[0], record.doubles[1], record.doubles[2]));
      return r;
    });
    host.answer(PI_SERVERFUNC_ORVANE_RFPROP, [this](void* r) -> void* {
      auto& record = *static_cast<PI_DATA_CATCHALL*>(r);
      // The result field is written for this selector alone, from rfpropResult, which lets a test
      // choose how the import sees the file request end.
      if (record.ints[0] == 13)
      {
        std::string text = "rfpropSetInputFiles " + std::to_string(*static_cast<uint64_t*>(record.pointers[0]));
        for (const std::string& file : *static_cast<const std::vector<std::string>*>(record.pointers[1]))
          text += " " + file;
        log.push_back(text);
        record.ints[1] = rfpropResult;
      }
      return r;
    });
    host.answer(PI_SERVERFUNC_DATA_LOBDRAWSTYLE, [this](void* r) -> void* {
      auto& record = *static_cast<PI_DATA_CATCHALL*>(r);
      if (record.ints[0] == 0)
      {
        const auto& style = *static_cast<const DOVeri::PILobDrawStyle*>(record.pointers[1]);
        char colors[32];
        // Two colours of ten characters, a space and the terminator make 22 bytes, within the 32.
        std::snprintf(colors, sizeof colors, "0x%08X 0x%08X", style.color1, style.color2);
        log.push_back("addLobDrawStyle " + std::to_string(*static_cast<uint64_t*>(record.pointers[0])) +
                      " t=" + num(style.time) + " " + colors + " " + std::to_string(style.stipple1) + " " +
                      std::to_string(style.stipple2) + " " + std::to_string(style.pixelWidth));
        record.ints[1] = 0;
      }
      return r;
    });
    host.answer(PI_SERVERFUNC_DATA_CATEGORYDATA, [this](void* r) -> void* {
      auto& record = *static_cast<PI_DATA_CATCHALL*>(r);
      if (record.ints[0] == 0)
      {
        const auto& point = *static_cast<const DOVeri::PICategoryDataPoint*>(record.pointers[1]);
        log.push_back("addCategoryData " + std::to_string(*static_cast<uint64_t*>(record.pointers[0])) + " t=" +
                      num(point.time) + " " + point.category + "=" + point.value);
      }
      return r;
    });
    // Looks for an entity by kind and exact name. The search itself is logged, hit or miss, so
    // tests can see when the import asks.
    host.answerRecord<DOVeri::PI_DATA_STRUCT>(PI_SERVERFUNC_DATA_FINDOBJECT, [this](DOVeri::PI_DATA_STRUCT& r) -> void* {
      log.push_back("find " + std::to_string(r.objectType) + " " + r.text);
      for (const auto& entity : entities)
        if (entity.second.kind == r.objectType && entity.second.name == r.text)
        {
          // The map is ordered by id, so with equal names the entity entered first wins. When
          // nothing matches, r.id keeps the value the caller put there.
          r.id = entity.first;
          break;
        }
      return &r;
    });
    host.answer(PI_SERVERFUNC_DATA_PROJECTOR, [this](void* r) -> void* {
      auto& record = *static_cast<PI_DATA_CATCHALL*>(r);
      // Read before the selector is looked at, so any projector request must carry an id pointer.
      const uint64_t id = *static_cast<uint64_t*>(record.pointers[0]);
      if (record.ints[0] == 5)
        log.push_back("setProjectorRasterFileName " + std::to_string(id) + " " + record.strings[0]);
      else if (record.ints[0] == 3)
        log.push_back("addProjectorFOV " + std::to_string(id) + " t=" + num(record.doubles[0]) + " " +
                      num(record.doubles[1]));
      // The result is 1 for every selector, logged or not.
      record.ints[1] = 1;
      return r;
    });
    host.answer(PI_SERVERFUNC_DATA_PLATFORMRCS, [this](void* r) -> void* {
      auto& record = *static_cast<PI_DATA_CATCHALL*>(r);
      // Strings present mean the pattern file is being set; a request without any is passed back
      // unlogged.
      if (!record.strings.empty())
        log.push_back("setPlatformRCSPatternFileName " + std::to_string(*static_cast<uint64_t*>(record.pointers[0])) +
                      " " + record.strings[0]);
      return r;
    });
    host.answer(PI_SERVERFUNC_DATA_LASERDATA, [this](void* r) -> void* {
      auto& record = *static_cast<PI_DATA_CATCHALL*>(r);
      // Fetched once for all four cases, so every laser request needs a valid id pointer.
      const std::string id = std::to_string(*static_cast<uint64_t*>(record.pointers[0]));
      // The payload depends on the selector: orientation and offset come as a struct in
      // pointers[1], maximum range as a time and value in doubles, and width as a time in doubles
      // with a whole number in ints[2].
      switch (record.ints[0])
      {
      case 1:
      {
        const auto& p = *static_cast<const DOVeri::PILaserPoint*>(record.pointers[1]);
        log.push_back("addLaserOriDataPoint " + id + " t=" + num(p.time) + " " + triple(p.azimuth, p.elevation, p.roll));
        break;
      }
      case 2: log.push_back("addLaserMaxRangeDataPoint " + id + " t=" + num(record.doubles[0]) + " " +
                            num(record.doubles[1]));
        break;
      case 3: log.push_back("addLaserWidthDataPoint " + id + " t=" + num(record.doubles[0]) + " " +
                            std::to_string(record.ints[2]));
        break;
      case 4:
      {
        const auto& p = *static_cast<const DOVeri::PILaserOffset*>(record.pointers[1]);
        log.push_back("addLaserOffsetDataPoint " + id + " t=" + num(p.time) + " " + triple(p.x, p.y, p.z));
        break;
      }
      }
      record.ints[1] = 0;
      return r;
    });
    host.answer(PI_SERVERFUNC_COMMON_GETAPPLICATIONID, [this](void* r) -> void* {
      *static_cast<int32_t*>(r) = applicationId;
      return r;
    });
    host.answerRecord<DOVeri::PI_DATA_STRUCT>(PI_SERVERFUNC_DATA_SETSTATUS, [this](DOVeri::PI_DATA_STRUCT& r) -> void* {
      log.push_back("setStatus " + std::to_string(r.id) + " " + std::to_string(r.int1) + " t=" + num(r.time));
      return nullptr;
    });
    host.answerRecord<DOVeri::PI_DATA_STRUCT>(PI_SERVERFUNC_DATA_SETCOLOR, [this](DOVeri::PI_DATA_STRUCT& r) -> void* {
      char text[16];
      // The colour travels as a signed int, so one with its top bit set is negative; the cast
      // gives the bits back unsigned, -1 becoming 0xFFFFFFFF.
      std::snprintf(text, sizeof text, "0x%08X", uint32_t(r.int2));
      log.push_back("setColor " + std::to_string(r.id) + " " + text + " t=" + num(r.time));
      return nullptr;
    });
    host.answerRecord<DOVeri::PI_DATA_STRUCT>(PI_SERVERFUNC_DATA_SETOFFSET, [this](DOVeri::PI_DATA_STRUCT& r) -> void* {
      log.push_back("setObjectOffset " + std::to_string(r.id) + " " + triple(r.value1, r.value2, r.value3));
      return &r;
    });
    host.answer(PI_SERVERFUNC_DATA_ORIOFFSET, [this](void* r) -> void* {
      auto& record = *static_cast<PI_DATA_CATCHALL*>(r);
      const auto& offset = *static_cast<const DOVeri::PIPoint*>(record.pointers[1]);
      // Selectors 1 and 3 carry the same data, for a platform and for another object, and differ
      // in the logged name alone.
      if (record.ints[0] == 1 || record.ints[0] == 3)
        log.push_back(std::string(record.ints[0] == 1 ? "setPlatformOrientationOffset " : "setObjectOrientationOffset ") +
                      std::to_string(*static_cast<uint64_t*>(record.pointers[0])) + " " +
                      triple(offset.x, offset.y, offset.z));
      return r;
    });
    host.answer(PI_SERVERFUNC_ORVANE_GOG, [this](void* r) -> void* {
      auto& record = *static_cast<PI_DATA_CATCHALL*>(r);
      if (record.ints[0] == 0)
        log.push_back("loadGOGFile " + record.strings[0] + " " +
                      std::to_string(*static_cast<uint64_t*>(record.pointers[0])) + " " + std::to_string(record.ints[1]));
      return r;
    });
    // Original ids can be shared, so every match is returned, in ascending host id: a platform 101
    // and a beam 102 that both have original id 7 give 101, 102. Kinds are mixed, and the ids are
    // appended to whatever the caller's vector holds.
    host.answer(PI_SERVERFUNC_DATA_FIND, [this](void* r) -> void* {
      auto& record = *static_cast<PI_DATA_CATCHALL*>(r);
      if (record.ints[0] == 0)
      {
        const uint64_t originalId = *static_cast<uint64_t*>(record.pointers[0]);
        auto* ids = static_cast<std::vector<DOVeri::UniqueID_t>*>(record.pointers[1]);
        log.push_back("findObjectsByOriginalID " + std::to_string(originalId));
        for (const auto& entity : entities)
          if (entity.second.originalId == originalId)
            ids->push_back(entity.first);
      }
      return r;
    });
    host.answerRecord<DOVeri::PI_DATA_STRUCT>(PI_SERVERFUNC_DATA_GETOBJECTTYPE, [this](DOVeri::PI_DATA_STRUCT& r) -> void* {
      const auto found = entities.find(r.id);
      // An unknown id yields PI_OBJECT_NONE instead of a failure, so the caller tells the two
      // apart by int1.
      r.int1 = found == entities.end() ? DOVeri::PI_OBJECT_NONE : found->second.kind;
      return &r;
    });
    host.answerRecord<DOVeri::PI_DATA_STRUCT>(PI_SERVERFUNC_DATA_GETHEADER, [this](DOVeri::PI_DATA_STRUCT& r) -> void* {
      const auto found = entities.find(r.id);
      if (found == entities.end() || r.objectType != DOVeri::PI_OBJECT_PLATFORM)
        return &r; // failure
      // Fills in the call sign and nothing else; other header fields keep what the caller had in
      // them. Null is the success value for this request, while returning the record reports
      // failure.
      static_cast<DOVeri::PIPlatformHeader*>(r.pointer1)->callsign = found->second.name;
      return nullptr;
    });
    // These codes are registered per selector, which lets one code have several names in the log,
    // as the two preference rule requests do.
    logSelected(PI_SERVERFUNC_ORVANE_FILEOPERATIONS, 2, "loadMediaFile");
    logSelected(PI_SERVERFUNC_ORVANE_PREFRULES, 0, "loadPrefRuleFile");
    logSelected(PI_SERVERFUNC_ORVANE_PREFRULES, 4, "removeAllPrefRules");
    logSelected(PI_SERVERFUNC_ORVANE_TERRAIN, 1, "loadTerrainConfiguration");
    logSelected(PI_SERVERFUNC_ORVANE_SCRIPTVIEWS, 11, "loadViewFile");
    host.answer(PI_SERVERFUNC_DATA_DATATABLE, [this](void* r) -> void* {
      auto& record = *static_cast<PI_DATA_CATCHALL*>(r);
      answerTable(record);
      return r;
    });
    // The argument is the text itself, a C string, not a request record.
    host.answer(PI_SERVERFUNC_COMMON_DEBUGPRINT, [this](void* r) -> void* {
      log.push_back(std::string("debugPrint ") + static_cast<const char*>(r));
      return nullptr;
    });
  }

  /// Enters an entity the host holds already; its id.
  uint64_t add(DOVeri::PIScenarioObjectType_t kind, const std::string& name, uint64_t originalId)
  {
    // Used by the creation answers and by tests that preload the host, which share one counter:
    // after preloading one platform as 101, the first entity the import creates is 102. Nothing is
    // logged.
    entities[nextId] = Entity{kind, name, originalId};
    return nextId++;
  }

  /// The calls logged since the last take, which forgets them.
  std::vector<std::string> take()
  {
    std::vector<std::string> taken;
    // The swap empties the log, so each take covers just the calls since the one before. Entities,
    // tables and counters are kept.
    taken.swap(log);
    return taken;
  }

  static std::string describe(const DOVeri::PIPlatformPoint& p)
  {
    // The frame part ends up as " frame 3(0.5,0.6,7) 1/0 1/0 tp(0,0,0) eci 0": coordinate system
    // and origin, vertical datum with its offset, magnetic variance with its value, tangent plane
    // offsets and angle, ECI reference time. The fixture spells this text out by hand, so a change
    // of order or spacing here must be made there too.
    const DOVeri::PICoordReferenceFrame& f = p.referenceFrame;
    return "t=" + num(p.time) + " pos" + triple(p.position.x, p.position.y, p.position.z) + " ori" +
           triple(p.orientation.x, p.orientation.y, p.orientation.z) + " vel" +
           triple(p.velocity.x, p.velocity.y, p.velocity.z) + " acc" +
           triple(p.acceleration.x, p.acceleration.y, p.acceleration.z) + " frame " + std::to_string(f.coordSystem) +
           triple(f.originLLA.x, f.originLLA.y, f.originLLA.z) + " " + std::to_string(f.verticalDatum) + "/" +
           num(f.userVertOffsetValue) + " " + std::to_string(f.magneticVariance) + "/" + num(f.userMagVarValue) +
           " tp" + triple(f.tpXOffset, f.tpYOffset, f.tpAngle) + " eci " + num(f.referenceTimeECI);
  }

  static std::string describe(const DOVeri::PIBeamPoint& p)
  {
    return "t=" + num(p.time) + " az " + num(p.azimuth) + " el " + num(p.elevation) + " len " + num(p.length);
  }

  static std::string describe(const DOVeri::PIGatePoint& p)
  {
    // The range group runs minimum, centroid, maximum, so the centroid is the middle number.
    return "t=" + num(p.time) + " az " + num(p.azimuth) + " el " + num(p.elevation) + " w " + num(p.width) + " h " +
           num(p.height) + " range" + triple(p.minRange, p.centroid, p.maxRange);
  }

  // Public so that tests can reach its recorded requests and notices directly.
  PITest::RecordingHost host;
  std::vector<std::string> log;
  /// The host application the plug-in runs in (5: the main display program's 10 series).
  int32_t applicationId = 5;
  /// The answer to the RF-propagation file requests.
  int32_t rfpropResult = 0;
  // Whether a scenario is open. Starts closed; a test sets it to true to act as a host that
  // already has one.
  bool initialized = false;
  int referenceYear = 1970;
  /// How many of the next platform creations the host refuses.
  int refusals = 0;
  /// How many of the next laser creations the host refuses.
  int laserRefusals = 0;
  // Ordered by id, which is also the order of entry; the lookups rely on this for a predictable
  // result.
  std::map<uint64_t, Entity> entities;
  uint64_t nextId = 101;

  /// A table of the host: its owner, name and column names.
  struct Table
  {
    uint64_t owner;
    std::string name;
    // A column's position in this list is its id, so the order given at creation must be kept.
    std::vector<std::string> columns;
  };
  /// Enters a table the host holds already; its id.
  int64_t addTable(uint64_t owner, const std::string& name, const std::vector<std::string>& columns)
  {
    // Shared by the add request and by tests that preload a table. It does not check for an
    // existing table of the same owner and name.
    tables[nextTableId] = Table{owner, name, columns};
    return nextTableId++;
  }
  std::map<int64_t, Table> tables;
  // Starts well above the entity ids, so the two are easy to tell apart in a log; they would first
  // meet at the 401st entity.
  int64_t nextTableId = 501;

private:
  /// The data-table requests: add, find, units, rows, column ids and names.
  void answerTable(PI_DATA_CATCHALL& record)
  {
    // What each pointer refers to depends on the selector, so a cast holds for its own case alone.
    // A selector without a case leaves the record untouched.
    auto& p = record.pointers;
    switch (record.ints[0])
    {
    case 1: // add
    {
      const auto& names = *static_cast<const std::vector<std::string>*>(p[1]);
      const auto& types = *static_cast<const std::vector<UTILS::VariableType_t>*>(p[2]);
      std::string text = "addDataTable " + std::to_string(*static_cast<uint64_t*>(p[0])) + " " + record.strings[0];
      // Walks both lists by the length of the names, so there must be at least as many types as
      // names. Owner 101, table T and columns A and B of types 1 and 2 log as "addDataTable 101 T
      // A:1 B:2".
      for (size_t i = 0; i < names.size(); ++i)
        text += " " + names[i] + ":" + std::to_string(types[i]);
      log.push_back(text);
      *static_cast<int64_t*>(p[3]) = addTable(*static_cast<uint64_t*>(p[0]), record.strings[0], names);
      record.ints[1] = 1;
      break;
    }
    case 2: // find
      // Owner and name must both match. A miss writes neither the id nor the result, so the caller
      // keeps its own starting values. The search is not logged.
      for (const auto& table : tables)
        if (table.second.owner == *static_cast<uint64_t*>(p[0]) && table.second.name == record.strings[0])
        {
          *static_cast<int64_t*>(p[1]) = table.first;
          record.ints[1] = 1;
        }
      break;
    case 4: // units
    {
      std::string text = "setDataTableColumnUnits " + std::to_string(*static_cast<int64_t*>(p[0]));
      for (UTILS::UnitType_t unit : *static_cast<const std::vector<UTILS::UnitType_t>*>(p[1]))
        text += " " + std::to_string(unit);
      log.push_back(text);
      record.ints[1] = 1;
      break;
    }
    case 6: // row
    {
      const auto& row = *static_cast<const DataTableRowT*>(p[1]);
      std::string text = "addDataTableRow " + std::to_string(*static_cast<int64_t*>(p[0])) + " t=" + num(row.time);
      for (const auto& cell : row.cells)
      {
        // Cells are read as double whatever their column type, so whole numbers log without a
        // decimal point. The starting 0 gives a defined value even if getValue writes none.
        double value = 0.0;
        cell.second->getValue(value);
        text += " " + std::to_string(cell.first) + "=" + num(value);
      }
      log.push_back(text);
      record.ints[1] = 1;
      break;
    }
    case 37: // column ids
    {
      const auto found = tables.find(*static_cast<int64_t*>(p[0]));
      if (found == tables.end())
        break;
      // Ids are positions: a table of three columns gives 0, 1, 2, which the column name request
      // then takes back as indexes.
      for (size_t i = 0; i < found->second.columns.size(); ++i)
        static_cast<std::vector<int64_t>*>(p[1])->push_back(int64_t(i));
      // Finding the table is reported as 0 here, while the other cases write 1, so the result
      // cannot be set in one place after the switch.
      record.ints[1] = 0;
      break;
    }
    case 18: // column name
    {
      const auto found = tables.find(*static_cast<int64_t*>(p[0]));
      // The cast turns a negative id into a huge unsigned one, so the single upper bound check
      // below rejects -1 as well as an id past the last column.
      const auto column = size_t(*static_cast<int64_t*>(p[1]));
      if (found == tables.end() || column >= found->second.columns.size())
        break;
      *static_cast<std::string*>(p[2]) = found->second.columns[column];
      record.ints[1] = 1;
      break;
    }
    }
  }

  /// Logs the catch-all requests of the code and selector as the name and their texts.
  void logSelected(PIServerFunctions_t code, int selector, const std::string& name)
  {
    // The name is captured by value because the answer outlives this call. A request with no
    // strings logs the bare name; otherwise the strings follow, separated by spaces.
    host.answer(code, selector, [this, name](PI_DATA_CATCHALL& record) -> void* {
      std::string text = name;
      for (const std::string& string : record.strings)
        text += " " + string;
      log.push_back(text);
      return &record;
    });
  }
  void logText(PIServerFunctions_t code, const std::string& name)
  {
    // For these codes the argument points straight at a std::string, so they cannot go through
    // logSelected, which expects a record with a selector.
    host.answer(code, [this, name](void* r) -> void* {
      log.push_back(name + " " + *static_cast<std::string*>(r));
      return r;
    });
  }
};

}
