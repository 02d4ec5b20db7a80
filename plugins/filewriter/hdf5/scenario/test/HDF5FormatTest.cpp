#include "core/time/Angle.h"
#include "plugins/filewriter/hdf5/HDF5Array.h"
#include "plugins/filewriter/hdf5/HDF5BufferedRead.h"
#include "plugins/filewriter/hdf5/scenario/HDF5Format.h"
#include "plugins/filewriter/hdf5/test/Hdf5Files.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/PIServerFunctions.h"
#include "pluginapi/test/RecordingHost.h"
#include "testing/FullFileSystem.h"
#include "testing/PluginDataHost.h"
#include "testing/ReadCountingHost.h"
#include "testing/ScopedSystemTime.h"
#include "testing/ScratchDirectory.h"
#include "testing/SkippedModeRows.h"
#include <GeographicLib/Geocentric.hpp>
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <functional>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{

/// The rows of a compound dataset read back with the block reader.
struct Rows
{
  Rows(const hdf5test::ReadFile& file, const std::string& name)
  {
    const hid_t dataSet = file.open(name);
    const hid_t type = H5Dget_type(dataSet);
    for (int m = 0; m < H5Tget_nmembers(type); ++m)
      offsets.push_back(H5Tget_member_offset(type, static_cast<unsigned>(m)));
    H5Tclose(type);
    HDF5BufferedRead reader;
    EXPECT_TRUE(reader.Open(dataSet)) << name;
    rowSize = static_cast<size_t>(reader.GetSizeOfEntry());
    bytes.resize(rowSize * static_cast<size_t>(reader.GetNumberOfEntries()));
    count = static_cast<size_t>(reader.GetData(bytes.data(), reader.GetNumberOfEntries()));
  }
  template <typename T>
  T get(size_t row, size_t member) const
  {
    T value;
    std::memcpy(&value, bytes.data() + row * rowSize + offsets.at(member), sizeof(T));
    return value;
  }

  std::vector<size_t> offsets;
  std::vector<unsigned char> bytes;
  size_t rowSize = 0;
  size_t count = 0;
};

std::vector<std::string> texts(const hdf5test::ReadFile& file)
{
  HDF5VariableStringBufferedRead reader;
  EXPECT_TRUE(reader.Open(file.open("Tables/Strings")));
  std::vector<std::string> result;
  EXPECT_TRUE(reader.GetData(result, reader.GetNumberOfEntries()));
  return result;
}

using kelCore::DEG2RAD;

class HDF5FormatTest : public ::testing::Test
{
protected:
  kelTest::PluginDataHost host;
  kelTest::ScratchDirectory scratch;
  FileWriterLib::HDF5Format format;
};

}

TEST_F(HDF5FormatTest, AScenarioStreamedThroughTheDataApiReadsBackRowByRow)
{
  const uint64_t alpha = host.platform("Alpha");
  const uint64_t bravo = host.platform("Bravo");
  const uint64_t silent = host.platform("Silent");
  const uint64_t beam = 5001;
  const uint64_t projector = 5002;
  const std::string path = scratch.file("scenario.hdf5");
  format.addScenarioIdentifier("lost before the open");
  ASSERT_EQ(format.openFile(path, 100.0), 0);
  format.addScenarioIdentifier("Exercise 7");
  const DOVeri::PICoordReferenceFrame lla(DOVeri::PI_COORDSYS_LLA);
  for (const uint64_t platform : {alpha, bravo, silent})
    format.writePlatformHeader(platform, lla);
  // Samples out of time order; a first time of exactly -1 looks unset.
  struct Sample
  {
    uint64_t id;
    double time, latitude, longitude, altitude;
  };
  const std::vector<Sample> samples = {{alpha, 120.0, 10.0, 20.0, 1000.0}, {alpha, 110.0, 10.5, 20.5, 1100.0},
    {bravo, -1.0, -33.0, 151.0, 0.0}, {alpha, 130.0, 11.0, 21.0, 1200.0}, {bravo, 140.0, -33.5, 151.5, 50.0}};
  for (const Sample& s : samples)
    format.writePlatformPoint(s.id,
      DOVeri::PIPlatformPoint(s.time, DOVeri::PIPoint(s.latitude * DEG2RAD, s.longitude * DEG2RAD, s.altitude),
        DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, lla));
  // Rows of entities not announced in this file are dropped.
  format.writePlatformPoint(999, DOVeri::PIPlatformPoint(1.0, DOVeri::PIPoint(0.0, 0.0, 0.0)));
  format.writeBeamData(beam, DOVeri::PIBeamPoint(1.0, 0.0, 0.0, 1.0));
  format.writeBeamHeader(alpha, beam);
  format.writeBeamHeader(bravo, beam);
  format.writeBeamData(beam, DOVeri::PIBeamPoint(150.0, 0.1, 0.2, 5000.0));
  format.writeProjectorInitialization(alpha, projector, "ignored", "ignored.png", true);
  format.writeProjectorData(projector, 160.0, 90.0);
  format.writeProjectorOnOff(projector, 161.0, true);
  EXPECT_EQ(format.closeFile(200.0), 0);

  const std::string dump = hdf5test::h5dump("-H -p", path);
  EXPECT_NE(dump.find("COMPRESSION DEFLATE { LEVEL 6 }"), std::string::npos);
  const hdf5test::ReadFile read(path);
  const std::vector<std::string> strings = texts(read);
  EXPECT_EQ(strings.at(0), "");

  const Rows points(read, "Tables/Platform");
  ASSERT_EQ(points.count, samples.size());
  const GeographicLib::Geocentric& earth = GeographicLib::Geocentric::WGS84();
  for (size_t r = 0; r < samples.size(); ++r)
  {
    double x, y, z;
    earth.Forward(samples[r].latitude, samples[r].longitude, samples[r].altitude, x, y, z);
    EXPECT_EQ(points.get<uint64_t>(r, 0), samples[r].id) << r;
    EXPECT_EQ(points.get<double>(r, 1), samples[r].time) << r;
    EXPECT_NEAR(points.get<double>(r, 2), x, 1e-6) << r;
    EXPECT_NEAR(points.get<double>(r, 3), y, 1e-6) << r;
    EXPECT_NEAR(points.get<double>(r, 4), z, 1e-6) << r;
  }
  // The headers were written at the close with each platform's count and time span.
  const Rows headers(read, "Tables/Platform Header");
  ASSERT_EQ(headers.count, 3u);
  const struct
  {
    uint64_t id;
    double start, end;
    uint64_t points;
  } expected[] = {{alpha, 110.0, 130.0, 3}, {bravo, 140.0, 140.0, 2}, {silent, -1.0, -1.0, 0}};
  for (size_t r = 0; r < 3; ++r)
  {
    EXPECT_EQ(headers.get<uint64_t>(r, 0), expected[r].id) << r;
    EXPECT_EQ(headers.get<double>(r, 2), expected[r].start) << r;
    EXPECT_EQ(headers.get<double>(r, 3), expected[r].end) << r;
    EXPECT_EQ(headers.get<uint64_t>(r, 4), expected[r].points) << r;
  }
  EXPECT_EQ(strings.at(headers.get<uint32_t>(0, 20)), "Alpha");
  // The beam keeps its first header; only its announced sample is stored.
  const Rows beamHeader(read, "Tables/Beam Header");
  ASSERT_EQ(beamHeader.count, 1u);
  EXPECT_EQ(beamHeader.get<uint64_t>(0, 0), alpha);
  const Rows beamRows(read, "Tables/Beam");
  ASSERT_EQ(beamRows.count, 1u);
  EXPECT_EQ(beamRows.get<double>(0, 1), 150.0);
  const Rows fov(read, "Tables/Projector");
  ASSERT_EQ(fov.count, 1u);
  EXPECT_EQ(fov.get<double>(0, 2), 1.5707963267948966);
  const Rows state(read, "Tables/State");
  ASSERT_EQ(state.count, 1u);
  EXPECT_EQ(state.get<uint64_t>(0, 0), projector);
  EXPECT_EQ(state.get<uint8_t>(0, 2), 1);

  const Rows scenario(read, "Tables/Scenario Header");
  ASSERT_EQ(scenario.count, 1u);
  EXPECT_EQ(scenario.get<double>(0, 0), 100.0);
  EXPECT_EQ(scenario.get<double>(0, 1), 200.0);

  const Rows meta(read, "MetaData");
  ASSERT_EQ(meta.count, 6u);
  std::vector<std::pair<std::string, std::string>> metaRows;
  for (size_t r = 0; r < meta.count; ++r)
    metaRows.emplace_back(strings.at(meta.get<uint32_t>(r, 0)), strings.at(meta.get<uint32_t>(r, 1)));
  EXPECT_EQ(metaRows[0], std::make_pair(std::string("HDF5 ORVANE Streaming Format"), std::string("1.0")));
  EXPECT_EQ(metaRows[1], std::make_pair(std::string("HDF5 Library Version"), std::string("1.10.8")));
  EXPECT_EQ(metaRows[2].first, "Host Application");
  EXPECT_EQ(metaRows[3].first, "Host Application Version");
  EXPECT_EQ(metaRows[4].first, "Host Application Plug-in Version");
  EXPECT_EQ(metaRows[5], std::make_pair(std::string("Scenario Identifier"), std::string("Exercise 7")));
}

TEST_F(HDF5FormatTest, AnOpenAndCloseLeaveOnlyTheScenarioAndWritesOutsideAFileDoNothing)
{
  // Nothing is open: writes do nothing and closing reports it.
  format.writePlatformHeader(1, DOVeri::PICoordReferenceFrame());
  format.writeState(DOVeri::PI_OBJECT_PROJECTOR, 1, 0.0, true);
  std::vector<uint64_t> ids = {3};
  format.writeTableInitialization(1, 2, 3, "T", ids);
  EXPECT_TRUE(ids.empty());
  EXPECT_EQ(format.closeFile(0.0), -1);
  EXPECT_EQ(format.openFile(scratch.file("missing/dir/out.hdf5"), 0.0), -2);
  EXPECT_EQ(format.closeFile(0.0), -1);

  const std::string path = scratch.file("empty.hdf5");
  ASSERT_EQ(format.openFile(path, 0.0), 0);
  EXPECT_EQ(format.closeFile(10.0), 0);
  const std::string dump = hdf5test::h5dump("-H", path);
  EXPECT_NE(hdf5test::block(dump, "GROUP", "Tables"), "");
  EXPECT_NE(hdf5test::block(dump, "DATASET", "MetaData"), "");
  EXPECT_NE(hdf5test::block(dump, "DATASET", "Scenario Header"), "");
  EXPECT_NE(hdf5test::block(dump, "DATASET", "Strings"), "");
  EXPECT_EQ(hdf5test::block(dump, "DATASET", "Scenario"), "");
  EXPECT_EQ(hdf5test::block(dump, "DATASET", "Platform"), "");
  const hdf5test::ReadFile read(path);
  EXPECT_EQ(Rows(read, "MetaData").count, 5u);

  // Announcements do not carry over into the next file.
  format.writePlatformHeader(7, DOVeri::PICoordReferenceFrame());
  const std::string second = scratch.file("second.hdf5");
  ASSERT_EQ(format.openFile(second, 0.0), 0);
  format.writePlatformPoint(7, DOVeri::PIPlatformPoint(1.0, DOVeri::PIPoint(6378137.0, 0.0, 0.0)));
  EXPECT_EQ(format.closeFile(1.0), 0);
  EXPECT_FALSE(hdf5test::ReadFile(second).exists("Tables/Platform"));
}

// The platform headers, the scenario and the metadata are written as the file closes: a disk full by then
// makes the close report the file as not written. The file is closed in a child process whose file-size
// limit stands at the file's size.
TEST_F(HDF5FormatTest, AFileWhoseCloseCannotBeWrittenIsReportedAsNotWritten)
{
  const uint64_t alpha = host.platform("Alpha");
  const std::string path = scratch.file("full-at-close.hdf5");
  const int status = hdf5test::inChildProcess([&] {
    // The file's own close fails: the library keeps the file.
    const unsigned kinds = H5F_OBJ_ALL & ~H5F_OBJ_FILE;
    const ssize_t identifiers = hdf5test::openIdentifiers(kinds);
    if (format.openFile(path, 0.0) != 0)
      return 2;
    format.writePlatformHeader(alpha, DOVeri::PICoordReferenceFrame());
    for (double time = 1.0; time < 20.0; time += 1.0)
      format.writePlatformPoint(alpha, DOVeri::PIPlatformPoint(time, DOVeri::PIPoint(6378137.0, 0.0, time)));
    if (!hdf5test::limitFileSizesTo(path))
      return 2;
    const int closed = format.closeFile(20.0);
    // An identifier left open after the failure ends the child with 3.
    return hdf5test::openIdentifiers(kinds) != identifiers ? 3 : closed == -2 ? 1 : 0;
  });
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << kelTest::childEnd(status);
}

// A file that cannot be made is refused with the reason on the line after the first: the system's, or the writer's
// for a file this process is writing already. The first asks to check the permissions only where they may be the cause: a
// refusal, or a cause the system did not give. A writer that opens none is left closed.
TEST(HDF5FormatOpenTest, AFileThatCannotBeMadeIsRefusedWithItsReason)
{
  PITest::RecordingHost host;
  std::vector<std::string> messages;
  host.answer(PI_SERVERFUNC_COMMON_DEBUGPRINT, [&messages](void* text) -> void* {
    messages.push_back(static_cast<const char*>(text));
    return nullptr;
  });
  kelTest::ScratchDirectory scratch;
  const std::string folder = scratch.file("folder");
  ASSERT_EQ(0, ::mkdir(folder.c_str(), 0755));
  const std::string closed = scratch.file("closed");
  ASSERT_EQ(0, ::mkdir(closed.c_str(), 0555));
  const std::string held = scratch.file("held.hdf5");
  FileWriterLib::HDF5Format holder;
  ASSERT_EQ(holder.openFile(held, 0.0), 0);
  const std::string unable = "Unable to save file.\n";
  const std::string permissions = "Unable to save file, check file permissions.\n";
  const struct
  {
    std::string path;
    std::string heading;
    std::string reason;
    bool needsModeRefusal;
  } cases[] = {
    {scratch.file("missing/out.hdf5"), unable, "No such file or directory", false},
    {folder, unable, "Is a directory", false},
    {closed + "/out.hdf5", permissions, "Permission denied", true},
    {held, permissions, "the file is being written by this program already", false},
    {scratch.write("plain", "") + "/out.hdf5", unable, "Not a directory", false},
    {scratch.file(std::string(300, 'n') + ".hdf5"), unable, "File name too long", false},
  };
  kelTest::SkippedModeRows skipped("writes");
  for (const auto& row : cases)
  {
    if (skipped.skips(row.path, row.needsModeRefusal))
      continue;
    SCOPED_TRACE(row.path);
    messages.clear();
    FileWriterLib::HDF5Format format;
    EXPECT_EQ(format.openFile(row.path, 0.0), -2);
    EXPECT_EQ(messages, (std::vector<std::string>{row.heading, "Could not write " + row.path + ": " + row.reason + "\n"}));
    EXPECT_EQ(format.closeFile(0.0), -1);
  }
  EXPECT_EQ(holder.closeFile(0.0), 0);
  if (skipped.any())
    GTEST_SKIP() << skipped.line();
}

TEST_F(HDF5FormatTest, TheDestructorClosesAFileLeftOpen)
{
  const std::string path = scratch.file("left-open.hdf5");
  {
    FileWriterLib::HDF5Format open;
    ASSERT_EQ(open.openFile(path, 0.0), 0);
    open.writePlatformHeader(1, DOVeri::PICoordReferenceFrame());
    open.writePlatformPoint(1, DOVeri::PIPlatformPoint(2.0, DOVeri::PIPoint(6378137.0, 0.0, 0.0)));
  }
  const hdf5test::ReadFile read(path);
  EXPECT_EQ(Rows(read, "Tables/Platform").count, 1u);
  EXPECT_EQ(Rows(read, "MetaData").count, 5u);
}

TEST_F(HDF5FormatTest, HostDataOfAnyValueIsStoredAndTheFileReadsBack)
{
  const uint64_t alpha = host.platform("Alpha");
  const std::string path = scratch.file("odd.hdf5");
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  std::string longText(600000, 'x');
  for (size_t i = 0; i < longText.size(); i += 997)
    longText[i] = static_cast<char>(i % 255 + 1);
  ASSERT_EQ(format.openFile(path, nan), 0);
  format.writePlatformHeader(alpha, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
  for (const double value : {nan, inf, -inf})
    format.writePlatformPoint(alpha, DOVeri::PIPlatformPoint(value, DOVeri::PIPoint(value, value, value),
      DOVeri::PIPoint(value, 0.0, 0.0), DOVeri::PIPoint(0.0, value, 0.0), DOVeri::PI_INVALID_POINT,
      DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA)));
  format.writeGenericData(alpha, DOVeri::PIGenericDataPoint(inf, nan, longText, std::string("\xff\xfe\x01", 3)));
  format.writeCategoryData(alpha, DOVeri::PICategoryDataPoint(nan, longText, ""));
  format.writeColor(DOVeri::PI_OBJECT_PLATFORM, alpha, -inf, 0xffffffffu);
  EXPECT_EQ(format.closeFile(inf), 0);

  hdf5test::h5dump("-H -p", path);
  const hdf5test::ReadFile read(path);
  EXPECT_EQ(Rows(read, "Tables/Platform").count, 3u);
  const Rows generic(read, "Tables/Generic");
  const Rows category(read, "Tables/Category");
  const std::vector<std::string> strings = texts(read);
  // The long text is pooled once and both rows point at it.
  EXPECT_EQ(strings.at(generic.get<uint32_t>(0, 3)), longText);
  EXPECT_EQ(category.get<uint32_t>(0, 2), generic.get<uint32_t>(0, 3));
  EXPECT_EQ(strings.at(generic.get<uint32_t>(0, 4)), std::string("\xff\xfe\x01", 3));
  EXPECT_TRUE(std::isnan(generic.get<double>(0, 2)));
}

namespace
{

/// The names of the datasets of the file that keep their rows in chunks, with the place and size of each one's first
/// chunk in the file.
std::map<std::string, std::pair<haddr_t, hsize_t>> firstChunks(const std::string& path)
{
  std::map<std::string, std::pair<haddr_t, hsize_t>> chunks;
  const hdf5test::ReadFile read(path);
  const auto visit = [](hid_t group, const char* name, const H5L_info_t*, void* found) -> herr_t {
    const hid_t object = H5Oopen(group, name, H5P_DEFAULT);
    if (H5Iget_type(object) == H5I_DATASET)
    {
      const hid_t space = H5Dget_space(object);
      hsize_t offset[2] = {0, 0};
      unsigned filters = 0;
      haddr_t address = HADDR_UNDEF;
      hsize_t size = 0;
      if (H5Dget_chunk_info(object, space, 0, offset, &filters, &address, &size) >= 0 && size > 0)
        (*static_cast<std::map<std::string, std::pair<haddr_t, hsize_t>>*>(found))[name] = {address, size};
      H5Sclose(space);
    }
    H5Oclose(object);
    return 0;
  };
  EXPECT_GE(H5Lvisit(read.id, H5_INDEX_NAME, H5_ITER_NATIVE, visit, &chunks), 0);
  return chunks;
}

}

// A file left before its close is told as holding what its last flush wrote only where every table of it reads whole,
// as the HDF5 tools read it: one that a kill during a flush left with a chunk of a table half written (of the platform
// table, of generic data, of texts, of a data table's array of bytes) or the index of a table's chunks broken opens,
// and is told unreadable, as is one that does not open; one that holds nothing reads; one whose close wrote MetaData is
// told closed.
TEST_F(HDF5FormatTest, AFileLeftBeforeItsCloseIsToldFlushedOnlyWhereEveryTableReadsWhole)
{
  using Kept = FileWriterLib::HDF5Format::Kept;
  kelTest::ScopedSystemTime clock;
  const uint64_t alpha = host.platform("Alpha");
  const std::string path = scratch.file("run.hdf5");
  ASSERT_EQ(0, format.openFile(path, 100.0));
  const DOVeri::PICoordReferenceFrame lla(DOVeri::PI_COORDSYS_LLA);
  format.writePlatformHeader(alpha, lla);
  for (int i = 0; i < 20000; ++i)
    format.writePlatformPoint(alpha, DOVeri::PIPlatformPoint(100.0 + i * 0.1, DOVeri::PIPoint(0.1, 0.2, i),
      DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, lla));
  format.writeGenericData(alpha, DOVeri::PIGenericDataPoint(101.0, -1.0, "Mode", "Search"));
  clock.advance(FileWriterLib::HDF5Format::FLUSH_INTERVAL);
  format.setScenarioTime(2100.0);
  const std::string flushed = scratch.file("flushed.hdf5.unfinished");
  std::filesystem::copy_file(hdf5test::writtenFileFor(path), flushed);
  EXPECT_EQ(0, format.closeFile(2100.0));
  // The array of bytes that a data table's blobs take, in a file of tables alone.
  const std::string arrays = scratch.file("arrays.hdf5");
  {
    HDF5File file(arrays, HDF5_COMPRESSION_DEFLATE);
    auto* group = new HDF5Group(&file, "Tables", HDF5_COMPRESSION_FROM_PARENT);
    auto* blobs = new HDF5ArrayByte(group, "Table 0 Blob 0", nullptr, HDF5_COMPRESSION_FROM_PARENT, 4096);
    for (unsigned char b = 1; b <= 40; ++b)
      blobs->WriteRow(std::vector<unsigned char>(300, b));
  }

  H5Fclose(H5Fcreate(scratch.file("empty.hdf5.unfinished").c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT));

  struct Case
  {
    std::string name;
    std::string file;
    Kept kept;
  };
  std::vector<Case> cases = {
    {"closed", path, Kept::CLOSED},
    {"flushed", flushed, Kept::UP_TO_LAST_FLUSH},
    {"tables alone", arrays, Kept::UP_TO_LAST_FLUSH},
    {"nothing", scratch.file("empty.hdf5.unfinished"), Kept::UP_TO_LAST_FLUSH},
    {"no HDF5 file", scratch.write("text.hdf5.unfinished", "what a run wrote before its first flush"),
      Kept::UNREADABLE},
  };
  // The index of a table's chunks (a B-tree node of raw data chunks: "TREE" and the type 1) half written.
  std::string brokenIndex = kelTest::readFile(flushed);
  const size_t node = brokenIndex.find(std::string("TREE\x01", 5));
  ASSERT_NE(std::string::npos, node);
  brokenIndex.replace(node, 4, std::string(4, '\0'));
  cases.push_back({"a table's index broken", scratch.write("index.hdf5.unfinished", brokenIndex), Kept::UNREADABLE});
  std::vector<std::string> tables;
  for (const std::string& file : {flushed, arrays})
    for (const auto& [table, chunk] : firstChunks(file))
    {
      tables.push_back(table);
      std::string halfWritten = kelTest::readFile(file);
      halfWritten.replace(static_cast<size_t>(chunk.first), static_cast<size_t>(chunk.second),
        static_cast<size_t>(chunk.second), '\xff');
      cases.push_back({"a chunk of " + table + " half written",
        scratch.write(std::to_string(tables.size()) + ".hdf5.unfinished", halfWritten), Kept::UNREADABLE});
    }
  EXPECT_EQ((std::vector<std::string>{"Tables/Generic", "Tables/Platform", "Tables/Strings", "Tables/Table 0 Blob 0"}),
    tables);
  for (const Case& c : cases)
    EXPECT_EQ(c.kept, FileWriterLib::HDF5Format::keptIn(c.file)) << c.name;
}

// An HDF5 log writes a row for each fix as it comes and reads none of the platform's stored points, in every order a
// feed may send: in time order, newest first, all at one time, and every other fix late. Twice the fixes make twice
// the rows, and the store reads of twice the fixes, and the points they hand back, are at most about twice those of the
// fixes.
TEST(HDF5FormatGrowthTest, EveryOrderOfFixesIsLoggedARowEachReadingAtMostAboutTwiceAsMuchForTwiceTheFixes)
{
  const DOVeri::PICoordReferenceFrame lla(DOVeri::PI_COORDSYS_LLA);
  const auto fixAt = [&lla](double time, size_t k) {
    return DOVeri::PIPlatformPoint(time, DOVeri::PIPoint(0.75 + 1e-7 * static_cast<double>(k), -1.3, 100.0),
      DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, lla);
  };
  struct Order
  {
    const char* what;
    std::function<double(size_t k, size_t count)> time;
  };
  const Order orders[] = {
    {"in time order", [](size_t k, size_t) { return static_cast<double>(k); }},
    {"newest first", [](size_t k, size_t count) { return static_cast<double>(count - k); }},
    {"all at one time", [](size_t, size_t) { return 100.0; }},
    {"every other fix late",
      [](size_t k, size_t count) { return static_cast<double>(k % 2 == 0 ? k : k - count / 2); }},
  };
  kelTest::ScratchDirectory scratch;
  kelTest::DataSettings settings(true);
  for (const Order& order : orders)
  {
    SCOPED_TRACE(order.what);
    size_t reads[2];
    size_t points[2];
    for (const bool twice : {false, true})
    {
      const size_t count = twice ? 4000 : 2000;
      kelTest::ReadCountingHost host(settings);
      DOVeri::initializeScenario("log.asi");
      const DOVeri::PIPlatformHeader header("jet", 0, "jet.ive");
      const DOVeri::PIPlatformPoint first = fixAt(-1e6, 0);
      const uint64_t jet = DOVeri::createPlatform(&header, &first);
      const std::string path = scratch.file("log.hdf5");
      FileWriterLib::HDF5Format format;
      ASSERT_EQ(0, format.openFile(path, 0.0));
      format.writePlatformHeader(jet, lla);
      for (size_t k = 1; k <= count; ++k)
      {
        const DOVeri::PIPlatformPoint fix = fixAt(order.time(k, count), k);
        EXPECT_EQ(0, DOVeri::addDataPoint(jet, &fix));
        format.writePlatformPoint(jet, fix);
      }
      EXPECT_EQ(0, format.closeFile(static_cast<double>(count)));
      const hdf5test::ReadFile read(path);
      EXPECT_EQ(count, Rows(read, "Tables/Platform").count);
      reads[twice] = host.counting.storeReads;
      points[twice] = host.counting.pointsRead;
    }
    EXPECT_LE(reads[1], 2 * reads[0] + 16);
    EXPECT_LE(points[1], 2 * points[0] + 16);
  }
}
