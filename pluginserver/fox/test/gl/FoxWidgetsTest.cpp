// The widget library's toggle buttons, colour wells, colour selector and
// dialog, list boxes and progress dialogs.
#include <gtest/gtest.h>
#include <memory>
#include "pluginserver/fox/FUColorDialog.h"
#include "pluginserver/fox/FUColorSelector.h"
#include "pluginserver/fox/FUColorWell.h"
#include "pluginserver/fox/FUListBox.h"
#include "pluginserver/fox/FUProgressDialog.h"
#include "pluginserver/fox/FUToggleButton.h"
#include "pluginserver/fox/test/gl/FoxTestSupport.h"

using namespace PIFoxTest;

namespace
{

/// A message target that records the messages it is sent and handles the release when asked to.
class Recorder : public FX::FXObject
{
  FXDECLARE(Recorder)

public:
  long onMessage(FX::FXObject*, FX::FXSelector selector, void* data)
  {
    // The data is kept as a number because the widgets pass colours, indexes and flags in the
    // pointer itself. For mouse messages it is the address of an event, which must not be followed
    // later.
    messages.emplace_back(FXSELTYPE(selector), reinterpret_cast<FX::FXuval>(data));
    // Presses go on to the sender's own handling; a release only when asked.
    if (FXSELTYPE(selector) == FX::SEL_LEFTBUTTONPRESS)
      return 0;
    return FXSELTYPE(selector) == FX::SEL_LEFTBUTTONRELEASE ? (takeRelease ? 1 : 0) : 1;
  }
  // Pairs of message type and data, in the order of arrival; the message's identifier is not kept.
  std::vector<std::pair<FX::FXuint, FX::FXuval>> messages;
  // Whether a left button release is answered with 1, which tells the sender that the target has
  // dealt with it.
  bool takeRelease = false;
  /// The messages of the type.
  std::vector<FX::FXuval> of(FX::FXuint type) const
  {
    std::vector<FX::FXuval> data;
    for (const auto& message : messages)
    {
      if (message.first == type)
        data.push_back(message.second);
    }
    return data;
  }
};

// Maps by type alone, whatever the identifier, so one recorder can serve as target under the
// different identifiers the tests use.
FXDEFMAP(Recorder) RecorderMap[] = {
  FXMAPTYPES(FX::SEL_NONE, FX::SEL_LAST, Recorder::onMessage),
};
FXIMPLEMENT(Recorder, FX::FXObject, RecorderMap, ARRAYNUMBER(RecorderMap))

class FoxWidgetsTest : public testing::Test
{
protected:
  FoxWidgetsTest()
  {
    // Selectors keep their page and custom colours in this section, so a page left by one test
    // would otherwise open in the next.
    application().reg().deleteSection("SETTINGS");
    frame = new FX::FXHorizontalFrame(&proxyWindow());
    // A child window needs its parent on the display, so the frame is created before the tests
    // create widgets in it.
    frame->create();
  }
  // The widgets of a test are locals and leave the frame before this runs. One still inside would
  // be deleted with the frame, which must not happen to an object on the stack.
  ~FoxWidgetsTest() override { delete frame; }
  Recorder recorder;
  FX::FXHorizontalFrame* frame;
};

TEST_F(FoxWidgetsTest, AToggleButtonKeepsItsGivenSize)
{
  FUToggleButton plain(frame, "Some text");
  FX::FXButton reference(frame, "Some text");
  EXPECT_EQ(plain.getDefaultWidth(), reference.getDefaultWidth());
  // The longer text would ask for more room, but a width and height given to the constructor win
  // over the text.
  FUToggleButton fixed(frame, "Some much longer text", nullptr, nullptr, 0, FX::BUTTON_NORMAL, 0, 0, 80, 24);
  EXPECT_EQ(fixed.getDefaultWidth(), 80);
  EXPECT_EQ(fixed.getDefaultHeight(), 24);
}

TEST_F(FoxWidgetsTest, AnEngagedToggleButtonReportsEveryClickAndStaysEngaged)
{
  FUToggleButton button(frame, "Toggle", nullptr, &recorder, 7);
  button.create();
  button.setState(FX::STATE_ENGAGED);
  FX::FXEvent event{};
  event.type = FX::SEL_KEYRELEASE;
  button.handle(&button, FXSEL(FX::SEL_LEFTBUTTONPRESS, 0), &event);
  button.handle(&button, FXSEL(FX::SEL_LEFTBUTTONRELEASE, 0), &event);
  // The command carries 1, the engaged state, and the click does not switch it off as it would on
  // an ordinary toggle.
  EXPECT_EQ(recorder.of(FX::SEL_COMMAND), std::vector<FX::FXuval>{1});
  EXPECT_EQ(button.getState(), FX::STATE_ENGAGED);
  // A target that takes the release itself suppresses the command.
  recorder.messages.clear();
  recorder.takeRelease = true;
  button.handle(&button, FXSEL(FX::SEL_LEFTBUTTONPRESS, 0), &event);
  button.handle(&button, FXSEL(FX::SEL_LEFTBUTTONRELEASE, 0), &event);
  EXPECT_TRUE(recorder.of(FX::SEL_COMMAND).empty());
  // A release without a press is not handled.
  FUToggleButton fresh(frame, "Fresh", nullptr, &recorder, 8);
  fresh.create();
  EXPECT_EQ(fresh.handle(&fresh, FXSEL(FX::SEL_LEFTBUTTONRELEASE, 0), &event), 0);
}

TEST_F(FoxWidgetsTest, ADisabledColourWellIgnoresReleasesAndKeepsItsColour)
{
  FUColorWell well(frame, FXRGB(10, 20, 30), &recorder, 3);
  well.create();
  well.disable();
  FX::FXEvent event{};
  event.click_count = 1;
  // The disabled well claims the release as handled, yet its target hears nothing.
  EXPECT_EQ(well.handle(&well, FXSEL(FX::SEL_LEFTBUTTONRELEASE, 0), &event), 1);
  EXPECT_TRUE(recorder.messages.empty());
  EXPECT_EQ(well.getRGBA(), FXRGB(10, 20, 30));
  well.enable();
  event.click_count = 1;
  well.handle(&well, FXSEL(FX::SEL_LEFTBUTTONRELEASE, 0), &event);
  EXPECT_EQ(recorder.of(FX::SEL_LEFTBUTTONRELEASE).size(), 1u);
  // The recorder answers the release with 0, so the well goes on to report the click, with its
  // colour as the data.
  EXPECT_EQ(recorder.of(FX::SEL_CLICKED), std::vector<FX::FXuval>{FXRGB(10, 20, 30)});
}

TEST_F(FoxWidgetsTest, ASourceOnlyWellOpensNoDialogOnADoubleClick)
{
  FUColorWell well(frame, FXRGB(1, 2, 3), nullptr, 0, FX::COLORWELL_SOURCEONLY);
  well.create();
  // An opened dialog would run its modal loop inside this call, and no dismisser is armed to end
  // it.
  EXPECT_EQ(well.handle(&well, FXSEL(FX::SEL_DOUBLECLICKED, 0), nullptr), 1);
  EXPECT_EQ(application().getModalWindow(), nullptr);
}

TEST_F(FoxWidgetsTest, CancellingTheColourDialogPutsTheOldColourBack)
{
  FUColorWell well(frame, FXRGB(1, 2, 3));
  well.create();
  ModalDismisser dismisser;
  // Armed first, because the double click does not return until the dialog has been answered.
  dismisser.arm(FX::FXDialogBox::ID_CANCEL);
  EXPECT_EQ(well.handle(&well, FXSEL(FX::SEL_DOUBLECLICKED, 0), nullptr), 1);
  EXPECT_EQ(dismisser.dismissed, 1);
  EXPECT_EQ(well.getRGBA(), FXRGB(1, 2, 3));
}

TEST_F(FoxWidgetsTest, ANewSelectorShowsOpaqueBlack)
{
  FUColorSelector selector(frame, &recorder, 5);
  selector.create();
  // Alpha sits in the highest byte and red in the lowest, so opaque black is 0xFF000000 and not 0.
  EXPECT_EQ(selector.getRGBA(), FXRGBA(0, 0, 0, 255));
  EXPECT_EQ(selector.hexDisplay()->getText(), "0xFF000000");
  EXPECT_EQ(selector.pages()->getCurrent(), 0);
  // Four components that differ, so that the text shows them in its own order: alpha, blue, green, red.
  selector.setRGBA(FXRGBA(0xFF, 0x40, 0x20, 0xC0));
  EXPECT_EQ(selector.hexDisplay()->getText(), "0xC02040FF");
  EXPECT_EQ(FUColorSelector::_GetHexRGBAValue(0xA5), "A5");
  // 16 is one past the last hexadecimal digit, and the answer for such a value is an X.
  EXPECT_EQ(FUColorSelector::_GetHexSingleValue(16), 'X');
}

TEST_F(FoxWidgetsTest, TypedComponentsSetTheColourAndAreKeptInTheSlidersRange)
{
  FUColorSelector selector(frame, &recorder, 5);
  selector.create();
  // A loose field plays the sender. The selector reads the text from it and takes the component
  // from the message's identifier: ID_RGB_TEXT itself is red.
  FX::FXTextField red(frame, 5);
  red.setText("255");
  selector.handle(&red, FXSEL(FX::SEL_COMMAND, FUColorSelector::ID_RGB_TEXT), nullptr);
  EXPECT_EQ(selector.getRGBA(), 0xFF0000FFu);
  EXPECT_EQ(selector.hexDisplay()->getText(), "0xFF0000FF");
  EXPECT_EQ(recorder.of(FX::SEL_COMMAND), std::vector<FX::FXuval>{0xFF0000FFu});
  FX::FXTextField cyan(frame, 5);
  selector.handle(&cyan, FXSEL(FX::SEL_UPDATE, FUColorSelector::ID_CMY_TEXT), nullptr);
  // Cyan is the complement of red, so full red leaves 0.0.
  EXPECT_EQ(cyan.getText(), "0.0");
  // Beyond the range the value is the range's end, not the low bits of the number.
  red.setText("300");
  selector.handle(&red, FXSEL(FX::SEL_COMMAND, FUColorSelector::ID_RGB_TEXT), nullptr);
  // Cut to one byte, 300 would give 300 - 256 = 44.
  EXPECT_EQ(FXREDVAL(selector.getRGBA()), 255u);
  selector.handle(&red, FXSEL(FX::SEL_UPDATE, FUColorSelector::ID_RGB_TEXT), nullptr);
  EXPECT_EQ(red.getText(), "255.0");
}

TEST_F(FoxWidgetsTest, HueAndFullSaturationAndValueOnTheSlidersGivePureGreen)
{
  FUColorSelector selector(frame, &recorder, 5);
  selector.create();
  // Pairs of a slider's row and its value. Hue is in degrees, 120 being green; saturation and
  // value are in thousandths, so 1000 is full.
  for (const auto& step : {std::make_pair(0, 120), std::make_pair(1, 1000), std::make_pair(2, 1000)})
  {
    // Tabs and pages alternate below pages(), so child 5 is the third page. Its first child holds
    // rows of three widgets with the slider last, at 2, 5 and 8. A change of that layout breaks
    // the casts here.
    FX::FXWindow* window = selector.pages()->childAtIndex(5)->childAtIndex(0)->childAtIndex(3 * step.first + 2);
    static_cast<FX::FXSlider*>(window)->setValue(step.second);
    selector.handle(window, FXSEL(FX::SEL_CHANGED, FUColorSelector::ID_HSV_SLIDER + step.first), nullptr);
  }
  EXPECT_EQ(selector.getRGBA(), FXRGBA(0, 255, 0, 255));
  EXPECT_EQ(recorder.of(FX::SEL_CHANGED).back(), FXRGBA(0, 255, 0, 255));
}

TEST_F(FoxWidgetsTest, CustomWellsAndTheShownPageAreRemembered)
{
  {
    FUColorSelector selector(frame, &recorder, 5);
    selector.create();
    // A changed message stores the new colour of a custom well and leaves the current colour
    // alone; a command, as sent to the second selector below, makes the well's colour current.
    selector.handle(nullptr, FXSEL(FX::SEL_CHANGED, FUColorSelector::ID_CUSTOM_FIRST + 2),
                    reinterpret_cast<void*>(static_cast<FX::FXuval>(FXRGBA(1, 2, 3, 255))));
    EXPECT_EQ(selector.getRGBA(), FXRGBA(0, 0, 0, 255));
    selector.handle(nullptr, FXSEL(FX::SEL_COMMAND, FUColorSelector::ID_ACTIVEPANE), reinterpret_cast<void*>(3));
  }
  // The letter at the end of the key follows the well's offset: 0 is "wella", so 2 is "wellc".
  EXPECT_EQ(application().reg().readColorEntry("SETTINGS", "wellc", 0), FXRGBA(1, 2, 3, 255));
  EXPECT_EQ(application().reg().readIntEntry("SETTINGS", "activecolorpane", 0), 3);
  FUColorSelector again(frame, &recorder, 5);
  again.create();
  EXPECT_EQ(again.pages()->getCurrent(), 3);
  again.handle(nullptr, FXSEL(FX::SEL_COMMAND, FUColorSelector::ID_CUSTOM_FIRST + 5),
               reinterpret_cast<void*>(static_cast<FX::FXuval>(FXRGBA(9, 8, 7, 100))));
  EXPECT_EQ(again.getRGBA(), FXRGBA(9, 8, 7, 100));
  again.setOpaqueOnly(TRUE);
  // Switching to opaque colours acts at once on the current one, raising its alpha from 100 to
  // 255.
  EXPECT_EQ(again.getRGBA(), FXRGBA(9, 8, 7, 255));
}

TEST_F(FoxWidgetsTest, ANamedColourBecomesCurrentAndIsReported)
{
  FUColorSelector selector(frame, &recorder, 5);
  selector.create();
  auto* names = static_cast<FX::FXList*>(firstOfClass(&selector, FXMETACLASS(FX::FXList)));
  ASSERT_NE(names, nullptr);
  const FX::FXint red = names->findItem("red", -1, FX::SEARCH_FORWARD | FX::SEARCH_IGNORECASE);
  ASSERT_GE(red, 0);
  // Makes sure the list's entry stands for pure red, on which the expected values below rest.
  EXPECT_EQ(FX::fxcolorfromname(names->getItemText(red).text()), FXRGBA(255, 0, 0, 255));
  // The item's index travels in the data pointer, as the toolkit's list sends it.
  selector.handle(names, FXSEL(FX::SEL_COMMAND, FUColorSelector::ID_LIST),
                  reinterpret_cast<void*>(static_cast<FX::FXival>(red)));
  EXPECT_EQ(selector.getRGBA(), FXRGBA(255, 0, 0, 255));
  EXPECT_EQ(selector.hexDisplay()->getText(), "0xFF0000FF");
  EXPECT_EQ(recorder.of(FX::SEL_COMMAND), std::vector<FX::FXuval>{FXRGBA(255, 0, 0, 255)});
  FX::FXTextField saturation(frame, 5);
  selector.handle(&saturation, FXSEL(FX::SEL_UPDATE, FUColorSelector::ID_HSV_TEXT + 1), nullptr);
  // The field shows saturation in percent, whereas the slider for it counts to 1000.
  EXPECT_EQ(saturation.getText(), "100.0");
  // An index past the table changes and reports nothing.
  selector.handle(names, FXSEL(FX::SEL_COMMAND, FUColorSelector::ID_LIST),
                  reinterpret_cast<void*>(static_cast<FX::FXival>(names->getNumItems())));
  EXPECT_EQ(selector.getRGBA(), FXRGBA(255, 0, 0, 255));
  EXPECT_EQ(recorder.of(FX::SEL_COMMAND).size(), 1u);
}

TEST_F(FoxWidgetsTest, ThePickerTakesTheColourOfTheScreenPoint)
{
  const FX::FXColor swatchColour = FXRGB(12, 200, 34);
  FX::FXDialogBox swatch(&proxyWindow(), "Swatch", FX::DECOR_NONE, 200, 200, 40, 40);
  swatch.setBackColor(swatchColour);
  swatch.create();
  swatch.show();
  FX::FXint x = 0;
  FX::FXint y = 0;
  // The middle of the 40 by 40 swatch in the root window's coordinates, asked for after showing
  // because the window may not sit exactly where it was requested.
  swatch.translateCoordinatesTo(x, y, swatch.getRoot(), 20, 20);
  FX::FXDCWindow screen(swatch.getRoot());
  const auto showsSwatch = [&] { return screen.readPixel(x, y) == swatchColour; };

  FUColorSelector selector(frame, &recorder, 5);
  selector.create();
  FX::FXPoint point(static_cast<FX::FXshort>(x), static_cast<FX::FXshort>(y));
  // The tests share the display, and another program's window may cover the point for a moment: a
  // pick counts when the point shows the swatch both before and after it.
  bool picked = false;
  for (int attempt = 0; attempt < 20 && !picked; ++attempt)
  {
    ASSERT_TRUE(runEventsUntil(showsSwatch));
    // Drops the command of an earlier attempt that did not count, since exactly one is expected at
    // the end.
    recorder.messages.clear();
    EXPECT_EQ(selector.handle(nullptr, FXSEL(FX::SEL_COMMAND, FUColorSelector::ID_COLORPICK), &point), 1);
    picked = showsSwatch();
  }
  ASSERT_TRUE(picked) << "the point never showed the swatch through a pick";
  EXPECT_EQ(selector.getRGBA(), swatchColour);
  // 12, 200 and 34 are 0C, C8 and 22, written after the alpha as blue, green, red.
  EXPECT_EQ(selector.hexDisplay()->getText(), "0xFF22C80C");
  EXPECT_EQ(recorder.of(FX::SEL_COMMAND), std::vector<FX::FXuval>{swatchColour});
  swatch.hide();
}

/// Tells the stream the objects that a written selector shares with the rest of the program, in one order for
/// writing and reading: they are referred to, not copied.
void shareWith(FX::FXStream& stream, const FUColorSelector& selector)
{
  // The stream refers to a shared object by its place in the order of adding, so a changed order
  // would tie the loaded selector to the wrong visuals, font or cursors.
  FX::FXApp& app = application();
  stream.addObject(app.getDefaultVisual()).addObject(app.getMonoVisual()).addObject(app.getNormalFont());
  for (int cursor = FX::DEF_ARROW_CURSOR; cursor <= FX::DEF_WAIT_CURSOR; ++cursor)
    stream.addObject(app.getDefaultCursor(static_cast<FX::FXDefaultCursor>(cursor)));
  // The picker's eyedropper is not among the icons the selector writes itself.
  stream.addObject(static_cast<FX::FXLabel*>(firstOfClass(const_cast<FUColorSelector*>(&selector),
                                                          FXMETACLASS(FX::FXPicker)))
                     ->getIcon());
}

TEST_F(FoxWidgetsTest, TheSelectorIsWrittenAndReadBackByTheToolkitsStreams)
{
  FX::FXHorizontalFrame holder(frame);
  FUColorSelector selector(&holder);
  selector.setRGBA(FXRGBA(10, 20, 30, 40));
  // The holder is the stream's container: it is not written itself, and a reference to it becomes
  // a reference to the reading stream's container.
  FX::FXMemoryStream out(&holder);
  out.open(FX::FXStreamSave, nullptr);
  shareWith(out, selector);
  out << &selector;
  FX::FXuchar* data = nullptr;
  FX::FXuval size = 0;
  // Takes the buffer over before close(), which would free it; from here the test owns it and
  // releases it with fxfree().
  out.takeBuffer(data, size);
  out.close();

  // The copy is read into a frame of its own, which it names as its parent but does not join.
  FX::FXHorizontalFrame other(frame);
  FX::FXMemoryStream in(&other);
  in.open(FX::FXStreamLoad, size, data);
  shareWith(in, selector);
  FUColorSelector* loaded = nullptr;
  in >> loaded;
  in.close();
  FX::fxfree(reinterpret_cast<void**>(&data));
  ASSERT_NE(loaded, nullptr);
  // The loaded selector is not among the frame's children, so the frame will not delete it and the
  // test has to.
  std::unique_ptr<FUColorSelector> copy(loaded);
  EXPECT_EQ(copy->getRGBA(), FXRGBA(10, 20, 30, 40));
  ASSERT_NE(copy->pages(), nullptr);
  ASSERT_NE(copy->acceptButton(), nullptr);
  EXPECT_EQ(copy->acceptButton()->getText(), selector.acceptButton()->getText());
  EXPECT_EQ(copy->cancelButton()->getText(), selector.cancelButton()->getText());
  EXPECT_EQ(copy->pages()->numChildren(), selector.pages()->numChildren());
  FX::FXTextField red(frame, 5);
  copy->handle(&red, FXSEL(FX::SEL_UPDATE, FUColorSelector::ID_RGB_TEXT), nullptr);
  // The text comes from the selector's components and not from the packed colour, so it shows that
  // these were read back as well.
  EXPECT_EQ(red.getText(), "10.0");
  FX::FXTextField hue(frame, 5);
  copy->handle(&hue, FXSEL(FX::SEL_UPDATE, FUColorSelector::ID_HSV_TEXT), nullptr);
  FX::FXTextField expectedHue(frame, 5);
  selector.handle(&expectedHue, FXSEL(FX::SEL_UPDATE, FUColorSelector::ID_HSV_TEXT), nullptr);
  // The original's answer serves as the measure; for 10, 20, 30 the hue is 240 - 60 * 10 / 20 =
  // 210 degrees.
  EXPECT_EQ(hue.getText(), expectedHue.getText());
}

TEST_F(FoxWidgetsTest, TheValueBarMakesATransparentColourOpaqueAndKeepsItsValue)
{
  FUColorSelector selector(frame, &recorder, 5);
  selector.create();
  selector.setRGBA(FXRGBA(10, 20, 30, 0));
  auto* bar = static_cast<FX::FXColorBar*>(firstOfClass(&selector, FXMETACLASS(FX::FXColorBar)));
  ASSERT_NE(bar, nullptr);
  bar->setHue(0.0f);
  bar->setSat(1.0f);
  bar->setVal(0.5f);
  selector.handle(bar, FXSEL(FX::SEL_CHANGED, FUColorSelector::ID_BAR), nullptr);
  // Half of 255 is 127.5, which is cut to 127 and not rounded up. The alpha of 0 becomes 255, as
  // the new colour could not be seen otherwise.
  EXPECT_EQ(selector.getRGBA(), FXRGBA(127, 0, 0, 255));
  EXPECT_EQ(recorder.of(FX::SEL_CHANGED).back(), FXRGBA(127, 0, 0, 255));
}

TEST_F(FoxWidgetsTest, OpaqueOnlyHidesTheAlphaRowsAndMakesCustomColoursOpaque)
{
  FUColorSelector selector(frame, &recorder, 5);
  selector.create();
  FX::FXSlider slider(frame);
  FX::FXTextField field(frame, 5);
  FX::FXLabel label(frame, "Alpha:");
  // Loose widgets play the alpha row's parts; each is paired with the identifier under which the
  // selector updates it.
  const std::pair<FX::FXWindow*, FX::FXuint> rows[] = {
    {&slider, FUColorSelector::ID_ALPHA_SLIDER},
    {&field, FUColorSelector::ID_ALPHA_TEXT},
    {&label, FUColorSelector::ID_ALPHA_LABEL},
  };
  selector.setRGBA(FXRGBA(1, 2, 3, 51));
  for (const auto& row : rows)
  {
    // Hidden first, so that being shown afterwards is the work of the update.
    row.first->hide();
    selector.handle(row.first, FXSEL(FX::SEL_UPDATE, row.second), nullptr);
    EXPECT_TRUE(row.first->shown());
  }
  EXPECT_EQ(slider.getValue(), 51);
  EXPECT_EQ(field.getText(), "51.0");

  selector.setOpaqueOnly(TRUE);
  EXPECT_TRUE(selector.isOpaqueOnly());
  EXPECT_EQ(selector.getRGBA(), FXRGBA(1, 2, 3, 255));
  for (const auto& row : rows)
  {
    selector.handle(row.first, FXSEL(FX::SEL_UPDATE, row.second), nullptr);
    EXPECT_FALSE(row.first->shown());
  }
  selector.handle(nullptr, FXSEL(FX::SEL_COMMAND, FUColorSelector::ID_CUSTOM_FIRST),
                  reinterpret_cast<void*>(static_cast<FX::FXuval>(FXRGBA(9, 8, 7, 100))));
  EXPECT_EQ(selector.getRGBA(), FXRGBA(9, 8, 7, 255));
  // The custom well keeps its alpha of 100 in the registry, although the current colour taken from
  // it was made opaque.
  EXPECT_EQ(application().reg().readColorEntry("SETTINGS", "wella", 0), FXRGBA(9, 8, 7, 100));
  // Set directly, a translucent colour keeps its alpha in the components; the toolkit's well itself shows it opaque.
  selector.setRGBA(FXRGBA(9, 8, 7, 100));
  EXPECT_EQ(selector.getRGBA(), FXRGBA(9, 8, 7, 255));
  selector.setOpaqueOnly(FALSE);
  selector.handle(&field, FXSEL(FX::SEL_UPDATE, FUColorSelector::ID_ALPHA_TEXT), nullptr);
  // The alpha of 100 was kept while opaque colours were asked for, and shows again once they are
  // not.
  EXPECT_EQ(field.getText(), "100.0");
}

TEST_F(FoxWidgetsTest, AcceptingTheColourDialogKeepsTheChosenColour)
{
  FUColorWell well(frame, FXRGB(1, 2, 3));
  well.create();
  ModalDismisser dismisser;
  dismisser.arm([](FX::FXWindow* modal) {
    auto* dialog = static_cast<FUColorDialog*>(modal);
    EXPECT_EQ(dialog->getTitle(), "Color Dialog");
    // The dialog opens with the colour of the well that was double-clicked.
    EXPECT_EQ(dialog->getRGBA(), FXRGB(1, 2, 3));
    // The user picks a colour; the selector reports it as chosen, then the dialog is accepted.
    dialog->setRGBA(FXRGB(40, 50, 60));
    dialog->selector()->handle(nullptr, FXSEL(FX::SEL_COMMAND, FUColorSelector::ID_WELL), nullptr);
    // Comes last in the step, because accepting ends the modal run and with it the well's wait for
    // an answer.
    modal->handle(nullptr, FXSEL(FX::SEL_COMMAND, FX::FXDialogBox::ID_ACCEPT), nullptr);
  });
  EXPECT_EQ(well.handle(&well, FXSEL(FX::SEL_DOUBLECLICKED, 0), nullptr), 1);
  EXPECT_EQ(dismisser.dismissed, 1);
  EXPECT_EQ(well.getRGBA(), FXRGB(40, 50, 60));
}

TEST_F(FoxWidgetsTest, TheColourDialogPassesTheSelectorsMessagesOn)
{
  FUColorDialog dialog(&proxyWindow(), "Colour", 0, &recorder, 9);
  dialog.create();
  EXPECT_EQ(dialog.selector()->pages()->getCurrent(), 0);
  dialog.setRGBA(FXRGBA(4, 5, 6, 255));
  dialog.selector()->handle(nullptr, FXSEL(FX::SEL_COMMAND, FUColorSelector::ID_WELL), nullptr);
  // The selector's command reaches the dialog's target as a command from the dialog, with the
  // colour as its data.
  EXPECT_EQ(recorder.of(FX::SEL_COMMAND), std::vector<FX::FXuval>{FXRGBA(4, 5, 6, 255)});
  EXPECT_EQ(dialog.selector()->acceptButton()->getTarget(), &dialog);
  // The button sends ID_ACCEPT to the dialog itself, so pressing it ends the dialog through the
  // toolkit's own handling.
  EXPECT_EQ(dialog.selector()->acceptButton()->getSelector(), static_cast<FX::FXSelector>(FX::FXDialogBox::ID_ACCEPT));
}

TEST_F(FoxWidgetsTest, AListBoxIsWideEnoughForItsLongestItemAndPassesRightClicksOn)
{
  FUListBox box(frame);
  box.appendItem("a");
  box.appendItem("a considerably longer item text");
  box.create();
  // A lower bound, since the box adds borders and its arrow button to the text's width.
  EXPECT_GE(box.getDefaultWidth(), box.getFont()->getTextWidth("a considerably longer item text"));
  // Without a target the right click stays unhandled; with the recorder below it is passed on and
  // the recorder's 1 comes back.
  EXPECT_EQ(box.handle(nullptr, FXSEL(FX::SEL_RIGHTBUTTONPRESS, FX::FXListBox::ID_FIELD), nullptr), 0);
  FUListBox targeted(frame, &recorder, 4);
  targeted.create();
  EXPECT_EQ(targeted.handle(nullptr, FXSEL(FX::SEL_RIGHTBUTTONRELEASE, FX::FXListBox::ID_LIST), nullptr), 1);
  EXPECT_EQ(recorder.of(FX::SEL_RIGHTBUTTONRELEASE).size(), 1u);
  EXPECT_FALSE(targeted.hasFocus());
}

TEST_F(FoxWidgetsTest, AProgressDialogWithoutCancelShowsNoButtonAndEstimatesAfresh)
{
  FUProgressDialog plain(&proxyWindow(), "Work", "Working", FX::DECOR_TITLE | FX::DECOR_BORDER);
  plain.create();
  EXPECT_FALSE(plain.cancelButton()->shown());
  // The dialog is at least 300 wide, however short its message.
  EXPECT_GE(plain.getDefaultWidth(), 300);
  plain.setTotal(10);
  plain.setProgress(5);
  plain.show();
  EXPECT_EQ(plain.remainingText(), "Remaining: Calculating");
  // Less than a second after showing there is nothing to estimate from yet.
  plain.updateRemainingText();
  EXPECT_EQ(std::string(plain.remainingText().text()), "Remaining: Calculating");
  plain.hide();
  // Hiding the dialog puts the text back, so the next showing does not start with an old estimate.
  EXPECT_EQ(plain.remainingText(), "Remaining: Calculating");
  FUProgressDialog cancellable(&proxyWindow(), "Work", "Working", FX::PROGRESSDIALOG_CANCEL | FX::DECOR_TITLE);
  EXPECT_TRUE(cancellable.cancelButton()->shown());
}

TEST_F(FoxWidgetsTest, AProgressDialogTakesItsMessageAsAStringValueAndKeepsItsTimer)
{
  FUProgressDialog dialog(&proxyWindow(), "Work", "Working", FX::DECOR_TITLE);
  dialog.create();
  FX::FXString message("Reading the second file");
  EXPECT_EQ(dialog.handle(nullptr, FXSEL(FX::SEL_COMMAND, FX::FXWindow::ID_SETSTRINGVALUE), &message), 1);
  EXPECT_EQ(dialog.getMessage(), "Reading the second file");
  dialog.setProgressHeight(25);
  EXPECT_EQ(dialog.bar()->getHeight(), 25);
  EXPECT_TRUE(application().hasTimeout(&dialog, 62));
  // Takes the pending timer away and sends its message by hand, so the one found afterwards must
  // have been set by the handler.
  application().removeTimeout(&dialog, 62);
  dialog.handle(&application(), FXSEL(FX::SEL_TIMEOUT, 62), nullptr);
  EXPECT_TRUE(application().hasTimeout(&dialog, 62));
  EXPECT_EQ(dialog.remainingText(), "Remaining: Calculating");
}

TEST_F(FoxWidgetsTest, AContinuousBarStartsAgainInvertedWhenFull)
{
  FUProgressDialog dialog(&proxyWindow(), "Work", "Working", FUProgressDialog::PROGRESSDIALOG_CONTINUOUS);
  EXPECT_EQ(dialog.getTotal(), 100u);
  // Read before the first round ends, because the two colours change places each time the bar
  // starts again.
  const FX::FXColor bar = dialog.bar()->getBarColor();
  const FX::FXColor background = dialog.bar()->getBarBGColor();
  dialog.setProgress(100);
  dialog.increment(1);
  // Going from 100 to 101 passes the total, so the count returns to 0 instead of staying full, and
  // the swapped colours make the new round visible.
  EXPECT_EQ(dialog.getProgress(), 0u);
  EXPECT_EQ(dialog.bar()->getBarColor(), background);
  dialog.setProgress(100);
  dialog.increment(1);
  // The second overflow swaps the colours back.
  EXPECT_EQ(dialog.bar()->getBarColor(), bar);
}

TEST_F(FoxWidgetsTest, PressingTheFieldAgainPutsTheFirstItemBack)
{
  FUListBox box(frame, &recorder, 4);
  box.appendItem("first");
  box.appendItem("second");
  box.create();
  FX::FXEvent event{};
  // The first press opens the pop-up; moving to the second item and pressing again closes it.
  box.handle(&box, FXSEL(FX::SEL_LEFTBUTTONPRESS, FX::FXListBox::ID_FIELD), &event);
  box.setCurrentItem(1);
  // Forgets the messages of the first press, so the change found below was sent by the second one.
  recorder.messages.clear();
  box.handle(&box, FXSEL(FX::SEL_LEFTBUTTONPRESS, FX::FXListBox::ID_FIELD), &event);
  EXPECT_EQ(box.getCurrentItem(), 0);
  EXPECT_EQ(recorder.of(FX::SEL_CHANGED), std::vector<FX::FXuval>{0});
  // A pop-up left open would remain the application's current one after the box that owns it is
  // gone.
  if (application().getPopupWindow())
    application().getPopupWindow()->popdown();
}

TEST_F(FoxWidgetsTest, TheCurrentColourSetAgainChangesNothingAndTheWheelMakesTransparentColoursOpaque)
{
  FUColorSelector selector(frame, &recorder, 5);
  selector.create();
  selector.setRGBA(FXRGBA(10, 20, 30, 0));
  // The marker would be overwritten if the display were refreshed, so finding it again proves that
  // setting the same colour stopped early.
  selector.hexDisplay()->setText("marker");
  selector.setRGBA(FXRGBA(10, 20, 30, 0));
  EXPECT_EQ(selector.hexDisplay()->getText(), "marker");
  // Child 1 is the page of the first tab, and its first child is the wheel.
  auto* wheel = static_cast<FX::FXColorWheel*>(selector.pages()->childAtIndex(1)->childAtIndex(0));
  wheel->setHue(240.0f);
  wheel->setSat(1.0f);
  selector.handle(wheel, FXSEL(FX::SEL_CHANGED, FUColorSelector::ID_WHEEL), nullptr);
  // Hue 240 at full saturation is blue. The result is at full brightness, not at the 30 of the old
  // colour, and its alpha goes from 0 to 255.
  EXPECT_EQ(selector.getRGBA(), FXRGBA(0, 0, 255, 255));
  EXPECT_EQ(recorder.of(FX::SEL_CHANGED).back(), FXRGBA(0, 0, 255, 255));
}

}
