"""The Python modules bound to a host: python3 first loads the test host library with global
symbols, which serves the plug-in API over a memory data store and pushes the context of plug-in A,
as a host that runs Python does; the modules imported after it bind to it."""

import contextlib
import ctypes
import os
import tempfile
import unittest

# A PyDLL keeps the interpreter lock during its calls, as a host that calls Python back must.
host = ctypes.PyDLL(os.environ["ORVANE_PYTHON_TEST_HOST"], mode=ctypes.RTLD_GLOBAL)
assert host.orvanePythonTestHostStart() == 0

import DOVeri  # noqa: E402  (binds at import, so only after the host started)
import PIORVANE  # noqa: E402
import ZADezuri  # noqa: E402

CONTEXT_A = 1
CONTEXT_B = 2
LLA = DOVeri.PICoordReferenceFrame(DOVeri.PI_COORDSYS_LLA)


def point(time, lat, lon, alt):
    return DOVeri.PIPlatformPoint(time, DOVeri.PIPoint(lat, lon, alt), DOVeri.PI_INVALID_POINT,
                                  DOVeri.PI_INVALID_POINT, DOVeri.PI_INVALID_POINT, LLA)


def platform(name):
    return DOVeri.createPlatform(DOVeri.PIPlatformHeader(name, 0, "aircraft"), point(0.0, 0.5, 0.25, 1000.0))


def read(platformId, time):
    found = point(DOVeri.PI_INVALID_DOUBLE, 0.0, 0.0, 0.0)
    status = DOVeri.getDataPoint(platformId, time, found, DOVeri.PI_RETRIEVE_INTERPOLATE, LLA)
    return status, found


@contextlib.contextmanager
def pushed(context):
    """Runs the block under another plug-in's context, as the host calling Python later does."""
    assert host.orvanePythonTestHostPushContext(context) == 0
    try:
        yield
    finally:
        host.orvanePythonTestHostPopContext()


@contextlib.contextmanager
def standardError():
    """Collects what native code writes to standard error during the block."""
    captured = []
    with tempfile.TemporaryFile(mode="w+") as file:
        saved = os.dup(2)
        os.dup2(file.fileno(), 2)
        try:
            yield captured
        finally:
            os.dup2(saved, 2)
            os.close(saved)
            file.seek(0)
            captured.append(file.read())


class RaisingHandler(DOVeri.PICBFuncPreAuthPlatformData):
    def __init__(self):
        DOVeri.PICBFuncPreAuthPlatformData.__init__(self)
        self.contexts = []

    def handle(self, platformId, dataPoint):
        self.contexts.append(host.orvanePythonTestHostCurrentContext())
        return 1 // 0


class CategoryWatcher(DOVeri.PICBFuncCategoryDataChange):
    def __init__(self):
        DOVeri.PICBFuncCategoryDataChange.__init__(self)
        self.changes = []

    def handle(self, entityId):
        self.changes.append((entityId, host.orvanePythonTestHostCurrentContext()))
        return "dropped"  # the result of a category call-back is dropped


class RecordingHandler(DOVeri.PICBFuncPreAuthPlatformData):
    """Records each point it is shown, with the context it runs under, and raises its altitude."""

    def __init__(self):
        DOVeri.PICBFuncPreAuthPlatformData.__init__(self)
        self.seen = []

    def handle(self, platformId, dataPoint):
        self.seen.append((platformId, dataPoint.time, host.orvanePythonTestHostCurrentContext()))
        dataPoint.position.z += 5.0
        return 0


class CountingFunctor(ZADezuri.FunctorTwoParams):
    def __init__(self):
        ZADezuri.FunctorTwoParams.__init__(self)
        self.contexts = []

    def handle(self, obj, ptr):
        self.contexts.append(host.orvanePythonTestHostCurrentContext())
        return 40 + len(self.contexts)


class OptionsDelegate(ZADezuri.FileImportExportDelegateV2):
    """A file delegate without an editor that fills one option and records what it processes."""

    def __init__(self):
        ZADezuri.FileImportExportDelegateV2.__init__(self)
        self.calls = []

    def createEditor(self, parent):
        self.calls.append(("createEditor", host.orvanePythonTestHostCurrentContext()))
        return None

    def fillOptions(self, editor, options):
        options["Append"] = "1"
        self.calls.append(("fillOptions", host.orvanePythonTestHostCurrentContext()))
        return 1

    def processFileWithOptions(self, fullPath, options):
        self.calls.append((fullPath, options.asdict(), host.orvanePythonTestHostCurrentContext()))
        return 0


class StatusRecorder(PIORVANE.EntityStatusCallback):
    def __init__(self):
        PIORVANE.EntityStatusCallback.__init__(self)
        self.changes = []

    def change(self, statuses):
        self.changes.append((statuses, host.orvanePythonTestHostCurrentContext()))


class MenuRecorder(PIORVANE.ContextMenuCallback):
    """Defines two of the menu forms; the others keep their empty defaults."""

    def __init__(self):
        PIORVANE.ContextMenuCallback.__init__(self)
        self.requests = []

    def menuRequested2(self, whatWasClicked, entities, metadata, menu):
        self.requests.append(("entities", entities, metadata, host.orvanePythonTestHostCurrentContext()))

    def menuRequested3_gog(self, name, data, menu):
        self.requests.append(("overlays", name, type(data).__name__, host.orvanePythonTestHostCurrentContext()))


class BoundTest(unittest.TestCase):
    def assertPosition(self, found, expected):
        actual = (found.position.x, found.position.y, found.position.z)
        for value, wanted in zip(actual, expected):
            self.assertAlmostEqual(value, wanted, delta=1e-6, msg="%r is not %r" % (actual, expected))

    def test_a_platform_made_from_python_keeps_its_points(self):
        self.assertTrue(DOVeri.isScenarioInitialized())
        alpha = platform("alpha")
        self.assertNotEqual(alpha, 0)
        self.assertEqual(DOVeri.findPlatform("alpha"), alpha)
        self.assertEqual(DOVeri.addDataPoint(alpha, point(10.0, 0.5, 0.25, 2000.0)), 0)
        status, found = read(alpha, 10.0)
        self.assertEqual((status, found.time), (0, 10.0))
        # The store keeps the points in earth-centred coordinates, so the LLA read back is close.
        self.assertPosition(found, (0.5, 0.25, 2000.0))
        status, found = read(alpha, 5.0)
        self.assertEqual(status, 0)
        self.assertPosition(found, (0.5, 0.25, 1500.0))
        status, points = DOVeri.getDataPoints_Plat(alpha, 0.0, 10.0, LLA)
        self.assertEqual((status, [p.time for p in points]), (0, [0.0, 10.0]))
        self.assertPosition(points[1], (0.5, 0.25, 2000.0))
        self.assertIn(alpha, DOVeri.getPlatformList()[1])

    def test_points_of_several_platforms_are_added_through_the_wrapped_containers(self):
        north, south = platform("north"), platform("south")
        pairs = DOVeri.PIPlatformPointAndIDVector()
        pairs.append(DOVeri.PIPlatformPointAndID_t(north, point(20.0, 0.5, 0.25, 3000.0)))
        pairs.append(DOVeri.PIPlatformPointAndID_t(south, point(20.0, -0.5, 0.25, 4000.0)))
        self.assertEqual(DOVeri.addDataPoints(pairs), 0)
        byId = DOVeri.PIPlatformIDPointMap_t()
        byId[north] = point(30.0, 0.5, 0.25, 5000.0)
        self.assertEqual(DOVeri.addDataPoints(byId), 0)
        ownPoints = DOVeri.PIPlatformPointVector([point(40.0, -0.5, 0.25, 6000.0)])
        self.assertEqual(DOVeri.addDataPoints(south, ownPoints), 0)
        for platformId, times, altitude in [(north, [0.0, 20.0, 30.0], 5000.0), (south, [0.0, 20.0, 40.0], 6000.0)]:
            with self.subTest(platformId=platformId):
                status, points = DOVeri.getDataPoints_Plat(platformId, 0.0, 100.0, LLA)
                self.assertEqual((status, [p.time for p in points]), (0, times))
                self.assertAlmostEqual(points[-1].position.z, altitude, delta=1e-6)
        # The three forms take only the wrapped containers.
        for arguments, text in [
            ((north, [point(50.0, 0.5, 0.25, 1.0)]), "in method 'addDataPoints', argument 2 of type "
             "'std::vector< DOVeri::PIPlatformPoint,std::allocator< DOVeri::PIPlatformPoint > > const *'"),
            (([(north, point(50.0, 0.5, 0.25, 1.0))],), "in method 'addDataPoints', argument 1 of type "
             "'std::vector< DOVeri::PIPlatformPointAndID_t,std::allocator< DOVeri::PIPlatformPointAndID_t > > const *'"),
            (({north: point(50.0, 0.5, 0.25, 1.0)},),
             "in method 'addDataPoints', argument 1 of type 'DOVeri::PIPlatformIDPointMap_t const *'"),
        ]:
            with self.subTest(arguments=arguments):
                with self.assertRaises(TypeError) as raised:
                    DOVeri.addDataPoints(*arguments)
                self.assertEqual(str(raised.exception), text)
        self.assertEqual(DOVeri.getDataPoints_Plat(north, 45.0, 100.0, LLA), [0, ()])

    def test_time_series_of_pairs_come_back_as_tuples(self):
        # The time series answer their pairs alone; the laser's series come after the call's status.
        plain = platform("plain")
        for name, answer in [("getTargets", ()), ("getStates", ()), ("getColors", ()),
                             ("getLaserWidths", [1, ()]), ("getLaserMaxRange", [1, ()])]:
            with self.subTest(name=name):
                self.assertEqual(getattr(DOVeri, name)(plain, 0.0, 10.0), answer)

    def test_pre_authorisation_runs_under_the_context_that_made_the_handler(self):
        bravo = platform("bravo")
        handler = RecordingHandler()  # made while the host has A pushed
        registration = DOVeri.regCBPreAuthorizePlatformData(bravo, handler)
        self.assertIsNotNone(registration)
        del handler  # the registration keeps the handler alive
        with pushed(CONTEXT_B):
            self.assertEqual(DOVeri.addDataPoint(bravo, point(20.0, 0.5, 0.25, 100.0)), 0)
            self.assertEqual(DOVeri.addDataPoint(bravo, point(30.0, 0.5, 0.25, 200.0)), 0)
            self.assertEqual(host.orvanePythonTestHostCurrentContext(), CONTEXT_B)
        kept = DOVeri._registeredHandlers[int(registration)]
        self.assertEqual(kept.seen, [(bravo, 20.0, CONTEXT_A), (bravo, 30.0, CONTEXT_A)])
        # The change the handler made to the point is what the host took in.
        self.assertPosition(read(bravo, 30.0)[1], (0.5, 0.25, 205.0))

        self.assertEqual(DOVeri.removeCBPreAuthorize(registration), 0)
        self.assertNotIn(int(registration), DOVeri._registeredHandlers)
        self.assertEqual(DOVeri.addDataPoint(bravo, point(40.0, 0.5, 0.25, 300.0)), 0)
        self.assertEqual(len(kept.seen), 2)
        self.assertPosition(read(bravo, 40.0)[1], (0.5, 0.25, 300.0))

    def test_category_changes_reach_the_handler_under_the_context_that_made_it(self):
        delta = platform("delta")
        watcher = CategoryWatcher()
        registration = DOVeri.regCBCategoryDataChange(delta, watcher)
        with pushed(CONTEXT_B):
            self.assertEqual(DOVeri.addCategoryData(delta, DOVeri.PICategoryDataPoint(1.0, "mode", "climb")), 0)
        self.assertEqual(watcher.changes, [(delta, CONTEXT_A)])
        self.assertEqual(DOVeri.removeCBCategoryDataChange(registration), 0)
        DOVeri.addCategoryData(delta, DOVeri.PICategoryDataPoint(2.0, "mode", "cruise"))
        self.assertEqual(len(watcher.changes), 1)

    def test_the_data_containers_are_made_from_plain_values(self):
        for make, value, readBack, expected in [
            (DOVeri.StringSet, ["b", "a", "b"], sorted, ["a", "b"]),
            (DOVeri.StringStringMap, {"mode": "climb"}, dict, {"mode": "climb"}),
            (DOVeri.DoubleBoolPairVector, [(1.0, True)], tuple, ((1.0, True),)),
            (DOVeri.DoubleIntPairVector, [(1.0, -2)], tuple, ((1.0, -2),)),
            (DOVeri.DoubleDoublePairVector, [(1.0, 2.5)], tuple, ((1.0, 2.5),)),
            (DOVeri.DoubleColorPairVector, [(1.0, 0xFFFFFFFF)], tuple, ((1.0, 0xFFFFFFFF),)),
            (DOVeri.DoubleUniqueIDPairVector, [(1.0, 2**64 - 1)], tuple, ((1.0, 2**64 - 1),)),
        ]:
            with self.subTest(container=make.__name__):
                self.assertEqual(readBack(make(value)), expected)
        for make, first, second in [(DOVeri.DoubleBoolPair, 1.0, True), (DOVeri.DoubleIntPair, 1.0, -2),
                                    (DOVeri.DoubleDoublePair, 1.0, 2.5), (DOVeri.DoubleColorPair, 1.0, 0xFFFFFFFF),
                                    (DOVeri.DoubleUniqueIDPair, 1.0, 2**64 - 1)]:
            with self.subTest(pair=make.__name__):
                pair = make(first, second)
                self.assertEqual((pair.first, pair.second), (first, second))
        # A colour beyond 32 bits fits no constructor.
        with self.assertRaises(TypeError):
            DOVeri.DoubleColorPair(1.0, 2**32)

    def test_the_scenarios_categories_come_back_as_a_map_of_value_sets(self):
        echo = platform("echo")
        for time, value in [(1.0, "north"), (2.0, "south")]:
            self.assertEqual(DOVeri.addCategoryData(echo, DOVeri.PICategoryDataPoint(time, "sector", value)), 0)
        status, categories = DOVeri.retrieveScenarioCategories()
        self.assertIsInstance(categories, DOVeri.StringStringSetPtrMap)
        self.assertEqual(status, len(categories))
        values = categories["sector"]
        self.assertIsInstance(values, DOVeri.StringSet)
        self.assertEqual(sorted(values), ["north", "south"])

    def test_a_raising_handler_gives_the_director_error_with_the_context_popped(self):
        charlie = platform("charlie")
        handler = RaisingHandler()
        registration = DOVeri.regCBPreAuthorizePlatformData(charlie, handler)
        with pushed(CONTEXT_B):
            with standardError() as error:
                with self.assertRaises(SystemError) as raised:
                    DOVeri.addDataPoint(charlie, point(20.0, 0.5, 0.25, 100.0))
            self.assertEqual(host.orvanePythonTestHostCurrentContext(), CONTEXT_B)
        # The Python error stays pending through the host and surfaces at the call that reached it.
        self.assertIsInstance(raised.exception.__cause__, ZeroDivisionError)
        self.assertEqual(handler.contexts, [CONTEXT_A])
        self.assertIn("announcing platform data to plug-in:\n\t SWIG director method error. "
                      "Error detected when calling 'PICBFuncPreAuthPlatformData.handle'\n", error[0])
        # The host reported the handler and went on: the point was taken in.
        self.assertPosition(read(charlie, 20.0)[1], (0.5, 0.25, 100.0))
        self.assertEqual(DOVeri.removeCBPreAuthorize(registration), 0)

    def test_the_main_programs_call_backs_run_under_the_context_that_made_them(self):
        recorder = StatusRecorder()  # made while the host has A pushed
        with pushed(CONTEXT_B):
            PIORVANE.WrappedEntityStatusCallback.change(recorder, {5: True, 2 ** 63: False})  # as the host calls it
            self.assertEqual(host.orvanePythonTestHostCurrentContext(), CONTEXT_B)
        # Python keeps a copy of the statuses.
        (statuses, context), = recorder.changes
        self.assertEqual((statuses.asdict(), context), ({5: True, 2 ** 63: False}, CONTEXT_A))

        menus = MenuRecorder()
        with pushed(CONTEXT_B):
            # The host's three requests, as it makes them.
            PIORVANE.WrappedContextMenuCallbackV2.menuRequested(menus, 1, (7, 8), {"key": "value"}, None)
            PIORVANE.WrappedContextMenuCallbackV3.menuRequested(menus, "Overlays", PIORVANE.GogContextMenuData(), None)
            PIORVANE.WrappedContextMenuCallbackV3.menuRequested(menus, "Bookmarks", PIORVANE.BookmarkContextMenuData(),
                                                                None)
            PIORVANE.WrappedContextMenuCallbackV1.menuRequested(menus, 1, 7, None)
        self.assertEqual([(kind, first, second.asdict() if kind == "entities" else second, context)
                          for kind, first, second, context in menus.requests],
                         [("entities", (7, 8), {"key": "value"}, CONTEXT_A),
                          ("overlays", "Overlays", "GogContextMenuData", CONTEXT_A)])

        class Silent(PIORVANE.HookObserver):
            pass

        with self.assertRaises(RuntimeError) as raised:
            PIORVANE.WrappedHookObserver.hooked(Silent(), 5)
        self.assertEqual(str(raised.exception),
                         "SWIG director pure virtual method called WrapHookObserver::wrap_hooked")

    def test_a_file_delegate_runs_under_the_context_that_made_it(self):
        delegate = OptionsDelegate()  # made while the host has A pushed
        native = ZADezuri.WrappedFileImportExportDelegate  # the operations as the host calls them
        with pushed(CONTEXT_B):
            self.assertIsNone(native.createEditor(delegate, None))
            # processFileWithWidget fills fresh options, ignores that answer, and processes the file.
            self.assertEqual(native.processFileWithWidget(delegate, "/tmp/out.asi", None), 0)
            self.assertEqual(host.orvanePythonTestHostCurrentContext(), CONTEXT_B)
        self.assertEqual(delegate.calls, [("createEditor", CONTEXT_A), ("fillOptions", CONTEXT_A),
                                          ("/tmp/out.asi", {"Append": "1"}, CONTEXT_A)])

    def test_a_data_table_made_from_python(self):
        owner = platform("tables")
        types = DOVeri.VariableTypeVector()
        for storage in [DOVeri.vtINT32, DOVeri.vtSTRING]:
            types.append(storage)
        status, table = DOVeri.addDataTable(owner, "Readings", DOVeri.StringVector(["count", "label"]), types)
        self.assertEqual(status, 1)
        self.assertEqual(DOVeri.addDataTableColumn(table, "range", DOVeri.vtFLOAT64, DOVeri.CU_METERS), [0, 2])
        self.assertEqual(DOVeri.getDataTableColumns(table), [0, (0, 1, 2)])
        self.assertEqual(DOVeri.getDataTableNumColumns(table), [1, 3])
        self.assertEqual(DOVeri.getAllDataTableIDs(owner), [0, (table,)])
        self.assertEqual([DOVeri.getDataTableColumnName(table, 1), DOVeri.getDataTableColumnStorageType(table, 1),
                          DOVeri.getDataTableColumnUnits(table, 2)],
                         [[1, "label"], [1, DOVeri.vtSTRING], [1, DOVeri.CU_METERS]])
        row = DOVeri.DataTableRow()
        row.setTimeStamp(12.0)
        row.setCell(0, -4)
        row.setCell(1, "twelve")
        row.setCell(2, 1500.5)
        self.assertEqual(DOVeri.addDataTableRow(table, row), 1)
        cursors = [DOVeri.TableColumnIterator() for column in range(3)]
        for column, cursor in enumerate(cursors):
            self.assertEqual(DOVeri.getDataTableColumnValueIterator(table, column, 12.0, cursor), 1)
        self.assertEqual([DOVeri.getDataTableCellTime(cursors[1]), DOVeri.getDataTableCellValue_S(table, 1, cursors[1]),
                          DOVeri.getDataTableCellValue_I32(table, 0, cursors[0]),
                          DOVeri.getDataTableCellValue_D(table, 2, cursors[2])],
                         [[1, 12.0], [1, "twelve"], [1, -4], [1, 1500.5]])

        # The containers of this call are taken only as the wrapped classes.
        with self.assertRaises(TypeError) as raised:
            DOVeri.addDataTable(owner, "Other", ["count"], types)
        self.assertEqual(str(raised.exception), "in method 'addDataTable', argument 3 of type "
                         "'std::vector< std::string,std::allocator< std::string > > const *'")

    def test_an_action_runs_its_functor_under_the_context_that_made_it(self):
        functor = CountingFunctor()  # made while the host has A pushed
        with pushed(CONTEXT_B):
            self.assertEqual(ZADezuri.createAction("Tests", "Count", functor), 0)
        del functor  # the action keeps its functor alive
        with pushed(CONTEXT_B):
            self.assertEqual(host.orvanePythonTestHostTriggerAction(b"Count"), 41)
            self.assertEqual(host.orvanePythonTestHostTriggerAction(b"Count"), 42)
            self.assertEqual(host.orvanePythonTestHostCurrentContext(), CONTEXT_B)
        self.assertEqual(ZADezuri._registeredHandlers[("action", "Tests", "Count")].contexts, [CONTEXT_A] * 2)


if __name__ == "__main__":
    unittest.main()
