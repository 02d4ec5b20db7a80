// Each test starts and ends the process's runtime itself: ctest runs each in a process of its own.

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <Python.h>
#include <gtest/gtest.h>
#include "core/text/TextFormatter.h"
#include "core/time/UnitContext.h"
#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "utils/qt/UnitContext.h"
#include "utils/qt/UnitRegistry.h"
#include "extensions/labelcontent/script/PythonEngine.h"
#include "testing/EnvironmentGuard.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"

namespace {

using Orvane::LabelContent::PythonEngine;
using Orvane::LabelContent::scripting_exception_t;

/// An initialized engine.
std::unique_ptr<PythonEngine> startedEngine()
{
  // The null argument is enough here: nothing these tests run needs more of it.
  auto engine = std::make_unique<PythonEngine>(nullptr);
  // Nothing runs before this call: eval() on an engine that was not initialized answers empty
  // text.
  engine->initialize("test");
  return engine;
}

/// The message that `run` throws; empty when it throws none.
template <class Run>
std::string failureOf(Run run)
{
  // Only scripting_exception_t is turned into text. Another exception type leaves this function
  // and fails the test that called it.
  try
  {
    run();
  }
  catch (const scripting_exception_t& e)
  {
    return e.what();
  }
  return "";
}

// The rows run in order on one engine, so later rows read names that earlier ones bound: "x" gives
// 5 only after "x = 5", and seven() * 2 gives 14 only after the def. None and the text 'None' both
// come back empty, so a caller cannot tell them apart. The last row passes UTF-8 bytes in and
// expects the same bytes out.
TEST(PythonEngineTest, EvalGivesExpressionsAsTextAndRunsStatements)
{
  const auto engine = startedEngine();
  struct Case { const char* text; const char* result; };
  const Case cases[] = {
    {"1+2", "3"},
    {"x = 5", ""},
    {"x", "5"},
    {"x == 5", ""},
    {"'a=b'", "a=b"},
    {"None", ""},
    {"'None'", ""},
    {"def seven(): return 7", ""},
    {"seven() * 2", "14"},
    {"'caf\xc3\xa9'", "caf\xc3\xa9"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.result, engine->eval(c.text)) << c.text;
}

TEST(PythonEngineTest, PythonsOutputReachesTheProcesssStreamsUnchanged)
{
  const auto engine = startedEngine();
  // The captures begin after the engine has started, so they hold only what the script writes.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  engine->voidEval("print('label text')\nimport sys\nsys.stderr.write('a warning\\n')\n");
  // Both captures end before an expectation is judged: this one here, the other while the
  // arguments of the next line are evaluated. Failure messages go to stdout as well and would
  // otherwise land in the capture.
  const std::string error = testing::internal::GetCapturedStderr();
  EXPECT_EQ("label text\n", testing::internal::GetCapturedStdout());
  EXPECT_EQ("a warning\n", error);
}

// A failure shows in three places: the exception carries a fixed text that names the entry point,
// Python's traceback goes to stderr, and a description line goes to the notify stream. The second
// half covers a __StderrCatch object in "__main__", whose text joins the next message and is then
// emptied.
TEST(PythonEngineTest, FailuresThrowTheirMessageAndLeaveTheirDescriptionLine)
{
  const auto engine = startedEngine();
  kelTest::NotifyCapture notes;
  testing::internal::CaptureStderr();
  EXPECT_EQ("Error in voideval().", failureOf([&] { engine->voidEval("1/0"); }));
  EXPECT_EQ("Error in eval().", failureOf([&] { engine->eval("undefinedName + 1"); }));
  const std::string traceback = testing::internal::GetCapturedStderr();
  EXPECT_NE(std::string::npos, traceback.find("ZeroDivisionError")) << traceback;
  EXPECT_NE(std::string::npos, traceback.find("NameError")) << traceback;
  EXPECT_NE(std::string::npos, notes.text().find("scripting_exception_t : Error in voideval(). at line 0"))
    << notes.text();

  // What a script's catcher collected is appended once.
  engine->voidEval("class Catch:\n  text = ''\n__StderrCatch = Catch()\n");
  // The text is set after the failures above, so the next failure is the first that can pick it
  // up.
  engine->voidEval("__StderrCatch.text = ' caught'");
  testing::internal::CaptureStderr();
  EXPECT_EQ("Error in eval(). caught", failureOf([&] { engine->eval("1/0"); }));
  // The same script fails again but the message is bare, because the failure before it used up the
  // collected text.
  EXPECT_EQ("Error in eval().", failureOf([&] { engine->eval("1/0"); }));
  // The result is dropped on purpose; the call ends the capture that kept the two tracebacks out
  // of the test's output.
  testing::internal::GetCapturedStderr();
  EXPECT_EQ("", engine->eval("__StderrCatch.text"));
}

// run() executes a file in "__main__" itself, so its names stay for later scripts. runCopy() lets
// the file read those names, as copy.py reads ranInMain, but what the file binds is gone
// afterwards.
TEST(PythonEngineTest, RunsFilesInMainOrInACopyOfIt)
{
  const auto engine = startedEngine();
  const kelTest::ScratchDirectory scratch;
  engine->run(scratch.write("main.py", "ranInMain = 'yes'\n"));
  EXPECT_EQ("yes", engine->eval("ranInMain"));
  engine->runCopy(scratch.write("copy.py", "ranInCopy = ranInMain + ' too'\nprint(ranInCopy)\n"));
  EXPECT_EQ("False", engine->eval("'ranInCopy' in globals()"));

  // Holds back the tracebacks of the four failures below.
  testing::internal::CaptureStderr();
  const std::string missing = scratch.file("missing.py");
  // A file that is missing and a file that raises give the same message, so the text tells which
  // call failed but not why.
  EXPECT_EQ("Error in run().", failureOf([&] { engine->run(missing); }));
  EXPECT_EQ("Error in runcopy().", failureOf([&] { engine->runCopy(missing); }));
  EXPECT_EQ("Error in run().", failureOf([&] { engine->run(scratch.write("bad.py", "1/0\n")); }));
  // Relies on the line before, which wrote bad.py; file() here only names the path.
  EXPECT_EQ("Error in runcopy().", failureOf([&] { engine->runCopy(scratch.file("bad.py")); }));
  testing::internal::GetCapturedStderr();
}

TEST(PythonEngineTest, ImportedModulesLeaveNoBytecodeBesideThem)
{
  // Where nothing in the environment keeps the runtime from writing bytecode, as on a user's machine.
  kelTest::EnvironmentGuard environment;
  // This must come before the engine starts, because the runtime reads its environment variables
  // while it initializes.
  environment.unset("PYTHONDONTWRITEBYTECODE");
  const auto engine = startedEngine();
  const kelTest::ScratchDirectory modules;
  modules.write("installedModule.py", "answer = 42\n");
  // The path is pasted into a Python literal in single quotes, so it must not contain such a
  // quote.
  engine->voidEval("import sys\nsys.path.insert(0, '" + modules.path() + "')\nimport installedModule\n");
  // Shows that the import took place; without it, a missing __pycache__ would prove nothing.
  EXPECT_EQ("42", engine->eval("installedModule.answer"));
  EXPECT_FALSE(std::filesystem::exists(modules.file("__pycache__")));
}

// A failed import is answered with 1 and a line on the notify stream, not with an exception. After
// the folder joins sys.path the same call answers 0, and the module holds the three pointers as
// plain integers.
TEST(PythonEngineTest, ImportsFormatAndHandsItTheThreeAddresses)
{
  const auto engine = startedEngine();
  kelTest::NotifyCapture notes;
  testing::internal::CaptureStderr();
  EXPECT_EQ(1, engine->importFormat(nullptr, nullptr, nullptr)) << "not on the path yet";
  testing::internal::GetCapturedStderr();
  EXPECT_NE(std::string::npos, notes.text().find("Failed to import Format: Error in voideval().\n")) << notes.text();

  engine->voidEval("import sys\nsys.path.insert(0, '" FORMAT_MODULE_DIR "')\n");
  // The three ints only lend distinct addresses to the casts below. They are not objects of those
  // types, so importFormat() must pass the pointers on without using what they point to.
  int objects[3] = {};
  EXPECT_EQ(0, engine->importFormat(reinterpret_cast<const kelCore::TextFormatter*>(&objects[0]),
    reinterpret_cast<kelCore::TextFormatter*>(&objects[1]), reinterpret_cast<kelCore::UnitContext*>(&objects[2])));
  // Both sides write the addresses in decimal, to_string() here and %d in Python, so the texts can
  // be compared directly.
  EXPECT_EQ(std::to_string(reinterpret_cast<uintptr_t>(&objects[0])) + " " +
    std::to_string(reinterpret_cast<uintptr_t>(&objects[1])) + " " + std::to_string(reinterpret_cast<uintptr_t>(&objects[2])),
    engine->eval("'%d %d %d' % (Format.formatter, Format.unitFormatter, Format.unitContext)"));
}

// Covers the importFormat() that takes a formatter and a registry. The label formatter is handed
// on as it is, while the unit formatter and context belong to the engine's side and follow the
// registry's reference year but not its time format.
TEST(PythonEngineTest, FormatGetsUnitsOfItsOwnThatFollowTheRegistryOnce)
{
  const auto engine = startedEngine();
  engine->voidEval("import sys\nsys.path.insert(0, '" FORMAT_MODULE_DIR "')\n");
  UTILS::UnitRegistry registry;
  registry.setReferenceYear(2012);
  registry.globalContext()->setTimeFormat(kelCore::TIMEFORMAT_SECONDS);
  kelCore::UnitContextAdapter labelUnits;
  const kelCore::UnitContextFormatter label(&labelUnits);
  // Evaluated anew on each call, so it shows what the module holds at that moment.
  const auto addresses = [&engine] { return engine->eval("'%d %d %d' % (Format.formatter, Format.unitFormatter, Format.unitContext)"); };

  EXPECT_EQ(0, engine->importFormat(label, registry));
  const std::string first = addresses();
  EXPECT_EQ(0, engine->importFormat(label, registry));
  EXPECT_EQ(first, addresses()) << "the unit formatter and context are made once";
  // Position 0 means that the text begins with the label's address; the added space keeps a longer
  // number with the same first digits from matching.
  EXPECT_EQ(0u, first.find(std::to_string(reinterpret_cast<uintptr_t>(&label)) + " ")) << first;

  // Turns the address that Python holds back into a pointer, so that the context can be asked
  // directly. The engine must still be alive while it is used.
  const auto context = reinterpret_cast<kelCore::UnitContext*>(
    std::stoull(engine->eval("str(Format.unitContext)")));
  EXPECT_EQ(2012, context->referenceYear());
  registry.setReferenceYear(2019);
  // The new year arrives without another importFormat(), so the context tracks the registry and is
  // no snapshot of it.
  EXPECT_EQ(2019, context->referenceYear());
  EXPECT_EQ(kelCore::UnitContextAdapter().timeFormat(), context->timeFormat()) << "the time format stays its own";
  EXPECT_EQ(1, PythonEngine(nullptr).importFormat(label, registry)) << "an engine not initialized imports nothing";
}

// The first DOVeri.py raises, so the import answers 1 with the reason on stderr and a note. Python
// does not keep a module whose import failed, so the second attempt looks for DOVeri again and
// finds the working one.
TEST(PythonEngineTest, ImportsThePluginApiModulesOrReportsWhy)
{
  const auto engine = startedEngine();
  const kelTest::ScratchDirectory broken;
  broken.write("DOVeri.py", "raise ImportError('no plug-in API here')\n");
  const kelTest::ScratchDirectory modules;
  for (const char* module : {"DOVeri", "ZADezuri", "PIORVANE"})
    modules.write(std::string(module) + ".py", std::string("name = '") + module + "'\n");

  kelTest::NotifyCapture notes;
  engine->voidEval("import sys\nsys.path.insert(0, r'" + broken.path() + "')\n");
  testing::internal::CaptureStderr();
  EXPECT_EQ(1, engine->importPluginApi());
  EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find("no plug-in API here"));
  EXPECT_NE(std::string::npos, notes.text().find("Failed to import Plug-in API: Error in voideval().\n")) << notes.text();

  // Inserted at index 0, ahead of the broken folder; behind it, the raising DOVeri.py would be
  // found first again.
  engine->voidEval("sys.path.insert(0, r'" + modules.path() + "')\n");
  EXPECT_EQ(0, engine->importPluginApi());
  EXPECT_EQ("DOVeri ZADezuri PIORVANE", engine->eval("' '.join([DOVeri.name, ZADezuri.name, PIORVANE.name])"));
  // This holds although the runtime is up and the modules are loaded through the other engine:
  // what counts is the engine's own initialize().
  EXPECT_EQ(1, PythonEngine(nullptr).importPluginApi()) << "an engine not initialized imports nothing";
}

// Never needs to run; the test only compares its address.
void countInterrupt(int) {}

// Installs a handler with marks in its flags and mask, starts the runtime and reads the handler
// back. Saving and restoring the function pointer alone would lose those marks.
TEST(PythonEngineTest, StartingTheRuntimeLeavesTheInterruptHandlerAsItWasFlagsIncluded)
{
  struct sigaction handler{};
  handler.sa_handler = countInterrupt;
  sigemptyset(&handler.sa_mask);
  sigaddset(&handler.sa_mask, SIGTERM);
  // With SA_RESETHAND the handler falls back to the default action after its first signal, so
  // losing the flag would change what a second interrupt does.
  handler.sa_flags = SA_RESTART | SA_RESETHAND;
  struct sigaction before{};
  sigaction(SIGINT, &handler, &before);
  {
    const auto engine = startedEngine();
    struct sigaction after{};
    // A null new action only reads the one in force.
    sigaction(SIGINT, nullptr, &after);
    EXPECT_EQ(after.sa_handler, countInterrupt);
    // Masked to the two flags under test, because the system may report further ones of its own.
    EXPECT_EQ(after.sa_flags & (SA_RESTART | SA_RESETHAND), SA_RESTART | SA_RESETHAND) << "the handler still runs once";
    EXPECT_EQ(sigismember(&after.sa_mask, SIGTERM), 1);
  }
  // Runs after the block has destroyed the engine, so ending the runtime cannot disturb the
  // handler that is put back.
  sigaction(SIGINT, &before, nullptr);
}

// Has the type that a signal handler may write and the interrupted code may read.
volatile sig_atomic_t interrupts = 0;

void recordInterrupt(int)
{
  interrupts = interrupts + 1;
}

TEST(PythonEngineTest, AnInterruptWhileTheRuntimeStartsReachesTheHandlerInForce)
{
  // The runtime runs sitecustomize from its path while it starts.
  const kelTest::ScratchDirectory scripts;
  // Python imports sitecustomize during start-up, so the process sends itself signal 2, SIGINT, in
  // the middle of initialize().
  scripts.write("sitecustomize.py", "import os\nos.kill(os.getpid(), 2)\n");
  kelTest::EnvironmentGuard environment;
  environment.set("PYTHONPATH", scripts.path());
  struct sigaction handler{};
  handler.sa_handler = recordInterrupt;
  sigemptyset(&handler.sa_mask);
  struct sigaction before{};
  sigaction(SIGINT, &handler, &before);
  {
    const auto engine = startedEngine();
    // Exactly one: the interrupt was neither lost nor delivered twice. Had the runtime's own
    // handler been in force, it would have become a KeyboardInterrupt in the script instead.
    EXPECT_EQ(1, interrupts);
    EXPECT_EQ("3", engine->eval("1+2")) << "the runtime started";
  }
  sigaction(SIGINT, &before, nullptr);
}

// The runtime lives as long as one initialized engine does. The idle engine outlives both others,
// yet the runtime still ends, since an engine that was not initialized does not hold it.
TEST(PythonEngineTest, EnginesShareOneRuntimeThatGoesWithTheLastOfThem)
{
  PythonEngine idle(nullptr);
  EXPECT_EQ("", idle.eval("1+2")) << "nothing runs before initialize";
  EXPECT_EQ(1, idle.importPluginApi());
  EXPECT_EQ(1, idle.importFormat(nullptr, nullptr, nullptr));

  auto first = startedEngine();
  // A second initialize() on one engine must not count twice, or the runtime would outlive both
  // resets below.
  first->initialize("again");
  auto second = startedEngine();
  first->voidEval("shared = 4");
  // A name bound through one engine is read through the other, as both run in the same "__main__".
  EXPECT_EQ("4", second->eval("shared"));
  testing::internal::CaptureStdout();
  second->voidEval("print('once')");
  EXPECT_EQ("once\n", testing::internal::GetCapturedStdout()) << "one pair of catchers";

  first.reset();
  EXPECT_TRUE(Py_IsInitialized());
  EXPECT_EQ("8", second->eval("shared * 2")) << "the other engine still runs";
  second.reset();
  EXPECT_FALSE(Py_IsInitialized());
}

// PYTHONHOME is set before the start, since the runtime derives sys.prefix and its module folders
// from it then. Each module's __file__ must lie below that folder, which rules out a Python
// installed elsewhere on the machine.
TEST(PythonEngineTest, FindsTheStandardLibraryInTheStagedPythonHome)
{
  kelTest::EnvironmentGuard environment;
  environment.set("PYTHONHOME", PYTHON_HOME);
  const auto engine = startedEngine();
  EXPECT_EQ(PYTHON_HOME, engine->eval("__import__('sys').prefix"));
  // A module of the standard library, and an extension module from its own folder of them.
  for (const char* module : {"keyword", "_queue"})
    EXPECT_EQ("True", engine->eval(std::string("__import__('") + module +
      "').__file__.startswith('" PYTHON_HOME "/lib/python')")) << module;
}

}
