#include "plugins/filewriter/hdf5/HDF5Array.h"
#include "plugins/filewriter/hdf5/HDF5Attribute.h"
#include "plugins/filewriter/hdf5/HDF5Compound.h"
#include "plugins/filewriter/hdf5/HDF5Object.h"
#include "plugins/filewriter/hdf5/HDF5Vector.h"
#include "plugins/filewriter/hdf5/test/Hdf5Files.h"
#include "testing/ScratchDirectory.h"
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <vector>

namespace
{

/// A dataset that records when it is closed and deleted.
class RecordingObject : public HDF5Container
{
public:
  // Keeps a reference to the test's list, so the list has to be declared before the file and
  // outlive the whole tree.
  RecordingObject(HDF5Composite* parent, const std::string& name, std::vector<std::string>& events)
    : HDF5Container(parent, name, HDF5_COMPRESSION_FROM_PARENT, 1), events_(events)
  {
  }
  // The name is a member of a base class and is still alive while this body runs.
  ~RecordingObject() override { events_.push_back("delete " + name_); }
  // Does not pass the call on to the base class, so closing does nothing but leave its mark in the
  // list.
  void Close() override { events_.push_back("close " + name_); }
  bool CommitRows() override { return false; }

protected:
  // Returns a copy, which is an identifier that can be closed; the library's predefined type
  // cannot be.
  hid_t createType() override { return H5Tcopy(H5T_NATIVE_INT); }
  hsize_t bufferRows() const override { return 1; }

private:
  std::vector<std::string>& events_;
};

/// An object that registers with nobody by itself and records when it is closed and deleted.
class UnregisteredObject : public HDF5Object
{
public:
  // The null parent means that nobody owns the object until the test hands it over through
  // AddChild.
  explicit UnregisteredObject(std::vector<std::string>& events)
    : HDF5Object(nullptr, HDF5_COMPRESSION_NONE), events_(events)
  {
  }
  ~UnregisteredObject() override { events_.push_back("delete"); }
  long GetDataSet() override { return 0; }
  // Takes ownership as AddChild requires, and having no place to keep a child, deletes it at once.
  void AddChild(HDF5Object* child) override { delete child; }
  void Close() override { events_.push_back("close"); }

private:
  std::vector<std::string>& events_;
};

// Adds a dataset of count zeros, one row for each value; the parent owns it. With a count of 0 the
// dataset exists as an object but gets no row, which is the case the absence test needs.
void writeInts(HDF5Composite* parent, const std::string& name, int count)
{
  auto* vector = new HDF5Vector32Int(parent, name, nullptr, HDF5_COMPRESSION_FROM_PARENT, 4096);
  std::vector<int> values(static_cast<size_t>(count));
  vector->WriteRow(values);
}

// A dataset without rows leaves no trace in the file, and neither does a group whose whole subtree
// has no rows.
TEST(HDF5ObjectTree, GroupsAndDatasetsWithoutRowsAreAbsent)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("tree.h5");
  {
    HDF5File file(path, HDF5_COMPRESSION_DEFLATE);
    ASSERT_EQ(file.GetError(), 0);
    auto* tables = new HDF5Group(&file, "Tables", HDF5_COMPRESSION_FROM_PARENT);
    auto* empty = new HDF5Group(&file, "Empty", HDF5_COMPRESSION_FROM_PARENT);
    // A group that holds nothing but another empty group has to be absent as well, so emptiness is
    // judged through the levels.
    new HDF5Group(empty, "Inner", HDF5_COMPRESSION_FROM_PARENT);
    auto* nested = new HDF5Group(tables, "Nested", HDF5_COMPRESSION_FROM_PARENT);
    writeInts(nested, "Values", 3);
    writeInts(tables, "Never", 0);
    file.Close();
  }
  // The header option leaves out the data, and the property option adds the chunk sizes and
  // filters that the DEFLATE check reads.
  const std::string dump = hdf5test::h5dump("-H -p", path);
  EXPECT_NE(hdf5test::block(dump, "GROUP", "Tables").find("GROUP \"Nested\""), std::string::npos) << dump;
  // The dataset takes its compression from Nested, which takes it from Tables, which takes it from
  // the file.
  EXPECT_NE(hdf5test::block(dump, "DATASET", "Values").find("DEFLATE { LEVEL 6 }"), std::string::npos) << dump;
  // The search covers the whole dump, which begins with the file's path, so the path must not
  // contain this word or the next one.
  EXPECT_EQ(dump.find("Empty"), std::string::npos) << dump;
  EXPECT_EQ(dump.find("Never"), std::string::npos) << dump;
}

// A composite closes its children from the last to the first, and deletes them from the first to
// the last once all are closed. Here the file closes d, then G; G closes Inner, which closes and
// deletes c, then closes b and a and deletes a and b. Only then does the file delete its own
// children, d being the last.
TEST(HDF5ObjectTree, ClosesChildrenLastFirstAndDeletesThemFirstFirst)
{
  kelTest::ScratchDirectory scratch;
  std::vector<std::string> events;
  {
    HDF5File file(scratch.file("order.h5"), HDF5_COMPRESSION_NONE);
    auto* group = new HDF5Group(&file, "G", HDF5_COMPRESSION_FROM_PARENT);
    new RecordingObject(group, "a", events);
    new RecordingObject(group, "b", events);
    auto* inner = new HDF5Group(group, "Inner", HDF5_COMPRESSION_FROM_PARENT);
    new RecordingObject(inner, "c", events);
    new RecordingObject(&file, "d", events);
    file.Close();
    // A second Close, like the destructor after it, must add no event, or an object would be
    // closed or deleted twice.
    file.Close();
  }
  const std::vector<std::string> expected{
    "close d", "close c", "delete c", "close b", "close a", "delete a", "delete b", "delete d"};
  EXPECT_EQ(events, expected);
}

TEST(HDF5ObjectTree, ADatasetHandsChildrenToItsComposite)
{
  kelTest::ScratchDirectory scratch;
  std::vector<std::string> events;
  HDF5File file(scratch.file("child.h5"), HDF5_COMPRESSION_NONE);
  auto* group = new HDF5Group(&file, "G", HDF5_COMPRESSION_FROM_PARENT);
  auto* vector = new HDF5Vector32Int(group, "V", nullptr, HDF5_COMPRESSION_FROM_PARENT, 64);
  // The vector is no composite; what it is given has to end up with an owner that closes and
  // deletes it.
  vector->AddChild(new UnregisteredObject(events));
  // Handing the child over must neither close nor delete it.
  EXPECT_TRUE(events.empty());
  group->Close();
  // Exactly one close followed by one delete: a child owned twice would show up here as further
  // events.
  EXPECT_EQ(events, (std::vector<std::string>{"close", "delete"}));
}

// The error code belongs to the file: once set, it is what objects elsewhere in the tree report,
// including one that had committed before.
TEST(HDF5ObjectTree, AFailedCommitStopsEveryLaterCommitOfTheFile)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("error.h5");
  HDF5File file(path, HDF5_COMPRESSION_NONE);
  auto* group = new HDF5Group(&file, "G", HDF5_COMPRESSION_FROM_PARENT);
  auto* first = new HDF5Vector32Int(group, "same", nullptr, HDF5_COMPRESSION_FROM_PARENT, 64);
  // Two objects may share a name while they are only buffering, because the dataset is created by
  // the first commit.
  auto* second = new HDF5Vector32Int(group, "same", nullptr, HDF5_COMPRESSION_FROM_PARENT, 64);
  auto* later = new HDF5Vector32Int(&file, "later", nullptr, HDF5_COMPRESSION_FROM_PARENT, 64);
  const int value = 7;
  first->WriteRow(1, &value);
  // One int of four bytes is far below the budget of 64, so the row would stay in the buffer
  // without this explicit commit.
  EXPECT_TRUE(first->CommitRows());
  second->WriteRow(1, &value);
  EXPECT_FALSE(second->CommitRows());  // the name is taken
  const int code = file.GetError();
  EXPECT_LT(code, 0);
  later->WriteRow(1, &value);
  EXPECT_FALSE(later->CommitRows());
  EXPECT_EQ(later->GetError(), code);
  EXPECT_EQ(first->GetError(), code);
  // The scalar's own name is free; the call returns the code the file already has instead of 0.
  EXPECT_EQ(HDF5AddScalar(&file, "scalar", 1.0), code);
  file.Close();
  // A failed file does not take the place of its name: what it wrote is read from the file kept beside it.
  hdf5test::ReadFile read(file.keepIncomplete());
  // The rows committed before the failure are still readable.
  EXPECT_TRUE(read.exists("G/same"));
  EXPECT_FALSE(read.exists("later"));
  EXPECT_FALSE(read.exists("scalar"));
}

// The tree stays usable without a file behind it: the identifier is 0, and writing and closing
// must simply come to an end. Those last steps have no result to check.
TEST(HDF5ObjectTree, AFileThatCannotBeCreatedReportsIt)
{
  HDF5File file("/nonexistent-directory/file.h5", HDF5_COMPRESSION_DEFLATE);
  EXPECT_LT(file.GetError(), 0);
  EXPECT_EQ(file.GetDataSet(), 0);
  writeInts(&file, "Values", 2);
  file.Close();
}

// The stored size of a string attribute is kept between 4 and 4096 bytes: a requested 2 becomes 4,
// and 5000 becomes 4096. An attribute whose suffix is empty is not stored at all.
TEST(HDF5ObjectTree, StringAttributesAreSizedAndFilled)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("attributes.h5");
  // These attributes are declared outside the file's block, so they are still alive when the
  // datasets close and store them.
  HDF5Attribute named("Plain", "", "ignored", 16);
  HDF5Attribute tiny("Tiny", "_X", "abcdefgh", 2);
  HDF5Attribute huge("Huge", "_X", "v", 5000);
  HDF5ParameterAttribute units("Speed", "m/s");
  HDF5ParameterAttribute full("Range", "m", "slant range", "0", "100");
  {
    HDF5File file(path, HDF5_COMPRESSION_NONE);
    // An empty name is replaced: the dataset is found as NoNameGiven below.
    auto* vector = new HDF5VectorDouble(&file, "", &units, HDF5_COMPRESSION_FROM_PARENT, 64);
    vector->WriteRow(std::vector<double>{1.0});
    auto* other = new HDF5VectorDouble(&file, "Other", &full, HDF5_COMPRESSION_FROM_PARENT, 64);
    other->WriteRow(std::vector<double>{2.0});
    file.Close();
    // Opened again through the library, for writing, because the attributes go straight to an
    // identifier. Attributes written to a file identifier belong to its root group.
    const hid_t root = H5Fopen(path.c_str(), H5F_ACC_RDWR, H5P_DEFAULT);
    // Leaving out the attribute counts as success.
    EXPECT_TRUE(named.Write(root));
    HDF5AttributeList list;
    list.push_back(tiny);
    list.push_back(huge);
    EXPECT_TRUE(list.Write(root));
    H5Fclose(root);
  }
  const std::string dump = hdf5test::h5dump("-A", path);
  EXPECT_EQ(dump.find("Plain"), std::string::npos);
  EXPECT_NE(hdf5test::block(dump, "ATTRIBUTE", "Tiny_X").find("STRSIZE 4;"), std::string::npos) << dump;
  // All four bytes hold characters; no room is kept for a closing NUL.
  EXPECT_NE(hdf5test::block(dump, "ATTRIBUTE", "Tiny_X").find("\"abcd\""), std::string::npos) << dump;
  EXPECT_NE(hdf5test::block(dump, "ATTRIBUTE", "Huge_X").find("STRSIZE 4096;"), std::string::npos) << dump;
  const std::string speed = hdf5test::block(dump, "DATASET", "NoNameGiven");
  EXPECT_NE(hdf5test::block(speed, "ATTRIBUTE", "Speed_Units").find("STRSIZE 32;"), std::string::npos) << dump;
  // Built from a name and a unit alone, so there is no description to store.
  EXPECT_EQ(speed.find("Speed_Description"), std::string::npos);
  const std::string range = hdf5test::block(dump, "DATASET", "Other");
  // The five-argument form stores all four attributes; the checks look inside this dataset's
  // block, so those of the other dataset cannot satisfy them.
  for (const char* name : {"Range_Units", "Range_Description", "Range_MaxValue", "Range_MinValue"})
    EXPECT_NE(range.find(name), std::string::npos) << name;
  EXPECT_NE(hdf5test::block(range, "ATTRIBUTE", "Range_Description").find("STRSIZE 128;"), std::string::npos);
  EXPECT_NE(hdf5test::block(range, "ATTRIBUTE", "Range_MaxValue").find("\"100\""), std::string::npos);
}

TEST(HDF5ObjectTree, AnAttributeTheLibraryRefusesIsReported)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("refused.h5");
  HDF5File file(path, HDF5_COMPRESSION_NONE);
  HDF5Attribute units("Speed", "_Units", "m/s", 32);
  EXPECT_TRUE(units.Write(file.GetDataSet()));
  // The name is taken now, and no object has the identifier 0.
  EXPECT_FALSE(units.Write(file.GetDataSet()));
  EXPECT_FALSE(units.Write(0));
  HDF5Attribute other("Speed", "_Description", "ground speed", 32);
  // A refusal does not spoil the file for the next attribute.
  EXPECT_TRUE(other.Write(file.GetDataSet()));
  file.Close();
  // These writes went to a bare identifier, so their failures show in the return value alone and
  // the file's error stays 0.
  EXPECT_EQ(file.GetError(), 0);
}

// A dataset stores its attributes as it closes; one the library refuses fails the file as a failed close does.
TEST(HDF5ObjectTree, ADatasetWhoseAttributeTheLibraryRefusesFailsTheFile)
{
  const struct
  {
    const char* kind;
    // Makes a dataset with one committed row; the file owns what is returned. The commit gives the
    // dataset an identifier before it closes, which the test needs to put an attribute there
    // first.
    std::function<HDF5Container*(HDF5File&, HDF5Attribute*)> write;
  } cases[] = {
    {"vector",
      [](HDF5File& file, HDF5Attribute* attribute) {
        auto* vector = new HDF5VectorDouble(&file, "Speed", attribute, HDF5_COMPRESSION_NONE, 64);
        vector->WriteRow(std::vector<double>{1.0});
        vector->CommitRows();
        return vector;
      }},
    {"variable strings",
      [](HDF5File& file, HDF5Attribute* attribute) {
        auto* vector = new HDF5VectorVariableString(&file, "Speed", nullptr, attribute, HDF5_COMPRESSION_NONE, 64);
        vector->WriteRow("fast");
        vector->CommitRows();
        return vector;
      }},
    {"array",
      [](HDF5File& file, HDF5Attribute* attribute) {
        auto* array = new HDF5ArrayDouble(&file, "Speed", attribute, HDF5_COMPRESSION_NONE, 64);
        array->WriteRow(std::vector<double>{1.0, 2.0});
        array->CommitRows();
        return array;
      }},
    {"compound table, whose column attributes are its own",
      [](HDF5File& file, HDF5Attribute*) {
        HDF5AttributeList columns;
        columns.emplace_back("Speed", "_Description", "ground speed", 32);
        HDF5ConversionList layout;
        int rowLength = 0;
        layout.emplace_back(UTILS::VT_FLOAT64, &rowLength, nullptr);
        auto* table = new HDF5Compound(&file, "Speed", columns, layout);
        // The temporary row is gone after this statement, so WriteRow has to take the values
        // before it returns.
        table->WriteRow(1, std::vector<double>{1.0}.data());
        table->CommitRows();
        return table;
      }},
  };
  kelTest::ScratchDirectory scratch;
  for (const auto& c : cases)
  {
    // The run with the name left free is the control: the same steps must then close without an
    // error.
    for (const bool taken : {false, true})
    {
      SCOPED_TRACE(std::string(c.kind) + (taken ? ", the attribute's name taken" : ""));
      const std::string path = scratch.file("dataset.h5");
      HDF5File file(path, HDF5_COMPRESSION_NONE);
      // Declared after the file and so destroyed before it, which is why the file is closed
      // explicitly while this attribute still lives.
      HDF5ParameterAttribute attribute("Speed", "m/s", "ground speed");
      HDF5Container* dataset = c.write(file, &attribute);
      ASSERT_GT(dataset->GetDataSet(), 0);
      if (taken)
      {
        // Takes the name Speed_Description, which each of the four kinds tries to store as it
        // closes.
        ASSERT_TRUE(HDF5Attribute("Speed", "_Description", "taken", 32).Write(dataset->GetDataSet()));
      }
      file.Close();
      EXPECT_EQ(file.GetError() != 0, taken);
    }
  }
}

// The C++ type of the argument decides how a scalar is stored, hence the cast and the suffix on
// the numbers. Flags become the texts True and False in 8 bytes.
TEST(HDF5ObjectTree, ScalarsAreStoredWithTheirTypes)
{
  kelTest::ScratchDirectory scratch;
  // Lives outside the block because the dump is made after the file object has gone.
  std::string kept;
  {
    HDF5File file(scratch.file("scalars.h5"), HDF5_COMPRESSION_DEFLATE);
    auto* group = new HDF5Group(&file, "Meta", HDF5_COMPRESSION_FROM_PARENT);
    EXPECT_EQ(HDF5AddScalar(group, "text", std::string("hello")), 0);
    EXPECT_EQ(HDF5AddScalar(group, "yes", true), 0);
    EXPECT_EQ(HDF5AddScalar(group, "no", false), 0);
    EXPECT_EQ(HDF5AddScalar(group, "double", 2.5), 0);
    EXPECT_EQ(HDF5AddScalar(group, "ushort", static_cast<unsigned short>(7)), 0);
    EXPECT_EQ(HDF5AddScalar(group, "ulong", 9ul), 0);
    EXPECT_LT(HDF5AddScalar(group, "text", std::string("again")), 0);
    file.Close();
    // The refused scalar fails the file, which does not take the place of its name: it is read where it is kept.
    kept = file.keepIncomplete();
  }
  const std::string dump = hdf5test::h5dump("", kept);
  const std::string text = hdf5test::block(dump, "DATASET", "text");
  // Five characters and the closing NUL.
  EXPECT_NE(text.find("STRSIZE 6;"), std::string::npos) << dump;
  EXPECT_NE(text.find("\"hello\""), std::string::npos) << dump;
  EXPECT_NE(hdf5test::block(dump, "DATASET", "yes").find("STRSIZE 8;"), std::string::npos) << dump;
  EXPECT_NE(hdf5test::block(dump, "DATASET", "yes").find("\"True\""), std::string::npos) << dump;
  EXPECT_NE(hdf5test::block(dump, "DATASET", "no").find("\"False\""), std::string::npos) << dump;
  EXPECT_NE(hdf5test::block(dump, "DATASET", "double").find("H5T_IEEE_F64LE"), std::string::npos) << dump;
  EXPECT_NE(hdf5test::block(dump, "DATASET", "ushort").find("H5T_STD_U16LE"), std::string::npos) << dump;
  EXPECT_NE(hdf5test::block(dump, "DATASET", "ulong").find("H5T_STD_U64LE"), std::string::npos) << dump;
  // The element index in front makes this match the value itself and not a 9 somewhere else in the
  // block.
  EXPECT_NE(hdf5test::block(dump, "DATASET", "ulong").find("(0): 9"), std::string::npos) << dump;
}

}
