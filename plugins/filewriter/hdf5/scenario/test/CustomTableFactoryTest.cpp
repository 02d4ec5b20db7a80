/*
 * Checks the binary layout of the tables the factory builds, using the finished file and not the
 * factory's own bookkeeping. A static list pairs the two factory options and one builder call with
 * the datasets expected in the file. The first test walks that list, builds each table in a file
 * of its own, writes a zero row and closes the file. It then compares h5dump's text and the HDF5
 * type information with the list. The second test covers what depends on the rows written: chunk
 * size, compression and whether a dataset exists at all. Expected offsets are literals, so
 * changing a column means changing them here too.
 */
#include "plugins/filewriter/hdf5/scenario/CustomTableFactory.h"
#include "plugins/filewriter/hdf5/test/Hdf5Files.h"
#include "testing/ScratchDirectory.h"
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <regex>
#include <vector>

namespace
{

using Builder = std::function<PUHDF5::CustomTable*(const PUHDF5::CustomTableFactory&, HDF5Composite*)>;

// One expected column. The offset counts bytes from the start of the row and is absolute, so
// inserting a column means shifting the entries after it.
struct Member
{
  std::string name;
  size_t offset;
};

/// A dataset the builder makes: its name in "Tables", its members in order and its row size.
struct Dataset
{
  // Also the name looked up in the dump and, behind "Tables/", in the file.
  std::string name;
  std::vector<Member> members;
  // Kept apart from the offsets because it pins the width of the last member and the absence of
  // padding at the end: State has its one-byte "On" at 16 and a row size of 17.
  size_t rowSize;
};

// One case of the layout test. The datasets must not be empty, since the first one names the case
// in failure messages, but they may leave out one that the builder makes: the beam case without
// unique IDs lists only "Beam".
struct Layout
{
  // Both options go to the factory's constructor in this order.
  bool includeAcceleration;
  bool includeUniqueId;
  // Returns a raw pointer that the caller has to take over; the test puts it into a unique_ptr.
  Builder build;
  std::vector<Dataset> datasets;
};

/// The member names of a dataset in the order h5dump shows them.
std::vector<std::string> memberNames(const std::string& block)
{
  std::vector<std::string> names;
  // Matches a member line such as H5T_STD_U64LE "Original ID"; and captures the quoted name. The
  // type has to be a single token right before the name, so the DATASET line with its own quoted
  // name is not taken for a member.
  const std::regex member("H5T_[A-Z0-9_]+ \"([^\"]*)\";");
  for (std::sregex_iterator it(block.begin(), block.end(), member), end; it != end; ++it)
    names.push_back((*it)[1]);
  return names;
}

/// Writes one zero row into the table and its header, so that both datasets exist.
void writeRows(PUHDF5::CustomTable& table)
{
  // A table has a part for samples and one for static header rows. A part that is null or has no
  // columns is skipped, as happens for custom rendering, whose sample part has a row size of 0.
  for (HDF5Compound* compound : {table.table(), table.header()})
  {
    if (compound == nullptr || compound->rowSize() == 0)
      continue;
    // The buffer takes its size from the table itself and not from the expected layout, so a wrong
    // expectation ends in a failed comparison and not in a read past the buffer.
    const std::vector<char> row(static_cast<size_t>(compound->rowSize()), 0);
    compound->WriteRow(row.data());
  }
}

// Sample tables start with the unique ID column: offsets of the writer's setting.
const Member uid{"Orvane Unique ID", 0};
// Leads the header rows of owned items and tables such as State and LineStyle. Those two keep it
// when the unique ID option is off, whereas the sample tables lose their ID column.
const Member owner{"Owner Orvane Unique ID", 0};

// Shared by two cases, which rely on the order: samples at index 0, header at index 1. The
// header's row size adds up as twenty 8-byte members to 160, six 4-byte members to 184 and one
// byte for the last flag, which makes 185.
const std::vector<Dataset> platformTables = {
  {"Platform",
    {uid, {"Time", 8}, {"Position X", 16}, {"Position Y", 24}, {"Position Z", 32}, {"Orientation X", 40},
      {"Orientation Y", 48}, {"Orientation Z", 56}, {"Velocity X", 64}, {"Velocity Y", 72}, {"Velocity Z", 80}},
    88},
  {"Platform Header",
    {uid, {"Original ID", 8}, {"Start Time", 16}, {"End Time", 24}, {"Number Of Points", 32}, {"X Offset", 40},
      {"Y Offset", 48}, {"Z Offset", 56}, {"Course Offset", 64}, {"Pitch Offset", 72}, {"Roll Offset", 80},
      {"Reference Latitude", 88}, {"Reference Longitude", 96}, {"Reference Altitude", 104},
      {"GTP X Offset", 112}, {"GTP Y Offset", 120}, {"GTP Angle Offset", 128}, {"ECI Reference Time", 136},
      {"Magnetic Variance Value", 144}, {"Vertical Datum Value", 152}, {"Call Sign", 160}, {"Icon Name", 164},
      {"RCS Pattern File Name", 168}, {"Coordinate System", 172}, {"Vertical Datum", 176},
      {"Magnetic Variance", 180}, {"Interpolate Position", 184}},
    185}};

// The beam header columns present with either acceleration setting. The one-byte flag at 112 ends
// the row at 113 when nothing follows. With the antenna columns behind it, the next 8-byte member
// starts at 120, the next multiple of eight, which leaves seven unused bytes in between.
const std::vector<Member> beamHeaderStatic = {owner, {"Beam Unique ID", 8}, {"Description", 16},
  {"Azimuth Offset", 24}, {"Elevation Offset", 32}, {"Roll Offset", 40}, {"Horizontal Beam Width", 48},
  {"Vertical Beam Width", 56}, {"Target Platform", 64}, {"Beam Type", 72}, {"Missile Offset", 76},
  {"Original ID", 80}, {"X Offset", 88}, {"Y Offset", 96}, {"Z Offset", 104}, {"Interpolate Position", 112}};

/// Members whose signedness or width sets them apart from their neighbours, as h5dump shows them.
const std::vector<std::pair<std::string, std::string>> typedMembers = {
  {"Gate Header", "H5T_STD_I64LE \"Original ID\""}, {"Gate Header", "H5T_STD_I32LE \"Gate Type\""},
  {"Beam Header", "H5T_STD_U64LE \"Original ID\""}, {"Beam Header", "H5T_STD_I32LE \"Antenna Polarity\""},
  {"Beam Header", "H5T_STD_U32LE \"Missile Offset\""}, {"LOB Header", "H5T_STD_U64LE \"Original ID\""},
  {"Laser Header", "H5T_STD_I8LE \"Body Flag\""}, {"Laser Width", "H5T_STD_I32LE \"Width\""},
  {"Projector Header", "H5T_STD_U8LE \"Interpolate FOV\""}, {"State", "H5T_STD_U8LE \"On\""},
  {"LineStyle", "H5T_STD_U16LE \"Stipple1\""}, {"Platform Header", "H5T_STD_U8LE \"Interpolate Position\""},
  {"Scenario Header", "H5T_STD_U32LE \"Reference Year\""}, {"Generic", "H5T_IEEE_F64LE \"Expire Time\""}};

// Takes the first list by value, so the shared constant it is called with stays as it is. The
// offsets in the second list must already be absolute, since nothing is shifted here.
std::vector<Member> plus(std::vector<Member> members, const std::vector<Member>& more)
{
  members.insert(members.end(), more.begin(), more.end());
  return members;
}

/// Every table under the writer's setting (no acceleration, unique IDs), then the option variants.
const std::vector<Layout>& layouts()
{
  using F = PUHDF5::CustomTableFactory;
  // Built on the first call, when the constants above that it copies from are already initialized.
  // A case's position in the list becomes part of its file name and trace text.
  static const std::vector<Layout> all = {
    {false, true, [](const F& f, HDF5Composite* g) { return f.scenario(g); },
      {{"Scenario", {{"File Type", 0}, {"File Name", 4}}, 8},
        {"Scenario Header",
          {{"Start Time", 0}, {"End Time", 8}, {"Reference Latitude", 16}, {"Reference Longitude", 24},
            {"Reference Altitude", 32}, {"GTP X Offset", 40}, {"GTP Y Offset", 48}, {"GTP Angle Offset", 56},
            {"ECI Reference Time", 64}, {"Magnetic Variance Value", 72}, {"Vertical Datum Value", 80},
            {"Wind Angle", 88}, {"Wind Speed", 96}, {"Sound File Start Time", 104},
            {"Sound File End Time", 112}, {"Reference Year", 120}, {"Coordinate System", 124},
            {"Scenario Information", 128}, {"Classification", 132}, {"Classification Color", 136},
            {"Vertical Datum", 140}, {"Magnetic Variance", 144}, {"Sound File Name", 148},
            {"View File Name", 152}, {"Media File Name", 156}, {"IT Configuration File Name", 160},
            {"Rule File Name", 164}},
          168}}},
    {false, true, [](const F& f, HDF5Composite* g) { return f.platform(g); }, platformTables},
    {false, true, [](const F& f, HDF5Composite* g) { return f.gog(g); },
      {{"Platform GOG", {owner, {"GOG File Name", 8}}, 12}}},
    {false, true, [](const F& f, HDF5Composite* g) { return f.beam(g); },
      {{"Beam", {uid, {"Time", 8}, {"Azimuth", 16}, {"Elevation", 24}, {"Length", 32}}, 40},
        {"Beam Header",
          plus(beamHeaderStatic,
            {{"Antenna Gain", 120}, {"Antenna Power", 128}, {"Antenna Frequency", 136},
              {"Antenna Polarity", 144}, {"Antenna Algorithm", 148}, {"Antenna Pattern Type", 152},
              {"Antenna Pattern File Name", 156}, {"AREPS Pattern File Name", 160}}),
          164}}},
    {false, true, [](const F& f, HDF5Composite* g) { return f.gate(g); },
      {{"Gate",
         {uid, {"Time", 8}, {"Azimuth", 16}, {"Elevation", 24}, {"Width", 32}, {"Height", 40}, {"MinRange", 48},
           {"MaxRange", 56}, {"Centroid", 64}},
         72},
        {"Gate Header",
          {owner, {"Gate Orvane Unique ID", 8}, {"Description", 16}, {"Gate Type", 20}, {"Original ID", 24},
            {"Azimuth Offset", 32}, {"Elevation Offset", 40}, {"Roll Offset", 48},
            {"Interpolate Position", 56}},
          57}}},
    {false, true, [](const F& f, HDF5Composite* g) { return f.lob(g); },
      {{"LOB", {uid, {"Time", 8}, {"Azimuth", 16}, {"Elevation", 24}, {"Length", 32}}, 40},
        {"LOB Header",
          {owner, {"LOB Unique ID", 8}, {"Original ID", 16}, {"LOB Type", 24}, {"Description", 28}}, 32}}},
    {false, true, [](const F& f, HDF5Composite* g) { return f.lineStyle(g); },
      {{"LineStyle",
        {owner, {"Time", 8}, {"Color1", 16}, {"Color2", 20}, {"Stipple1", 24}, {"Stipple2", 26}, {"Width", 28}},
        32}}},
    {false, true, [](const F& f, HDF5Composite* g) { return f.laser(g); },
      {{"Laser", {uid, {"Time", 8}, {"Ori1", 16}, {"Ori2", 24}, {"Ori3", 32}}, 40},
        {"Laser Header",
          {owner, {"Laser Unique ID", 8}, {"Original ID", 16}, {"Description", 24}, {"Coordinate System", 28},
            {"Reference Latitude", 32}, {"Reference Longitude", 40}, {"Reference Altitude", 48},
            {"Body Flag", 56}},
          57}}},
    {false, true, [](const F& f, HDF5Composite* g) { return f.laserMaxRange(g); },
      {{"Laser Maximum Range", {uid, {"Time", 8}, {"Range", 16}}, 24}}},
    {false, true, [](const F& f, HDF5Composite* g) { return f.laserWidth(g); },
      {{"Laser Width", {uid, {"Time", 8}, {"Width", 16}}, 20}}},
    {false, true, [](const F& f, HDF5Composite* g) { return f.laserOffset(g); },
      {{"Laser Offset", {uid, {"Time", 8}, {"X", 16}, {"Y", 24}, {"Z", 32}}, 40}}},
    {false, true, [](const F& f, HDF5Composite* g) { return f.projector(g); },
      {{"Projector", {uid, {"Time", 8}, {"FOV", 16}}, 24},
        {"Projector Header",
          {owner, {"Projector Unique ID", 8}, {"Original ID", 16}, {"Description", 24}, {"Raster Filename", 28},
            {"Interpolate FOV", 32}},
          33}}},
    {false, true, [](const F& f, HDF5Composite* g) { return f.customRendering(g); },
      {{"Custom Rendering Header",
        {owner, {"Custom Rendering Unique ID", 8}, {"Original ID", 16}, {"Description", 24}, {"Renderer", 28}},
        32}}},
    {false, true, [](const F& f, HDF5Composite* g) { return f.target(g); },
      {{"Target", {owner, {"Time", 8}, {"Target Orvane Unique ID", 16}}, 24}}},
    {false, true, [](const F& f, HDF5Composite* g) { return f.state(g); },
      {{"State", {owner, {"Time", 8}, {"On", 16}}, 17}}},
    {false, true, [](const F& f, HDF5Composite* g) { return f.color(g); },
      {{"Color", {owner, {"Time", 8}, {"Color", 16}}, 20}}},
    {false, true, [](const F& f, HDF5Composite* g) { return f.categoryData(g); },
      {{"Category", {owner, {"Time", 8}, {"Category", 16}, {"Value", 20}}, 24}}},
    {false, true, [](const F& f, HDF5Composite* g) { return f.genericData(g); },
      {{"Generic", {owner, {"Time", 8}, {"Expire Time", 16}, {"Tag", 24}, {"Data", 28}}, 32}}},
    {false, true, [](const F& f, HDF5Composite* g) { return f.lintraGate(g, "Plot Gates"); },
      {{"Plot Gates",
        {{"Time", 0}, {"Start X", 8}, {"End X", 16}, {"Center X", 24}, {"Start Y", 32}, {"End Y", 40},
          {"Center Y", 48}, {"Description", 56}, {"Color", 60}, {"Draw Solid", 64}},
        68}}},
    // The options add and remove columns only where the layouts mark them.
    {false, false, [](const F& f, HDF5Composite* g) { return f.platform(g); },
      {{"Platform",
         {{"Time", 0}, {"Position X", 8}, {"Position Y", 16}, {"Position Z", 24}, {"Orientation X", 32},
           {"Orientation Y", 40}, {"Orientation Z", 48}, {"Velocity X", 56}, {"Velocity Y", 64},
           {"Velocity Z", 72}},
         80},
        {"Platform Header",
          {uid, {"Original ID", 8}, {"Start Time", 16}, {"End Time", 24}, {"X Offset", 32}, {"Y Offset", 40},
            {"Z Offset", 48}, {"Course Offset", 56}, {"Pitch Offset", 64}, {"Roll Offset", 72},
            {"Reference Latitude", 80}, {"Reference Longitude", 88}, {"Reference Altitude", 96},
            {"GTP X Offset", 104}, {"GTP Y Offset", 112}, {"GTP Angle Offset", 120}, {"ECI Reference Time", 128},
            {"Magnetic Variance Value", 136}, {"Vertical Datum Value", 144}, {"Call Sign", 152},
            {"Icon Name", 156}, {"RCS Pattern File Name", 160}, {"Coordinate System", 164},
            {"Vertical Datum", 168}, {"Magnetic Variance", 172}, {"Interpolate Position", 176}},
          177}}},
    {true, true, [](const F& f, HDF5Composite* g) { return f.platform(g); },
      {{"Platform",
         plus(platformTables[0].members, {{"Acceleration X", 88}, {"Acceleration Y", 96}, {"Acceleration Z", 104}}),
         112},
        platformTables[1]}},
    {true, true, [](const F& f, HDF5Composite* g) { return f.beam(g); },
      {{"Beam", {uid, {"Time", 8}, {"Azimuth", 16}, {"Elevation", 24}, {"Length", 32}}, 40},
        {"Beam Header", beamHeaderStatic, 113}}},
    {false, false, [](const F& f, HDF5Composite* g) { return f.beam(g); },
      {{"Beam", {{"Time", 0}, {"Azimuth", 8}, {"Elevation", 16}, {"Length", 24}}, 32}}},
    {false, false, [](const F& f, HDF5Composite* g) { return f.laserWidth(g); },
      {{"Laser Width", {{"Time", 0}, {"Width", 8}}, 12}}},
    {true, false, [](const F& f, HDF5Composite* g) { return f.lineStyle(g); },
      {{"LineStyle",
        {owner, {"Time", 8}, {"Color1", 16}, {"Color2", 20}, {"Stipple1", 24}, {"Stipple2", 26}, {"Width", 28}},
        32}}},
    {true, false, [](const F& f, HDF5Composite* g) { return f.state(g); },
      {{"State", {owner, {"Time", 8}, {"On", 16}}, 17}}},
  };
  return all;
}

}

// Every case is written to its own file because several cases build a dataset of the same name,
// "Platform" for example. The names and types come from the dump's text, the offsets from the HDF5
// library, and the row size is checked through both.
TEST(CustomTableFactory, EveryTableHasItsMembersOffsetsAndRowSize)
{
  kelTest::ScratchDirectory scratch;
  for (size_t i = 0; i < layouts().size(); ++i)
  {
    const Layout& layout = layouts()[i];
    // The index is needed to tell cases apart, since the platform cases share the same first
    // dataset name.
    SCOPED_TRACE("layout " + std::to_string(i) + ": " + layout.datasets.front().name);
    // Uncompressed, a chunk of one row occupies exactly the row size in h5dump's storage report.
    const std::string path = scratch.file("layout" + std::to_string(i) + ".h5");
    {
      // The inner scope ends the lives of table and file before anything is read. Locals go in
      // reverse order, so the table is destroyed while its file still exists, and the file is
      // closed by the time h5dump opens it.
      HDF5File file(path, HDF5_COMPRESSION_NONE);
      auto* group = new HDF5Group(&file, "Tables", HDF5_COMPRESSION_FROM_PARENT);
      const PUHDF5::CustomTableFactory factory(layout.includeAcceleration, layout.includeUniqueId);
      const std::unique_ptr<PUHDF5::CustomTable> table(layout.build(factory, group));
      // Without a committed row the datasets would not be in the file, and the lookups below would
      // find nothing.
      writeRows(*table);
    }
    // Headers and storage properties only: the type, chunking, size and filters are printed, the
    // row data is not.
    const std::string dump = hdf5test::h5dump("-H -p", path);
    hdf5test::ReadFile read(path);
    for (const Dataset& expected : layout.datasets)
    {
      SCOPED_TRACE(expected.name);
      const std::string block = hdf5test::block(dump, "DATASET", expected.name);
      // Stops here for a dataset that is absent, because each check below would otherwise fail on
      // an empty block; the whole dump shows what was written instead.
      ASSERT_NE(block, "") << dump;
      std::vector<std::string> names;
      for (const Member& member : expected.members)
        names.push_back(member.name);
      // Compares whole sequences, so a swapped, missing or additional member fails even where the
      // offsets would still fit.
      EXPECT_EQ(memberNames(block), names);
      for (const auto& [dataset, member] : typedMembers)
      {
        // Keeps the space and the quotes, so "Vertical Datum" cannot match inside "Vertical Datum
        // Value". A member that this variant does not have is passed over, as "Antenna Polarity"
        // is in the beam header with acceleration on.
        const std::string quotedName = member.substr(member.find(' '));
        if (dataset == expected.name && block.find(quotedName) != std::string::npos)
        {
          EXPECT_NE(block.find(member), std::string::npos) << member << "\n" << block;
        }
      }
      // The newline closes the number: without it an expected 17 would also be found in "SIZE
      // 177".
      EXPECT_NE(block.find("SIZE " + std::to_string(expected.rowSize) + "\n"), std::string::npos) << block;
      const hid_t dataSet = read.open("Tables/" + expected.name);
      const hid_t type = H5Dget_type(dataSet);
      EXPECT_EQ(H5Tget_size(type), expected.rowSize);
      // Has to stop the test on a mismatch, because the loop below asks the type for a member at
      // each expected index.
      ASSERT_EQ(H5Tget_nmembers(type), static_cast<int>(expected.members.size()));
      for (size_t m = 0; m < expected.members.size(); ++m)
        EXPECT_EQ(H5Tget_member_offset(type, static_cast<unsigned>(m)), expected.members[m].offset)
          << expected.members[m].name;
      // Type and dataset are separate HDF5 handles, and each needs its own close call.
      H5Tclose(type);
      H5Dclose(dataSet);
    }
  }
}

// Builds three tables in one file and treats them differently: platform gets three sample rows and
// no header row, custom rendering gets its header row, and gate gets nothing.
TEST(CustomTableFactory, TablesAreChunkedByTheirFirstCommitDeflatedAndAbsentWithoutRows)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("scenario.h5");
  {
    HDF5File file(path, HDF5_COMPRESSION_DEFLATE);
    auto* group = new HDF5Group(&file, "Tables", HDF5_COMPRESSION_FROM_PARENT);
    const PUHDF5::CustomTableFactory factory(false, true);
    const std::unique_ptr<PUHDF5::CustomTable> platform(factory.platform(group));
    const std::unique_ptr<PUHDF5::CustomTable> rendering(factory.customRendering(group));
    const std::unique_ptr<PUHDF5::CustomTable> gate(factory.gate(group));
    // 88 is the size of a platform sample with unique IDs and without acceleration, so it has to
    // agree with the options given to the factory above.
    const std::vector<char> row(88, 0);
    for (int i = 0; i < 3; ++i)
      platform->table()->WriteRow(row.data());
    writeRows(*rendering);
    // Custom rendering has no sample columns, so the helper wrote its header only; that is why
    // "Custom Rendering" is expected to be absent below.
    EXPECT_EQ(rendering->table()->rowSize(), 0);
  }
  const std::string dump = hdf5test::h5dump("-H -p", path);
  const std::string samples = hdf5test::block(dump, "DATASET", "Platform");
  // The three rows written before the file closed make up the first commit, and their number
  // becomes the chunk length.
  EXPECT_NE(samples.find("CHUNKED ( 3 )"), std::string::npos) << samples;
  // The group and its tables take the deflate setting from the file, which is the only place here
  // that names it.
  EXPECT_NE(samples.find("COMPRESSION DEFLATE { LEVEL 6 }"), std::string::npos) << samples;
  EXPECT_NE(hdf5test::block(dump, "DATASET", "Custom Rendering Header"), "");
  // Tables that never committed a row are not in the file.
  for (const char* absent : {"Platform Header", "Custom Rendering", "Gate", "Gate Header"})
    EXPECT_EQ(hdf5test::block(dump, "DATASET", absent), "") << absent;
}
