"""Argument errors of the modules' flat functions and the read-only variables of their "cvar": the
generator's texts, raised before any call reaches the client library."""

import unittest

import DOVeri
import PIGUI
import PILintra
import PIORVANE
import PUPlugUtils
import ZADezuri

PILintra.__setDebugIgnore(True)


class ArgumentsTest(unittest.TestCase):
    def test_argument_errors_name_the_entry_and_the_argument(self):
        cases = [
            (lambda: DOVeri.PIRGB(1, 2), TypeError, "PIRGB expected 3 arguments, got 2"),
            (lambda: DOVeri.clockSetMode(1, 2, 3), TypeError, "clockSetMode expected at most 2 arguments, got 3"),
            (lambda: DOVeri.clockSetMode(), TypeError, "clockSetMode expected at least 1 arguments, got 0"),
            (lambda: DOVeri.clockGetMode(1), TypeError, "clockGetMode expected 0 arguments, got 1"),
            (lambda: PUPlugUtils.EntityStringsManager(1), TypeError, "new_EntityStringsManager expected 0 arguments, got 1"),
            (lambda: PILintra.getDataFromColumn(1, 2), TypeError,
             "Wrong number or type of arguments for overloaded function 'getDataFromColumn'.\n"
             "  Possible C/C++ prototypes are:\n"
             "    PyPlotBridges::getDataFromColumn(DOVeri::UniqueID_t,PILintra::PIPlotColumn_t,double,double *,int,int)\n"
             "    PyPlotBridges::getDataFromColumn(DOVeri::UniqueID_t,PILintra::PIPlotColumn_t,double,double *,int)\n"
             "    PyPlotBridges::getDataFromColumn(DOVeri::UniqueID_t,PILintra::PIPlotColumn_t,double,double *)\n"),
            (lambda: DOVeri.PIRGB("a", 2, 3), TypeError, "in method 'PIRGB', argument 1 of type 'int'"),
            (lambda: DOVeri.PIRGB(2 ** 40, 2, 3), OverflowError, "in method 'PIRGB', argument 1 of type 'int'"),
            (lambda: ZADezuri.PIREDVAL(-1), OverflowError, "in method 'PIREDVAL', argument 1 of type 'PIColor_t'"),
            (lambda: DOVeri.DataTableRow().getCell_S(-1), OverflowError,
             "in method 'DataTableRow_getCell_S', argument 2 of type 'unsigned int'"),
            (lambda: DOVeri.addDataTableRow(1, DOVeri.PIPoint()), TypeError,
             "in method 'addDataTableRow', argument 2 of type 'DataTableRowT const *'"),
            (lambda: PUPlugUtils.PURegistryCoordReferenceFrame(None), ValueError,
             "invalid null reference in method 'new_PURegistryCoordReferenceFrame', argument 1 of type "
             "'DOVeri::PICoordReferenceFrame const &'"),
            (lambda: PUPlugUtils.EntityStringsManager().hasCD(1, "value"), TypeError,
             "in method 'EntityStringsManager_hasCD', argument 2 of type 'std::string const &'"),
        ]
        for call, error, text in cases:
            with self.subTest(text=text):
                with self.assertRaises(error) as raised:
                    call()
                self.assertEqual(str(raised.exception), text)

    def test_vectors_are_made_from_plain_lists_of_their_elements(self):
        cases = [
            (DOVeri.UniqueIDVector, [1, 2 ** 64 - 1]),
            (DOVeri.VariableTypeVector, [DOVeri.vtINT32, DOVeri.vtSTRING]),
            (DOVeri.UnitTypeVector, [DOVeri.CU_UNKNOWN, DOVeri.CU_METERS]),
            (DOVeri.StringVector, ["a", "b"]),
        ]
        for vector, items in cases:
            with self.subTest(vector=vector.__name__):
                self.assertEqual(list(vector(items)), items)
        for vector, items in [(DOVeri.UniqueIDVector, [-1]), (DOVeri.VariableTypeVector, ["a"])]:
            with self.subTest(vector=vector.__name__, items=items):
                with self.assertRaises(TypeError):
                    vector(items)

    def test_the_variables_of_cvar_are_read_only(self):
        cases = [
            (DOVeri, "PI_INVALID_DOUBLE", -999999999.0),
            (PUPlugUtils, "PI_INVALID_DOUBLE", -999999999.0),
            (DOVeri, "CU_ANGLE_STRING_MIL", "mils"),
            (ZADezuri, "PI_RANGECALC_ALL", 18446744073709551615),
            (ZADezuri, "PI_RANGECALC_VELAZIMGEODESICCROSSRANGE", 1 << 39),
            (PIGUI, "PI_DEFAULT_PAD", 2),
        ]
        for module, name, value in cases:
            with self.subTest(module=module.__name__, name=name):
                self.assertEqual(getattr(module.cvar, name), value)
                with self.assertRaises(AttributeError) as raised:
                    setattr(module.cvar, name, 0.0)
                self.assertEqual(str(raised.exception), "Variable %s is read-only." % name)
                self.assertEqual(getattr(module.cvar, name), value)

    def test_the_invalid_point_and_default_frame_are_the_modules_own(self):
        self.assertEqual([DOVeri.cvar.PI_INVALID_POINT.x, DOVeri.cvar.PI_INVALID_POINT.z], [-999999999.0] * 2)
        frame = DOVeri.cvar.PI_DEFAULT_REFFRAME
        self.assertEqual((frame.coordSystem, frame.verticalDatum, frame.magneticVariance),
                         (DOVeri.PI_COORDSYS_ECEF, DOVeri.PI_VERTDATA_WGS84, DOVeri.PI_MAGVAR_TRUE))

    def test_a_point_sets_the_coordinates_given_and_unsets_the_others(self):
        unset = -999999999.0
        for module in [DOVeri, PIORVANE]:
            for given, expected in [((4.0, 5.0, 6.0), (4.0, 5.0, 6.0)), ((4.0, 5.0), (4.0, 5.0, unset)),
                                    ((4.0,), (4.0, unset, unset)), ((), (unset, unset, unset))]:
                with self.subTest(module=module.__name__, given=given):
                    point = module.PIPoint(1.0, 2.0, 3.0)
                    self.assertIsNone(point.set(*given))
                    self.assertEqual((point.x, point.y, point.z), expected)

    def test_point_factories_make_owned_unset_points(self):
        platform = DOVeri.new_pPlatformPoint()
        self.assertTrue(platform.thisown)
        self.assertEqual((platform.time, platform.position.x, platform.referenceFrame.coordSystem),
                         (-999999999.0, -999999999.0, DOVeri.PI_COORDSYS_ECEF))
        beam, gate = DOVeri.new_pBeamPoint(), DOVeri.new_pGatePoint()
        self.assertEqual([beam.azimuth, beam.length, gate.minRange, gate.centroid], [-999999999.0] * 4)

    def test_abstract_call_back_classes_cannot_be_made(self):
        for callback in [DOVeri.PICBFuncPreAuthPlatformData, DOVeri.PICBFuncCategoryDataChange,
                         DOVeri.PerDataTableRowFunctor]:
            with self.subTest(callback=callback.__name__):
                with self.assertRaises(RuntimeError) as raised:
                    callback()
                self.assertEqual(str(raised.exception), "accessing abstract class or protected constructor")


if __name__ == "__main__":
    unittest.main()
