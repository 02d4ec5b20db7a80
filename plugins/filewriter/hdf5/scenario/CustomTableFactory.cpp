/*
 * Declares the column layout of each scenario table and creates the tables in an HDF5 group. A
 * method lists names and value types, TableDeclaration turns the list into parallel names and
 * conversions, and build makes the table with its optional header. Tables of samples go through
 * samples, which may put an id column in front, while event tables take their first two columns
 * from event. The order of a list is the order of the members in the row, so moving an entry
 * changes the layout.
 */
#include "plugins/filewriter/hdf5/scenario/CustomTableFactory.h"
#include <memory>

namespace PUHDF5
{

namespace
{

// Short names that keep the column lists readable. A column for a text, such as a file name, is a
// U32 because the cell holds the text's row in the string table.
constexpr UTILS::VariableType_t U8 = UTILS::VT_UINT8;
constexpr UTILS::VariableType_t I8 = UTILS::VT_INT8;
constexpr UTILS::VariableType_t U16 = UTILS::VT_UINT16;
constexpr UTILS::VariableType_t U32 = UTILS::VT_UINT32;
constexpr UTILS::VariableType_t I32 = UTILS::VT_INT32;
constexpr UTILS::VariableType_t U64 = UTILS::VT_UINT64;
constexpr UTILS::VariableType_t I64 = UTILS::VT_INT64;
constexpr UTILS::VariableType_t F64 = UTILS::VT_FLOAT64;

/// Creates the table and, when header columns are given, its header.
CustomTable* build(HDF5Composite* group, const std::string& name, const std::vector<TableColumn>& columns,
  const std::vector<TableColumn>& header = {})
{
  const TableDeclaration data(columns);
  // Held by a unique_ptr so that an exception while the header is made does not leak the table;
  // release then hands it to the caller undeleted.
  auto table = std::make_unique<CustomTable>(group, data.names, data.layout, name);
  if (!header.empty())
  {
    const TableDeclaration declaration(header);
    table->createHeader(declaration.names, declaration.layout);
  }
  return table.release();
}

/// The columns of an event table that names its entity first.
std::vector<TableColumn> event(std::initializer_list<TableColumn> columns)
{
  // Every event row starts with its owner and time, so the columns passed in begin at index 2. For
  // state the result is owner, time and "On".
  std::vector<TableColumn> result = {{"Owner Orvane Unique ID", U64}, {"Time", F64}};
  result.insert(result.end(), columns);
  return result;
}

}

// Entry i of names and entry i of layout describe the same column. An empty list gives two empty
// ones, as for the rows of customRendering.
TableDeclaration::TableDeclaration(const std::vector<TableColumn>& columns)
{
  // Shared by all conversions through its address, so they must be built in column order.
  int rowLength = 0;
  // Each conversion may grow the one before it, so the list must not move while it is filled.
  layout.reserve(columns.size());
  for (const TableColumn& column : columns)
  {
    // The first column has no predecessor and gets null; the third gets the address of the second.
    // That address is taken before the new entry is added.
    layout.emplace_back(column.type, &rowLength, layout.empty() ? nullptr : &layout.back());
    names.emplace_back(column.name, "", "", 0);
  }
}

// The acceleration flag adds three columns to the platform rows and leaves eight antenna and
// pattern columns out of the beam header. The unique id flag adds the id column in samples and
// "Number Of Points" to the platform header. Tables made by build alone are the same under both
// flags.
CustomTableFactory::CustomTableFactory(bool includeAcceleration, bool includeUniqueId)
  : includeAcceleration_(includeAcceleration), includeUniqueId_(includeUniqueId)
{
}

CustomTable* CustomTableFactory::samples(HDF5Composite* group, const std::string& name,
  std::vector<TableColumn> columns, const std::vector<TableColumn>& header) const
{
  // The columns came by value, so the caller's list stays as it was. The id goes in front and
  // moves the others up by one: "Time" is at index 0 without it and at index 1 with it. The header
  // is not touched.
  if (includeUniqueId_)
    columns.insert(columns.begin(), {"Orvane Unique ID", U64});
  return build(group, name, columns, header);
}

CustomTable* CustomTableFactory::scenario(HDF5Composite* group) const
{
  // The rows list files, while the values that hold for the whole scenario are in the header.
  // "Vertical Datum" and "Vertical Datum Value" are separate columns of different types, as are
  // the two for magnetic variance, so neither name can stand for the other.
  return build(group, "Scenario", {{"File Type", U32}, {"File Name", U32}},
    {{"Start Time", F64}, {"End Time", F64}, {"Reference Latitude", F64}, {"Reference Longitude", F64},
      {"Reference Altitude", F64}, {"GTP X Offset", F64}, {"GTP Y Offset", F64}, {"GTP Angle Offset", F64},
      {"ECI Reference Time", F64}, {"Magnetic Variance Value", F64}, {"Vertical Datum Value", F64},
      {"Wind Angle", F64}, {"Wind Speed", F64}, {"Sound File Start Time", F64}, {"Sound File End Time", F64},
      {"Reference Year", U32}, {"Coordinate System", U32}, {"Scenario Information", U32},
      {"Classification", U32}, {"Classification Color", U32}, {"Vertical Datum", U32},
      {"Magnetic Variance", U32}, {"Sound File Name", U32}, {"View File Name", U32},
      {"Media File Name", U32}, {"IT Configuration File Name", U32}, {"Rule File Name", U32}});
}

CustomTable* CustomTableFactory::platform(HDF5Composite* group) const
{
  std::vector<TableColumn> columns = {{"Time", F64}, {"Position X", F64}, {"Position Y", F64},
    {"Position Z", F64}, {"Orientation X", F64}, {"Orientation Y", F64}, {"Orientation Z", F64},
    {"Velocity X", F64}, {"Velocity Y", F64}, {"Velocity Z", F64}};
  // Appended at the end, so the ten columns before keep their places. A row has 10 columns, 13
  // with acceleration, and one more when samples adds the id.
  if (includeAcceleration_)
    columns.insert(columns.end(), {{"Acceleration X", F64}, {"Acceleration Y", F64}, {"Acceleration Z", F64}});
  std::vector<TableColumn> header = {
    {"Orvane Unique ID", U64}, {"Original ID", U64}, {"Start Time", F64}, {"End Time", F64}};
  // Goes in the middle of the header, after "End Time", so the later positions depend on the flag:
  // "X Offset" is at index 4 without it and at index 5 with it.
  if (includeUniqueId_)
    header.push_back({"Number Of Points", U64});
  header.insert(header.end(),
    {{"X Offset", F64}, {"Y Offset", F64}, {"Z Offset", F64}, {"Course Offset", F64}, {"Pitch Offset", F64},
      {"Roll Offset", F64}, {"Reference Latitude", F64}, {"Reference Longitude", F64},
      {"Reference Altitude", F64}, {"GTP X Offset", F64}, {"GTP Y Offset", F64}, {"GTP Angle Offset", F64},
      {"ECI Reference Time", F64}, {"Magnetic Variance Value", F64}, {"Vertical Datum Value", F64},
      {"Call Sign", U32}, {"Icon Name", U32}, {"RCS Pattern File Name", U32}, {"Coordinate System", U32},
      {"Vertical Datum", U32}, {"Magnetic Variance", U32}, {"Interpolate Position", U8}});
  return samples(group, "Platform", columns, header);
}

CustomTable* CustomTableFactory::gog(HDF5Composite* group) const
{
  // Has an owner but no time, so it does not use event.
  return build(group, "Platform GOG", {{"Owner Orvane Unique ID", U64}, {"GOG File Name", U32}});
}

CustomTable* CustomTableFactory::beam(HDF5Composite* group) const
{
  std::vector<TableColumn> header = {{"Owner Orvane Unique ID", U64}, {"Beam Unique ID", U64},
    {"Description", U32}, {"Azimuth Offset", F64}, {"Elevation Offset", F64}, {"Roll Offset", F64},
    {"Horizontal Beam Width", F64}, {"Vertical Beam Width", F64}, {"Target Platform", U64},
    {"Beam Type", U32}, {"Missile Offset", U32}, {"Original ID", U64}, {"X Offset", F64}, {"Y Offset", F64},
    {"Z Offset", F64}, {"Interpolate Position", U8}};
  // Here the flag works the other way round from platform: the columns are present when
  // acceleration is off. They follow the 16 fixed ones, whose positions are therefore the same in
  // both cases, and bring the header to 24.
  if (!includeAcceleration_)
    header.insert(header.end(),
      {{"Antenna Gain", F64}, {"Antenna Power", F64}, {"Antenna Frequency", F64}, {"Antenna Polarity", I32},
        {"Antenna Algorithm", I32}, {"Antenna Pattern Type", I32}, {"Antenna Pattern File Name", U32},
        {"AREPS Pattern File Name", U32}});
  return samples(
    group, "Beam", {{"Time", F64}, {"Azimuth", F64}, {"Elevation", F64}, {"Length", F64}}, header);
}

CustomTable* CustomTableFactory::gate(HDF5Composite* group) const
{
  // "Original ID" and "Gate Type" are signed here, while beam and lob declare their counterparts
  // unsigned, so the types cannot be carried over from those tables.
  return samples(group, "Gate",
    {{"Time", F64}, {"Azimuth", F64}, {"Elevation", F64}, {"Width", F64}, {"Height", F64}, {"MinRange", F64},
      {"MaxRange", F64}, {"Centroid", F64}},
    {{"Owner Orvane Unique ID", U64}, {"Gate Orvane Unique ID", U64}, {"Description", U32},
      {"Gate Type", I32}, {"Original ID", I64}, {"Azimuth Offset", F64}, {"Elevation Offset", F64},
      {"Roll Offset", F64}, {"Interpolate Position", U8}});
}

CustomTable* CustomTableFactory::lob(HDF5Composite* group) const
{
  return samples(group, "LOB", {{"Time", F64}, {"Azimuth", F64}, {"Elevation", F64}, {"Length", F64}},
    {{"Owner Orvane Unique ID", U64}, {"LOB Unique ID", U64}, {"Original ID", U64}, {"LOB Type", U32},
      {"Description", U32}});
}

CustomTable* CustomTableFactory::lineStyle(HDF5Composite* group) const
{
  // Seven columns in all: the two of event and these five. The stipples are 16-bit values, unlike
  // the colors and the width.
  return build(group, "LineStyle",
    event({{"Color1", U32}, {"Color2", U32}, {"Stipple1", U16}, {"Stipple2", U16}, {"Width", U32}}));
}

CustomTable* CustomTableFactory::laser(HDF5Composite* group) const
{
  return samples(group, "Laser", {{"Time", F64}, {"Ori1", F64}, {"Ori2", F64}, {"Ori3", F64}},
    {{"Owner Orvane Unique ID", U64}, {"Laser Unique ID", U64}, {"Original ID", U64}, {"Description", U32},
      {"Coordinate System", U32}, {"Reference Latitude", F64}, {"Reference Longitude", F64},
      {"Reference Altitude", F64}, {"Body Flag", I8}});
}

CustomTable* CustomTableFactory::laserMaxRange(HDF5Composite* group) const
{
  // Range, width and offset each have a table with its own "Time", so they can change at other
  // moments than the orientation in "Laser". The empty header list makes build create no header.
  return samples(group, "Laser Maximum Range", {{"Time", F64}, {"Range", F64}}, {});
}

CustomTable* CustomTableFactory::laserWidth(HDF5Composite* group) const
{
  return samples(group, "Laser Width", {{"Time", F64}, {"Width", I32}}, {});
}

CustomTable* CustomTableFactory::laserOffset(HDF5Composite* group) const
{
  return samples(group, "Laser Offset", {{"Time", F64}, {"X", F64}, {"Y", F64}, {"Z", F64}}, {});
}

CustomTable* CustomTableFactory::projector(HDF5Composite* group) const
{
  return samples(group, "Projector", {{"Time", F64}, {"FOV", F64}},
    {{"Owner Orvane Unique ID", U64}, {"Projector Unique ID", U64}, {"Original ID", U64},
      {"Description", U32}, {"Raster Filename", U32}, {"Interpolate FOV", U8}});
}

CustomTable* CustomTableFactory::customRendering(HDF5Composite* group) const
{
  // Only the header has columns. It calls build directly, since samples would add an id column to
  // the rows when that flag is set.
  return build(group, "Custom Rendering", {},
    {{"Owner Orvane Unique ID", U64}, {"Custom Rendering Unique ID", U64}, {"Original ID", U64},
      {"Description", U32}, {"Renderer", U32}});
}

CustomTable* CustomTableFactory::target(HDF5Composite* group) const
{
  return build(group, "Target", event({{"Target Orvane Unique ID", U64}}));
}

CustomTable* CustomTableFactory::state(HDF5Composite* group) const
{
  return build(group, "State", event({{"On", U8}}));
}

CustomTable* CustomTableFactory::color(HDF5Composite* group) const
{
  return build(group, "Color", event({{"Color", U32}}));
}

CustomTable* CustomTableFactory::categoryData(HDF5Composite* group) const
{
  return build(group, "Category", event({{"Category", U32}, {"Value", U32}}));
}

CustomTable* CustomTableFactory::genericData(HDF5Composite* group) const
{
  return build(group, "Generic", event({{"Expire Time", F64}, {"Tag", U32}, {"Data", U32}}));
}

CustomTable* CustomTableFactory::lintraGate(HDF5Composite* group, const std::string& name) const
{
  // The name comes from the caller and must be new in the group, as HDF5 allows a link name only
  // once there. The rows start with "Time" and carry no owner.
  return build(group, name,
    {{"Time", F64}, {"Start X", F64}, {"End X", F64}, {"Center X", F64}, {"Start Y", F64}, {"End Y", F64},
      {"Center Y", F64}, {"Description", U32}, {"Color", U32}, {"Draw Solid", U32}});
}

StringTable* CustomTableFactory::stringTable(HDF5Composite* group) const
{
  // The table returned already holds the empty text as row 0. Its texts are buffered, so it must
  // be closed or deleted for the last of them to be written.
  return new StringTable(group);
}

}
