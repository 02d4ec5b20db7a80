// The custom-rendering member of the add-entity action: the shapes, their tables and the slot.

#include <map>
#include <string>
#include <vector>
#include <QString>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "plugins/scenarioeditor/shell/AddEntityAction.h"
#include "plugins/scenarioeditor/shell/DataTableCreation.h"
#include "plugins/scenarioeditor/shell/OptionDialog.h"

namespace QtSep
{

namespace
{

/// The shape that draws a line from a given position, whose table carries the name of the plain line.
constexpr int LINE_ABSOLUTE_SHAPE = 6;

TableColumn degrees(const char* name)
{
  return {name, UTILS::VT_FLOAT64, UTILS::CU_DEGREES};
}

TableColumn meters(const char* name)
{
  return {name, UTILS::VT_FLOAT64, UTILS::CU_METERS};
}

/// The columns of the shape's table, in order.
std::vector<TableColumn> shapeColumns(int shape)
{
  const std::vector<TableColumn> position{degrees("Latitude"), degrees("Longitude"), meters("Altitude")};
  const std::vector<TableColumn> attitude{degrees("Heading"), degrees("Pitch"), degrees("Roll")};
  const std::vector<TableColumn> size{meters("X Size"), meters("Y Size")};
  const std::vector<TableColumn> line{degrees("Azimuth"), degrees("Elevation"), meters("Range"),
    degrees("Horizontal Uncertainty"), degrees("Vertical Uncertainty")};
  std::vector<TableColumn> columns;
  const auto append = [&columns](const std::vector<TableColumn>& part) {
    columns.insert(columns.end(), part.begin(), part.end());
  };
  switch (shape)
  {
  case 0:
    columns.push_back({"Shape", UTILS::VT_STRING, UTILS::CU_UNKNOWN});
    append(position);
    append(attitude);
    append(size);
    break;
  case 1:
  case 2:
  case 3:
    append(position);
    append(attitude);
    append(size);
    if (shape == 3)
      columns.push_back(meters("Z Size"));
    break;
  case 4:
    append(attitude);
    append(size);
    break;
  case 5:
    append(line);
    break;
  case LINE_ABSOLUTE_SHAPE:
    append(position);
    append(line);
    break;
  case 7:
    columns.push_back({"Name", UTILS::VT_STRING, UTILS::CU_UNKNOWN});
    columns.push_back({"Original ID", UTILS::VT_UINT64, UTILS::CU_UNKNOWN});
    columns.push_back(degrees("Horizontal Uncertainty"));
    columns.push_back(degrees("Vertical Uncertainty"));
    break;
  default:
    break;
  }
  return columns;
}

/// The shapes offered for the host: those that need a host platform only with one.
std::map<QString, int> shapes(DOVeri::UniqueID_t host)
{
  std::map<QString, int> offered{{"Various Shapes", 0}, {"Custom Ellipse", 1}, {"Custom Rectangle", 2},
    {"Custom Ellipsoid", 3}, {"Custom Line Absolute", LINE_ABSOLUTE_SHAPE}};
  if (host != 0)
  {
    offered.emplace("Custom Ellipse Relative", 4);
    offered.emplace("Custom Line", 5);
    offered.emplace("Custom Line Target", 7);
  }
  return offered;
}

}

void AddEntityAction::addCustomRendering_()
{
  if (entities_.empty())
    return;
  const DOVeri::UniqueID_t host = entities_.front().id;
  OptionDialog dialog(tr("Add Custom Rendering"), parentWidget_);
  dialog.setName("New_Custom_Rendering");
  dialog.setOptions(tr("Renderer:"), shapes(host));
  if (runDialog_(dialog) != QDialog::Accepted)
    return;
  const DOVeri::PICustomRenderingHeader header(dialog.getName().toStdString(), dialog.getOptionString().toStdString(), 0);
  const DOVeri::UniqueID_t id = DOVeri::createCustomRendering(host, &header);
  if (id != 0)
  {
    const int shape = dialog.getOptionNumber();
    const std::string table = shape == LINE_ABSOLUTE_SHAPE ? "Custom Line" : dialog.getOptionString().toStdString();
    // A refused table leaves the rendering without one; the rendering itself stays and is announced.
    createDataTable(id, table, shapeColumns(shape));
  }
  added_(id);
}

}
