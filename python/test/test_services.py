"""The named-service interfaces of PluginClientInterfaces, bound to the test host, whose plug-in
server offers the signal service: clients, the narrowing of interfaces, and Python signal call-backs."""

import ctypes
import os
import unittest

# A PyDLL keeps the interpreter lock during its calls, as a host that calls Python back must.
host = ctypes.PyDLL(os.environ["ORVANE_PYTHON_TEST_HOST"], mode=ctypes.RTLD_GLOBAL)
assert host.orvanePythonTestHostStart() == 0

import PluginClientInterfaces as Interfaces  # noqa: E402  (binds at import, so only after the host started)
import ZADezuri  # noqa: E402


class Recorder(Interfaces.SignalCallback):
    def __init__(self, fail=False):
        Interfaces.SignalCallback.__init__(self)
        self.calls = []
        self.fail = fail

    def callback(self, signalName, data):
        self.calls.append((signalName, type(data).__name__))
        if self.fail:
            raise ZeroDivisionError("signal")


class SignalUser(ZADezuri.ServiceClient):
    """A Python client of the signal service that narrows the interface it is handed."""

    def __init__(self):
        ZADezuri.ServiceClient.__init__(self)
        self.connected = []

    def onServiceConnected(self, interface):
        narrowed = Interfaces.SignalInterface.dynamic_cast(interface)
        self.connected.append((type(interface).__name__, narrowed is not None,
                               host.orvanePythonTestHostCurrentContext()))

    def onServiceDisconnected(self):
        self.connected.append(("disconnected", host.orvanePythonTestHostCurrentContext()))


def signals():
    client = Interfaces.SignalClient()
    assert client.bind(Interfaces.SIGNAL_SERVICE_NAME) == 0
    return client


class ServicesTest(unittest.TestCase):
    def test_a_client_that_is_not_bound_has_no_interface(self):
        client = Interfaces.FileWriterClient()
        self.assertFalse(client.isValid())
        self.assertIsNone(client.getInterface())

    def test_a_bound_client_holds_the_narrowed_interface(self):
        client = signals()
        self.assertTrue(client.isValid())
        interface = client.getInterface()
        self.assertIsInstance(interface, Interfaces.SignalInterface)
        self.assertIsInstance(Interfaces.SignalInterface.dynamic_cast(interface), Interfaces.SignalInterface)
        self.assertIsNone(Interfaces.EntityGuiInterface.dynamic_cast(interface))
        self.assertIsNone(Interfaces.FileWriterInterface.dynamic_cast(None))
        self.assertEqual(client.unbind(Interfaces.SIGNAL_SERVICE_NAME), 0)

    def test_a_python_client_is_connected_under_the_context_that_made_it(self):
        user = SignalUser()  # made while the host has A pushed
        assert host.orvanePythonTestHostPushContext(2) == 0
        try:
            self.assertEqual(user.bind(Interfaces.SIGNAL_SERVICE_NAME), 0)
            self.assertEqual(host.orvanePythonTestHostCurrentContext(), 2)
        finally:
            host.orvanePythonTestHostPopContext()
        self.assertEqual(user.connected, [("BindableInterface", True, 1)])
        self.assertIn(("service", Interfaces.SIGNAL_SERVICE_NAME, id(user)), ZADezuri._registeredHandlers)
        self.assertEqual(user.unbind(Interfaces.SIGNAL_SERVICE_NAME), 0)
        self.assertEqual(ZADezuri._registeredHandlers, {})

    def test_a_withdrawn_service_disconnects_its_python_client_under_the_context_that_made_it(self):
        host.orvanePythonTestHostOfferService.argtypes = [ctypes.c_char_p, ctypes.c_int]
        user = SignalUser()  # made while the host has A pushed
        self.assertEqual(user.bind("python.test.offered"), 0)
        self.assertEqual(user.connected, [])
        assert host.orvanePythonTestHostPushContext(2) == 0
        try:
            self.assertEqual(host.orvanePythonTestHostOfferService(b"python.test.offered", 1), 0)
            self.assertEqual(host.orvanePythonTestHostOfferService(b"python.test.offered", 0), 0)
            self.assertEqual(host.orvanePythonTestHostCurrentContext(), 2)
        finally:
            host.orvanePythonTestHostPopContext()
        # The service has no interface, so the client is handed None and cannot narrow it.
        self.assertEqual(user.connected, [("NoneType", False, 1), ("disconnected", 1)])
        self.assertEqual(user.unbind("python.test.offered"), 0)
        self.assertEqual(ZADezuri._registeredHandlers, {})

    def test_signals_reach_the_python_call_backs_registered_for_them(self):
        client = signals()
        interface = client.getInterface()
        named, everything = Recorder(), Recorder()
        self.assertEqual(interface.addCallback("orvaneid/test/Signal", named), 0)
        self.assertEqual(interface.addGlobalCallback(everything), 0)
        del named, everything  # the registrations keep the call-backs alive
        self.assertTrue(interface.hasCallbacks("orvaneid/test/Signal"))
        interface.fireCallbacks("orvaneid/test/Signal", Interfaces.SignalData())
        interface.fireCallbacks("orvaneid/test/Other", Interfaces.SignalData())
        kept = [handler for key, handler in Interfaces._registeredHandlers.items() if key[0] != "service"]
        calls = sorted(tuple(handler.calls) for handler in kept)
        self.assertEqual(calls, [(("orvaneid/test/Signal", "SignalData"),),
                                 (("orvaneid/test/Signal", "SignalData"), ("orvaneid/test/Other", "SignalData"))])
        for handler in kept:
            interface.removeCallback("orvaneid/test/Signal", handler)
            interface.removeGlobalCallback(handler)
        self.assertFalse(interface.hasCallbacks("orvaneid/test/Signal"))
        self.assertEqual([key[0] for key in Interfaces._registeredHandlers], ["service"])
        client.unbind(Interfaces.SIGNAL_SERVICE_NAME)

    def test_a_raising_call_back_ends_the_call_that_fired_it_with_its_error(self):
        client = signals()
        interface = client.getInterface()
        failing = Recorder(fail=True)
        interface.addCallback("orvaneid/test/Failing", failing)
        with self.assertRaises(ZeroDivisionError):
            interface.fireCallbacks("orvaneid/test/Failing", Interfaces.SignalData())
        self.assertEqual(failing.calls, [("orvaneid/test/Failing", "SignalData")])
        interface.removeCallback("orvaneid/test/Failing", failing)
        client.unbind(Interfaces.SIGNAL_SERVICE_NAME)

    def test_the_base_call_back_is_pure(self):
        class Silent(Interfaces.SignalCallback):
            pass

        with self.assertRaises(RuntimeError) as raised:
            Silent().callback("name", Interfaces.SignalData())
        self.assertEqual(str(raised.exception),
                         "SWIG director pure virtual method called PluginClient::Interfaces::SignalCallback::callback")

    def test_the_service_names_are_read_only(self):
        self.assertEqual(Interfaces.cvar.SNAPSHOT_SERVICE, "orvaneid/PluginClient/SnapShotService/2.0")
        with self.assertRaises(AttributeError) as raised:
            Interfaces.cvar.SNAPSHOT_SERVICE = "other"
        self.assertEqual(str(raised.exception), "Variable SNAPSHOT_SERVICE is read-only.")

    def test_the_interface_enumerations_carry_their_class_names(self):
        import _pyifaces
        self.assertEqual([_pyifaces.FileLocatorInterface_MODEL, _pyifaces.FileLocatorInterface_OTHER,
                          _pyifaces.FileWriterInterface_ASI, _pyifaces.FileWriterInterface_ZIP,
                          _pyifaces.SnapShotInterface_FILE_JPG, _pyifaces.SnapShotInterface_FILE_PNG],
                         [0, 11, 0, 1, 0, 1])


if __name__ == "__main__":
    unittest.main()
