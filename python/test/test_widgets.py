"""The widget module's call-backs that Python subclasses, in debug-ignore mode: the close observer
of a dialog and the widget call-back functor."""

import unittest

import PIGUI

PIGUI.__setDebugIgnore(True)


class Closing(PIGUI.CloseObserver):
    def __init__(self):
        PIGUI.CloseObserver.__init__(self)
        self.closed = []

    def onClose(self, dialog):
        self.closed.append(type(dialog).__name__)


class WidgetCallbacksTest(unittest.TestCase):
    def test_a_close_observer_is_told_of_its_dialog_and_kept_while_registered(self):
        dialog = PIGUI.PIDialogBox("Title")
        observer = Closing()
        dialog.registerCloseObserver(observer)
        self.assertIn(("closeObserver", id(dialog), id(observer)), PIGUI._registeredHandlers)
        PIGUI.DialogBox_BaseCloseObserver.wrappedOnClose(observer, dialog)  # as the dialog calls it
        self.assertEqual(observer.closed, ["PIDialogBox"])
        observer.wrappedOnClose(dialog)  # the observer's own entry to the dialog's call
        self.assertEqual(observer.closed, ["PIDialogBox"] * 2)
        dialog.unregisterCloseObserver(observer)
        self.assertEqual(PIGUI._registeredHandlers, {})

    def test_the_filled_sizes_and_coordinates_come_back_as_lists(self):
        # Unanswered, the host writes nothing and the outputs keep 0.
        dialog = PIGUI.PIDialogBox("Title")
        for call, arguments in [(dialog.getMinimumSize, ()), (dialog.getMaximumSize, ()),
                                (PIGUI.translateCoordsFromMainWindow, (30, 40))]:
            with self.subTest(call=call.__name__):
                self.assertEqual(call(*arguments), [0, 0])
        self.assertEqual([PIGUI.grabMouse(), PIGUI.ungrabMouse()], [None, None])
        with self.assertRaises(TypeError):
            PIGUI.translateCoordsFromMainWindow(30)

    def test_the_list_modes_and_the_older_toolkits_warning(self):
        self.assertEqual([PIGUI.PIList_SELECT_EXTENDED, PIGUI.PIList_SELECT_SINGLE, PIGUI.PIList_SELECT_TOGGLE],
                         [0, 1, 2])
        self.assertEqual(PIGUI.GETFOX_DEPRECATED_MSG,
                         "This is a deprecated function.  It will not work in ORVANE 10.  Please use only PIGUI "
                         "calls, or only FOX calls -- do not mix-and-match calls between FOX and PIGUI at a "
                         "sub-dialog box level.")

    def test_pure_operations_and_abstract_bases(self):
        class Silent(PIGUI.CloseObserver):
            pass

        class Idle(PIGUI.FunctorTwoParams):
            pass

        cases = [
            (lambda: PIGUI.DialogBox_BaseCloseObserver.wrappedOnClose(Silent(), PIGUI.PIDialogBox("Title")),
             "SWIG director pure virtual method called PIGUI::WrapCloseObserver::wrapOnClose"),
            (lambda: Idle()(None, None), "SWIG director pure virtual method called FunctorTwoParams::handle"),
            (lambda: PIGUI.CloseObserver(), "accessing abstract class or protected constructor"),
            (lambda: PIGUI.FunctorTwoParams(), "accessing abstract class or protected constructor"),
        ]
        for call, text in cases:
            with self.subTest(text=text):
                with self.assertRaises(RuntimeError) as raised:
                    call()
                self.assertEqual(str(raised.exception), text)

    def test_a_functor_answers_what_its_handle_answers(self):
        class Answering(PIGUI.FunctorTwoParams):
            def handle(self, obj, ptr):
                return 7

        class Floating(PIGUI.FunctorTwoParams):
            def handle(self, obj, ptr):
                return 7.5

        self.assertEqual(Answering()(None, None), 7)
        with self.assertRaises(TypeError) as raised:
            Floating()(None, None)
        self.assertEqual(str(raised.exception), "SWIG director type mismatch in output value of type 'long'")


if __name__ == "__main__":
    unittest.main()
