"""The host-application module PIORVANE on its own, in debug-ignore mode, where every host call goes
unanswered: its constants, read-only variables, containers, value checks and the forms its calls
take and answer."""

import unittest

import PIORVANE

PIORVANE.__setDebugIgnore(True)


class HostModuleTest(unittest.TestCase):
    def test_one_constant_of_each_group(self):
        cases = [
            ("PI_LAYOUT_FILL", 3075), ("PI_JUSTIFY_VT_APART", 393216), ("PI_FRAME_NORMAL", 20480),
            ("PI_TEXTFIELD_PASSWD", 524288), ("PI_PACK_UNIFORM_WIDTH", 65536), ("PI_APPLICATIONHOST_LINTRA10", 6),
            ("NOTIFY_DEBUG_FP", 7), ("TOASTDURATION_LONG", 1), ("PI_TEXTALIGN_CENTER_Y", 8),
            ("PI_SERVERSTATUS_UNKNOWN", 3), ("PI_PerfectSphere", 3), ("ePerfectSphere", 3), ("PI_RECORDING_PENDING", 7),
            ("PI_CURSOR_DRAG_LINK", 21), ("PI_COORDSYS_ECI", 9), ("PI_OBJECT_CUSTOM_RENDERING", 256),
            ("CU_CLASS_POTENTIAL", 10), ("CU_DTG", 6), ("CU_BAMS_PER_SECOND", 73), ("CU_ANGFORMAT_DEFAULT", 3),
            ("PI_LABELSETTINGS_ALL", -1), ("FILE_FORMAT_RANGE_TOOL_CONFIG", 3), ("SIMOPT_FILE_PATH_TYPE", 25),
            ("PIRFP_ENTIRE_SPECTRUM", 3), ("SHADER_MAPLAYER", 2), ("CLICKED_GOG", 4),
        ]
        for name, value in cases:
            with self.subTest(name=name):
                self.assertEqual(getattr(PIORVANE, name), value)

    def test_read_only_variables(self):
        self.assertEqual((PIORVANE.cvar.CU_MAX_PRECISION_VALUE, PIORVANE.cvar.PI_RANGECALC_ALL), (16, 2 ** 64 - 1))
        for name in ["CU_MAX_PRECISION_VALUE", "OPT_APPEND"]:
            with self.subTest(name=name):
                with self.assertRaises(AttributeError) as raised:
                    setattr(PIORVANE.cvar, name, 1)
                self.assertEqual(str(raised.exception), "Variable %s is read-only." % name)

    def test_containers_are_made_from_plain_values(self):
        entry = PIORVANE.PISetPreferenceEntry()
        entry.fieldPath = "commonPrefs.name"
        cases = [
            (PIORVANE.BoolVector, [True, False]), (PIORVANE.FloatVector, [0.5, 2.0]), (PIORVANE.IntVector, [-3, 4]),
            (PIORVANE.DoubleVector, [0.25]), (PIORVANE.UnsignedIntVector, [2 ** 32 - 1]),
            (PIORVANE.StringVector, ["a.gog"]), (PIORVANE.UniqueIDVector, [2 ** 64 - 1]),
        ]
        for vector, items in cases:
            with self.subTest(vector=vector.__name__):
                self.assertEqual(list(vector(items)), items)
        self.assertEqual(PIORVANE.PrefVector([entry])[0].fieldPath, "commonPrefs.name")
        self.assertEqual(dict(PIORVANE.FloatFloatMap({0.5: 1.5})), {0.5: 1.5})
        self.assertEqual(dict(PIORVANE.FloatColorMap({0.5: 0xFF0000FF})), {0.5: 0xFF0000FF})
        self.assertEqual(len(PIORVANE.PointerVector()), 0)
        self.assertEqual(len(PIORVANE.PIRFPropSlotDataVector([PIORVANE.PIRFPropSlotData()])), 1)

    def test_menu_data_of_pythons_own_is_handed_to_the_native_side(self):
        for base in [PIORVANE.ContextMenuData, PIORVANE.GogContextMenuData, PIORVANE.BookmarkContextMenuData]:
            with self.subTest(base=base.__name__):
                class Selection(base):
                    pass

                data = Selection()
                self.assertTrue(data.thisown)
                data.__disown__()
                self.assertFalse(data.thisown)
                # The class itself makes a plain native object, which stays Python's.
                self.assertTrue(base().thisown)

    def test_the_request_records_base_has_no_fields(self):
        record = PIORVANE.PI_DATA_BASE_CLASS()
        self.assertEqual([name for name in dir(record) if not name.startswith("_")], ["this", "thisown"])

    def test_value_checks_and_precision(self):
        self.assertEqual([PIORVANE.isDefined(PIORVANE.cvar.PI_INVALID_DOUBLE), PIORVANE.isDefined(float("inf")),
                          PIORVANE.isDefined(2.0), PIORVANE.isDefined(PIORVANE.PIPoint()),
                          PIORVANE.isFinite(PIORVANE.PIPoint())], [False, False, True, False, True])
        self.assertEqual([PIORVANE.limitPrecision(20), PIORVANE.limitPrecision(3)], [16, 3])
        with self.assertRaises(OverflowError) as raised:
            PIORVANE.limitPrecision(-1)
        self.assertEqual(str(raised.exception), "in method 'limitPrecision', argument 1 of type 'size_t'")

    def test_unanswered_calls_answer_their_defaults_and_empty_outputs(self):
        self.assertEqual(len(PIORVANE.getCameraRAE()), 4)
        self.assertEqual(PIORVANE.getEntityHooks(), ())
        self.assertEqual(PIORVANE.getMouseCursorLLA_xy(1, 2)[1:], [0.0, 0.0, 0.0])
        self.assertEqual(PIORVANE.tetherCamera_Vec("MainView", [1, 2]), PIORVANE.tetherCamera("MainView", 1))
        self.assertIsInstance(PIORVANE.rangeCalculateValue(1, 2, PIORVANE.cvar.PI_RANGECALC_GROUND), float)
        handles = PIORVANE.PointerVector()
        self.assertIsInstance(PIORVANE.wrap_getAllBookmarkEvents(handles), int)
        self.assertEqual(len(handles), 0)
        with self.assertRaises(TypeError):
            PIORVANE.cycleEyeView(1)


if __name__ == "__main__":
    unittest.main()
