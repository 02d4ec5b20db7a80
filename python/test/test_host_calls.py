"""The host-application calls of PIORVANE bound to the test host, which answers them: through the
stream bridges bytes and texts reach the host whole and what the host writes comes back; the
out-parameters of the other calls come back after the call's result; handles the host hands out can
be passed back."""

import ctypes
import os
import unittest

# A PyDLL keeps the interpreter lock during its calls, as a host that calls Python back must.
host = ctypes.PyDLL(os.environ["ORVANE_PYTHON_TEST_HOST"], mode=ctypes.RTLD_GLOBAL)
assert host.orvanePythonTestHostStart() == 0
host.orvanePythonTestHostLastRead.restype = ctypes.POINTER(ctypes.c_char)

import PIORVANE  # noqa: E402  (binds at import, so only after the host started)

PREFERENCES = b"prefs \xff\xfe\x00 end"


def last_read():
    """What the host's last stream-reading call read."""
    length = ctypes.c_size_t()
    data = host.orvanePythonTestHostLastRead(ctypes.byref(length))
    return ctypes.string_at(data, length.value)


class StreamBridgesTest(unittest.TestCase):
    def test_saved_preferences_load_again_as_bytes(self):
        status, text = PIORVANE.wrap_savePreferencesStream()
        self.assertEqual(status, 0)
        self.assertEqual(text.encode("utf-8", "surrogateescape"), PREFERENCES)
        self.assertEqual(PIORVANE.loadPreferencesStream(text.encode("utf-8", "surrogateescape")), 0)
        self.assertEqual(last_read(), PREFERENCES)
        with self.assertRaises(TypeError):
            PIORVANE.loadPreferencesStream(text)
        # An empty object hands the host an empty stream, and the host's answer comes back.
        self.assertEqual(PIORVANE.loadPreferencesStream(b""), 2)
        self.assertEqual(last_read(), b"")

    def test_an_entitys_preferences_and_the_serialised_formats_round_trip(self):
        self.assertEqual(PIORVANE.wrap_saveEntityPreferencesStream(5), [0, "entity 5"])
        self.assertEqual(PIORVANE.loadEntityPreferencesStream(5, bytearray(b"entity 5")), 0)
        self.assertEqual(PIORVANE.loadEntityPreferencesStream(6, memoryview(b"entity 5")), 2)
        view = PIORVANE.serializeToStream(PIORVANE.FILE_FORMAT_VIEW)
        self.assertEqual(view, [0, "format %d\n" % PIORVANE.FILE_FORMAT_VIEW])
        rules = PIORVANE.serializeToStream(PIORVANE.FILE_FORMAT_RULES, {"Append": "1", "Name": "harbour"})
        self.assertEqual(rules, [0, "format %d\nAppend=1\nName=harbour\n" % PIORVANE.FILE_FORMAT_RULES])
        self.assertEqual(PIORVANE.deserializeStream(PIORVANE.FILE_FORMAT_RULES, rules[1], {"RelativeTo": "/"}), 0)
        self.assertEqual(last_read(), rules[1].encode())

    def test_a_gog_loaded_from_text_is_serialised_back(self):
        gog = PIORVANE.loadGOGStream("start\nline\nend\n", 7)
        self.assertIsNotNone(gog)
        self.assertEqual(PIORVANE.serializeGOGToStream(gog), [0, "start\nline\nend\n"])
        self.assertIsNone(PIORVANE.loadGOGStream(""))

    def test_texture_bytes_reach_the_host_whole(self):
        status, texture = PIORVANE.addTextureStream(b"\x89PNG\x00\x01", 0, "icon")
        self.assertEqual((status, last_read()), (0, b"\x89PNG\x00\x01"))
        self.assertEqual(PIORVANE.updateTextureStream(texture, memoryview(b"a\x00b"), 1, 2), 0)
        self.assertEqual(last_read(), b"a\x00b")
        self.assertEqual(PIORVANE.updateTextureStream(texture + 1, b"ab", 0, 0), 1)

    def test_a_bookmarks_handle_is_passed_back_to_the_host(self):
        bookmark = PIORVANE.wrap_Bookmark()
        self.assertEqual(PIORVANE.wrap_addBookmarkEvent(12.5, "Contacts", "first radar contact", bookmark), 0)
        self.assertIsNotNone(bookmark.bookmark)
        self.assertEqual(PIORVANE.getBookmarkEvent(bookmark.bookmark), [0, 12.5, "Contacts", "first radar contact"])


class OutputsTest(unittest.TestCase):
    def test_out_parameters_follow_the_result_in_their_order(self):
        cases = [
            (lambda: PIORVANE.getCameraRAE(), [0, 1500.0, 0.5, -0.25]),
            (lambda: PIORVANE.getMouseCursorLLA_xy(12, 34), [0, 12.0, 34.0, float(PIORVANE.PI_VERTDATA_WGS84)]),
            (lambda: PIORVANE.getMouseCursorLLA_xy(12, 34, PIORVANE.PI_VERTDATA_MSL),
             [0, 12.0, 34.0, float(PIORVANE.PI_VERTDATA_MSL)]),
            (lambda: PIORVANE.getGOGFiles(), [0, ("harbour.gog", "route.gog")]),
            (lambda: PIORVANE.getEntityHooks(), (3, 9)),
            (lambda: PIORVANE.tetherCamera_Vec("MainView", [4, 5, 6]), 3),
        ]
        for index, (call, answer) in enumerate(cases):
            with self.subTest(case=index):
                self.assertEqual(call(), answer)

    def test_maps_and_records_come_back_as_their_classes(self):
        status, metadata = PIORVANE.getFileMetadata(PIORVANE.FILE_FORMAT_VIEW)
        self.assertEqual((status, type(metadata).__name__, dict(metadata)), (0, "StringMap", {"Version": "4"}))
        status, entries = PIORVANE.getPreferenceList(PIORVANE.PI_OBJECT_PLATFORM)
        self.assertEqual(status, 0)
        self.assertEqual([(e.fieldPath, e.dataType, e.sampleValue) for e in entries],
                         [("commonPrefs.name", "string", "Ferry 1")])

    def test_the_bookmark_list_fills_the_vector_passed_in(self):
        bookmark = PIORVANE.wrap_Bookmark()
        self.assertEqual(PIORVANE.wrap_addBookmarkEvent(3.0, "Contacts", "lost", bookmark), 0)
        handles = PIORVANE.PointerVector()
        self.assertEqual(PIORVANE.wrap_getAllBookmarkEvents(handles), 0)
        self.assertGreaterEqual(len(handles), 1)
        self.assertEqual(PIORVANE.getBookmarkEvent(handles[len(handles) - 1]), [0, 3.0, "Contacts", "lost"])

    def test_a_menu_requests_selection_is_read_and_set_as_handles(self):
        first, second = PIORVANE.wrap_Bookmark(), PIORVANE.wrap_Bookmark()
        for time, bookmark in [(4.0, first), (5.0, second)]:
            self.assertEqual(PIORVANE.wrap_addBookmarkEvent(time, "Contacts", "selected", bookmark), 0)
        for make, setter, getter in [(PIORVANE.GogContextMenuData, "setGogs", "getGogs"),
                                     (PIORVANE.BookmarkContextMenuData, "setBookmarks", "getBookmarks")]:
            with self.subTest(data=make.__name__):
                data = make()
                self.assertEqual(getattr(data, getter)(), ())
                getattr(data, setter)([second.bookmark, first.bookmark])
                self.assertEqual([int(handle) for handle in getattr(data, getter)()],
                                 [int(second.bookmark), int(first.bookmark)])
                getattr(data, setter)(PIORVANE.PointerVector([first.bookmark]))
                handle, = getattr(data, getter)()
                self.assertEqual(PIORVANE.getBookmarkEvent(handle), [0, 4.0, "Contacts", "selected"])
                for notHandles in [[5], "gogs"]:
                    with self.assertRaises(TypeError):
                        getattr(data, setter)(notHandles)
                self.assertEqual(len(getattr(data, getter)()), 1)


if __name__ == "__main__":
    unittest.main()
