"""The Python modules in a plain python3, with no host in the process: they import, their calls
report the missing host on standard error, and debug-ignore mode silences them."""

import subprocess
import sys
import textwrap
import unittest

MODULES = ["_pyrecords", "_pyhost", "_pyplot", "_pyplugutils", "_pygui", "_pycommon", "_pyifaces"]
PROXIES = ["DOVeri", "PIORVANE", "PILintra", "PUPlugUtils", "PIGUI", "ZADezuri", "PluginClientInterfaces"]

NO_HOST = ("Invalid Plug-in API Support Function Map.  Plug-in API calls are being made outside of the "
           "context of a loaded plug-in.\nAPI service request has not been processed.\n")
IGNORE_LINES = ("Turning on debug/ignore mode.  Plug-in API effectively disabled.\n"
                "This is typically done for testing Python scripts and should be avoided\n"
                "in real applications.  When used for testing, any compile errors below\n"
                "this line are likely a problem.\n" + "-" * 72 + "\n")


def run(code):
    """Runs the code in a python3 process of its own; its exit status, standard output and error."""
    done = subprocess.run([sys.executable, "-c", textwrap.dedent(code)], capture_output=True, text=True)
    return done.returncode, done.stdout, done.stderr


class UnboundTest(unittest.TestCase):
    def test_every_module_and_proxy_imports_silently(self):
        status, out, err = run("import " + ", ".join(MODULES + PROXIES))
        self.assertEqual((status, out, err), (0, "", ""))

    def test_a_call_reports_the_missing_host_twice_and_answers_zero(self):
        cases = [
            ("DOVeri.isScenarioInitialized()", "False"),
            ("DOVeri.clockGetTime()", "0.0"),
            ("ZADezuri.doesActionExist('Load Overlay Messages')", "False"),
        ]
        for call, answer in cases:
            with self.subTest(call=call):
                status, out, err = run("import DOVeri, ZADezuri\nprint(%s)" % call)
                self.assertEqual((status, out, err), (0, answer + "\n", NO_HOST * 2))

    def test_debug_ignore_prints_its_lines_once_and_silences_the_calls(self):
        status, out, err = run("""
            import DOVeri
            DOVeri.__setDebugIgnore()
            DOVeri.__setDebugIgnore()
            print(DOVeri.isScenarioInitialized(), DOVeri.clockGetTime())
        """)
        self.assertEqual((status, out, err), (0, IGNORE_LINES + "False 0.0\n", ""))

    def test_debug_ignore_is_each_modules_own(self):
        status, out, err = run("""
            import DOVeri, ZADezuri
            DOVeri.__setDebugIgnore(True)
            DOVeri.clockGetTime()
            ZADezuri.doesActionExist('x')
        """)
        self.assertEqual((status, out, err), (0, "", NO_HOST * 2))

    def test_debug_ignore_takes_only_a_bool(self):
        overloads = ("Wrong number or type of arguments for overloaded function '__setDebugIgnore'.\n"
                     "  Possible C/C++ prototypes are:\n"
                     "    __setDebugIgnore(bool)\n"
                     "    __setDebugIgnore()\n")
        cases = [
            ("1", overloads),
            ("'yes'", overloads),
            ("None", overloads),
            ("True, True", "__setDebugIgnore expected at most 1 arguments, got 2\nAdditional information:\n" + overloads),
        ]
        for arguments, message in cases:
            with self.subTest(arguments=arguments):
                status, out, err = run("""
                    import _pyrecords
                    try:
                        _pyrecords.__setDebugIgnore(%s)
                    except TypeError as error:
                        print(repr(str(error)))
                    print(_pyrecords.clockGetTime())
                """ % arguments)
                # The refused call leaves the module unbound, so the call after it still reports.
                self.assertEqual((status, out, err), (0, repr(message) + "\n0.0\n", NO_HOST * 2))

    def test_colour_functions_in_every_module(self):
        status, out, err = run("""
            import importlib
            for name in %r:
                m = importlib.import_module(name)
                print(hex(m.PIRGB(255, 128, 0)), hex(m.PIRGB(256, 0, 0)), hex(m.PIRGBA(1, 2, 3, 0x1FF)),
                      hex(m.PIREDVAL(0x11223344)), hex(m.PIGREENVAL(0x11223344)), hex(m.PIBLUEVAL(0x11223344)),
                      hex(m.PIALPHAVAL(0x11223344)), m.PIREDVAL(0xFFFFFFFF))
                try:
                    m.PIREDVAL(-1)
                except OverflowError:
                    print("overflow")
        """ % MODULES)
        line = "0xff8000ff 0xff 0x10203ff 0x11 0x22 0x33 0x44 255\noverflow\n"
        self.assertEqual((status, out, err), (0, line * len(MODULES), ""))

    def test_the_modules_share_their_types(self):
        status, out, err = run("""
            import DOVeri, PIGUI, ZADezuri
            DOVeri.__setDebugIgnore(True)
            PIGUI.__setDebugIgnore(True)
            ZADezuri.__setDebugIgnore(True)
            dialog = PIGUI.PIDialogBox("Title")
            print(ZADezuri.debugMsgBox("title", "text", dialog))
            try:
                ZADezuri.debugMsgBox("title", "text", DOVeri.PIPoint())
            except TypeError as error:
                print(error)
        """)
        self.assertEqual((status, err), (0, ""))
        self.assertEqual(out, "None\nin method 'debugMsgBox', argument 3 of type 'PIGUI::PIWindow const *'\n")

    def test_common_constants_in_every_module(self):
        status, out, err = run("""
            import importlib
            for name in %r:
                m = importlib.import_module(name)
                print(m.PI_CLIENTFUNC_INITIALIZE, m.PI_CLIENTFUNC_LOADINLINTRA10, m.PI_PARAMNAME_ARGSQUERY,
                      m.PI_APPEVENT_CRITEXIT, m.PI_APPEVENT_POST_REMOVEOBJECT, hasattr(m, "PI_APPEVENT_8"))
        """ % MODULES)
        self.assertEqual((status, out, err), (0, "0 30 23 1 21 False\n" * len(MODULES), ""))

    def test_common_records_in_every_proxy(self):
        # Each record is made empty and shows its fields under the names scripts use.
        status, out, err = run("""
            import importlib
            for name in %r:
                m = importlib.import_module(name)
                token = m.PITerrainRasterSetParseToken()
                token.tokenName, token.tokenValue = "format", "png"
                node = m.PITerrainRasterNodeRequest()
                node.threadIndex = -2
                print(token.tokenName, token.tokenValue, token.userData, node.buffer, node.bufferSize,
                      node.currentRasterSize, node.nodeID, node.threadIndex, node.userData,
                      m.PITerrainRasterSetRequestInfo().pixelLength, m.PIFunctionParams_t().size())
                handler = m.PIClientFuncAndData_t()
                print(handler.funcPointer, handler.clientData, m.PIClientFuncAndData_t(None, None).clientData)
        """ % PROXIES)
        self.assertEqual((status, out, err),
                         (0, "format png None None None None None -2 None 256 0\nNone None None\n" * len(PROXIES), ""))

    def test_the_common_modules_lists_and_filled_values(self):
        # Unanswered, each call answers the client's own result with what it fills, or that alone.
        status, out, err = run("""
            import ZADezuri
            ZADezuri.__setDebugIgnore(True)
            print(ZADezuri.getActionNames(), ZADezuri.getServiceNamesByServiceType("type"),
                  ZADezuri.getOverlayTextBackgroundColor(1), ZADezuri.getSettingsValueStringVec("key"),
                  ZADezuri.setSettingsValueStringVec("key", ["a", "b"]),
                  ZADezuri.setSettingsValueStringVec("key", ZADezuri.StringVector(["a"])),
                  ZADezuri.getApplicationPluginVersion())
        """)
        self.assertEqual((status, out, err), (0, "() [1, ()] [1, 0] () 1 1 [1, 0, 0, 0]\n", ""))

    def test_the_common_module_offers_its_own_calls_and_classes_only(self):
        status, out, err = run("""
            import inspect, ZADezuri
            print(sorted(name for name, value in vars(ZADezuri).items() if not name.startswith("_")
                         and (isinstance(value, type) or inspect.isfunction(value) or inspect.isbuiltin(value))))
        """)
        self.assertEqual((status, err), (0, ""))
        calls = [
            "PIALPHAVAL", "PIBLUEVAL", "PIGREENVAL", "PIREDVAL", "PIRGB", "PIRGBA",
            "parseAccelerator", "unparseAccelerator", "createAction", "executeAction", "doesActionExist",
            "getActionNames", "getHotKey", "setHotKey", "getActionForHotKey", "initializeHotKey", "isActionEnabled",
            "isActionChecked", "isActionShown", "setActionEnabled", "setActionChecked", "setActionVisible",
            "loadHotKeyFile", "saveHotKeyFile",
            "registerFileHandler", "registerNetworkHandler", "registerFileExportHandler",
            "registerFileOpenAdvancedGui", "unloadSelf",
            "debugMsgBox", "debugPrint", "setNotifyLevel", "getNotifyLevel", "notify", "showToastNotification",
            "getApplicationName", "getApplicationId", "getApplicationVersion", "getApplicationPluginVersionBuildNumber",
            "getApplicationPluginVersion",
            "showFileLoadDialog", "showFileSaveDialog", "setStoredDirectory", "showDirectorySelectDialog",
            "createOverlayText", "updateOverlayText", "removeOverlayText", "getOverlayText",
            "setOverlayTextBackgroundColor", "getOverlayTextBackgroundColor",
            "setServerStatus", "getServerStatus", "setServerStatusColor", "getServerStatusColor", "isNetworkEnabled",
            "setViewport", "getViewport", "getNumViewports", "nextViewport", "deleteViewport", "deleteAllViewports",
            "toggleViewport", "createViewport", "forceOpenGLRedraw", "registerDrawOnRefreshPriority",
            "createTimeout", "removeTimeout", "rangeCalculateValue", "checkEarthEclipse",
            "beginCursorOverride", "endCursorOverride", "beginWaitCursor", "endWaitCursor",
            "loadPrefsFile", "savePrefsFile", "startRecording", "stopRecording",
            "registerServiceType", "getServiceNamesByServiceType",
            "setSettingsValueStr", "setSettingsValueInt", "setSettingsValueDouble", "setSettingsValueBool",
            "setSettingsValueColor", "setSettingsValueStringVec", "getSettingsValueStr", "getSettingsValueInt",
            "getSettingsValueDouble", "getSettingsValueBool", "getSettingsValueColor", "getSettingsValueStringVec",
            "doesSettingExist",
        ]
        classes = [
            "BindableInterface", "WrappedServiceClient", "ServiceClient", "FileImportExportDelegate",
            "WrappedFileImportExportDelegate", "FileImportExportDelegateV2", "FileExportDelegate",
            "FileExportDelegateV2", "FileExportDelegateAdapter", "FunctorTwoParams__", "FunctorTwoParams",
            "PIOverlayText", "PI_VISUAL_OPTIONS", "StringMap", "StringVector", "PIClientFuncAndData_t",
            "PIFunctionParams_t", "PITerrainRasterNodeRequest", "PITerrainRasterSetParseToken",
            "PITerrainRasterSetRequestInfo", "SwigPyIterator",
        ]
        self.assertEqual(out, "%s\n" % sorted(calls + classes))

    def test_ids_are_taken_as_ints(self):
        status, out, err = run("""
            import PILintra, ZADezuri
            PILintra.__setDebugIgnore(True)
            ZADezuri.__setDebugIgnore(True)
            print(ZADezuri.rangeCalculateValue(1, 2 ** 64 - 1, ZADezuri.cvar.PI_RANGECALC_ALL),
                  ZADezuri.checkEarthEclipse(5), PILintra.getColumnForDataTableCell(-1, 2 ** 63 - 1))
            for call in [lambda: ZADezuri.checkEarthEclipse(-1), lambda: PILintra.getColumnForDataTableCell(2 ** 63, 0)]:
                try:
                    call()
                except OverflowError as error:
                    print(error)
        """)
        self.assertEqual((status, err), (0, ""))
        self.assertEqual(out, "-999999999.0 -1 -1\n"
                              "in method 'checkEarthEclipse', argument 1 of type 'DOVeri::UniqueID_t'\n"
                              "in method 'getColumnForDataTableCell', argument 1 of type 'DataTableId_t'\n")

    def test_each_modules_own_constant_groups(self):
        status, out, err = run("""
            import DOVeri, PIGUI, PILintra, PluginClientInterfaces, ZADezuri
            for module, name in [(DOVeri, "CU_ANGFORMAT_90"), (ZADezuri, "PI_LAYOUT_FILL"),
                                 (ZADezuri, "PI_TEXTALIGN_CENTER_Y"), (PluginClientInterfaces, "CALC_COURSE"),
                                 (PluginClientInterfaces, "PI_POLARITY_LINEAR"),
                                 (PluginClientInterfaces, "PI_TIMEOVERLAY_DTG"), (PILintra, "CU_YARDS_PER_SECOND"),
                                 (PILintra, "CU_ANGFORMAT_DEFAULT"), (PIGUI, "PI_APPLICATIONHOST_LINTRA10"),
                                 (PIGUI, "NOTIFY_DEBUG_FP"), (PIGUI, "PI_CURSOR_DRAG_LINK"),
                                 (PIGUI, "PI_RECORDING_PENDING"), (PIGUI, "PI_RANGECALC_ALL")]:
                print(getattr(module, name), end=" ")
        """)
        self.assertEqual((status, out, err), (0, "2 3075 8 9 8 6 48 3 6 7 21 7 18446744073709551615 ", ""))


if __name__ == "__main__":
    unittest.main()
