/*
 * Turns the tracks of the selected platforms into GOG text and saves them together in one file.
 * run_ fills the dialog from the registry and, once it is accepted, stores the settings, collects
 * every platform's blocks in one memory stream and writes the file last. For each platform
 * exportToGog_ fetches the points and, if wanted, the colours, then walks the points in order,
 * opening and closing blocks as the colour changes. Each point is converted to the units of the
 * chosen plot before writePoint_ formats it.
 */
#include "plugins/scenarioeditor/trackops/GogExportAction.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <limits>
#include <sstream>
#include "core/geodesy/Geodesy.h"
#include "core/text/AtomicFileWriter.h"
#include "core/text/FileUtils.h"
#include "core/time/Angle.h"
#include "kelNotify/Notify.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/GenericDataKeys.h"
#include "pluginapi/ZADezuriNotify.h"
#include "plugins/common/pluginutils/PURegistry.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "utils/color/ColorHelpers.h"
#include "utils/qt/QtUtils.h"
#include "utils/text/StringConversion.h"

namespace QtSep
{

namespace
{

const char GOG_EXPORT_ENTRY_TEXT[] = QT_TRANSLATE_NOOP("QtSep::GogExportAction", "Export to GOG...");
// loadFromRegistry_ and saveToRegistry_ share these keys; changing a text makes settings saved
// under the old one unreachable, and the defaults apply again.
const char FILENAME_KEY[] = "GOG Export Filename";
const char GOG_EXPORT_TYPE_KEY[] = "GOG Export Type";
const char LINE_STYLE_KEY[] = "GOG Export Line Style";
const char LINE_WIDTH_KEY[] = "GOG Export Line Width";
const char LINE_COLOR_KEY[] = "GOG Export Line Color";
const char X_OFFSET_KEY[] = "GOG Export X Offset";
const char TRACK_COLOR_KEY[] = "GOG Export Use Track Color";
const char DEPTH_BUFFER_KEY[] = "GOG Export Use Depth Buffer";

// The ll and lla plots give altitude in feet, the xy plots give altitude and range in yards.
constexpr double FEET_PER_METRE = 3.28084;
constexpr double YARDS_PER_METRE = 1.0936133342174104;

const char* lineStyleText(GogExportDialog::LineStyle style)
{
  switch (style)
  {
  case GogExportDialog::DASHED:
    return "linestyle dash";
  case GogExportDialog::DOTTED:
    return "linestyle dot";
  default:
    return "linestyle solid";
  }
}

/// " 0x" and the current colour, or the default colour as aabbggrr, or nothing for a black default.
std::string colorWord(uint32_t current, const QColor& defaultColor)
{
  // The longest result, " 0x" with eight hex digits and the terminator, takes 12 characters.
  char text[16];
  // A current colour of 0 stands for "no track colour". For the default, value() is the HSV
  // brightness, so black counts as unset whatever its alpha, while opaque red gives " 0xff0000ff".
  if (current != 0)
    std::snprintf(text, sizeof(text), " 0x%x", current);
  else if (defaultColor.value() != 0)
    std::snprintf(text, sizeof(text), " 0x%02x%02x%02x%02x", defaultColor.alpha(), defaultColor.blue(),
      defaultColor.green(), defaultColor.red());
  else
    return std::string();
  return text;
}

/// Six decimals after a '.', whatever locale the application switched the C library to: the overlay
/// reader takes no other decimal mark.
std::string fixed(double value)
{
  return UTILS::stringConvertToString(value, 6, false);
}

/// The colour in force at the time: the only entry's, the entry at or latest before the time, or the
/// current colour before the first entry.
uint32_t colorAt(const std::map<double, uint32_t>& colors, double time, uint32_t current)
{
  // A single entry colours the whole track, including the points before its time.
  if (colors.size() == 1)
    return colors.begin()->second;
  // upper_bound finds the first entry later than the time, so the one before it is in force and an
  // entry exactly at the time already counts. With entries at 10 and 20, time 15 takes the first,
  // 20 the second, and 5 keeps the current colour.
  auto after = colors.upper_bound(time);
  if (after == colors.begin())
    return current;
  return std::prev(after)->second;
}

/// Why the file could not be written, as the user can act on it: a folder that is not there is named.
std::string reasonOf(const std::string& filename, const std::string& error)
{
  // A bare file name has an empty parent path, so it is made absolute first to get a folder that
  // can be tested.
  const std::filesystem::path folder = std::filesystem::absolute(filename).parent_path();
  // With an error code passed in, is_directory reports trouble as false instead of throwing.
  std::error_code unknown;
  if (!std::filesystem::is_directory(folder, unknown))
    return "the folder " + kelCore::toNativeSeparators(folder.string()) + " does not exist";
  return kelCore::AtomicFileWriter::causeOf(error, filename);
}

}

GogExportAction::GogExportAction(QWidget* parentWidget) : PlatformAction(parentWidget, GOG_EXPORT_ENTRY_TEXT)
{
}

int GogExportAction::weight() const
{
  return 235;
}

QString GogExportAction::actionText_() const
{
  return tr(GOG_EXPORT_ENTRY_TEXT);
}

void GogExportAction::run_(const std::vector<EntityInfo>& platforms)
{
  GogExportDialog dialog(parentWidget());
  loadFromRegistry_(dialog);
  if (dialog.exec() != QDialog::Accepted)
    return;
  // The settings are stored before anything is written, so they are kept even when the save fails.
  saveToRegistry_(dialog);

  const std::string filename = dialog.filename().toStdString();
  const std::string shown = kelCore::toNativeSeparators(filename);
  // All platforms are gathered in memory first because the writer takes the complete text in one
  // call.
  std::ostringstream out;
  for (size_t i = 0; i < platforms.size(); ++i)
    exportToGog_(out, platforms[i].id, static_cast<int>(i % 7) + 1, dialog.exportType(), dialog.lineStyle(),
      dialog.lineWidth(), dialog.defaultColor(), dialog.xOffset(), dialog.useTrackColor(), dialog.useDepthBuffer());
  // The file is replaced whole or not at all: a failed save (a full disk) leaves the old file and is no saved file.
  std::string error;
  if (kelCore::AtomicFileWriter().write(filename, out.str(), error))
  {
    ZADezuri::showToastNotification("Saved to file: " + shown, ZADezuri::TOASTDURATION_LONG);
    return;
  }
  const std::string failed = "Failed to save to file: " + shown + ": " + reasonOf(filename, error);
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << failed << "\n";
  ZADezuri::showToastNotification(failed, ZADezuri::TOASTDURATION_LONG);
}

void GogExportAction::loadFromRegistry_(GogExportDialog& dialog) const
{
  dialog.setFilename(QString::fromStdString(PURegistry::loadReg("", FILENAME_KEY)));
  // The enum values are stored as plain integers, so renumbering ExportType or LineStyle would
  // change the meaning of settings already saved.
  dialog.setExportType(static_cast<GogExportDialog::ExportType>(PURegistry::loadReg(0, GOG_EXPORT_TYPE_KEY)));
  dialog.setLineStyle(static_cast<GogExportDialog::LineStyle>(PURegistry::loadReg(0, LINE_STYLE_KEY)));
  dialog.setLineWidth(PURegistry::loadReg(1, LINE_WIDTH_KEY));
  // The colour is kept as a signed int and cast back to unsigned here; the default -1 becomes
  // 0xFFFFFFFF, opaque white.
  dialog.setDefaultColor(
    UTILS::QtUtils::convertFromRGBA(static_cast<unsigned int>(PURegistry::loadReg(-1, LINE_COLOR_KEY))));
  dialog.setXOffset(PURegistry::loadReg(0.0, X_OFFSET_KEY));
  dialog.setUseTrackColor(PURegistry::loadReg(false, TRACK_COLOR_KEY));
  dialog.setUseDepthBuffer(PURegistry::loadReg(true, DEPTH_BUFFER_KEY));
}

void GogExportAction::saveToRegistry_(const GogExportDialog& dialog) const
{
  PURegistry::saveReg(FILENAME_KEY, dialog.filename().toStdString());
  PURegistry::saveReg(GOG_EXPORT_TYPE_KEY, static_cast<int>(dialog.exportType()));
  PURegistry::saveReg(LINE_STYLE_KEY, static_cast<int>(dialog.lineStyle()));
  PURegistry::saveReg(LINE_WIDTH_KEY, dialog.lineWidth());
  PURegistry::saveReg(LINE_COLOR_KEY, static_cast<int>(UTILS::QtUtils::convertToRGBA(dialog.defaultColor())));
  PURegistry::saveReg(X_OFFSET_KEY, dialog.xOffset());
  PURegistry::saveReg(TRACK_COLOR_KEY, dialog.useTrackColor());
  PURegistry::saveReg(DEPTH_BUFFER_KEY, dialog.useDepthBuffer());
}

void GogExportAction::getTspiPoints_(uint64_t id, std::vector<DOVeri::PIPlatformPoint>& points) const
{
  DOVeri::getDataPoints(id, 0.0, std::numeric_limits<double>::max(), &points,
    DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
  if (points.size() < 2)
    return;
  // Positions are compared exactly, so the smallest difference in any coordinate keeps the full
  // track.
  const DOVeri::PIPoint& first = points.front().position;
  for (const DOVeri::PIPlatformPoint& point : points)
    if (point.position.x != first.x || point.position.y != first.y || point.position.z != first.z)
      return;
  // One remaining point makes exportToGog_ write a "points" block instead of a line that has no
  // length.
  points.resize(1);
}

void GogExportAction::getTrackColors_(uint64_t id, std::map<double, uint32_t>& colors) const
{
  // All generic data of the platform is fetched and filtered by tag. The map sorts the colours by
  // time, as colorAt needs, and for equal times the entry read last wins.
  std::vector<DOVeri::PIGenericDataPoint> data;
  DOVeri::getDataPoints(id, &data);
  for (const DOVeri::PIGenericDataPoint& entry : data)
    if (entry.tag == Orvane::Plugin::ORVANE_GD_TRACKCOLOR)
      colors[entry.time] = UTILS::colorGetColorInt(entry.data.c_str(), false);
}

void GogExportAction::writePoint_(std::ostream& out, GogExportDialog::ExportType type,
  const kelCore::Vec3& values) const
{
  // The three plots that are not geographic share the "xy" keyword; only the trajectory carries a
  // third value.
  const char* keyword = type == GogExportDialog::LL_GROUND_RANGE ? "ll " : type == GogExportDialog::LLA_TRAJECTORY ? "lla " : "xy ";
  out << keyword << fixed(values.x()) << ' ' << fixed(values.y());
  if (type == GogExportDialog::LLA_TRAJECTORY)
    out << ' ' << fixed(values.z());
  out << '\n';
}

void GogExportAction::exportToGog_(std::ostream& out, uint64_t id, int colorNumber, GogExportDialog::ExportType type,
  GogExportDialog::LineStyle lineStyle, int lineWidth, const QColor& defaultColor, double xOffset, bool useTrackColor,
  bool useDepthBuffer) const
{
  std::vector<DOVeri::PIPlatformPoint> points;
  getTspiPoints_(id, points);
  // A platform without points leaves no empty block in the file.
  if (points.empty())
    return;
  std::map<double, uint32_t> colors;
  if (useTrackColor)
    getTrackColors_(id, colors);
  // When track colours are wanted but the platform has none, it is written like one without the
  // option, as a single block in the default colour.
  const bool trackColors = !colors.empty();
  // White serves the points before the first of several colour entries; 0 lets colorWord fall back
  // to the default colour.
  uint32_t current = trackColors ? 0xFFFFFFFF : 0;
  // Starting at 0 makes the first point's colour count as a change, which opens the first block.
  // If that colour is itself 0, the test for Block::NONE below opens it instead.
  uint32_t lastHeader = 0;
  // NONE lasts until the first point is written. OPEN and REOPENED both mean that a block needs
  // its "end" before another may start.
  enum class Block { NONE, OPEN, REOPENED } block = Block::NONE;
  // Holds the values last written, already converted, so a reopened block can repeat them
  // unchanged.
  kelCore::Vec3 last(0.0, 0.0, 0.0);
  const kelCore::Vec3 origin(DOVeri::getLatitudeOrigin(), DOVeri::getLongitudeOrigin(), DOVeri::getAltitudeOrigin());

  // Captures by reference, so each call writes the colour in force at that moment; current must be
  // updated before the call.
  const auto header = [&] {
    out << "start\n"
        << "depthbuffer " << (useDepthBuffer ? "true" : "false") << '\n'
        << "linecolor color" << colorNumber << colorWord(current, defaultColor) << '\n'
        << "linewidth " << lineWidth << '\n';
    if (points.size() == 1)
      out << "points\n";
    else
      out << lineStyleText(lineStyle) << '\n' << "line\n";
  };
  const auto end = [&] { out << "end\n\n" << std::flush; };

  for (const DOVeri::PIPlatformPoint& point : points)
  {
    // Example: for points at 0, 10 and 20 with a new colour from 20, the first block holds 0 and
    // 10 and the second holds 10 and 20. Without the repeated point the line would have a gap
    // between 10 and 20.
    bool reopened = false;
    if (trackColors)
    {
      current = colorAt(colors, point.time, current);
      if (current != lastHeader)
      {
        lastHeader = current;
        if (block == Block::OPEN || block == Block::REOPENED)
        {
          // The old block is closed before header() starts the next one, since blocks follow each
          // other and do not nest.
          end();
          block = Block::REOPENED;
          reopened = true;
        }
        header();
      }
      else if (block == Block::NONE)
        header();
    }
    else if (block == Block::NONE)
      header();
    // A reopened block starts where the last one ended.
    if (reopened)
      writePoint_(out, type, last);

    const DOVeri::PIPoint& p = point.position;
    switch (type)
    {
    case GogExportDialog::LL_GROUND_RANGE:
    case GogExportDialog::LLA_TRAJECTORY:
      // Radians become degrees and metres become feet, so 1000 m is written as 3280.84. The
      // altitude is set for both plots, but writePoint_ leaves it out for "ll".
      last.set(p.x * kelCore::RAD2DEG + xOffset, p.y * kelCore::RAD2DEG + xOffset, p.z * FEET_PER_METRE);
      break;
    case GogExportDialog::ALTITUDE_VS_TIME:
      last.set(point.time + xOffset, p.z * YARDS_PER_METRE, 0.0);
      break;
    case GogExportDialog::ALTITUDE_VS_RANGE:
    {
      // The range is the ground distance from the scenario origin. The offset is in metres and is
      // added before the conversion: a range of 100 with an offset of 50 gives 150 m, or about
      // 164.04 yards.
      const double range =
        kelCore::calculateGroundDist(kelCore::Vec3(p.x, p.y, p.z), origin, kelCore::WGS_84, nullptr);
      last.set((range + xOffset) * YARDS_PER_METRE, p.z * YARDS_PER_METRE, 0.0);
      break;
    }
    default:
    {
      // The velocity plot shows the length of the velocity vector, in the unit it was fetched in.
      const DOVeri::PIPoint& v = point.velocity;
      last.set(point.time + xOffset, std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z), 0.0);
      break;
    }
    }
    writePoint_(out, type, last);
    if (block == Block::NONE)
      block = Block::OPEN;
  }
  // At least one point was written, so a block is open here and this "end" has its "start".
  end();
}

}
