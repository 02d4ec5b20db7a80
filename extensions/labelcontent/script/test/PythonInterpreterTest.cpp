// Each test starts and ends the process's runtime itself: ctest runs each in a process of its own.

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <gtest/gtest.h>
#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "kelData/DataTableManager.h"
#include "kelData/MemoryDataStore.h"
#include "utils/qt/UnitRegistry.h"
#include "extensions/labelcontent/script/PythonInterpreter.h"
#include "testing/EnvironmentGuard.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"

namespace {

using Orvane::LabelContent::PythonInterpreter;

// Replaces what the file held. The temporary stream closes at the end of the statement, so the
// text is on disk when the function returns and Python can import it.
void writeFile(const std::string& path, const std::string& text)
{
  std::ofstream(path) << text;
}

/// A data store with one named platform and stand-ins of the plug-in API
/// modules on the Python path, beside the staged Format module.
class PythonInterpreterTest : public ::testing::Test
{
protected:
  // Prepares everything an interpreter reads when it starts. The engine starts with the first
  // script and not in the constructor, so a test may still change the environment after this and
  // before its first interpret().
  PythonInterpreterTest()
    : formatter_(&units_)
  {
    // Empty files will do: the start only has to be able to import the three names.
    for (const char* module : {"DOVeri", "ZADezuri", "PIORVANE"})
      writeFile(modules_.path() + "/" + module + ".py", "");
    environment_.set("PYTHONPATH", modules_.path() + ":" FORMAT_MODULE_DIR);
    environment_.set("PYTHONHOME", PYTHON_HOME);
    // Keeps a user module folder set on the machine out of the tests; the last test sets one
    // itself.
    environment_.unset("ORVANE_HOME");
    kelData::DataStore::Transaction txn;
    platform_ = store_.addPlatform(&txn)->id();
    // This name appears in the error lines, as in "Label Script 'Eagle' Error: ...".
    store_.mutable_commonPrefs(platform_, &txn)->set_name("Eagle");
    txn.commit();
  }

  std::unique_ptr<PythonInterpreter> interpreter()
  {
    // The server and the view may be null. The interpreter keeps references to formatter_ and
    // store_, so it must be gone before the fixture; a local of the test body is.
    return std::make_unique<PythonInterpreter>(nullptr, &registry_, formatter_, store_, nullptr);
  }

  /// Adds a generic-data record at time 0 and moves the store to time 1.
  void addGenericData(const std::string& key, const std::string& value)
  {
    kelData::DataStore::Transaction txn;
    kelData::GenericData* data = store_.addGenericData(platform_, &txn);
    data->set_time(0.0);
    kelData::GenericData::Entry* entry = data->add_entry();
    entry->set_key(key);
    entry->set_value(value);
    txn.commit();
    // The update follows the commit, so the new record is already in the store when its time moves
    // past 0.
    store_.update(1.0);
  }

  kelTest::ScratchDirectory modules_;
  kelTest::EnvironmentGuard environment_;
  UTILS::UnitRegistry registry_;
  // Declared before formatter_, whose constructor takes its address; members are built in the
  // order of declaration.
  kelCore::UnitContextAdapter units_;
  kelCore::UnitContextFormatter formatter_;
  kelData::MemoryDataStore store_;
  kelData::ObjectId platform_ = 0;
};

// The point text runs before the script, which can therefore read point.x as 7.5. A script without
// a return gives an empty line, a number is turned into text, and a body that is indented already
// is accepted.
TEST_F(PythonInterpreterTest, ScriptsAreTheBodyOfAFunctionWhoseValueIsTheLine)
{
  const auto python = interpreter();
  struct Case { const char* script; const char* line; };
  const Case cases[] = {
    {"return 'abc'", "abc"},
    {"x = 1", ""},
    {"return 5", "5"},
    {"v = 'two lines'\nreturn v", "two lines"},
    {"  if True:\n    return 'indented'", "indented"},
    {"return id", nullptr},
    {"return '%.1f' % point.x", "7.5"},
    {"", ""},
  };
  for (const Case& c : cases)
  {
    // A null line stands for the platform's id, which is known only when the test runs.
    const std::string expected = c.line ? c.line : std::to_string(platform_);
    EXPECT_EQ(expected, python->interpret(3.0, platform_, "class P: pass\npoint = P()\npoint.x = 7.5", c.script))
      << c.script;
  }
}

// Cuts the label code out of the sample rules file and runs it as a user's label would. The
// captures are in place before the first script, so output from the engine's start would fail the
// test too.
TEST_F(PythonInterpreterTest, TheSampleRulesLabelCodeGivesItsLineAndWritesNothing)
{
  std::ifstream rules(SAMPLES_DIR "/labels.rul");
  // The extra parentheses make this a variable; without them the line would declare a function.
  const std::string text((std::istreambuf_iterator<char>(rules)), std::istreambuf_iterator<char>());
  const std::string rule = "ruleName=LabelCode ruleValue=\"";
  const size_t start = text.find(rule);
  // Must stop the test: with npos the sums below would wrap around and cut out some unrelated
  // text. A file that cannot be opened gives empty text and ends here as well.
  ASSERT_NE(std::string::npos, start) << text;
  const size_t code = start + rule.size();
  // The code runs from behind the opening quote to the next double quote. The searched text is 30
  // characters long, so a match at 100 puts the code at 130, and a closing quote at 150 leaves 20
  // characters. The code itself can therefore hold no double quote.
  const std::string script = text.substr(code, text.find('"', code) - code);
  const auto python = interpreter();
  kelTest::NotifyCapture notes;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const std::string line = python->interpret(0, platform_, "", script);
  // Ends this capture before the first expectation, so that a failure message is not swallowed.
  const std::string error = testing::internal::GetCapturedStderr();
  EXPECT_EQ("", testing::internal::GetCapturedStdout()) << script;
  EXPECT_EQ("", error);
  EXPECT_EQ("platform " + std::to_string(platform_), line) << script;
  EXPECT_EQ("", notes.text());
}

TEST_F(PythonInterpreterTest, FormatHoldsTheLabelFormatterAndUnitsOfTheEngine)
{
  const auto python = interpreter();
  // The product is nonzero only if both addresses are, and %d writes the comparison's True as 1.
  // The unit objects are not the test's own, so only their presence can be checked.
  const std::string addresses = python->interpret(0, platform_, "",
    "import Format\nreturn '%d %d' % (Format.formatter, Format.unitFormatter * Format.unitContext != 0)");
  EXPECT_EQ(std::to_string(reinterpret_cast<uintptr_t>(&formatter_)) + " 1", addresses);
}

// The message tells which step failed. A script that raises does so when its function is
// evaluated, hence eval(); a syntax error in the script or in the point text shows while
// statements are run, hence voideval().
TEST_F(PythonInterpreterTest, FailingScriptsShowTheEnginesMessage)
{
  const auto python = interpreter();
  kelTest::NotifyCapture notes;
  EXPECT_EQ("Error in eval().", python->interpret(0, platform_, "", "raise ValueError('no')"));
  EXPECT_EQ("Error in voideval().", python->interpret(0, platform_, "", "return (")) << "a syntax error";
  EXPECT_EQ("Error in voideval().", python->interpret(0, platform_, "point = (", "return 1"));
  EXPECT_EQ("abc", python->interpret(0, platform_, "", "return 'abc'")) << "the next run is unharmed";
}

// Errors are compared with those reported last, not with those of the previous run. The sequence
// is missing, missing, no error, missing, and it writes one line in all.
TEST_F(PythonInterpreterTest, CallbackErrorsAreReportedOncePerChange)
{
  addGenericData("Callsign", "Eagle One");
  const auto python = interpreter();
  kelTest::NotifyCapture notes;
  EXPECT_EQ("Eagle One", python->interpret(1, platform_, "", "return genericData('Callsign')"));
  EXPECT_EQ("", notes.text());

  const std::string missing = "return genericData('Missing')";
  const std::string warning = "Label Script 'Eagle' Error: GenericData: Invalid tag 'Missing'";
  EXPECT_EQ("", python->interpret(1, platform_, "", missing));
  EXPECT_EQ("", python->interpret(1, platform_, "", missing));
  // Reads a tag that exists and cuts the value to nothing, so the run has no error but still an
  // empty line.
  EXPECT_EQ("", python->interpret(1, platform_, "", "return genericData('Callsign')[:0]"));
  EXPECT_EQ("", python->interpret(1, platform_, "", missing));
  EXPECT_EQ(warning, notes.text()) << "written once: runs without errors leave the reported ones";

  // Drops only the captured text; the interpreter still remembers what it has reported.
  notes.clear();
  // Both functions answer empty text on an error, so the sum works and the line is empty. The two
  // errors differ from the reported one and are written in the order of the calls.
  EXPECT_EQ("", python->interpret(1, platform_, "", "return categoryData('Kind') + dataTable('None', 0)"));
  EXPECT_EQ("Label Script 'Eagle' Error: CategoryData: Invalid Category Name 'Kind'\n"
    "Label Script 'Eagle' Error: DataTable: Invalid Table Name 'None'", notes.text());
}

// Two ways to read nothing: a value of "ClearGenData" is taken as cleared and gives no error,
// while an entity that the store does not know gives one for each call.
TEST_F(PythonInterpreterTest, TheClearMarkerReadsEmptyAndAnEntityWithoutDataIsNoted)
{
  addGenericData("Gone", "ClearGenData");
  const auto python = interpreter();
  kelTest::NotifyCapture notes;
  EXPECT_EQ("[]", python->interpret(1, platform_, "", "return '[' + genericData('Gone') + ']'"));
  EXPECT_EQ("", notes.text()) << "the clear marker is no error";
  // The store holds a single platform, so this id belongs to none.
  const kelData::ObjectId unknown = platform_ + 100;
  EXPECT_EQ("[]", python->interpret(1, unknown, "", "return '[' + genericData('Gone') + categoryData('Kind') + ']'"));
  // Equal errors within one run are both written; only a repeat in a later run is held back. The
  // name is empty because the entity has none.
  EXPECT_EQ("Label Script '' Error: Invalid Entity ID\nLabel Script '' Error: Invalid Entity ID", notes.text());
}

TEST_F(PythonInterpreterTest, ResetEmptiesTheCacheThatScriptsKeepBetweenRuns)
{
  const auto python = interpreter();
  // The engine has not started, so there is no cache to empty and this call must not create one;
  // the script below then fails on the unknown name.
  python->reset();
  EXPECT_EQ("Error in eval().", python->interpret(0, platform_, "", "return len(GlobalCache)"))
    << "a reset before the start does nothing";
  // Now the runtime is up, and the same call gives scripts an empty GlobalCache.
  python->reset();
  EXPECT_EQ("1", python->interpret(0, platform_, "", "GlobalCache['runs'] = 1\nreturn len(GlobalCache)"));
  // A script's own variables end with its function; the cache is what carries a value from one run
  // to the next.
  EXPECT_EQ("1", python->interpret(0, platform_, "", "return GlobalCache['runs']"));
  python->reset();
  EXPECT_EQ("0", python->interpret(0, platform_, "", "return len(GlobalCache)"));
}

/// A data store whose generic and category data cannot be read: the one throws something that is no
/// standard exception, the other a standard one.
class UnreadableStore : public kelData::MemoryDataStore
{
public:
  // An int has no what(), so the caller has no text to pass on to Python.
  const kelData::GenericDataSlice* genericDataSlice(kelData::ObjectId) const override { throw 7; }
  const kelData::CategoryDataSlice* categoryDataSlice(kelData::ObjectId) const override
  {
    throw std::runtime_error("Category data unreadable");
  }
};

// A C++ exception must not pass through Python's frames. Each function turns it into a
// RuntimeError that the script can catch: a standard exception keeps its text, anything else gets
// a general one.
TEST_F(PythonInterpreterTest, ACallbackThatThrowsRaisesAPythonErrorInTheScript)
{
  const UnreadableStore unreadable;
  // Reads the unreadable store in place of the fixture's.
  PythonInterpreter python(nullptr, &registry_, formatter_, unreadable, nullptr);
  const std::string catching = "try:\n  return NAME('Kind')\nexcept RuntimeError as e:\n  return 'raised: ' + str(e)";
  const auto script = [&catching](const std::string& name) {
    // Works on a copy, so the second call finds the placeholder again. The lambda returns a string
    // by value, although replace() answers a reference to this local.
    std::string text = catching;
    return text.replace(text.find("NAME"), 4, name);
  };
  EXPECT_EQ("raised: Error converting return value.", python.interpret(1, 0, "", script("genericData")));
  EXPECT_EQ("raised: Category data unreadable", python.interpret(1, 0, "", script("categoryData")));
}

// Cells are read at the time passed to interpret(); the store's own time is not moved here. The
// only row is at 10, so a run at 12 finds it and a run at 9 finds nothing.
TEST_F(PythonInterpreterTest, DataTableCellsReadAtTheRunsTime)
{
  kelData::DataTable* table = nullptr;
  ASSERT_TRUE(store_.dataTableManager().addTable(platform_, "Track", &table).isSuccess());
  kelData::TableColumn* range = nullptr;
  kelData::TableColumn* label = nullptr;
  ASSERT_TRUE(table->addColumn("Range", kelData::VT_DOUBLE, 0, &range).isSuccess());
  ASSERT_TRUE(table->addColumn("Label", kelData::VT_STRING, 0, &label).isSuccess());
  kelData::TableRow row(10.0);
  row.setValue(range->columnId(), 1234567.0);
  row.setValue(label->columnId(), std::string("near"));
  ASSERT_TRUE(table->addRow(row).isSuccess());

  const auto python = interpreter();
  kelTest::NotifyCapture notes;
  // Column ids are assigned by the table, so they are written into the script as numbers.
  const std::string script = "return dataTable('Track', " + std::to_string(range->columnId()) + ") + ' ' + "
    "dataTable('Track', " + std::to_string(label->columnId()) + ")";
  // The double comes out with six significant digits: 1234567 becomes 1.23457e+06.
  EXPECT_EQ("1.23457e+06 near", python->interpret(12.0, platform_, "", script));
  EXPECT_EQ("No Data No Data", python->interpret(9.0, platform_, "", script));
  EXPECT_EQ("", notes.text()) << "missing cells note nothing";
  // A column that the table lacks is an error with an empty answer, unlike a cell without a value,
  // which reads "No Data" and notes nothing.
  EXPECT_EQ("", python->interpret(12.0, platform_, "", "return dataTable('Track', 7)"));
  EXPECT_EQ("Label Script 'Eagle' Error: DataTable: Invalid Column '7'", notes.text());
}

// Both interpreters share "__main__", so each run has to bind the functions to its own
// interpreter. A tuple carries the token of the interpreter it was made for, and a token without a
// live interpreter must fail instead of reaching a destroyed object.
TEST_F(PythonInterpreterTest, FunctionsAnswerForTheInterpreterThatRunsAndNoOther)
{
  addGenericData("Callsign", "Eagle One");
  auto first = interpreter();
  auto second = interpreter();
  EXPECT_EQ("Eagle One", first->interpret(1, platform_, "", "return genericData('Callsign')"));
  // Also starts the second engine, which keeps the runtime and the names in it alive when the
  // first interpreter goes.
  EXPECT_EQ("Eagle One", second->interpret(1, platform_, "", "return genericData('Callsign')"));
  // A tuple kept from the first interpreter, once it is gone, reaches nothing.
  EXPECT_EQ("", first->interpret(1, platform_, "", "global kept\nkept = wrapgenericDatafunc\nreturn ''"));
  first.reset();
  EXPECT_EQ("Error in eval().", second->interpret(1, platform_, "", "return wrapgenericData(kept, 'Callsign')"));
  EXPECT_EQ("Error in eval().", second->interpret(1, platform_, "", "return wrapgenericData((12345, 0, 0), 'x')"));
  // A text of the wrong type raises a RuntimeError that names the conversion. On a mismatch the
  // script returns the whole message, so the failed expectation shows it.
  EXPECT_EQ("converted", second->interpret(1, platform_, "",
    "try:\n  wrapgenericData(wrapgenericDatafunc, 5)\nexcept RuntimeError as e:\n"
    "  return 'converted' if 'py_scripting_to_type<string>' in str(e) else str(e)"));
  EXPECT_EQ("Eagle One", second->interpret(1, platform_, "", "return genericData('Callsign')"));
}

TEST_F(PythonInterpreterTest, AFailedStartIsNotTriedAgain)
{
  const kelTest::ScratchDirectory broken;
  writeFile(broken.path() + "/DOVeri.py", "raise ImportError('no plug-in API here')\n");
  // Leaves out the fixture's module folder, so the raising DOVeri.py is the only one to be found.
  environment_.set("PYTHONPATH", broken.path() + ":" FORMAT_MODULE_DIR);
  const auto python = interpreter();
  kelTest::NotifyCapture notes;
  EXPECT_EQ("Internal Error", python->interpret(0, platform_, "", "return 'abc'"));
  EXPECT_NE(std::string::npos, notes.text().find("Failed to initialize Python scripting subsystem.")) << notes.text();
  notes.clear();
  // The answer stays the same but nothing is noted, so the failure is remembered and the start is
  // not repeated for each label.
  EXPECT_EQ("Internal Error", python->interpret(0, platform_, "", "return 'abc'"));
  EXPECT_EQ("", notes.text());
  // An empty script gives an empty line even now, as it needs no engine.
  EXPECT_EQ("", python->interpret(0, platform_, "", ""));
}

// The folder name holds both kinds of quotes, so pasting it unescaped into a Python literal of
// either kind would break the import. The script uses orvane without importing it, which shows
// that the start has done so and has made an empty GlobalCache.
TEST_F(PythonInterpreterTest, UserModuleFolderWithAQuoteIsImportedAsItIs)
{
  const kelTest::ScratchDirectory scratch;
  const std::string home = scratch.path() + "/it's \"home\"";
  // For the shell, '"'"' closes the single-quoted text, adds a quoted apostrophe and opens it
  // again, so the folder made is the one that home names.
  ASSERT_EQ(0, system(("mkdir -p '" + scratch.path() + "/it'\"'\"'s \"home\"'").c_str()));
  writeFile(home + "/orvane.py", "greeting = 'hello'\n");
  environment_.set("ORVANE_HOME", home);
  const auto python = interpreter();
  kelTest::NotifyCapture notes;
  EXPECT_EQ("hello 0", python->interpret(0, platform_, "", "return orvane.greeting + ' ' + str(len(GlobalCache))"));
  EXPECT_EQ("", notes.text());
}

}
