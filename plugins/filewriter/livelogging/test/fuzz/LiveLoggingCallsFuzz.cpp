// Random sequences of the calls the host makes on the live-logging service while it runs live, into ASI files
// in a scratch directory, at clock times that go on, repeat and step back: creations of every kind, points at
// any time (repeated, decreasing, static, not a number), states, colours, targets, tables that gain columns
// and rows, removals and flushes, starts, stops, deferred starts and halts and interval switches. Nothing may
// crash, and every file written must split into keyword lines with the scenario line tokenizer the file reader
// uses, each entity's header line before any line that names it and each table's before its rows.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <string>
#include <vector>
#include <fuzzer/FuzzedDataProvider.h>
#include "core/text/LineTokenizer.h"
#include "pluginapi/DOVeriDataPoints.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/PIBase.h"
#include "pluginapi/PIDataRecords.h"
#include "pluginapi/PIDataStruct.h"
#include "pluginapi/PIServerFunctions.h"
#include "plugins/filewriter/livelogging/LiveLoggingAdapter.h"
#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/DataTableRow.h"

namespace
{

/// A host with an empty scenario whose clock reads the time of the call being played and whose lasers have a
/// name, as the lines of a laser need; every other request goes unanswered, so it gives the client library's
/// presets.
class LiveHost : public Functor__
{
public:
  void* operator()(void* from, PIServerFunctions_t code, void* record) override { return Call(from, code, record); }
  void* Call(void*, PIServerFunctions_t code, void* record) override
  {
    if (code == PI_SERVERFUNC_DATA_CLOCK)
    {
      auto& request = *static_cast<PI_DATA_CATCHALL*>(record);
      if (!request.doubles.empty())
        request.doubles[0] = now;
    }
    else if (code == PI_SERVERFUNC_DATA_GETHEADER)
    {
      auto& request = *static_cast<DOVeri::PI_DATA_STRUCT*>(record);
      if (request.objectType == DOVeri::PI_OBJECT_LASER)
        static_cast<DOVeri::PILaserHeader*>(request.pointer1)->name = "laser";
    }
    return nullptr;
  }
  double now = 0.0;
};

/// The ids the calls choose from: a few of each kind, so that calls meet the entities others made.
constexpr unsigned long PLATFORMS = 1;
constexpr unsigned long BEAMS = 10;
constexpr unsigned long GATES = 20;
constexpr unsigned long LASERS = 30;
constexpr unsigned long LOBS = 40;
constexpr unsigned long PROJECTORS = 50;
constexpr unsigned long RENDERINGS = 60;
constexpr int PER_KIND = 4;
constexpr int MAX_CALLS = 400;

const std::string& scratchDirectory()
{
  static const std::string directory = [] {
    char name[] = "/tmp/live-logging-fuzz-XXXXXX";
    return std::string(mkdtemp(name));
  }();
  return directory;
}

/// One play of the input's calls, with the records the host always passes; the adapter goes at the end, which
/// stops a run in progress.
class Player
{
public:
  Player(FuzzedDataProvider& input, LiveHost& host, const std::string& directory) : in_(input), host_(host)
  {
    logging_.setFilename(directory + (in_.ConsumeBool() ? "/run.asi" : "/nested/run"));
    logging_.setForceOverwrite(in_.ConsumeBool());
    logging_.setInterval(in_.ConsumeBool(), in_.PickValueInArray({0.0, 20.0, 60.0, 600.0, -5.0}));
    logging_.setOrganizeByDate(in_.ConsumeBool());
  }

  void play()
  {
    if (in_.ConsumeBool())
      logging_.startLogging(time_);
    if (in_.ConsumeBool())
      makeOneOfEach_();
    for (int call = 0; call < MAX_CALLS && in_.remaining_bytes() > 0; ++call)
      playOne_();
  }

private:
  /// The first entity of every kind, each with a point, and a table with a column on the first platform, so
  /// that the calls that follow find them.
  void makeOneOfEach_()
  {
    const DOVeri::PIPlatformHeader platform("platform", 0, "ship.ive");
    const DOVeri::PIPlatformPoint position = platformPoint_();
    logging_.createPlatform(time_, PLATFORMS, &platform, &position);
    const DOVeri::PIBeamHeader beam("beam", 0, 0.0, 0.0, 0.1, 0.1);
    const DOVeri::PIBeamPoint pointing(time_, 0.1, 0.0, 1000.0);
    logging_.createBeam(time_, BEAMS, PLATFORMS, &beam, &pointing, true);
    const DOVeri::PIGateHeader gate("gate");
    const DOVeri::PIGatePoint window(time_, 0.1, 0.0, 0.1, 0.1, 100.0, 200.0, 150.0);
    logging_.createGate(time_, GATES, BEAMS, &gate, &window, true);
    const DOVeri::PILaserHeader laser("laser", DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA), false);
    logging_.createLaser(time_, LASERS, PLATFORMS, &laser, 0);
    const DOVeri::PILaserPoint orientation(time_, 0.1, 0.0, 0.0);
    logging_.addLaserOriDataPoint(time_, LASERS, &orientation);
    const DOVeri::PILobHeader lob("lob");
    logging_.createLob(time_, LOBS, PLATFORMS, &lob);
    const DOVeri::PILobPoint bearing(time_, 0.1, 0.0, 500.0);
    logging_.addDataPoint(time_, LOBS, &bearing);
    logging_.addProjector(time_, PROJECTORS, PLATFORMS, "projector");
    logging_.setProjectorRasterFilename(time_, PROJECTORS, "/maps/raster.png");
    const DOVeri::PICustomRenderingHeader rendering("rendering", "renderer");
    logging_.createCustomRendering(time_, RENDERINGS, PLATFORMS, &rendering);
    logging_.addDataTable(time_, 0, PLATFORMS, "table");
    long column = 0;
    logging_.addDataTableColumn(time_, 0, &column, "column0", UTILS::VT_FLOAT64, UTILS::UnitType_t(0));
  }

  unsigned long id_(unsigned long kind) { return kind + in_.ConsumeIntegralInRange<unsigned long>(0, PER_KIND - 1); }
  /// Any entity id, the scenario's 0 among them.
  unsigned long anyId_()
  {
    return in_.ConsumeBool() ? 0 : id_(in_.PickValueInArray({PLATFORMS, BEAMS, GATES, LASERS, LOBS, PROJECTORS,
                                                           RENDERINGS}));
  }
  /// Mostly an id of the kind, now and then any other.
  unsigned long idOf_(unsigned long kind) { return in_.ConsumeIntegralInRange(0, 7) == 0 ? anyId_() : id_(kind); }
  long tableId_() { return in_.ConsumeIntegralInRange<long>(-1, 3); }
  /// A data time: mostly the call's own, sometimes before or after it, static (-1) or no number.
  double dataTime_()
  {
    switch (in_.ConsumeIntegralInRange(0, 5))
    {
    case 0:
      return time_ - in_.ConsumeIntegralInRange(0, 30);
    case 1:
      return time_ + in_.ConsumeIntegralInRange(0, 30);
    case 2:
      return -1.0;
    case 3:
      return std::numeric_limits<double>::quiet_NaN();
    default:
      return time_;
    }
  }
  double value_() { return in_.ConsumeFloatingPointInRange(-10.0, 10.0); }

  /// The host's clock: mostly on by a little, sometimes still, now and then back (within the tolerance or
  /// beyond it, also before the reference year's start) or far on; always a number.
  void advanceTime_()
  {
    const int step = in_.ConsumeIntegralInRange(0, 31);
    if (step == 0)
      time_ -= in_.ConsumeIntegralInRange(0, 40);
    else if (step == 1)
      time_ -= in_.ConsumeIntegralInRange(0, 5000);
    else if (step == 2)
      time_ += in_.ConsumeIntegralInRange(0, 2000);
    else if (step > 5)
      time_ += in_.ConsumeIntegralInRange(0, 20);
    host_.now = time_;
  }

  void playOne_()
  {
    advanceTime_();
    const double t = time_;
    switch (in_.ConsumeIntegralInRange(0, 33))
    {
    case 0:
      logging_.startLogging(t);
      break;
    case 1:
      logging_.stopLogging();
      break;
    case 2:
      logging_.setStartTime(in_.ConsumeBool() ? -1.0 : t + in_.ConsumeIntegralInRange(-20, 200));
      break;
    case 3:
      logging_.setHaltTime(in_.ConsumeBool() ? -1.0 : t + in_.ConsumeIntegralInRange(-20, 400));
      break;
    case 4:
    {
      const DOVeri::PIPlatformHeader header("platform", 0, "ship.ive");
      const DOVeri::PIPlatformPoint point = platformPoint_();
      logging_.createPlatform(t, id_(PLATFORMS), &header, &point);
      break;
    }
    case 5:
    case 6:
    {
      const DOVeri::PIPlatformPoint point = platformPoint_();
      logging_.addDataPoint(t, idOf_(PLATFORMS), &point);
      break;
    }
    case 7:
    {
      DOVeri::PIBeamHeader header("beam", 0, 0.0, 0.0, 0.1, 0.1);
      if (in_.ConsumeBool())
      {
        header.beamType = DOVeri::PI_BEAMTYPE_TARGET;
        header.targetPlatform = id_(PLATFORMS);
      }
      const DOVeri::PIBeamPoint point(dataTime_(), value_(), value_(), 1000.0);
      logging_.createBeam(t, id_(BEAMS), id_(PLATFORMS), &header, &point, in_.ConsumeBool());
      break;
    }
    case 8:
    {
      const DOVeri::PIBeamPoint point(dataTime_(), value_(), value_(), 1000.0);
      logging_.addDataPoint(t, idOf_(BEAMS), &point);
      break;
    }
    case 9:
    {
      const DOVeri::PIGateHeader header("gate");
      const DOVeri::PIGatePoint point(dataTime_(), value_(), value_(), 0.1, 0.1, 100.0, 200.0, 150.0);
      logging_.createGate(t, id_(GATES), id_(BEAMS), &header, &point, in_.ConsumeBool());
      break;
    }
    case 10:
    {
      const DOVeri::PIGatePoint point(dataTime_(), value_(), value_(), 0.1, 0.1, 100.0, 200.0, 150.0);
      logging_.addDataPoint(t, idOf_(GATES), &point);
      break;
    }
    case 11:
    {
      const DOVeri::PILaserHeader header("laser", DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA), false);
      logging_.createLaser(t, id_(LASERS), id_(PLATFORMS), &header, 0);
      break;
    }
    case 12:
    {
      const DOVeri::PILaserPoint point(dataTime_(), value_(), value_(), value_());
      logging_.addLaserOriDataPoint(t, idOf_(LASERS), &point);
      break;
    }
    case 13:
      logging_.addLaserMaxRangeDataPoint(t, idOf_(LASERS), dataTime_(), value_());
      break;
    case 14:
      logging_.addLaserWidthDataPoint(t, idOf_(LASERS), dataTime_(), in_.ConsumeIntegralInRange(-1, 10));
      break;
    case 15:
    {
      const DOVeri::PILaserOffset offset(dataTime_(), value_(), value_(), value_());
      logging_.addLaserOffsetDataPoint(t, idOf_(LASERS), &offset);
      break;
    }
    case 16:
    {
      const DOVeri::PILobHeader header("lob");
      logging_.createLob(t, id_(LOBS), id_(PLATFORMS), &header);
      break;
    }
    case 17:
    {
      const DOVeri::PILobPoint point(dataTime_(), value_(), value_(), 500.0);
      logging_.addDataPoint(t, idOf_(LOBS), &point);
      break;
    }
    case 18:
    {
      const DOVeri::PILobDrawStyle style(dataTime_());
      logging_.addLobDrawStyle(t, idOf_(LOBS), &style);
      break;
    }
    case 19:
    {
      const DOVeri::PICustomRenderingHeader header("rendering", "renderer");
      logging_.createCustomRendering(t, id_(RENDERINGS), in_.ConsumeBool() ? 0 : id_(PLATFORMS), &header);
      break;
    }
    case 20:
    {
      const DOVeri::PICategoryDataPoint point(dataTime_(), "mode", in_.ConsumeBool() ? "fast" : "slow");
      logging_.addCategoryData(t, anyId_(), &point);
      break;
    }
    case 21:
    {
      const DOVeri::PIGenericDataPoint point(dataTime_(), in_.ConsumeBool() ? -1.0 : 5.0, "key", "value");
      logging_.createGenericData(t, anyId_(), &point);
      break;
    }
    case 22:
      logging_.addDataTable(t, tableId_(), anyId_(), "table");
      break;
    case 23:
    {
      long column = in_.ConsumeIntegralInRange<long>(0, 3);
      logging_.addDataTableColumn(t, tableId_(), &column, "column" + std::to_string(column), UTILS::VT_FLOAT64,
        UTILS::UnitType_t(0));
      break;
    }
    case 24:
    {
      DataTableRowT row;
      row.time = dataTime_();
      for (int cells = in_.ConsumeIntegralInRange(0, 3); cells > 0; --cells)
        row.addCell(in_.ConsumeIntegralInRange<unsigned long>(0, 3), new DataTableCellTyped<double>(value_()));
      logging_.addDataTableRow(t, tableId_(), &row);
      break;
    }
    case 25:
      logging_.removeDataTable(t, tableId_());
      break;
    case 26:
      logging_.addProjector(t, id_(PROJECTORS), in_.ConsumeBool() ? id_(PLATFORMS) : id_(BEAMS), "projector");
      break;
    case 27:
      if (in_.ConsumeBool())
        logging_.removeProjector(t, idOf_(PROJECTORS));
      else
        logging_.setProjectorRasterFilename(t, idOf_(PROJECTORS), in_.ConsumeBool() ? "/maps/a.png" : "/maps/b.png");
      break;
    case 28:
    {
      const double at = dataTime_();
      if (in_.ConsumeBool())
        logging_.addProjectorFOV(t, idOf_(PROJECTORS), at, value_());
      else
        logging_.addProjectorOnOff(t, idOf_(PROJECTORS), at, in_.ConsumeBool());
      break;
    }
    case 29:
      logging_.removePlatformBeamOrGate(t, anyId_(), in_.ConsumeBool());
      break;
    case 30:
      logging_.flushEntityData(t, anyId_(),
        in_.PickValueInArray({PluginClient::Interfaces::LiveLoggingInterface::FLUSH_NONRECURSIVE,
          PluginClient::Interfaces::LiveLoggingInterface::FLUSH_REMAPPED,
          PluginClient::Interfaces::LiveLoggingInterface::FLUSH_RECURSIVE}));
      break;
    case 31:
      logging_.setStatus(t, anyId_(),
        in_.PickValueInArray({DOVeri::PI_STATUS_VISIBLE, DOVeri::PI_STATUS_HIDDEN}), dataTime_());
      break;
    case 32:
      logging_.setColor(t, anyId_(), in_.ConsumeIntegral<unsigned int>(), dataTime_());
      break;
    default:
      logging_.setTarget(t, id_(BEAMS), in_.ConsumeBool() ? 0 : id_(PLATFORMS), dataTime_());
      break;
    }
  }

  DOVeri::PIPlatformPoint platformPoint_()
  {
    return DOVeri::PIPlatformPoint(dataTime_(), DOVeri::PIPoint(0.5 + 0.01 * value_(), -1.3, 100.0),
      DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT,
      DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
  }

  FuzzedDataProvider& in_;
  LiveHost& host_;
  FileWriterLib::LiveLoggingAdapter logging_;
  double time_ = 0.0;
};

bool startsWith(const std::string& text, const char* prefix)
{
  return text.rfind(prefix, 0) == 0;
}

/// Traps unless every keyword line that names an entity or a table comes after the line that introduced it.
void checkFile(const std::string& path)
{
  // Lines that introduce their last-but-one field's child under the host in the field before it.
  static const std::set<std::string> childHeaders = {"BeamID", "GateID", "LOBID", "Laser", "Projector",
    "CustomRendering"};
  static const char* const entityKeywords[] = {"Platform", "Beam", "Gate", "LOB", "Laser", "Projector",
    "CustomRendering", "GenericData", "CategoryData"};
  std::set<std::string> entities = {"0"};
  std::set<std::string> tables;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
  {
    std::vector<std::string> fields;
    kelCore::tokenizeLine(line, fields);
    if (fields.empty() || fields[0][0] == '#')
      continue;
    const std::string& keyword = fields[0];
    if (fields.size() < 2)
      continue;
    if (keyword == "PlatformID")
      entities.insert(fields[1]);
    else if (childHeaders.count(keyword) != 0)
    {
      if (fields.size() < 3 || entities.count(fields[1]) == 0)
        __builtin_trap();
      entities.insert(fields[2]);
    }
    else if (keyword == "DataTable")
    {
      if (fields.size() < 3 || entities.count(fields[1]) == 0)
        __builtin_trap();
      tables.insert(fields[2]);
    }
    else if (startsWith(keyword, "DataTable"))
    {
      if (tables.count(fields[1]) == 0)
        __builtin_trap();
    }
    else
      for (const char* prefix : entityKeywords)
        if (startsWith(keyword, prefix) && entities.count(fields[1]) == 0)
          __builtin_trap();
  }
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static LiveHost host;
  g_FunctionMap = &host;
  const std::string directory = scratchDirectory() + "/run";
  std::filesystem::remove_all(directory);
  std::filesystem::create_directories(directory);
  FuzzedDataProvider input(data, size);
  {
    Player player(input, host, directory);
    player.play();
  }
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory))
    if (entry.is_regular_file())
      checkFile(entry.path().string());
  return 0;
}
