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

    def test_the_precision_is_at_most_sixteen(self):
        for module in [PILintra, PIORVANE]:
            with self.subTest(module=module.__name__):
                self.assertEqual([module.limitPrecision(3), module.limitPrecision(16), module.limitPrecision(40)],
                                 [3, 16, 16])
                with self.assertRaises(OverflowError):
                    module.limitPrecision(-1)


if __name__ == "__main__":
    unittest.main()
