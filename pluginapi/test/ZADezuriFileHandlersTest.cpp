#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include "pluginapi/FileDelegates.h"
#include "pluginapi/ZADezuriFileHandlers.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PITest;

namespace
{

const std::string ASI = "*.asi";
const std::string ASI_DESCRIPTION = "ASCII Scenario Input File";

/// The test delegates alive now, by address.
std::set<const void*> g_live;

template <typename Base>
class Tracked : public Base
{
public:
  Tracked() { g_live.insert(this); }
  ~Tracked() override { g_live.erase(this); }
};

class OpenDelegate : public Tracked<ZADezuri::FileImportExportDelegate>
{
public:
  QWidget* createEditor(QWidget*) const override { return nullptr; }
  int processFileWithWidget(const std::string&, const QWidget*) const override { return 0; }
  int processFileWithOptions(const std::string&, const Options&) const override { return 0; }
};

class OpenDelegateV2 : public Tracked<ZADezuri::FileImportExportDelegateV2>
{
public:
  QWidget* createEditor(QWidget*) const override { return nullptr; }
  int fillOptions(const QWidget*, Options&) const override { return 0; }
  int processFileWithOptions(const std::string&, const Options&) const override { return 0; }
};

class ExportDelegate : public Tracked<ZADezuri::FileExportDelegate>
{
public:
  int saveFile(const std::string&, const QWidget*) const override { return 0; }
  QWidget* createEditor(QWidget*) const override { return nullptr; }
};

/**
 * Registers a new delegate of type Delegate and shows the answer and whether
 * the delegate still lives; a kept delegate is then deleted as the host would.
 */
template <typename Delegate, typename Base = Delegate>
std::function<std::string()> registering(std::function<int(Base*)> registration)
{
  return [registration] {
    auto* delegate = new Delegate;
    const int result = registration(delegate);
    const bool kept = g_live.count(delegate) != 0;
    if (kept)
      delete delegate;
    return shown(result) + (kept ? " kept" : " deleted");
  };
}

/// Answers code when pointers[0] is a live delegate.
std::function<void(PI_DATA_CATCHALL&)> storesALiveDelegate(int32_t code)
{
  return [code](PI_DATA_CATCHALL& record) {
    if (g_live.count(record.pointers[0]))
      record.ints[1] = code;
  };
}

using ZADezuri::registerFileExportHandler;
using ZADezuri::registerFileOpenAdvancedGui;

const CatchAllCase DELEGATE_CALLS[] = {
  {"exportHandlerOfAnOlderDelegate",
   registering<ExportDelegate, ZADezuri::FileExportDelegate>(
     [](ZADezuri::FileExportDelegate* d) { return registerFileExportHandler(ASI, ASI_DESCRIPTION, d, 10); }),
   PI_SERVERFUNC_COMMON_FILEDELEGATES, {0, 1, 10}, {}, {ASI, ASI_DESCRIPTION}, {stubAddress()},
   storesALiveDelegate(0), "1 deleted", "0 kept"},
  {"openDelegateOfAnOlderDelegate",
   registering<ExportDelegate, ZADezuri::FileExportDelegate>(
     [](ZADezuri::FileExportDelegate* d) { return registerFileOpenAdvancedGui(ASI, ASI_DESCRIPTION, d); }),
   PI_SERVERFUNC_COMMON_FILEDELEGATES, {3, 1}, {}, {ASI, ASI_DESCRIPTION}, {stubAddress()}, storesALiveDelegate(0),
   "1 deleted", "0 kept"},
  {"exportHandler",
   registering<OpenDelegate, ZADezuri::FileImportExportDelegate>(
     [](ZADezuri::FileImportExportDelegate* d) { return registerFileExportHandler(ASI, ASI_DESCRIPTION, d, 30); }),
   PI_SERVERFUNC_COMMON_FILEDELEGATES, {4, 1, 30}, {}, {ASI, ASI_DESCRIPTION}, {stubAddress()},
   storesALiveDelegate(0), "1 deleted", "0 kept"},
  {"exportHandlerV2",
   registering<OpenDelegateV2, ZADezuri::FileImportExportDelegateV2>(
     [](ZADezuri::FileImportExportDelegateV2* d) { return registerFileExportHandler(ASI, ASI_DESCRIPTION, d, 30); }),
   PI_SERVERFUNC_COMMON_FILEDELEGATES, {4, 1, 30}, {}, {ASI, ASI_DESCRIPTION}, {stubAddress()},
   storesALiveDelegate(0), "1 deleted", "0 kept"},
  {"openDelegateTakesTheHostsWeight",
   registering<OpenDelegate, ZADezuri::FileImportExportDelegate>(
     [](ZADezuri::FileImportExportDelegate* d) { return registerFileOpenAdvancedGui(ASI, ASI_DESCRIPTION, d); }),
   PI_SERVERFUNC_COMMON_FILEDELEGATES, {5, 1}, {}, {ASI, ASI_DESCRIPTION}, {stubAddress()}, storesALiveDelegate(0),
   "1 deleted", "0 kept"},
  {"openDelegateV2OfWeight5ByDefault",
   registering<OpenDelegateV2, ZADezuri::FileImportExportDelegateV2>(
     [](ZADezuri::FileImportExportDelegateV2* d) { return registerFileOpenAdvancedGui(ASI, ASI_DESCRIPTION, d); }),
   PI_SERVERFUNC_COMMON_FILEDELEGATES, {5, 1, 5}, {}, {ASI, ASI_DESCRIPTION}, {stubAddress()},
   storesALiveDelegate(0), "1 deleted", "0 kept"},
  {"openDelegateV2OfAWeight",
   registering<OpenDelegateV2, ZADezuri::FileImportExportDelegateV2>(
     [](ZADezuri::FileImportExportDelegateV2* d) { return registerFileOpenAdvancedGui(ASI, ASI_DESCRIPTION, d, 2); }),
   PI_SERVERFUNC_COMMON_FILEDELEGATES, {5, 1, 2}, {}, {ASI, ASI_DESCRIPTION}, {stubAddress()},
   storesALiveDelegate(0), "1 deleted", "0 kept"},
  {"refusedDelegateIsDeleted",
   registering<OpenDelegateV2, ZADezuri::FileImportExportDelegateV2>(
     [](ZADezuri::FileImportExportDelegateV2* d) { return registerFileOpenAdvancedGui(ASI, ASI_DESCRIPTION, d); }),
   PI_SERVERFUNC_COMMON_FILEDELEGATES, {5, 1, 5}, {}, {ASI, ASI_DESCRIPTION}, {stubAddress()},
   storesALiveDelegate(2), "1 deleted", "2 deleted"},
  {"nullDelegate",
   resultOf([] {
     return registerFileOpenAdvancedGui(ASI, ASI_DESCRIPTION, static_cast<ZADezuri::FileImportExportDelegate*>(nullptr));
   }),
   PI_SERVERFUNC_COMMON_FILEDELEGATES, {5, 1}, {}, {ASI, ASI_DESCRIPTION}, {nullptr}, writesInt(1, 0), "1", "0"},
};

class DelegateRegistration : public testing::TestWithParam<CatchAllCase>
{
};

TEST_P(DelegateRegistration, SendsItsRecordAndKeepsTheDelegateOnlyWhenTheHostTookIt)
{
  expectCatchAllCall(GetParam());
  EXPECT_TRUE(g_live.empty());
}

INSTANTIATE_TEST_SUITE_P(ZADezuri, DelegateRegistration, testing::ValuesIn(DELEGATE_CALLS), rowName<CatchAllCase>);

/// A handler registration and what its record must hold.
struct HandlerCase
{
  const char* name;
  std::function<void()> call;
  PIServerFunctions_t code;
  std::string filePatterns;
  std::string description;
  uint32_t priority;
};

void PrintTo(const HandlerCase& row, std::ostream* out)
{
  *out << row.name;
}

const HandlerCase HANDLER_CALLS[] = {
  {"fileHandler", [] { ZADezuri::registerFileHandler("*.asi,*.ASI", ASI_DESCRIPTION, 3); },
   PI_SERVERFUNC_ENGINE_REGISTERFILEHANDLER, "*.asi,*.ASI", ASI_DESCRIPTION, 3},
  {"fileHandlerOfPriority0ByDefault", [] { ZADezuri::registerFileHandler("*.gpx", "GPS Exchange"); },
   PI_SERVERFUNC_ENGINE_REGISTERFILEHANDLER, "*.gpx", "GPS Exchange", 0},
  {"networkHandler", [] { ZADezuri::registerNetworkHandler("UDP Multicast"); },
   PI_SERVERFUNC_ENGINE_REGISTERNETWORKHANDLER, "", "UDP Multicast", 0},
};

class HandlerRegistration : public testing::TestWithParam<HandlerCase>
{
};

TEST_P(HandlerRegistration, SendsPatternsDescriptionAndPriority)
{
  const HandlerCase& row = GetParam();
  RecordingHost host;
  row.call();
  const RecordedRequest sent = host.lastCall();
  EXPECT_EQ(row.code, sent.code);
  EXPECT_EQ(RecordForm::RegisterHandler, sent.form);
  EXPECT_EQ(row.filePatterns, sent.filePatterns);
  EXPECT_EQ(row.description, sent.description);
  EXPECT_EQ(row.priority, sent.priority);
}

INSTANTIATE_TEST_SUITE_P(ZADezuri, HandlerRegistration, testing::ValuesIn(HANDLER_CALLS), rowName<HandlerCase>);

}
