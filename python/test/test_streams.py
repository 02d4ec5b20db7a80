"""The stream bridges of PIORVANE in debug-ignore mode, where every host call goes unanswered: the
bridges hand back the calls' default results with what the host wrote (nothing), and refuse the wrong
kinds of data before any stream is built."""

import unittest

import PIORVANE

PIORVANE.__setDebugIgnore(True)


class StreamBridgesTest(unittest.TestCase):
    def test_unanswered_calls_give_their_default_results_and_empty_text(self):
        cases = [
            (lambda: PIORVANE.serializeToStream(PIORVANE.FILE_FORMAT_VIEW), [1, ""]),
            (lambda: PIORVANE.serializeToStream(PIORVANE.FILE_FORMAT_RULES, {"Append": "1"}), [1, ""]),
            (lambda: PIORVANE.deserializeStream(PIORVANE.FILE_FORMAT_EARTH, "text"), 1),
            (lambda: PIORVANE.deserializeStream(PIORVANE.FILE_FORMAT_EARTH, "text", {"RelativeTo": "/"}), 1),
            (lambda: PIORVANE.wrap_savePreferencesStream(), [1, ""]),
            (lambda: PIORVANE.wrap_saveEntityPreferencesStream(5), [1, ""]),
            (lambda: PIORVANE.loadPreferencesStream(b""), 1),
            (lambda: PIORVANE.loadEntityPreferencesStream(5, bytearray(b"\xff\x00")), 1),
            (lambda: PIORVANE.addTextureStream(b"\x89PNG", 0, "icon"), [1, 0]),
            (lambda: PIORVANE.updateTextureStream(3, memoryview(b"ab"), 1, 2), 1),
            (lambda: PIORVANE.loadGOGStream("start\nend\n"), None),
        ]
        for call, answer in cases:
            with self.subTest(answer=answer):
                self.assertEqual(call(), answer)

    def test_a_bookmark_record_receives_the_handle(self):
        bookmark = PIORVANE.wrap_Bookmark()
        self.assertIsNone(bookmark.bookmark)
        self.assertEqual(PIORVANE.wrap_addBookmarkEvent(1.0, "category", "text", bookmark), 1)
        self.assertIsNone(bookmark.bookmark)  # unanswered: the host wrote no handle

    def test_wrong_data_is_refused_before_the_call(self):
        cases = [
            (lambda: PIORVANE.loadPreferencesStream("text"), TypeError,
             "in method 'loadPreferencesStream', argument 1 of type '(char* prefsData, size_t prefsLength)'"),
            (lambda: PIORVANE.loadEntityPreferencesStream(1, "text"), TypeError,
             "in method 'loadEntityPreferencesStream', argument 2 of type '(char* prefsData, size_t prefsLength)'"),
            (lambda: PIORVANE.addTextureStream("text", 0, "name"), TypeError,
             "in method 'addTextureStream', argument 1 of type '(char* textureData, size_t textureLength)'"),
            (lambda: PIORVANE.updateTextureStream(1, "text", 0, 0), TypeError,
             "in method 'updateTextureStream', argument 2 of type '(char* textureData, size_t textureLength)'"),
            (lambda: PIORVANE.wrap_addBookmarkEvent(1.0, "c", "t", 5), TypeError,
             "in method 'wrap_addBookmarkEvent', argument 4 of type 'wrap_Bookmark &'"),
            (lambda: PIORVANE.wrap_addBookmarkEvent(1.0, "c", "t", None), ValueError,
             "invalid null reference in method 'wrap_addBookmarkEvent', argument 4 of type 'wrap_Bookmark &'"),
        ]
        for call, error, text in cases:
            with self.subTest(text=text):
                with self.assertRaises(error) as raised:
                    call()
                self.assertEqual(str(raised.exception), text)

    def test_text_that_is_not_utf8_goes_through_the_byte_bridges_only(self):
        with self.assertRaises(TypeError):
            PIORVANE.loadGOGStream("\udcff")
        self.assertEqual(PIORVANE.loadPreferencesStream("\udcff".encode("utf-8", "surrogateescape")), 1)


if __name__ == "__main__":
    unittest.main()
