/*
 * Saves a small stored-data table to disk and checks the bytes, the messages and the files left
 * behind. The fixture fills a real item model from a store, with a name column that can hold
 * awkward text and a time column that the recording formatter writes predictably, as in "time(1)".
 * Plain output is compared byte by byte, while quoted output is read back by Python's csv module,
 * so the check does not depend on the program's own idea of the format. The failure tests look at
 * the return value, the one message raised and the state of the folder.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <gtest/gtest.h>
#include "extensions/databrowser/ColumnDefinitions.h"
#include "extensions/databrowser/DataTabSaveFunctions.h"
#include "extensions/databrowser/ProtobufItemModel.h"
#include "plugins/common/prefsdictionary/test/RecordingFormatter.h"
#include "kelData/MemoryDataStore.h"
#include "kelData/kelData.pb.h"
#include "testing/NotifyCapture.h"
#include "testing/ScopedFileSizeLimit.h"
#include "testing/ScratchDirectory.h"
#include "utils/qt/UnitContextAdapter.h"

namespace
{

using Orvane::DataBrowser::DataTabSaveFunctions;
using Orvane::DataBrowser::EntityNameColumnDefinition;
using Orvane::DataBrowser::ProtobufItemModel;
using Orvane::DataBrowser::TimeColumnDefinition;

/// The table's columns: the entity's name and the platform update's time.
Orvane::DataBrowser::ColumnList saveTableColumns(kelData::DataStore& store, const kelCore::TextFormatter& formatter,
  const UTILS::UnitContext& unitContext)
{
  // The order of the two columns here is the order of the header and of the cells that the tests
  // expect in the file.
  Orvane::DataBrowser::ColumnList columns;
  columns.push_back(std::make_unique<EntityNameColumnDefinition>(&store));
  columns.push_back(std::make_unique<TimeColumnDefinition<kelData::PlatformUpdate>>(formatter, unitContext));
  return columns;
}

// Reads in binary mode so that line ends arrive unchanged. A file that cannot be opened gives an
// empty text, just like an empty file, so callers compare with text that is not empty.
std::string contents(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// The rows of the file as Python's csv module reads them, cells separated by ", ".
std::vector<QStringList> readWithPython(const std::string& path)
{
  QProcess python;
  // Python opens the file with newline='' so that line breaks inside quoted cells stay as written.
  // skipinitialspace drops the blank written after each comma; a cell that starts with a blank
  // must therefore be quoted to keep it. JSON brings the cells back with commas, quotes and line
  // breaks intact.
  python.start(QStringLiteral(PYTHON3_PROGRAM),
    {QStringLiteral("-c"),
      QStringLiteral("import csv, json, sys\n"
                     "with open(sys.argv[1], encoding='utf-8', newline='') as f:\n"
                     "    print(json.dumps(list(csv.reader(f, skipinitialspace=True))))\n"),
      QString::fromStdString(path)});
  // -1 waits without a time limit. If Python fails, these checks report it and no rows come back,
  // which the caller notices by the count.
  EXPECT_TRUE(python.waitForFinished(-1));
  EXPECT_EQ(0, python.exitCode()) << python.readAllStandardError().toStdString();
  std::vector<QStringList> rows;
  for (const QJsonValue& row : QJsonDocument::fromJson(python.readAllStandardOutput()).array())
  {
    QStringList cells;
    for (const QJsonValue& cell : row.toArray())
      cells << cell.toString();
    rows.push_back(cells);
  }
  return rows;
}

/// A stored-data table of platform updates over a real store: the platform's name and the time.
class DataTabSaveFunctionsTest : public ::testing::Test
{
protected:
  /// A model with one row per name, each a platform of that name with an update at its row number.
  void fill(const std::vector<QString>& names)
  {
    ProtobufItemModel::Rows rows;
    double time = 0;
    for (const QString& name : names)
    {
      // One transaction per name: the platform and its name are committed together before the row
      // that refers to its id is added.
      kelData::DataStore::Transaction txn;
      const kelData::ObjectId id = store_.addPlatform(&txn)->id();
      store_.mutable_commonPrefs(id, &txn)->set_name(name.toStdString());
      txn.commit();
      kelData::PlatformUpdate update;
      // The time is raised before it is used, so the first row has time 1 and the second time 2.
      update.set_time(++time);
      rows.addRow(id, update);
    }
    model_.updateTo(rows);
  }

  kelData::MemoryDataStore store_;
  const Orvane::Dictionary::Test::RecordingFormatter formatter_;
  UTILS::UnitContextAdapter unitContext_;
  // Declared after the store, the formatter and the unit context, because its columns are built
  // from all three when the fixture is constructed.
  ProtobufItemModel model_{nullptr, saveTableColumns(store_, formatter_, unitContext_)};
  kelTest::ScratchDirectory scratch_;
};

TEST_F(DataTabSaveFunctionsTest, PlainCellsAreWrittenAsShown)
{
  fill({QStringLiteral("alpha"), QStringLiteral("bravo two")});
  const std::string path = scratch_.file("plain.csv");
  ASSERT_EQ(0, DataTabSaveFunctions::saveToFile(model_, QString::fromStdString(path)));
  // Cells without special characters stay unquoted, a comma and a blank separate them, and the
  // last row ends with a line break too.
  EXPECT_EQ("Entity Name, Time\nalpha, time(1)\nbravo two, time(2)\n", contents(path));
}

TEST_F(DataTabSaveFunctionsTest, CellsWithSeparatorsQuotesAndLineBreaksReadBackWithPython)
{
  // Each special character has a name of its own, and the last name combines comma, quotes and a
  // two-character line break. The non-ASCII name tests the encoding, as the reader expects UTF-8.
  // Python's default reader takes a doubled quote as one quote and a backslash as plain text.
  const std::vector<QString> names = {
    QStringLiteral("alpha"),
    QStringLiteral("comma, name"),
    QStringLiteral("say \"hi\""),
    QStringLiteral("two\nlines"),
    QStringLiteral("carriage\rreturn"),
    QStringLiteral(" leading blank"),
    QString::fromUtf8("\xc3\x85lpha \xc3\x98st \xe2\x80\x93 \xce\xa9"),
    QStringLiteral("all, \"three\"\r\nkinds"),
  };
  fill(names);
  const std::string path = scratch_.file("quoted.csv");
  ASSERT_EQ(0, DataTabSaveFunctions::saveToFile(model_, QString::fromStdString(path)));
  const std::vector<QStringList> rows = readWithPython(path);
  // Eight names and the header make nine rows. A line break written without quotes would split a
  // row and change this number, so it is checked before rows are indexed.
  ASSERT_EQ(names.size() + 1, rows.size());
  EXPECT_EQ((QStringList{"Entity Name", "Time"}), rows[0]);
  for (size_t row = 0; row < names.size(); ++row)
    EXPECT_EQ((QStringList{names[row], QStringLiteral("time(%1)").arg(row + 1)}), rows[row + 1]) << row;
}

TEST_F(DataTabSaveFunctionsTest, FailuresAreReportedAndWriteNothing)
{
  const std::string missingFolder = scratch_.file("missing/table.csv");
  // The case without rows has to come first: the model starts empty and is filled by the cases
  // after it. The others try an empty path, a folder that does not exist and a path that is itself
  // a folder.
  const struct
  {
    bool rows;
    std::string file;
    std::string message;
  } table[] = {
    {false, scratch_.file("empty.csv"), "No data to save"},
    {true, "", "No file destination"},
    {true, missingFolder,
      "Unable to write to specified file: Could not write " + missingFolder + ": No such file or directory"},
    {true, scratch_.path(), "Unable to write to specified file: Could not write " + scratch_.path() + ": Is a directory"},
  };
  for (const auto& row : table)
  {
    if (row.rows)
      fill({QStringLiteral("alpha")});
    // A new capture per case, made after the model is filled, so that the count of one covers this
    // save alone.
    kelTest::NotifyCapture capture;
    EXPECT_EQ(-1, DataTabSaveFunctions::saveToFile(model_, QString::fromStdString(row.file))) << row.message;
    ASSERT_EQ(1u, capture.messages().size()) << row.message;
    EXPECT_EQ(kelNotify::NOTIFY_ERROR, capture.messages()[0].severity);
    EXPECT_EQ(row.message, capture.messages()[0].text);
  }
  // Refusing to save must happen before the file is opened, or an empty file would be left here.
  EXPECT_FALSE(std::ifstream(scratch_.file("empty.csv")).good());
}

TEST_F(DataTabSaveFunctionsTest, ASaveThatFailsPartWayKeepsTheOldFile)
{
  std::vector<QString> names;
  for (int i = 0; i < 400; ++i)
    names.push_back(QStringLiteral("platform number %1").arg(i));
  fill(names);
  // The old table differs from the new one in its row, so a partial or complete overwrite would be
  // seen.
  const std::string path = scratch_.write("table.csv", "Entity Name, Time\nthe old row, time(7)\n");
  kelTest::NotifyCapture capture;
  {
    // The table is several times larger than the files may grow.
    const kelTest::ScopedFileSizeLimit limit(2048);
    EXPECT_EQ(-1, DataTabSaveFunctions::saveToFile(model_, QString::fromStdString(path)));
  }
  EXPECT_EQ("Entity Name, Time\nthe old row, time(7)\n", contents(path));
  ASSERT_EQ(1u, capture.messages().size());
  // Position 0 means that the message starts with this text. The system's reason follows it and is
  // left open.
  EXPECT_EQ(0u, capture.messages()[0].text.find("Unable to write to specified file: Could not write " + path + ": "))
    << capture.messages()[0].text;
  // No part of the new table is left beside the old one.
  EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(scratch_.path()), std::filesystem::directory_iterator()));
}

}
