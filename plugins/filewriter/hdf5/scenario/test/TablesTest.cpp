/*
 * Writes tables of an HDF5 file through PUHDF5::Tables and checks the stored bytes and texts
 * column by column. In each test an inner block holds the formatter, the file and the tables;
 * leaving it destroys them, and only then is the file opened for reading. StoredRows then gives a
 * table's rows by row and column number, and storedTexts gives the string table that many 32-bit
 * columns index into. Header and scenario values come from a test host, which must be set up
 * before the tables ask it.
 */
#include "core/time/Angle.h"
#include "plugins/filewriter/hdf5/HDF5BufferedRead.h"
#include "plugins/filewriter/hdf5/scenario/Tables.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriScenario.h"
#include "plugins/filewriter/hdf5/test/Hdf5Files.h"
#include "testing/ApplicationFilesHost.h"
#include "testing/PluginDataHost.h"
#include "testing/ScratchDirectory.h"
#include <GeographicLib/Geocentric.hpp>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace
{

/// Leaves every path as it is.
class PlainFormatter : public PUHDF5::FilenameFormatter
{
public:
  std::string format(const std::string& path) const override { return path; }
  std::vector<std::string> format(const std::vector<std::string>& paths) const override { return paths; }
};

/// The rows of a table read back with the block reader; each row's members by their offsets.
class StoredRows
{
public:
  // Loads the whole table into memory at once, so the accessors work on a copy of the rows and no
  // longer need the reader.
  StoredRows(const hdf5test::ReadFile& file, const std::string& name)
  {
    const hid_t dataSet = file.open("Tables/" + name);
    const hid_t type = H5Dget_type(dataSet);
    // Column numbers in these tests are positions in the stored compound type, counted from 0.
    // Adding or moving a column therefore shifts the numbers that the tests below use.
    for (int m = 0; m < H5Tget_nmembers(type); ++m)
      offsets_.push_back(H5Tget_member_offset(type, static_cast<unsigned>(m)));
    H5Tclose(type);
    HDF5BufferedRead reader;
    // gtest's fatal ASSERT macros return from the function and cannot be used in a constructor, so
    // a failed open is only recorded here and the code runs on.
    EXPECT_TRUE(reader.Open(dataSet)) << name;
    rowSize_ = static_cast<size_t>(reader.GetSizeOfEntry());
    bytes_.resize(rowSize_ * static_cast<size_t>(reader.GetNumberOfEntries()));
    // Holds the number of rows the reader handed over, not the number the dataset announces, so a
    // short read shows up in the row checks.
    rows_ = static_cast<size_t>(reader.GetData(bytes_.data(), reader.GetNumberOfEntries()));
  }

  size_t rows() const { return rows_; }
  // T must have the width and kind of the stored column, since the bytes are reinterpreted and not
  // converted. A column number past the last one throws from at(), but the row is not checked,
  // which is why tests compare rows() first where they walk several rows.
  template <typename T>
  T get(size_t row, size_t member) const
  {
    T value;
    // Row 2, column 1 starts at byte 2 * rowSize_ + offsets_[1]. The bytes are copied because a
    // member in the raw buffer need not be aligned for T.
    std::memcpy(&value, bytes_.data() + row * rowSize_ + offsets_.at(member), sizeof(T));
    return value;
  }
  double real(size_t row, size_t member) const { return get<double>(row, member); }
  uint64_t id(size_t row, size_t member) const { return get<uint64_t>(row, member); }
  uint32_t u32(size_t row, size_t member) const { return get<uint32_t>(row, member); }

private:
  std::vector<size_t> offsets_;
  std::vector<unsigned char> bytes_;
  size_t rowSize_ = 0;
  size_t rows_ = 0;
};

// The position of a text in the result is its row in the string table, so texts.at(rows.u32(r, c))
// resolves a text column.
std::vector<std::string> storedTexts(const hdf5test::ReadFile& file)
{
  HDF5VariableStringBufferedRead reader;
  EXPECT_TRUE(reader.Open(file.open("Tables/Strings")));
  std::vector<std::string> texts;
  EXPECT_TRUE(reader.GetData(texts, reader.GetNumberOfEntries()));
  return texts;
}

using kelCore::DEG2RAD;

}

// Writes six samples in four ways of giving a position (local ENU, Earth-fixed, LLA and unlisted
// system numbers) and expects Earth-fixed metres in all the rows. Rows come back in the order of
// the calls, not by platform id.
TEST(Tables, PlatformSamplesAreStoredEarthFixedWithTheirOwnOrigins)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("platforms.h5");
  const DOVeri::PIPoint unset(-999999999.0, -999999999.0, -999999999.0);
  const DOVeri::PIPoint ecef(6378137.0, 1000.0, -250.5);
  const DOVeri::PIPoint lla(40.0 * DEG2RAD, -75.0 * DEG2RAD, 1200.0);
  const DOVeri::PIPoint origin(10.0 * DEG2RAD, 20.0 * DEG2RAD, 0.0);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  {
    // Locals are destroyed in reverse order: tables first, then file, then formatter. What tables
    // was built from thus outlives it.
    const PlainFormatter formatter;
    HDF5File file(path, HDF5_COMPRESSION_DEFLATE);
    PUHDF5::Tables tables(&file, formatter);
    // A local sample first, so that the converter holds an origin when the Earth-fixed one arrives.
    DOVeri::PIPlatformPoint local(1.0, DOVeri::PIPoint(0.0, 0.0, 0.0), DOVeri::PIPoint(0.1, 0.2, 0.3),
      DOVeri::PIPoint(nan, 1.0, 1.0), unset, DOVeri::PI_COORDSYS_ENU, origin);
    // The third vector holds a NaN, and the position must still be converted: row 0 is compared
    // with the origin's Earth-fixed coordinates below.
    tables.writePlatformData(7, local);
    // Only the origin changes, so rows 0 and 1 can differ in position only through it. A converter
    // that kept the first origin would put platform 12 on platform 7's spot.
    local.referenceFrame.originLLA = DOVeri::PIPoint(-30.0 * DEG2RAD, 100.0 * DEG2RAD, 50.0);
    tables.writePlatformData(12, local);
    tables.writePlatformData(8, DOVeri::PIPlatformPoint(2.0, ecef, DOVeri::PIPoint(0.5, 0.25, 0.125),
      DOVeri::PIPoint(1.0, 2.0, 3.0), unset, DOVeri::PI_COORDSYS_ECEF));
    tables.writePlatformData(9, DOVeri::PIPlatformPoint(3.0, lla, unset, unset, unset, DOVeri::PI_COORDSYS_LLA));
    // Six and seven, and systems above nine, are read as latitude, longitude and altitude.
    tables.writePlatformData(10, DOVeri::PIPlatformPoint(4.0, lla, unset, unset, unset, DOVeri::PICoordSystem_t(6)));
    tables.writePlatformData(11, DOVeri::PIPlatformPoint(5.0, lla, unset, unset, unset, DOVeri::PICoordSystem_t(12)));
  }
  const hdf5test::ReadFile read(path);
  const StoredRows rows(read, "Platform");
  ASSERT_EQ(rows.rows(), 6u);
  const GeographicLib::Geocentric& earth = GeographicLib::Geocentric::WGS84();
  // An ENU sample at its origin lies on the origin.
  double x, y, z;
  // Forward takes degrees, whereas the samples were given in radians. The expected values
  // therefore come from a separate conversion of the same angles, compared to within a micrometre.
  earth.Forward(10.0, 20.0, 0.0, x, y, z);
  EXPECT_EQ(rows.id(0, 0), 7u);
  EXPECT_EQ(rows.real(0, 1), 1.0);
  EXPECT_NEAR(rows.real(0, 2), x, 1e-6);
  EXPECT_NEAR(rows.real(0, 3), y, 1e-6);
  EXPECT_NEAR(rows.real(0, 4), z, 1e-6);
  // The next platform's sample is converted with its own origin.
  earth.Forward(-30.0, 100.0, 50.0, x, y, z);
  EXPECT_EQ(rows.id(1, 0), 12u);
  EXPECT_NEAR(rows.real(1, 2), x, 1e-6);
  EXPECT_NEAR(rows.real(1, 3), y, 1e-6);
  EXPECT_NEAR(rows.real(1, 4), z, 1e-6);
  // The Earth-fixed sample is stored unchanged.
  EXPECT_EQ(rows.id(2, 0), 8u);
  // Compared exactly, because an Earth-fixed position needs no conversion and must not pick up the
  // origin left by the local samples. The list begins with the time, which is column 1, hence m +
  // 1; column 0 is the id.
  const double stored[] = {2.0, ecef.x, ecef.y, ecef.z, 0.5, 0.25, 0.125, 1.0, 2.0, 3.0};
  for (size_t m = 0; m < 10; ++m)
    EXPECT_EQ(rows.real(2, m + 1), stored[m]) << m;
  earth.Forward(40.0, -75.0, 1200.0, x, y, z);
  // Rows 3, 4 and 5 belong to platforms 9, 10 and 11, which is 6 + r. All three were given the
  // same angles and altitude, so they share one expected position.
  for (size_t r = 3; r < 6; ++r)
  {
    EXPECT_EQ(rows.id(r, 0), 6u + r);
    EXPECT_NEAR(rows.real(r, 2), x, 1e-6) << r;
    EXPECT_NEAR(rows.real(r, 3), y, 1e-6) << r;
    EXPECT_NEAR(rows.real(r, 4), z, 1e-6) << r;
  }
  // Writing samples alone makes neither dataset; headers and overlays have their own calls.
  EXPECT_FALSE(read.exists("Tables/Platform Header"));
  EXPECT_FALSE(read.exists("Tables/Platform GOG"));
}

// Sends at least one row to each kind of sample and event table. In these tables column 0 is the
// entity and column 1 the time, so the values start at column 2: the beam's range of 300.0, its
// third value, is in column 4.
TEST(Tables, SampleAndEventRowsHoldTheirValuesInColumnOrder)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("rows.h5");
  {
    const PlainFormatter formatter;
    HDF5File file(path, HDF5_COMPRESSION_DEFLATE);
    PUHDF5::Tables tables(&file, formatter);
    tables.writeBeamData(1, DOVeri::PIBeamPoint(1.5, 0.1, 0.2, 300.0));
    tables.writeGateData(2, DOVeri::PIGatePoint(2.5, 0.1, 0.2, 0.3, 0.4, 10.0, 20.0, 15.0));
    tables.writeLaserData(3, DOVeri::PILaserPoint(3.5, 0.5, 0.6, 0.7));
    tables.writeLaserMaxRange(3, 4.0, 5000.0);
    // A negative width shows that the column keeps its sign; it is read back as a signed 32-bit
    // value.
    tables.writeLaserWidth(3, 4.5, -3);
    tables.writeLobData(4, DOVeri::PILobPoint(5.5, 1.0, 0.5, 900.0));
    // The two colors differ and so do the two 16-bit patterns, so exchanged columns would be
    // noticed.
    tables.writeLobDrawStyle(4, DOVeri::PILobDrawStyle(6.0, 0x11223344u, 0x55667788u, 0xf0f0, 0x0f0f, 5));
    // The angle is given in degrees and stored in radians: 90 becomes 1.5707963267948966 and 45
    // becomes 0.7853981633974483.
    tables.writeProjectorData(5, 7.0, 90.0);
    tables.writeProjectorData(5, 7.5, 45.0);
    tables.writeTargetData(1, 8.0, 99);
    tables.writeStateData(1, 8.5, true);
    tables.writeStateData(1, 9.0, false);
    tables.writeColorData(1, 9.5, 0xff00ff00u);
    tables.writeCategoryData(1, DOVeri::PICategoryDataPoint(10.0, "Mode", "Search"));
    tables.writeCategoryData(2, DOVeri::PICategoryDataPoint(10.5, "Mode", ""));
    tables.writeGenericData(1, DOVeri::PIGenericDataPoint(11.0, 30.0, "Mode", "payload"));
  }
  const hdf5test::ReadFile read(path);
  const StoredRows beam(read, "Beam");
  EXPECT_EQ(beam.id(0, 0), 1u);
  EXPECT_EQ(beam.real(0, 4), 300.0);
  const StoredRows gate(read, "Gate");
  EXPECT_EQ(gate.real(0, 1), 2.5);
  EXPECT_EQ(gate.real(0, 8), 15.0);
  const StoredRows laser(read, "Laser");
  EXPECT_EQ(laser.real(0, 2), 0.5);
  EXPECT_EQ(laser.real(0, 4), 0.7);
  EXPECT_EQ(StoredRows(read, "Laser Maximum Range").real(0, 2), 5000.0);
  EXPECT_EQ(StoredRows(read, "Laser Width").get<int32_t>(0, 2), -3);
  // Made with the other laser tables, it received no row.
  EXPECT_FALSE(read.exists("Tables/Laser Offset"));
  EXPECT_EQ(StoredRows(read, "LOB").real(0, 4), 900.0);
  const StoredRows style(read, "LineStyle");
  EXPECT_EQ(style.u32(0, 2), 0x11223344u);
  EXPECT_EQ(style.u32(0, 3), 0x55667788u);
  EXPECT_EQ(style.get<uint16_t>(0, 4), 0xf0f0);
  EXPECT_EQ(style.get<uint16_t>(0, 5), 0x0f0f);
  EXPECT_EQ(style.u32(0, 6), 5u);
  const StoredRows projector(read, "Projector");
  EXPECT_EQ(projector.real(0, 2), 1.5707963267948966);
  EXPECT_EQ(projector.real(1, 2), 0.7853981633974483);
  EXPECT_EQ(StoredRows(read, "Target").id(0, 2), 99u);
  const StoredRows state(read, "State");
  EXPECT_EQ(state.get<uint8_t>(0, 2), 1);
  EXPECT_EQ(state.get<uint8_t>(1, 2), 0);
  EXPECT_EQ(StoredRows(read, "Color").u32(0, 2), 0xff00ff00u);
  // Category and generic texts are pooled: a repeated text keeps its row, and the empty text gets a
  // pooled row of its own rather than row 0.
  const std::vector<std::string> texts = storedTexts(read);
  const StoredRows category(read, "Category");
  const StoredRows generic(read, "Generic");
  EXPECT_EQ(texts.at(category.u32(0, 2)), "Mode");
  EXPECT_EQ(texts.at(category.u32(0, 3)), "Search");
  EXPECT_EQ(category.u32(1, 2), category.u32(0, 2));
  EXPECT_NE(category.u32(1, 3), 0u);
  EXPECT_EQ(texts.at(category.u32(1, 3)), "");
  EXPECT_EQ(generic.real(0, 2), 30.0);
  EXPECT_EQ(generic.u32(0, 3), category.u32(0, 2));
  EXPECT_EQ(texts.at(generic.u32(0, 4)), "payload");
  // Row 0 plus the four different texts "Mode", "Search", the empty one and "payload" make five.
  // "Mode" was written three times, by two category rows and one generic row, and takes one row.
  EXPECT_EQ(texts.size(), 5u);
}

// Covers both sources of a header row: a platform the host knows, and an id it does not know, for
// which the presets are stored. The row number that each header call returns is counted per table,
// so each kind starts again at 0.
TEST(Tables, HeaderRowsTakeTheHostsPropertiesOrTheirPresets)
{
  kelTest::PluginDataHost host;
  const uint64_t alpha = host.platform("Alpha");
  // Has the same call sign as alpha on purpose, to tell texts that are pooled from those that get
  // a row for each platform.
  const uint64_t other = host.platform("Alpha");
  const uint64_t unknown = 987654;
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("headers.h5");
  DOVeri::PICoordReferenceFrame frame(DOVeri::PI_COORDSYS_LLA, DOVeri::PIPoint(0.1, 0.2, 3.0),
    DOVeri::PI_VERTDATA_MSL, 1.5, DOVeri::PI_MAGVAR_WMM, 0.25, 10.0, 20.0, 0.5, 7.0);
  {
    const PlainFormatter formatter;
    HDF5File file(path, HDF5_COMPRESSION_DEFLATE);
    PUHDF5::Tables tables(&file, formatter);
    EXPECT_EQ(tables.writePlatformHeader(alpha, 1.0, 9.0, 12, frame), 0u);
    EXPECT_EQ(tables.writePlatformHeader(other, 2.0, 8.0, 3, frame), 1u);
    // The frame is changed after two rows were written, so only the third carries these values.
    // Six has no word in the header, although a sample given in system 6 is converted as latitude,
    // longitude and altitude.
    frame.coordSystem = DOVeri::PICoordSystem_t(6);
    frame.verticalDatum = DOVeri::PIVerticalDatum_t(7);
    frame.magneticVariance = DOVeri::PIMagneticVariance_t(9);
    EXPECT_EQ(tables.writePlatformHeader(unknown, 0.0, 0.0, 0, frame), 2u);
    // The host has no overlays attached to this platform, so the call must leave no "Platform GOG"
    // dataset behind.
    tables.writeAttachedGog(alpha);
    EXPECT_EQ(tables.writeBeamHeader(alpha, unknown), 0u);
    EXPECT_EQ(tables.writeGateHeader(alpha, unknown), 0u);
    EXPECT_EQ(tables.writeLaserHeader(alpha, unknown), 0u);
    EXPECT_EQ(tables.writeLobHeader(alpha, unknown), 0u);
    // A second line of bearing on the same platform shows the returned row number going up from 0
    // to 1.
    EXPECT_EQ(tables.writeLobHeader(alpha, unknown + 1), 1u);
    EXPECT_EQ(tables.writeProjectorHeader(alpha, unknown), 0u);
    EXPECT_EQ(tables.writeCustomRenderingHeader(alpha, unknown), 0u);
  }
  const hdf5test::ReadFile read(path);
  const std::vector<std::string> texts = storedTexts(read);
  const StoredRows platforms(read, "Platform Header");
  ASSERT_EQ(platforms.rows(), 3u);
  EXPECT_EQ(platforms.id(0, 0), alpha);
  EXPECT_EQ(platforms.real(0, 2), 1.0);
  EXPECT_EQ(platforms.real(0, 3), 9.0);
  EXPECT_EQ(platforms.id(0, 4), 12u);
  // The columns do not follow the constructor's order: the 1.5 given right after the vertical
  // datum is stored last, in column 19, and the 0.25 after the magnetic variance just before it.
  // Since all nine values differ, any exchange fails.
  const double frameValues[] = {0.1, 0.2, 3.0, 10.0, 20.0, 0.5, 7.0, 0.25, 1.5};
  for (size_t m = 0; m < 9; ++m)
    EXPECT_EQ(platforms.real(0, 11 + m), frameValues[m]) << m;
  // A call sign repeated on two platforms takes two rows; a shared icon takes one.
  EXPECT_EQ(texts.at(platforms.u32(0, 20)), "Alpha");
  EXPECT_NE(platforms.u32(1, 20), platforms.u32(0, 20));
  EXPECT_EQ(texts.at(platforms.u32(1, 20)), "Alpha");
  EXPECT_EQ(platforms.u32(1, 21), platforms.u32(0, 21));
  EXPECT_EQ(texts.at(platforms.u32(0, 23)), "LLA");
  EXPECT_EQ(texts.at(platforms.u32(0, 24)), "MSL");
  EXPECT_EQ(texts.at(platforms.u32(0, 25)), "WMM");
  // A platform the host does not know keeps the presets; unknown frame values have no word.
  EXPECT_EQ(texts.at(platforms.u32(2, 20)), "Unknown");
  EXPECT_EQ(texts.at(platforms.u32(2, 21)), "UnknownV.png");
  for (size_t m = 23; m < 26; ++m)
    EXPECT_EQ(texts.at(platforms.u32(2, m)), "N/A") << m;
  EXPECT_FALSE(read.exists("Tables/Platform GOG"));
  // Other kinds the host does not know keep their presets.
  const StoredRows beam(read, "Beam Header");
  EXPECT_EQ(beam.id(0, 0), alpha);
  EXPECT_EQ(beam.id(0, 1), unknown);
  // The spelling of the preset depends on the kind: beams and gates store "UNKNOWN", while
  // platforms, projectors and custom renderings store "Unknown". The comparison is case-sensitive.
  EXPECT_EQ(texts.at(beam.u32(0, 2)), "UNKNOWN");
  EXPECT_EQ(beam.real(0, 6), -999999999.0);
  EXPECT_EQ(beam.real(0, 7), -999999999.0);
  EXPECT_EQ(beam.u32(0, 23), 0u);
  EXPECT_EQ(texts.at(StoredRows(read, "Gate Header").u32(0, 2)), "UNKNOWN");
  const StoredRows laser(read, "Laser Header");
  EXPECT_EQ(laser.u32(0, 4), 4u);
  EXPECT_EQ(laser.real(0, 5), -999999999.0);
  EXPECT_EQ(laser.get<int8_t>(0, 8), 0);
  const StoredRows lob(read, "LOB Header");
  EXPECT_EQ(lob.u32(0, 3), 2u);
  EXPECT_EQ(lob.u32(0, 4), 0u);
  EXPECT_EQ(lob.id(1, 1), unknown + 1);
  EXPECT_EQ(texts.at(StoredRows(read, "Projector Header").u32(0, 3)), "Unknown");
  EXPECT_EQ(texts.at(StoredRows(read, "Custom Rendering Header").u32(0, 3)), "Unknown");
  // The header call fills only the header table; the table named without "Header" is absent.
  EXPECT_FALSE(read.exists("Tables/Custom Rendering"));
}

// Expected values are asked from the same host that writeScenario reads, so the test follows
// whatever scenario the host holds. Only the two times are passed in by the caller.
TEST(Tables, TheScenarioHeaderHoldsTheHostsScenarioAndNoSoundFile)
{
  kelTest::PluginDataHost host;
  DOVeri::PICoordReferenceFrame frame;
  ASSERT_EQ(DOVeri::getScenarioCoordReferenceFrame(&frame), 0);
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("scenario.h5");
  {
    const PlainFormatter formatter;
    HDF5File file(path, HDF5_COMPRESSION_DEFLATE);
    PUHDF5::Tables tables(&file, formatter);
    tables.writeScenario(5.0, 50.0);
  }
  const hdf5test::ReadFile read(path);
  const std::vector<std::string> texts = storedTexts(read);
  const StoredRows header(read, "Scenario Header");
  ASSERT_EQ(header.rows(), 1u);
  EXPECT_EQ(header.real(0, 0), 5.0);
  EXPECT_EQ(header.real(0, 1), 50.0);
  EXPECT_EQ(header.real(0, 2), frame.originLLA.x);
  EXPECT_EQ(header.real(0, 8), frame.referenceTimeECI);
  EXPECT_EQ(header.real(0, 11), DOVeri::getWindDirection());
  EXPECT_EQ(header.real(0, 12), DOVeri::getWindSpeed());
  EXPECT_EQ(header.real(0, 13), 0.0);
  EXPECT_EQ(header.real(0, 14), 0.0);
  EXPECT_EQ(header.u32(0, 15), static_cast<uint32_t>(DOVeri::getReferenceYear()));
  EXPECT_EQ(texts.at(header.u32(0, 16)), PUHDF5::CoordSys2String(frame.coordSystem));
  EXPECT_EQ(texts.at(header.u32(0, 17)), DOVeri::getDescription());
  EXPECT_EQ(texts.at(header.u32(0, 18)), DOVeri::getClassification());
  EXPECT_EQ(header.u32(0, 19), DOVeri::getClassificationColor());
  // No sound file and no media file name in the header.
  EXPECT_EQ(header.u32(0, 22), 0u);
  EXPECT_EQ(header.u32(0, 24), 0u);
  // A host with no GOG, media or range-tool files gives no file rows, but the two labels are kept.
  EXPECT_FALSE(read.exists("Tables/Scenario"));
  for (const char* label : {"GOG File Name", "Media File Name"})
    EXPECT_EQ(std::count(texts.begin(), texts.end(), label), 1) << label;
  // std::count compares whole strings, so the two longer labels that end in "File Name" are not
  // counted. This label is missing because there is no range-tool file.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "File Name"), 0);
}

namespace
{

/// Marks every path it formats.
class MarkingFormatter : public PUHDF5::FilenameFormatter
{
public:
  std::string format(const std::string& path) const override { return "$" + path; }
  // The list form adds no mark, so a path that passed through this overload alone would fail the
  // comparisons below.
  std::vector<std::string> format(const std::vector<std::string>& paths) const override { return paths; }
};

/// The (type, name) texts of the "Scenario" rows; empty when the dataset is absent.
std::vector<std::pair<std::string, std::string>> scenarioFiles(const std::string& path)
{
  const hdf5test::ReadFile read(path);
  // A table that received no row has no dataset, so its absence is a valid empty result and must
  // be checked before the rows are opened.
  if (!read.exists("Tables/Scenario"))
    return {};
  const std::vector<std::string> texts = storedTexts(read);
  const StoredRows rows(read, "Scenario");
  std::vector<std::pair<std::string, std::string>> files;
  // Both columns hold rows of the string table: column 0 the label of the file's kind, column 1
  // its formatted path.
  for (size_t r = 0; r < rows.rows(); ++r)
    files.emplace_back(texts.at(rows.u32(r, 0)), texts.at(rows.u32(r, 1)));
  return files;
}

}

// Runs the same host files through four variants of the range-tool metadata. The overlay, media
// and header results must stay the same in each, and only the range-tool row may come or go.
TEST(Tables, TheScenarioListsItsFilesAndPlatformsTheirOverlays)
{
  kelTest::PluginDataHost host;
  auto files = std::make_shared<kelTest::ApplicationFilesHost>();
  // The test keeps its own pointer to the object given to the context, so the metadata replaced in
  // the loop is what the next writeScenario finds.
  host.context.setPiOrvane(files);
  files->gogFiles = {"/overlays/a.gog", "/overlays/b.gog"};
  files->mediaFiles = {"/media/clip.mp4"};
  files->attachedGogFiles = {"/overlays/route.gog", "/overlays/zone.gog"};
  files->viewFile = "/views/main.view";
  files->itConfigFile = "/config/it.cfg";
  files->ruleFile = "/rules/main.rule";
  const uint64_t alpha = host.platform("Alpha");
  using Files = std::vector<std::pair<std::string, std::string>>;
  // A row needs a result of 0, a count of at least one and a name that is not empty. "2.9" gives
  // one row, for the single Filename, not one per count; "0.9" gives none. The last case has good
  // metadata but a result of 1, so it is ignored.
  const struct
  {
    std::map<std::string, std::string> rangeTool;
    int result;
    Files rangeToolRows;
  } cases[] = {
    {{{"Count", "2.9"}, {"Filename", "/range/tool.cfg"}}, 0, {{"File Name", "$/range/tool.cfg"}}},
    {{{"Count", "0.9"}, {"Filename", "/range/tool.cfg"}}, 0, {}},
    {{{"Count", "1"}, {"Filename", ""}}, 0, {}},
    {{{"Count", "1"}, {"Filename", "/range/tool.cfg"}}, 1, {}},
  };
  for (const auto& c : cases)
  {
    files->fileMetadata[PIORVANE::FILE_FORMAT_RANGE_TOOL_CONFIG] = {c.result, c.rangeTool};
    kelTest::ScratchDirectory scratch;
    const std::string path = scratch.file("files.h5");
    {
      const MarkingFormatter formatter;
      HDF5File file(path, HDF5_COMPRESSION_DEFLATE);
      PUHDF5::Tables tables(&file, formatter);
      tables.writeAttachedGog(alpha);
      tables.writeScenario(0.0, 1.0);
    }
    // The order matters, as the vectors are compared element by element: overlays first, then
    // media, then the range-tool file. Attached overlays must not appear here, since they go to
    // "Platform GOG".
    Files expected = {{"GOG File Name", "$/overlays/a.gog"}, {"GOG File Name", "$/overlays/b.gog"},
      {"Media File Name", "$/media/clip.mp4"}};
    expected.insert(expected.end(), c.rangeToolRows.begin(), c.rangeToolRows.end());
    EXPECT_EQ(scenarioFiles(path), expected) << c.rangeTool.at("Count");
    const hdf5test::ReadFile read(path);
    const std::vector<std::string> texts = storedTexts(read);
    const StoredRows header(read, "Scenario Header");
    // The view, configuration and rule files are single paths kept in the header row itself, so
    // they do not appear among the "Scenario" rows.
    EXPECT_EQ(texts.at(header.u32(0, 23)), "$/views/main.view");
    EXPECT_EQ(texts.at(header.u32(0, 25)), "$/config/it.cfg");
    EXPECT_EQ(texts.at(header.u32(0, 26)), "$/rules/main.rule");
    const StoredRows overlays(read, "Platform GOG");
    // One row per attached overlay, in the host's order, each repeating the platform's id in
    // column 0.
    ASSERT_EQ(overlays.rows(), 2u);
    EXPECT_EQ(overlays.id(1, 0), alpha);
    EXPECT_EQ(texts.at(overlays.u32(0, 1)), "$/overlays/route.gog");
    EXPECT_EQ(texts.at(overlays.u32(1, 1)), "$/overlays/zone.gog");
  }
}
