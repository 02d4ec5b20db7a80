"""The plug-in utility classes of PUPlugUtils and the data-table rows of DOVeri, bound to the test
host: the entity strings manager's filter, the ghost track's combined platform and the overlay
messages' table, read back from the host's store, and the typed values of the host's plug-in
registry."""

import ctypes
import os
import unittest

# A PyDLL keeps the interpreter lock during its calls, as a host that calls Python back must.
host = ctypes.PyDLL(os.environ["ORVANE_PYTHON_TEST_HOST"], mode=ctypes.RTLD_GLOBAL)
assert host.orvanePythonTestHostStart() == 0

import DOVeri  # noqa: E402  (the modules bind at import, so only after the host started)
import PUPlugUtils  # noqa: E402

LLA = DOVeri.PICoordReferenceFrame(DOVeri.PI_COORDSYS_LLA)


def point(time, alt):
    return DOVeri.PIPlatformPoint(time, DOVeri.PIPoint(0.5, 0.25, alt), DOVeri.PI_INVALID_POINT,
                                  DOVeri.PI_INVALID_POINT, DOVeri.PI_INVALID_POINT, LLA)


def platform(name):
    return DOVeri.createPlatform(DOVeri.PIPlatformHeader(name, 0, "aircraft"), point(0.0, 1000.0))


def categories(entity):
    status, points = DOVeri.retrieveAllCategoryData(entity)
    return [(p.time, p.category, p.value) for p in points]


class RowReader(DOVeri.PerDataTableRowFunctor):
    """Reads the three text cells of each row it visits."""

    def __init__(self, answer=True):
        DOVeri.PerDataTableRowFunctor.__init__(self)
        self.rows = []
        self.answer = answer

    def handle(self, row):
        self.rows.append((row.getTimeStamp(),) + tuple(row.getCell_S(column)[1] for column in range(3)))
        return self.answer


class EntityStringsManagerTest(unittest.TestCase):
    def test_a_repeated_value_reaches_the_host_once_while_filtering(self):
        entity = platform("strings")
        manager = PUPlugUtils.EntityStringsManager()
        self.assertEqual(manager.hasCD("mode", "cruise"), ())
        self.assertTrue(manager.sendCD(entity, 1.0, "mode", "climb"))
        self.assertFalse(manager.sendCD(entity, 2.0, "mode", "climb"))
        self.assertTrue(manager.sendCD(entity, 3.0, "mode", "cruise"))
        self.assertEqual(categories(entity), [(1.0, "mode", "climb"), (3.0, "mode", "cruise")])
        self.assertEqual(manager.hasCD("mode", "climb"), (entity,))
        self.assertEqual(manager.hasCD("mode", "cruise"), ())

        manager.setFilter(False)
        self.assertFalse(manager.filter())
        self.assertTrue(manager.sendCD(entity, 4.0, "mode", "cruise"))
        self.assertEqual(len(categories(entity)), 3)

    def test_points_of_the_data_module_are_accepted(self):
        entity = platform("points")
        manager = PUPlugUtils.EntityStringsManager()
        catData = DOVeri.PICategoryDataPoint(1.0, "state", "on")
        self.assertEqual(manager.updateData(entity, catData), 0)
        self.assertEqual(manager.updateData(entity, catData), 1)
        genData = DOVeri.PIGenericDataPoint(1.0, -1.0, "tag", "data")
        self.assertEqual(manager.updateData(entity, genData), 0)
        self.assertEqual(manager.updateData(entity, genData), 1)
        self.assertEqual(manager.hasGD("tag", ""), (entity,))
        self.assertIsNone(manager.removeEntity(entity))
        self.assertEqual(manager.updateData(entity, catData), 0)

    def test_argument_errors(self):
        manager = PUPlugUtils.EntityStringsManager()
        with self.assertRaises(OverflowError) as raised:
            manager.sendCD(-1, 1.0, "mode", "climb")
        self.assertEqual(str(raised.exception),
                         "in method 'EntityStringsManager_sendCD', argument 2 of type 'DOVeri::UniqueID_t'")


class RegistryTest(unittest.TestCase):
    def test_typed_values_come_back_from_the_hosts_registry(self):
        PUPlugUtils.saveReg("Python/flag", True)
        PUPlugUtils.saveReg("Python/count", 7)
        PUPlugUtils.saveReg("Python/scale", 2.75)
        PUPlugUtils.saveReg("Python/mask", 255, True)
        PUPlugUtils.saveReg("Python/name", "Harbour")
        cases = [
            (lambda: PUPlugUtils.loadReg(False, "Python/flag"), True),
            (lambda: PUPlugUtils.loadReg(0, "Python/count"), 7),
            (lambda: PUPlugUtils.loadReg(0, "Python/count", 0, 5), 5),
            (lambda: PUPlugUtils.loadReg(0.0, "Python/scale"), 2.75),
            (lambda: PUPlugUtils.loadReg(0, "Python/mask", True), 255),
            (lambda: PUPlugUtils.loadReg("", "Python/name"), "Harbour"),
            (lambda: PUPlugUtils.loadReg("none", "Python/missing"), "none"),
            (lambda: PUPlugUtils.loadReg(3, "Python/missing"), 3),
        ]
        for index, (load, expected) in enumerate(cases):
            with self.subTest(case=index):
                self.assertEqual(load(), expected)

    def test_a_frame_is_saved_and_read_back_with_its_tag(self):
        frame = DOVeri.PICoordReferenceFrame(DOVeri.PI_COORDSYS_GTP)
        frame.tpAngle = 0.75
        PUPlugUtils.PURegistryCoordReferenceFrame(frame).saveValues("Range frame")
        loaded = PUPlugUtils.PURegistryCoordReferenceFrame(DOVeri.PICoordReferenceFrame())
        self.assertEqual(loaded.loadValues(), "Range frame")
        out = DOVeri.PICoordReferenceFrame()
        loaded.getCoordReferenceFrame(out)
        self.assertEqual((out.coordSystem, out.tpAngle), (DOVeri.PI_COORDSYS_GTP, 0.75))
        # Without a tag the frame is saved under the default one.
        PUPlugUtils.PURegistryCoordReferenceFrame(frame).saveValues()
        self.assertEqual(loaded.loadValues(), "ReferenceFrame")

    def test_wrong_arguments_list_the_forms(self):
        for call in [lambda: PUPlugUtils.loadReg(0), lambda: PUPlugUtils.saveReg("Python/count", [1])]:
            with self.assertRaises(TypeError) as raised:
                call()
            self.assertIn("Wrong number or type of arguments for overloaded function", str(raised.exception))


class GhostTrackTest(unittest.TestCase):
    def test_the_combined_track_follows_a_platform_by_name_then_another_by_id(self):
        echo = platform("echo")
        foxtrot = platform("foxtrot")
        ghost = PUPlugUtils.PUGhostTrack("combined")
        ghost.ghost("echo")
        self.assertEqual((ghost.getCurrentGhostTrack(), ghost.getCurrentGhostTrackName(), ghost.getID()),
                         (echo, "echo", 0))

        # The first point of the followed platform makes the combined track, the next ones go on it.
        self.assertEqual(DOVeri.addDataPoint(echo, point(10.0, 2000.0)), 0)
        combined = ghost.getID()
        self.assertNotEqual(combined, 0)
        self.assertEqual(DOVeri.findPlatform("combined"), combined)
        self.assertEqual(DOVeri.addDataPoint(echo, point(20.0, 3000.0)), 0)
        self.assertEqual(DOVeri.getNumberDataPoints(combined), 2)

        ghost.ghost(foxtrot)
        self.assertEqual((ghost.getCurrentGhostTrack(), ghost.getCurrentGhostTrackName()), (foxtrot, ""))
        self.assertEqual(categories(combined), [(DOVeri.clockGetTime(), "combined Ghost", "foxtrot")])
        # Foxtrot's current point is copied at once; echo's points no longer are.
        self.assertEqual(DOVeri.getNumberDataPoints(combined), 3)
        self.assertEqual(DOVeri.addDataPoint(echo, point(30.0, 4000.0)), 0)
        self.assertEqual(DOVeri.addDataPoint(foxtrot, point(30.0, 5000.0)), 0)
        self.assertEqual(DOVeri.getNumberDataPoints(combined), 4)

        # Events without their entity's data, and events the ghost track does not know, change nothing.
        for event in [DOVeri.PI_APPEVENT_REMOVEOBJECT, DOVeri.PI_APPEVENT_ADDPLATFORM, 1, 9]:
            ghost.listenToEvents(event, None)
        self.assertEqual(ghost.getCurrentGhostTrack(), foxtrot)

        ghost.stopGhosting()
        self.assertEqual(DOVeri.addDataPoint(foxtrot, point(40.0, 6000.0)), 0)
        self.assertEqual(DOVeri.getNumberDataPoints(combined), 4)

    def test_ghost_takes_an_id_or_a_name(self):
        ghost = PUPlugUtils.PUGhostTrack("numbers", 7, "icon.png")
        ghost.ghost(5)
        self.assertEqual((ghost.getCurrentGhostTrack(), ghost.getCurrentGhostTrackName()), (5, ""))
        ghost.ghost("5")
        self.assertEqual((ghost.getCurrentGhostTrack(), ghost.getCurrentGhostTrackName()), (0, "5"))
        with self.assertRaises(TypeError) as raised:
            ghost.ghost(-1)
        self.assertEqual(str(raised.exception),
                         "Wrong number or type of arguments for overloaded function 'PUGhostTrack_ghost'.\n"
                         "  Possible C/C++ prototypes are:\n"
                         "    PUGhostTrack::PUGhostTrack::ghost(DOVeri::UniqueID_t)\n"
                         "    PUGhostTrack::PUGhostTrack::ghost(std::string const &)\n")


class OverlayMessagesTest(unittest.TestCase):
    def test_messages_go_to_the_table_one_row_per_time_in_time_order(self):
        messages = PUPlugUtils.OverlayMessageManager()
        messages.addMessage("s1", "c1", "m1", 5.0)
        messages.addMessage("s2", "", "m2", 5.0)
        messages.addMessage("s0", "c0", "m0", 2.0)
        messages.transferMessages()

        status, table = DOVeri.findDataTable(0, "Overlay Messages")
        self.assertEqual(status, 1)
        names = [DOVeri.getDataTableColumnName(table, column) for column in range(3)]
        self.assertEqual(names, [[1, "Sender"], [1, "Channel"], [1, "Message"]])
        reader = RowReader()
        DOVeri.forEachDataTableRow(table, -1.0, -1.0, reader)
        self.assertEqual(reader.rows, [(2.0, "s0", "c0", "m0"), (5.0, "s1.;.s2", "c1.;.", "m1.;.m2")])

        # Rows are never sent twice; a new manager finds the table again by name.
        messages.transferMessages()
        later = PUPlugUtils.OverlayMessageManager()
        later.addMessage("s3", "c3", "m3", 7.0)
        later.transferMessages()
        reader = RowReader(answer=False)
        DOVeri.forEachDataTableRow(table, 3.0, -1.0, reader)
        self.assertEqual(reader.rows, [(5.0, "s1.;.s2", "c1.;.", "m1.;.m2")])

        messages.clearMessages()
        messages.removeOverlayDataTable()
        self.assertEqual(DOVeri.findDataTable(0, "Overlay Messages"), [0, 0])


    def test_a_transfer_runs_the_load_action_in_free_wheel_and_simulation_modes(self):
        action = b"Load Overlay Messages"
        messages = PUPlugUtils.OverlayMessageManager()
        messages.addMessage("s", "c", "m", 1.0)
        messages.transferMessages()
        self.assertEqual(host.orvanePythonTestHostActionRuns(action), 0)  # the action does not exist yet
        host.orvanePythonTestHostAddAction(action)
        cases = [
            (DOVeri.PI_CLOCKMODE_STEP, 0),
            (DOVeri.PI_CLOCKMODE_REALTIME, 0),
            (DOVeri.PI_CLOCKMODE_FREEWHEEL, 1),
            (DOVeri.PI_CLOCKMODE_SIMULATION, 1),
        ]
        for mode, runs in cases:
            with self.subTest(mode=mode):
                DOVeri.clockSetMode(mode)
                self.assertEqual(DOVeri.clockGetMode(), mode)
                before = host.orvanePythonTestHostActionRuns(action)
                messages.transferMessages()  # nothing pending: no rows and no action
                messages.addMessage("s", "c", "m", 2.0 + mode)
                messages.transferMessages()
                self.assertEqual(host.orvanePythonTestHostActionRuns(action) - before, runs)
        DOVeri.clockSetMode(DOVeri.PI_CLOCKMODE_STEP)
        messages.removeOverlayDataTable()

    def test_a_row_functor_answers_a_bool(self):
        messages = PUPlugUtils.OverlayMessageManager()
        messages.addMessage("s", "c", "m", 1.0)
        messages.transferMessages()
        status, table = DOVeri.findDataTable(0, "Overlay Messages")

        class AnswersOne(DOVeri.PerDataTableRowFunctor):
            def handle(self, row):
                return 1

        # The host reports the director's failure; its Python error surfaces at the call.
        with self.assertRaises(SystemError) as raised:
            DOVeri.forEachDataTableRow(table, -1.0, -1.0, AnswersOne())
        self.assertEqual(str(raised.exception.__cause__), "SWIG director type mismatch in output value of type 'bool'")
        class NotInitialised(DOVeri.PerDataTableRowFunctor):
            def __init__(self):
                pass  # the base constructor, which makes the native object, is not called

            def handle(self, row):
                return True

        with self.assertRaises(TypeError) as raised:
            DOVeri.forEachDataTableRow(table, -1.0, -1.0, NotInitialised())
        self.assertEqual(str(raised.exception),
                         "in method 'forEachDataTableRow', argument 4 of type 'PerDataTableRowFunctor *'")
        messages.removeOverlayDataTable()


class DataTableRowTest(unittest.TestCase):
    def test_the_python_value_chooses_the_cell_type(self):
        row = DOVeri.DataTableRow()
        row.setTimeStamp(3.0)
        for column, value in enumerate([5, -5, 2 ** 40, -2 ** 40, 5.0, "5"]):
            row.setCell(column, value)
        self.assertEqual((row.getTimeStamp(), row.getNumCells()), (3.0, 6))
        self.assertEqual([row.getCell_UI32(0), row.getCell_I32(1), row.getCell_UI64(2), row.getCell_I64(3),
                          row.getCell_D(4), row.getCell_S(5)],
                         [[0, 5], [0, -5], [0, 2 ** 40], [0, -2 ** 40], [0, 5.0], [0, "5"]])
        self.assertTrue(row.containsCell(5))
        row.removeCell(5)
        self.assertFalse(row.containsCell(5))
        with self.assertRaises(TypeError):
            row.setCell(-1, 5)

    def test_storage_types_have_their_sizes(self):
        for storage, size in [(DOVeri.vtUNKNOWN, 0), (DOVeri.vtUINT8, 1), (DOVeri.vtINT16, 2), (DOVeri.vtFLOAT32, 4),
                              (DOVeri.vtINT64, 8), (DOVeri.vtFLOAT64, 8), (DOVeri.vtSTRING, 0), (DOVeri.vtBLOB, 0)]:
            with self.subTest(storage=storage):
                self.assertEqual(DOVeri.getSizeOf(storage), size)
                self.assertEqual(DOVeri.isFixedStorageType(storage), size != 0)
        fixed = DOVeri.VariableTypeVector([DOVeri.vtUINT8, DOVeri.vtFLOAT64])
        for call, arguments, answer in [
            (DOVeri.allFixedStorageTypes, (fixed,), True),
            (DOVeri.allFixedStorageTypes, ([DOVeri.vtINT32, DOVeri.vtSTRING],), False),
            (DOVeri.allFixedStorageTypes, ([],), True),
            (DOVeri.storageTypesTheSame, (fixed, [DOVeri.vtUINT8, DOVeri.vtFLOAT64]), True),
            (DOVeri.storageTypesTheSame, (fixed, [DOVeri.vtFLOAT64, DOVeri.vtUINT8]), False),
            (DOVeri.storageTypesTheSame, (fixed, [DOVeri.vtUINT8]), False),
        ]:
            with self.subTest(call=call.__name__, arguments=arguments):
                self.assertIs(call(*arguments), answer)

    def test_a_column_functor_visits_each_cell_of_the_row(self):
        class ColumnReader(DOVeri.PerColumnFunctor):
            def __init__(self):
                DOVeri.PerColumnFunctor.__init__(self)
                self.cells = []

            def handle(self, row, columnId):
                self.cells.append((columnId, row.getCell_S(columnId)[1]))
                row.removeCell(columnId)

        row = DOVeri.DataTableRow()
        for column, value in [(7, "seven"), (2, "two"), (4, "four")]:
            row.setCell(column, value)
        reader = ColumnReader()
        self.assertIsNone(row.forEachColumnId(reader))
        # Removing the visited cell inside handle leaves the walk over every cell the row had.
        self.assertEqual(reader.cells, [(2, "two"), (4, "four"), (7, "seven")])
        self.assertEqual(row.getNumCells(), 0)

        class Raising(DOVeri.PerColumnFunctor):
            def handle(self, row, columnId):
                raise KeyError(columnId)

        row.setCell(3, 1.5)
        with self.assertRaises(KeyError):
            row.forEachColumnId(Raising())
        with self.assertRaises(RuntimeError) as raised:
            DOVeri.PerColumnFunctor()
        self.assertEqual(str(raised.exception), "accessing abstract class or protected constructor")
        with self.assertRaises(ValueError):
            row.forEachColumnId(None)


if __name__ == "__main__":
    unittest.main()
