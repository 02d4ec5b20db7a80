"""The plotting-program module bound to the test host, which answers a few of its calls: each call's
outputs come back after its result, in parameter order, with the values the host wrote."""

import ctypes
import os
import unittest

# A PyDLL keeps the interpreter lock during its calls, as a host that calls Python back must.
host = ctypes.PyDLL(os.environ["ORVANE_PYTHON_TEST_HOST"], mode=ctypes.RTLD_GLOBAL)
assert host.orvanePythonTestHostStart() == 0

import PILintra  # noqa: E402  (binds at import, so only after the host started)


class PlottingCallsTest(unittest.TestCase):
    def test_the_hosts_outputs_follow_the_result_in_their_order(self):
        cases = [
            (lambda: PILintra.getDataFromColumn(1, 2, 3.5), [20.0, 3.5]),
            (lambda: PILintra.getDataFromColumn(1, 4, 7.0, PILintra.PI_RETRIEVE_LAST), [40.0, 7.0]),
            (lambda: PILintra.getColumnUnitType(1, 2), [0, 1]),
            (lambda: PILintra.get3DArrayUnitDescription(1, 6), [0, "x of 6", "y of 6"]),
            (lambda: PILintra.getTabNames(), [0, ("Range", "Speed")]),
            (lambda: PILintra.getMouseCursorXY(3), [0, 3.0, -3.0, 1, 11]),
        ]
        for index, (call, answer) in enumerate(cases):
            with self.subTest(case=index):
                self.assertEqual(call(), answer)


if __name__ == "__main__":
    unittest.main()
