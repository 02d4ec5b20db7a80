/*
 * Checks the cells, sort values and titles of the data list's columns against a real memory store.
 * A visitor walks a default message and fills a shared column list; the tests then find a column
 * by its title and hand it an entity id and a message, or null, as the row. Expected texts such as
 * "distance(7)" come from a recording formatter, so they show which formatting call a column chose
 * and with what number. The time, late and name columns are built directly, without the visitor.
 * The field dictionary is one global instance that must exist before columns are made or looked
 * up.
 */
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "extensions/databrowser/ColumnDefinitions.h"
#include "plugins/common/prefsdictionary/FieldDictionary.h"
#include "plugins/common/prefsdictionary/test/RecordingFormatter.h"
#include "kelData/MemoryDataStore.h"
#include "kelData/kelData.pb.h"
#include "utils/qt/UnitContextAdapter.h"

namespace
{

using Orvane::DataBrowser::ColumnCreateVisitor;
using Orvane::DataBrowser::CommandFieldColumnDefinition;
using Orvane::DataBrowser::DataListColumnDefinition;
using Orvane::DataBrowser::EntityNameColumnDefinition;
using Orvane::DataBrowser::PassThroughFieldColumnDefinition;
using Orvane::DataBrowser::TimeColumnDefinition;
using Orvane::DataBrowser::TimeLateColumnDefinition;
using Orvane::Dictionary::FieldDictionary;

// UTF-8 bytes of a letter outside ASCII, so reading them in another encoding would change the
// text. The escape ends after 85 because the following "l" is no hex digit.
const char* const UTF8_NAME = "\xc3\x85lpha, \"north\"";

/// A real memory store with one platform of a UTF-8 name, a beam whose only update lies at 10 s,
/// a projector and a custom rendering, and the field dictionary over it.
class ColumnDefinitionsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    kelData::DataStore::Transaction txn;
    platform_ = store_.addPlatform(&txn)->id();
    store_.mutable_commonPrefs(platform_, &txn)->set_name(UTF8_NAME);
    beam_ = store_.addBeam(&txn)->id();
    projector_ = store_.addProjector(&txn)->id();
    rendering_ = store_.addCustomRendering(&txn)->id();
    txn.commit();
    // The beam is committed first, and its update follows in a transaction of its own.
    kelData::DataStore::Transaction updateTxn;
    store_.addBeamUpdate(beam_, &updateTxn)->set_time(10);
    updateTxn.commit();
    FieldDictionary::create(&store_);
  }

  void TearDown() override
  {
    // The list is a fixture member and would otherwise outlive the dictionary, which is destroyed
    // on the next line, before the members are.
    columns_.clear();
    FieldDictionary::destroy();
  }

  /// The columns of the leaf fields of a default message of type M.
  template <class ColumnT, class M>
  void createColumns()
  {
    // The visitor appends to the fixture's list, so a second call adds to the columns already
    // there unless the list is cleared first.
    ColumnCreateVisitor<ColumnT> visitor(formatter_, columns_);
    UTILS::protobuf::MessageVisitor::visit(M(), visitor, "");
  }

  /// The column titled as the dictionary entry of the field name, or null.
  const DataListColumnDefinition* column(const std::string& name) const
  {
    // The name must be known to the dictionary, as the entry is used without a null check. Nested
    // fields take a dotted path such as "commonPrefs.name". The result belongs to the list and is
    // valid until that is cleared.
    const QString title = QString::fromStdString(FieldDictionary::instance()->field(name)->qualifiedFriendlyName());
    for (const std::unique_ptr<DataListColumnDefinition>& candidate : columns_)
    {
      if (candidate->title() == title)
        return candidate.get();
    }
    return nullptr;
  }

  kelData::MemoryDataStore store_;
  kelData::ObjectId platform_ = 0;
  kelData::ObjectId beam_ = 0;
  kelData::ObjectId projector_ = 0;
  kelData::ObjectId rendering_ = 0;
  // Declared before the column list, so it is destroyed after the columns that were given it.
  const Orvane::Dictionary::Test::RecordingFormatter formatter_;
  UTILS::UnitContextAdapter unitContext_;
  Orvane::DataBrowser::ColumnList columns_;
};

TEST_F(ColumnDefinitionsTest, VisitorMakesOneColumnPerLeafFieldInDeclarationOrder)
{
  // The repeated sub-message of the points yields no column on a default message.
  createColumns<PassThroughFieldColumnDefinition, kelData::LobGroupUpdate>();
  ASSERT_EQ(1u, columns_.size());
  columns_.clear();
  createColumns<PassThroughFieldColumnDefinition, kelData::BeamUpdate>();
  ASSERT_EQ(4u, columns_.size());
  const char* const names[] = {"time", "azimuth", "elevation", "range"};
  for (size_t index = 0; index < columns_.size(); ++index)
  {
    // Comparing by index checks the order too; a lookup by title would accept the columns in any
    // order.
    EXPECT_EQ(QString::fromStdString(FieldDictionary::instance()->field(names[index])->qualifiedFriendlyName()),
      columns_[index]->title()) << names[index];
  }
}

TEST_F(ColumnDefinitionsTest, FieldCellsGiveTextAndTypedSortValues)
{
  createColumns<PassThroughFieldColumnDefinition, kelData::BeamUpdate>();
  kelData::BeamUpdate update;
  update.set_time(5);
  update.set_range(7);
  const DataListColumnDefinition* range = column("range");
  const DataListColumnDefinition* azimuth = column("azimuth");
  ASSERT_NE(nullptr, range);
  ASSERT_NE(nullptr, azimuth);
  EXPECT_EQ("distance(7)", range->text(beam_, &update).toStdString());
  // The sort value is the plain double, not the formatted text, so that 10 can sort after 7.
  EXPECT_EQ(QVariant(7.0), range->value(beam_, &update));
  // An unset field and a missing row show nothing.
  EXPECT_TRUE(azimuth->text(beam_, &update).isEmpty());
  EXPECT_FALSE(azimuth->value(beam_, &update).isValid());
  EXPECT_TRUE(range->text(beam_, nullptr).isEmpty());
  EXPECT_FALSE(range->value(beam_, nullptr).isValid());
}

TEST_F(ColumnDefinitionsTest, StringsShowAsUtf8WithoutSortValueAndRepeatedFieldsDoNotSort)
{
  createColumns<PassThroughFieldColumnDefinition, kelData::PlatformPrefs>();
  kelData::PlatformPrefs prefs;
  prefs.mutable_commonprefs()->set_name(UTF8_NAME);
  prefs.add_gogfile("a.gog");
  prefs.add_gogfile("b.gog");
  const DataListColumnDefinition* name = column("commonPrefs.name");
  const DataListColumnDefinition* gog = column("gogFile");
  ASSERT_NE(nullptr, name);
  ASSERT_NE(nullptr, gog);
  EXPECT_EQ(QString::fromUtf8(UTF8_NAME), name->text(platform_, &prefs));
  EXPECT_FALSE(name->value(platform_, &prefs).isValid());
  EXPECT_FALSE(gog->text(platform_, &prefs).isEmpty());
  EXPECT_FALSE(gog->value(platform_, &prefs).isValid());
}

TEST_F(ColumnDefinitionsTest, EnumerationsSortByTheirDisplayText)
{
  createColumns<PassThroughFieldColumnDefinition, kelData::BeamPrefs>();
  kelData::BeamPrefs prefs;
  prefs.set_beamdrawmode(kelData::BeamPrefs::SOLID);
  const DataListColumnDefinition* mode = column("beamDrawMode");
  ASSERT_NE(nullptr, mode);
  const QVariant value = mode->value(beam_, &prefs);
  // The type is checked first because toString would also turn a number into text.
  ASSERT_EQ(QMetaType::QString, static_cast<int>(value.type()));
  EXPECT_EQ(mode->text(beam_, &prefs), value.toString());
}

TEST_F(ColumnDefinitionsTest, CommandCellsShowOnlyTheSetPreferencesAndClear)
{
  createColumns<CommandFieldColumnDefinition<kelData::BeamCommand>, kelData::BeamPrefs>();
  const DataListColumnDefinition* offset = column("azimuthOffset");
  ASSERT_NE(nullptr, offset);
  kelData::BeamCommand empty;
  empty.set_time(1);
  kelData::BeamCommand sets;
  sets.set_time(2);
  sets.mutable_updateprefs()->set_azimuthoffset(0.5);
  // Copied while the offset is set, so the clear command still carries 0.5 besides its flag.
  kelData::BeamCommand clear = sets;
  clear.set_isclearcommand(true);
  const kelData::BeamUpdate otherType;
  for (const std::unique_ptr<DataListColumnDefinition>& column : columns_)
  {
    EXPECT_TRUE(column->text(beam_, &empty).isEmpty()) << column->title().toStdString();
    EXPECT_TRUE(column->text(beam_, &otherType).isEmpty()) << column->title().toStdString();
    // Only the offset is set in these two commands, so each other column must stay empty, even for
    // the clear command.
    if (column.get() != offset)
    {
      EXPECT_TRUE(column->text(beam_, &sets).isEmpty()) << column->title().toStdString();
      EXPECT_TRUE(column->text(beam_, &clear).isEmpty()) << column->title().toStdString();
    }
  }
  EXPECT_EQ("angle(0.5,0,0)", offset->text(beam_, &sets).toStdString());
  // The clear flag replaces the cell's text only; the sort value is still the 0.5 the command
  // carries.
  EXPECT_EQ("Clear", offset->text(beam_, &clear).toStdString());
  EXPECT_EQ(QVariant(0.5), offset->value(beam_, &clear));
}

TEST_F(ColumnDefinitionsTest, TimeColumnFollowsTheZoneInItsTitle)
{
  const TimeColumnDefinition<kelData::BeamUpdate> time(formatter_, unitContext_);
  kelData::BeamUpdate update;
  update.set_time(5);
  EXPECT_EQ("time(5)", time.text(beam_, &update).toStdString());
  EXPECT_EQ(QVariant(5.0), time.value(beam_, &update));
  EXPECT_EQ("Time", time.title().toStdString());
  // The same column object gives the new title, so the zone is read when the title is asked for,
  // not at construction.
  unitContext_.setTimeZone(kelCore::TIMEZONE_LOCAL);
  EXPECT_EQ("Time (Local)", time.title().toStdString());
  const kelData::BeamCommand otherType;
  EXPECT_TRUE(time.text(beam_, &otherType).isEmpty());
  EXPECT_FALSE(time.value(beam_, &otherType).isValid());
}

TEST_F(ColumnDefinitionsTest, LateColumnCountsFromTheLastUpdateAtTheStoreTime)
{
  TimeLateColumnDefinition late(nullptr);
  EXPECT_EQ("Late", late.title().toStdString());
  EXPECT_TRUE(late.text(beam_, nullptr).isEmpty());
  late.setDataStore(&store_);
  // Store time, entity and expected text. The beam's only update lies at 10 s: at 5 s none has
  // come yet, giving -1, and at 12.5 s the result is 12.5 - 10 = 2.5. The other three entities
  // were given no update; the projector still yields 0, the custom rendering and the platform -1.
  const struct
  {
    double time;
    kelData::ObjectId* id;
    const char* text;
  } table[] = {
    {5, &beam_, "-1"},
    {10, &beam_, "0"},
    {12.5, &beam_, "2.5"},
    {12.5, &rendering_, "-1"},
    {12.5, &projector_, "0"},
    {12.5, &platform_, "-1"},
  };
  for (const auto& row : table)
  {
    // The column takes the current time from the store, so the store must be moved before the text
    // is read.
    store_.update(row.time);
    EXPECT_EQ(row.text, late.text(*row.id, nullptr).toStdString()) << row.time << " " << *row.id;
    EXPECT_FALSE(late.value(*row.id, nullptr).isValid());
  }
}

TEST_F(ColumnDefinitionsTest, NameColumnReadsTheStoreOnEveryCall)
{
  EntityNameColumnDefinition name(nullptr);
  EXPECT_EQ("Entity Name", name.title().toStdString());
  EXPECT_TRUE(name.text(platform_, nullptr).isEmpty());
  name.setDataStore(&store_);
  EXPECT_EQ(QString::fromUtf8(UTF8_NAME), name.text(platform_, nullptr));
  kelData::DataStore::Transaction txn;
  store_.mutable_commonPrefs(platform_, &txn)->set_name("renamed");
  txn.commit();
  // The column object is the one used before the renaming, so a name kept from the first call
  // would fail here.
  EXPECT_EQ("renamed", name.text(platform_, nullptr).toStdString());
  EXPECT_FALSE(name.value(platform_, nullptr).isValid());
}

}
