"""The plotting-program module's forms of its own, in debug-ignore mode, where every host call goes
unanswered, and the precision limit of the plotting and host-application modules."""

import unittest

import PILintra
import PIORVANE

PILintra.__setDebugIgnore(True)


class PlottingTest(unittest.TestCase):
    def test_a_column_value_comes_back_with_the_calls_result(self):
        # Unanswered, the call's result is the unset marker and the host wrote no value.
        for arguments in [(1, 2, 3.0), (1, 2, 3.0, PILintra.PI_RETRIEVE_LAST), (1, 2, 3.0, 0, 20)]:
            with self.subTest(arguments=arguments):
                self.assertEqual(PILintra.getDataFromColumn(*arguments), [-999999999.0, 0.0])

    def test_a_script_is_loaded_from_text(self):
        self.assertEqual(PILintra.loadPMLScriptStream("", "empty.pml"), 0)
        with self.assertRaises(TypeError) as raised:
            PILintra.loadPMLScriptStream(5, "script.pml")
        self.assertEqual(str(raised.exception), "in method 'loadPMLScriptStream', argument 1 of type 'std::string const &'")

    def test_the_filled_outputs_come_back_after_the_calls_result(self):
        # Unanswered, each call answers the client's own result, then its outputs in parameter order.
        cases = [
            ("getTabNames", (), [1, ()]),
            ("getDataObjectList", (), [0, ()]),
            ("retrievePlotList", (), [0, ()]),
            ("retrieveGOGList", (1,), [0, ()]),
            ("retrievePlotPairList", (1,), [0, ()]),
            ("retrieveTSEvents", (1,), [1, ()]),
            ("retrieveScrollXPlotPairs", (1,), [1, ()]),
            ("retrieveScrollYPlotPairs", (1,), [1, ()]),
            ("getDataRangeFromColumn", (1, 2, 0.0, 1.0), [1, ()]),
            ("getColumnUnitType", (1, 2), [1, 0]),
            ("getArrayUnitTypes", (1, 2), [1, 0, 0]),
            ("get3DArrayUnitTypes", (1, 2), [1, 0, 0, 0]),
            ("get3DArrayUnitDescription", (1, 2), [1, "", ""]),
            ("getArrayData", (1, 2, 0.0, 0), [1, 0.0, 0.0, (), 0.0]),
            ("get3DAdditionalInfo", (1, 2, 0.0, 0), [0, 0.0, 0.0]),
            ("get3DArrayGate", (1, 2, 0.0, 0), [1, (), 0.0]),
            ("getMouseCursorXY", (1,), [-1, 0.0, 0.0, 0, 0]),
            ("translateMouseXYToLintra", (1, 2, 3), [-1, 0.0, 0.0, 0, 0]),
        ]
        for name, arguments, answer in cases:
            with self.subTest(name=name):
                self.assertEqual(getattr(PILintra, name)(*arguments), answer)

    def test_containers_and_handles_cross_as_the_wrapped_classes(self):
        self.assertEqual(PILintra.addArrayData(1, 2, 0.0, 0.0, 1.0, PILintra.DoubleVector([1.0, 2.0])), None)
        self.assertEqual(PILintra.setScrollXPlotPairs(1, PILintra.PointerVector()), 1)
        refused = [
            (PILintra.addArrayData, (1, 2, 0.0, 0.0, 1.0, [1.0]), TypeError,
             "in method 'addArrayData', argument 6 of type 'std::vector< double,std::allocator< double > > const *'"),
            (PILintra.setScrollYPlotPairs, (1, []), TypeError,
             "in method 'setScrollYPlotPairs', argument 2 of type 'std::vector< void * > const *'"),
            (PILintra.setScrollXPlotPairs, (1, None), ValueError,
             "invalid null reference in method 'setScrollXPlotPairs', argument 2 of type 'std::vector< void * > const *'"),
        ]
        for call, arguments, error, text in refused:
            with self.subTest(call=call.__name__, arguments=arguments):
                with self.assertRaises(error) as raised:
                    call(*arguments)
                self.assertEqual(str(raised.exception), text)
        column = PILintra.PlotDataColumn_t()
        self.assertEqual([PILintra.wrap_getPlotColumnX(None, column), PILintra.wrap_getPlotColumnY(None, column)], [1, 1])
        self.assertEqual((column.columnType, column.id, column.calcType, column.displayText),
                         (PILintra.PI_PLOTCOL_TIME, 0, 0, ""))
        for bits in [1 << 39, 2**64 - 1]:
            column.calcType = bits
            self.assertEqual(column.calcType, bits)
        with self.assertRaises(OverflowError):
            column.calcType = -1
        pair = PILintra.DoublePair(1.5, 2.5)
        self.assertEqual((pair.first, pair.second), (1.5, 2.5))
        self.assertEqual(tuple(PILintra.DoublePairVector([(1.0, 2.0)])), ((1.0, 2.0),))
        gate = PILintra.PIPlotGatePointVector(1)[0]
        self.assertEqual((gate.startX, gate.color, gate.drawSolid, gate.description), (-999999999.0, 0, False, "UNKNOWN"))
        self.assertEqual(tuple(PILintra.UniqueIDVector([0, 2**64 - 1])), (0, 2**64 - 1))
        self.assertEqual(tuple(PILintra.IntVector([-1, 2])), (-1, 2))
        self.assertEqual(tuple(PILintra.StringVector(["tab"])), ("tab",))

    def test_the_precision_is_at_most_sixteen(self):
        for module in [PILintra, PIORVANE]:
            with self.subTest(module=module.__name__):
                self.assertEqual([module.limitPrecision(3), module.limitPrecision(16), module.limitPrecision(40)],
                                 [3, 16, 16])
                with self.assertRaises(OverflowError):
                    module.limitPrecision(-1)


if __name__ == "__main__":
    unittest.main()
