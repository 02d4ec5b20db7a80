#include <gtest/gtest.h>
#include <string>
#include "pluginapi/PIWindow.h"
#include "pluginapi/ZADezuriFileDialogs.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PITest;

namespace
{

char g_parentWindow;

/// A proxy of the host window g_parentWindow for the duration of one call.
class ParentWindow : public PIGUI::PIWindow
{
public:
  ParentWindow()
    : PIWindow(0, 0, 0, 0, 0, 0, 0, 0, 0)
  {
    setObject(&g_parentWindow);
    setOwnsObject(false);
  }
};

const CatchAllCase DIALOG_CALLS[] = {
  {"showFileLoadDialogWithDefaults", resultOf([] { return ZADezuri::showFileLoadDialog("Open", "Scenario"); }),
   PI_SERVERFUNC_COMMON_FILEDIALOG, {0, 0}, {}, {"Open", "Scenario", "All Files (*)", "SETTINGS", "", ""}, {nullptr},
   writesString(5, "/data/a.asi"), "", "/data/a.asi"},
  {"showFileLoadDialogOfSeveralFiles",
   resultOf([] {
     ParentWindow parent;
     return ZADezuri::showFileLoadDialog("Open", "Scenario", "ASI (*.asi)", "/Shared", true, &parent, "/data");
   }),
   PI_SERVERFUNC_COMMON_FILEDIALOG, {0, 1}, {}, {"Open", "Scenario", "ASI (*.asi)", "/Shared", "/data", ""},
   {&g_parentWindow}, writesString(5, "/data/a.asi;/data/b.asi"), "", "/data/a.asi;/data/b.asi"},
  {"showFileSaveDialogWithDefaults", resultOf([] { return ZADezuri::showFileSaveDialog("Save", "Export"); }),
   PI_SERVERFUNC_COMMON_FILEDIALOG, {1, 0}, {}, {"Save", "Export", "All Files (*)", "SETTINGS", "", ""}, {nullptr},
   writesString(5, "/out/b.zip"), "", "/out/b.zip"},
  {"showFileSaveDialogTakesItsFlagBeforeTheGroup",
   resultOf([] {
     ParentWindow parent;
     return ZADezuri::showFileSaveDialog("Save", "Export", "Zip (*.zip)", true, "Exports", &parent, "/out");
   }),
   PI_SERVERFUNC_COMMON_FILEDIALOG, {1, 1}, {}, {"Save", "Export", "Zip (*.zip)", "Exports", "/out", ""},
   {&g_parentWindow}, writesString(5, "/out/b.zip"), "", "/out/b.zip"},
  {"setStoredDirectory", effectOf([] { ZADezuri::setStoredDirectory("Scenario", "/data", "/Shared"); }),
   PI_SERVERFUNC_COMMON_FILEDIALOG, {2}, {}, {"Scenario", "/data", "/Shared"}, {}, writesNothing(), "", ""},
  {"setStoredDirectoryWithDefaults", effectOf([] { ZADezuri::setStoredDirectory("Scenario"); }),
   PI_SERVERFUNC_COMMON_FILEDIALOG, {2}, {}, {"Scenario", "", "SETTINGS"}, {}, writesNothing(), "", ""},
  {"showDirectorySelectDialog", resultOf([] { return ZADezuri::showDirectorySelectDialog("Pick", "Output"); }),
   PI_SERVERFUNC_COMMON_FILEDIALOG, {3}, {}, {"Pick", "Output", "SETTINGS", "", ""}, {nullptr},
   writesString(4, "/out"), "", "/out"},
  {"showDirectorySelectDialogWithAParent",
   resultOf([] {
     ParentWindow parent;
     return ZADezuri::showDirectorySelectDialog("Pick", "Output", "/Shared", &parent, "/tmp");
   }),
   PI_SERVERFUNC_COMMON_FILEDIALOG, {3}, {}, {"Pick", "Output", "/Shared", "/tmp", ""}, {&g_parentWindow},
   writesString(4, "/out"), "", "/out"},
};

INSTANTIATE_TEST_SUITE_P(ZADezuriFileDialogs, CatchAllCall, testing::ValuesIn(DIALOG_CALLS), rowName<CatchAllCase>);

}
