#include "plugins/filereader/legacy/LoadOTGFile.h"

#include <cmath>
#include <iostream>
#include <memory>
#include <vector>
#include "core/text/LineReader.h"
#include "core/text/RegularFile.h"
#include "core/time/Angle.h"
#include "utils/datatables/DataTable.h"
#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/DataTableRow.h"
#include "plugins/filereader/oth/ContactMsgData.h"
#include "plugins/filereader/oth/OTHExpandedPosition.h"
#include "plugins/filereader/oth/OTHMessage.h"
#include "plugins/filereader/oth/OTHMsgID.h"
#include "plugins/filereader/oth/OTHPosition.h"
#include "plugins/filereader/oth/ParseOTHFile.h"
#include "plugins/filereader/scenario/CustomRenderingHeaderUD.h"
#include "plugins/filereader/scenario/CustomRenderingUD.h"
#include "plugins/filereader/scenario/LinearPlatMotionUD.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "plugins/filereader/wam/WAMMappingFile.h"
#include "core/time/Calendar.h"
#include "core/text/StringUtils.h"
#include "utils/records/CategoryNames.h"

namespace
{

using ModelMap = std::map<std::string, std::string>;

/// The words of a line, cut at runs of white space.
std::vector<std::string> words(const std::string& line)
{
  std::vector<std::string> result;
  size_t start = line.find_first_not_of(kelCore::STR_WHITE_SPACE_CHARS);
  while (start != std::string::npos)
  {
    const size_t end = line.find_first_of(kelCore::STR_WHITE_SPACE_CHARS, start);
    result.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
    start = line.find_first_not_of(kelCore::STR_WHITE_SPACE_CHARS, end);
  }
  return result;
}

/// Reads "type icon" lines into the map; lines of fewer than two words and lines whose first word holds a
/// "#" are skipped, words after the second ignored, and a later line of the same type wins.
void readModelMap(const std::string& path, ModelMap& modelMap)
{
  std::cout << "Loading WAM mapping file: \"" << path << "\"" << std::endl;
  kelCore::RegularFileStream file(path);
  if (!file.is_open())
    std::cerr << "Cannot open " << path << ": " << file.error() << std::endl;
  kelCore::LineReader lines(file);
  std::string line;
  while (lines.nextStripped(line))
  {
    const std::vector<std::string> lineWords = words(line);
    if (lineWords.size() < 2 || lineWords[0].find('#') != std::string::npos)
      continue;
    modelMap[lineWords[0]] = lineWords[1];
  }
  if (lines.tooLong())
    std::cerr << path << ": " << lines.error() << "; the lines after it are not read" << std::endl;
}

/// The icon of a contact type: its entry in the model map, else "O".
std::string iconName(const ModelMap& modelMap, const std::string& contactType)
{
  const auto entry = modelMap.find(contactType);
  return contactType.empty() || entry == modelMap.end() ? "O" : entry->second;
}

/// Makes the platform of a new contact and registers it with the scenario; null when the scenario refuses it.
PlatformUD* newPlatform(ScenarioUD* scenario, uint64_t id, const OthLib::OTHContact& contact,
  const ModelMap& modelMap, const double* position)
{
  auto header = std::make_unique<PlatformHeaderUD>(id, nullptr);
  header->SetCallSign(contact.callSign);
  header->SetIconName(iconName(modelMap, contact.contactType), 0);
  header->SetCoordSystem(UTILS::CS_LLA);
  header->SetVerticalDatum(kelCore::VERTDATUM_WGS84, 0.0);
  header->SetMagneticVariance(kelCore::MAGVAR_TRUE, 0.0);
  header->LatLonAlt(position[0], position[1], 0.0, false);
  auto created = std::make_unique<PlatformUD>(scenario, std::move(header));
  PlatformUD* platform = created.get();
  return scenario->addPlatform(std::move(created)) == UD_NO_ERROR ? platform : nullptr;
}

/// Adds the second state of a contact reported once: at the scenario's end time, or 0.01 s after its report
/// when that is the latest.
void extendSingleReport(PlatformUD& platform, double endTime)
{
  const auto* motion = static_cast<const LinearPlatMotionUD*>(platform.motion());
  if (motion == nullptr || motion->Size() != 1)
    return;
  const MotionStateUD& state = *motion->EndPoint();
  const double step = endTime > state.time ? endTime - state.time : 0.01;
  const double lla[3] = {state.lla()[0], state.lla()[1], state.lla()[2]};
  const double orientation[3] = {state.orientation()[0], state.orientation()[1], state.orientation()[2]};
  const double velocity[3] = {state.velocity()[0], state.velocity()[1], state.velocity()[2]};
  platform.AddState(state.time + step, lla, orientation, velocity, nullptr);
}

/// The uncertainty ellipse of a position report: axes in metres, bearing of the major axis from true north in
/// radians.
struct PositionUncertainty
{
  double majorAxis = 0.0;
  double minorAxis = 0.0;
  double bearing = 0.0;
};

/// The ellipse rendering of a contact and the id of its data table (0 while it has none).
struct CustomRendering
{
  CustomRenderingUD* rendering = nullptr;
  int64_t tableId = 0;
};

/// The renderer and the table by which the uncertainty display knows an ellipse.
constexpr char ELLIPSE_RENDERER[] = "Custom Ellipse";

/// Makes the ellipse rendering of a contact, hosted by its platform and registered with the scenario, which
/// owns it; null when the scenario refuses it.
CustomRenderingUD* newEllipseRendering(ScenarioUD* scenario, PlatformUD* platform, uint64_t id)
{
  auto header = std::make_unique<CustomRenderingHeaderUD>(id);
  header->SetRenderer(ELLIPSE_RENDERER);
  header->SetDesc("Position Uncertainty");
  auto created = std::make_unique<CustomRenderingUD>(platform, std::move(header));
  CustomRenderingUD* rendering = created.get();
  if (platform->AddCustomRendering(rendering) != UD_NO_ERROR)
    return nullptr;
  // A rendering the scenario refuses leaves the platform's list and is destroyed.
  return scenario->addCustomRendering(std::move(created)) == UD_NO_ERROR ? rendering : nullptr;
}

/// Adds one row of the report's position and ellipse to the contact's ellipse table, first making the
/// contact's rendering and its table. A contact whose table could not be made adds no rows.
void addPositionUncertaintyData(ScenarioUD* scenario, PlatformUD* platform,
  std::map<std::string, CustomRendering>& renderings, uint64_t& lastId, const OthLib::OTHContact& contact,
  double time, const double* position, const PositionUncertainty& ellipse)
{
  DataTable* table = nullptr;
  const auto known = renderings.find(contact.contactId);
  if (known != renderings.end())
  {
    if (known->second.tableId == 0 || scenario->dataTableManager.getTable(known->second.tableId, &table) != 0)
      return;
  }
  else
  {
    const uint64_t id = ++lastId;
    CustomRendering& entry = renderings[contact.contactId];
    entry.rendering = newEllipseRendering(scenario, platform, id);
    static const std::vector<std::string> names = {
      "Latitude", "Longitude", "Altitude", "Heading", "Pitch", "X Size", "Y Size"};
    static const std::vector<UTILS::VariableType_t> types(names.size(), UTILS::VT_FLOAT64);
    if (entry.rendering == nullptr || !scenario->AddDataTable(id, ELLIPSE_RENDERER, names, types, &table))
      return;
    entry.tableId = table->tableId();
    table->setColumnUnitTypes({UTILS::CU_DEGREES, UTILS::CU_DEGREES, UTILS::CU_METERS, UTILS::CU_DEGREES,
      UTILS::CU_DEGREES, UTILS::CU_METERS, UTILS::CU_METERS});
  }
  DataTableRowT row;
  row.time = time;
  row.addCell(0, new DataTableCellTyped<double>(position[0] * kelCore::RAD2DEG));
  row.addCell(1, new DataTableCellTyped<double>(position[1] * kelCore::RAD2DEG));
  row.addCell(2, new DataTableCellTyped<double>(position[2]));
  row.addCell(3, new DataTableCellTyped<double>(ellipse.bearing * kelCore::RAD2DEG));
  row.addCell(4, new DataTableCellTyped<int32_t>(0));
  row.addCell(5, new DataTableCellTyped<double>(ellipse.minorAxis));
  row.addCell(6, new DataTableCellTyped<double>(ellipse.majorAxis));
  table->addRow(&row);
}

/// The working state of one load.
struct OtgLoad
{
  const std::string& path;
  ScenarioUD* scenario;
  std::map<std::string, PlatformUD*> platforms;
  std::map<std::string, CustomRendering> renderings;
  ModelMap modelMap;
  uint64_t lastId = 0;
  bool initialized = false;
  double position[3] = {0.0, 0.0, 0.0};
  double orientation[3] = {0.0, 0.0, 0.0};

  /// Adds one position report (a POS or XPOS set) of the contact. A report without a time, without a
  /// position that decodes, or at the placeholder position adds nothing.
  template <class Report>
  void addReport(const OthLib::OTHMsgID& msgId, const OthLib::OTHContact& contact, const Report* report,
    int referenceYear)
  {
    if (report == nullptr || firstField(*report).empty())
      return;
    if (report->getPosition(position) != 0 || !isValidContactMessage(contact, position))
      return;
    const double time = report->getTime();
    if (time < 0.0)
      return;
    orientation[0] = report->getCourse();
    const double speed = report->getSpeed();
    addData(path, scenario, platforms, modelMap, lastId, initialized, msgId, contact, time, referenceYear, position,
      speed, orientation);
    PositionUncertainty ellipse;
    const auto platform = platforms.find(contact.contactId);
    if (report->getUncertaintyEllipse(ellipse.majorAxis, ellipse.minorAxis, ellipse.bearing) == 0 &&
      platform != platforms.end())
      addPositionUncertaintyData(scenario, platform->second, renderings, lastId, contact, time, position, ellipse);
  }

  static const std::string& firstField(const OthLib::OTHPosition& report) { return report.time; }
  static const std::string& firstField(const OthLib::OTHExpandedPosition& report) { return report.dateTimeGroup; }
};

}

bool isValidContactMessage(const OthLib::OTHContact& contact, const double* position)
{
  const bool placeholderName = contact.callSign.find_first_of("-I ") != std::string::npos;
  return !(placeholderName && std::fabs(position[0] - 1.5707963267948966) < 1e-6 && std::fabs(position[1]) < 1e-6);
}

int addData(const std::string& path, ScenarioUD* scenario, std::map<std::string, PlatformUD*>& platforms,
  const std::map<std::string, std::string>& modelMap, uint64_t& lastId, bool& initialized,
  const OthLib::OTHMsgID& msgId, const OthLib::OTHContact& contact, const double& time,
  const int& referenceYear, const double* position, const double& speed, const double* orientation)
{
  PlatformUD*& platform = platforms[contact.contactId];
  if (platform == nullptr)
  {
    const uint64_t id = ++lastId;
    if (!initialized)
    {
      initialized = true;
      scenario->setCoordSystem(UTILS::CS_LLA);
      scenario->setLatLonAlt(position[0], position[1], 0.0, true);
      scenario->dataFormat.degreeAngles = true;
      scenario->setDesc(path);
      scenario->setReferenceYear(referenceYear);
      scenario->setClassification("UNCLASSIFIED", 0x8000ff00);
    }
    platform = newPlatform(scenario, id, contact, modelMap, position);
    if (platform == nullptr)
    {
      platforms.erase(contact.contactId);
      return UD_PLAT_DUPLICATE_ID;
    }
    scenario->addGenericData(id, "Command", msgId.command, time, -1.0);
    scenario->addGenericData(id, "MSN", msgId.msn, time, -1.0);
    const struct
    {
      const char* name;
      std::string value;
    } categories[] = {
      {UTILS::DATA_FORMAT_CATEGORY_NAME, UTILS::DATA_FORMAT_OTG_CATEGORY_VALUE},
      {"Force Code", contact.forceCode},
      {"Track Type", contact.trackType.empty() ? "Tactical" : contact.trackType},
      {"SCONUM", contact.sconum.empty() ? "NOT SET" : contact.sconum},
      {"Type", contact.contactType.empty() ? "NOT SET" : contact.contactType},
    };
    for (const auto& category : categories)
      scenario->addCategoryData(platform, -1.0, category.name, category.value, true);
  }
  // Velocity east, north, up along the course.
  const double velocity[3] = {speed * std::sin(orientation[0]), speed * std::cos(orientation[0]), 0.0};
  return platform->AddState(time, position, orientation, velocity, nullptr);
}

int LoadOTGFile(const std::string& path, ScenarioUD* scenario)
{
  std::cout << std::endl << "Parsing File : " << path << std::endl;
  std::vector<std::unique_ptr<OthLib::OTHMessage>> messages;
  if (OthLib::ParseOTHFile(path, &messages, false))
  {
    std::cerr << "File encountered errors while loading." << std::endl << std::endl;
    return 1;
  }
  if (messages.empty())
  {
    std::cerr << "Empty data file encountered." << std::endl << std::endl;
    return 2;
  }

  OtgLoad load{path, scenario, {}, {}, {}};
  const std::string modelMapFile = findWAMMappingFile();
  if (!modelMapFile.empty())
    readModelMap(modelMapFile, load.modelMap);

  for (const std::unique_ptr<OthLib::OTHMessage>& message : messages)
  {
    if (!message->valid)
      continue;
    for (const std::unique_ptr<OthLib::ContactMsgData>& record : message->contacts)
    {
      if (record == nullptr)
        continue;
      for (const std::unique_ptr<OthLib::OTHPosition>& report : record->positions)
        load.addReport(message->msgId, record->contact, report.get(), kelCore::currentYear());
      for (const std::unique_ptr<OthLib::OTHExpandedPosition>& report : record->expandedPositions)
        load.addReport(message->msgId, record->contact, report.get(), report ? report->getReferenceYear() : 0);
    }
  }

  scenario->makeRefLinks();
  scenario->setStartEndTimes();
  scenario->update(scenario->endTime, false);
  for (const auto& entry : load.platforms)
    extendSingleReport(*entry.second, scenario->endTime);
  scenario->setStartEndTimes();
  return 0;
}
