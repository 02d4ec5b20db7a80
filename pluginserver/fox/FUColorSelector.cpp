/*
 * Lets the user choose a colour by wheel, sliders, number fields, name, stored wells or screen
 * pixel. The current colour lives as floats in rgba_ and hsva_, and as a packed value in well_. A
 * control's handler changes one set of floats, derives the other, calls updateWell() to refresh
 * the well and the hex field, and then report_(), which reaches the target through onCmdColor().
 * In the other direction, the toolkit's update messages make the controls fetch their values from
 * the floats, so no handler has to refresh the other pages.
 */
#include "pluginserver/fox/FUColorSelector.h"

#include <algorithm>
#include "pluginserver/fox/FoxPictures.h"

// The toolkit's table of named colours; its library exports it without declaring it.
namespace FX
{
// The entries are read straight from the library's memory, so field order and types have to match
// its own definition.
struct FXNamedColor
{
  const FXchar* name;
  FXColor color;
};
extern const FXNamedColor fxcolornames[];
extern const FXuint fxnumcolornames;
}

// Sliders, wheel and bar use one handler for both SEL_CHANGED and SEL_COMMAND, so the colour
// follows a drag; number fields act on SEL_COMMAND alone. The ranges end at +2 because alpha, the
// fourth component, has ids and handlers of its own.
FXDEFMAP(FUColorSelector) FUColorSelectorMap[] = {
  FXMAPFUNC(FX::SEL_COMMAND, FX::FXWindow::ID_SETVALUE, FUColorSelector::onCmdSetValue),
  FXMAPFUNCS(FX::SEL_COMMAND, FUColorSelector::ID_CUSTOM_FIRST, FUColorSelector::ID_CUSTOM_LAST,
             FUColorSelector::onCmdCustomWell),
  FXMAPFUNCS(FX::SEL_CHANGED, FUColorSelector::ID_CUSTOM_FIRST, FUColorSelector::ID_CUSTOM_LAST,
             FUColorSelector::onChgCustomWell),
  FXMAPFUNCS(FX::SEL_COMMAND, FUColorSelector::ID_RGB_SLIDER, FUColorSelector::ID_RGB_SLIDER + 2,
             FUColorSelector::onCmdRGBSlider),
  FXMAPFUNCS(FX::SEL_CHANGED, FUColorSelector::ID_RGB_SLIDER, FUColorSelector::ID_RGB_SLIDER + 2,
             FUColorSelector::onCmdRGBSlider),
  FXMAPFUNCS(FX::SEL_UPDATE, FUColorSelector::ID_RGB_SLIDER, FUColorSelector::ID_RGB_SLIDER + 2,
             FUColorSelector::onUpdRGBSlider),
  FXMAPFUNCS(FX::SEL_COMMAND, FUColorSelector::ID_RGB_TEXT, FUColorSelector::ID_RGB_TEXT + 2,
             FUColorSelector::onCmdRGBText),
  FXMAPFUNCS(FX::SEL_UPDATE, FUColorSelector::ID_RGB_TEXT, FUColorSelector::ID_RGB_TEXT + 2,
             FUColorSelector::onUpdRGBText),
  FXMAPFUNCS(FX::SEL_COMMAND, FUColorSelector::ID_HSV_SLIDER, FUColorSelector::ID_HSV_SLIDER + 2,
             FUColorSelector::onCmdHSVSlider),
  FXMAPFUNCS(FX::SEL_CHANGED, FUColorSelector::ID_HSV_SLIDER, FUColorSelector::ID_HSV_SLIDER + 2,
             FUColorSelector::onCmdHSVSlider),
  FXMAPFUNCS(FX::SEL_UPDATE, FUColorSelector::ID_HSV_SLIDER, FUColorSelector::ID_HSV_SLIDER + 2,
             FUColorSelector::onUpdHSVSlider),
  FXMAPFUNCS(FX::SEL_COMMAND, FUColorSelector::ID_HSV_TEXT, FUColorSelector::ID_HSV_TEXT + 2,
             FUColorSelector::onCmdHSVText),
  FXMAPFUNCS(FX::SEL_UPDATE, FUColorSelector::ID_HSV_TEXT, FUColorSelector::ID_HSV_TEXT + 2,
             FUColorSelector::onUpdHSVText),
  FXMAPFUNCS(FX::SEL_COMMAND, FUColorSelector::ID_CMY_SLIDER, FUColorSelector::ID_CMY_SLIDER + 2,
             FUColorSelector::onCmdCMYSlider),
  FXMAPFUNCS(FX::SEL_CHANGED, FUColorSelector::ID_CMY_SLIDER, FUColorSelector::ID_CMY_SLIDER + 2,
             FUColorSelector::onCmdCMYSlider),
  FXMAPFUNCS(FX::SEL_UPDATE, FUColorSelector::ID_CMY_SLIDER, FUColorSelector::ID_CMY_SLIDER + 2,
             FUColorSelector::onUpdCMYSlider),
  FXMAPFUNCS(FX::SEL_COMMAND, FUColorSelector::ID_CMY_TEXT, FUColorSelector::ID_CMY_TEXT + 2,
             FUColorSelector::onCmdCMYText),
  FXMAPFUNCS(FX::SEL_UPDATE, FUColorSelector::ID_CMY_TEXT, FUColorSelector::ID_CMY_TEXT + 2,
             FUColorSelector::onUpdCMYText),
  FXMAPFUNC(FX::SEL_COMMAND, FUColorSelector::ID_WHEEL, FUColorSelector::onCmdWheel),
  FXMAPFUNC(FX::SEL_CHANGED, FUColorSelector::ID_WHEEL, FUColorSelector::onCmdWheel),
  FXMAPFUNC(FX::SEL_UPDATE, FUColorSelector::ID_WHEEL, FUColorSelector::onUpdWheel),
  FXMAPFUNC(FX::SEL_COMMAND, FUColorSelector::ID_BAR, FUColorSelector::onCmdBar),
  FXMAPFUNC(FX::SEL_CHANGED, FUColorSelector::ID_BAR, FUColorSelector::onCmdBar),
  FXMAPFUNC(FX::SEL_UPDATE, FUColorSelector::ID_BAR, FUColorSelector::onUpdBar),
  FXMAPFUNC(FX::SEL_COMMAND, FUColorSelector::ID_LIST, FUColorSelector::onCmdList),
  FXMAPFUNC(FX::SEL_COMMAND, FUColorSelector::ID_WELL, FUColorSelector::onCmdWell),
  FXMAPFUNC(FX::SEL_CHANGED, FUColorSelector::ID_WELL, FUColorSelector::onChgWell),
  FXMAPFUNC(FX::SEL_COMMAND, FUColorSelector::ID_COLOR, FUColorSelector::onCmdColor),
  FXMAPFUNC(FX::SEL_CHANGED, FUColorSelector::ID_COLOR, FUColorSelector::onCmdColor),
  FXMAPFUNC(FX::SEL_COMMAND, FUColorSelector::ID_ACTIVEPANE, FUColorSelector::onCmdActivePane),
  FXMAPFUNC(FX::SEL_COMMAND, FUColorSelector::ID_ALPHA_SLIDER, FUColorSelector::onCmdAlphaSlider),
  FXMAPFUNC(FX::SEL_CHANGED, FUColorSelector::ID_ALPHA_SLIDER, FUColorSelector::onCmdAlphaSlider),
  FXMAPFUNC(FX::SEL_UPDATE, FUColorSelector::ID_ALPHA_SLIDER, FUColorSelector::onUpdAlphaSlider),
  FXMAPFUNC(FX::SEL_COMMAND, FUColorSelector::ID_ALPHA_TEXT, FUColorSelector::onCmdAlphaText),
  FXMAPFUNC(FX::SEL_UPDATE, FUColorSelector::ID_ALPHA_TEXT, FUColorSelector::onUpdAlphaText),
  FXMAPFUNC(FX::SEL_UPDATE, FUColorSelector::ID_ALPHA_LABEL, FUColorSelector::onUpdAlphaLabel),
  FXMAPFUNC(FX::SEL_COMMAND, FUColorSelector::ID_COLORPICK, FUColorSelector::onCmdColorPick),
};

FXIMPLEMENT(FUColorSelector, FX::FXPacker, FUColorSelectorMap, ARRAYNUMBER(FUColorSelectorMap))

const char* const FUColorSelector::wellname[24] = {
  "wella", "wellb", "wellc", "welld", "welle", "wellf", "wellg", "wellh", "welli", "wellj", "wellk", "welll",
  "wellm", "welln", "wello", "wellp", "wellq", "wellr", "wells", "wellt", "wellu", "wellv", "wellw", "wellx",
};

namespace
{

const char* const SELECTOR_SETTINGS = "SETTINGS";
// Marginally above 1/255, because toByte() truncates: byte 128 becomes about 0.50196 and comes
// back as 128. A constant slightly too small could bring it back as 127.
const FX::FXfloat BYTE_TO_COMPONENT = 0.003921569f;

/// The default colours of the custom wells.
const FX::FXColor WELL_COLOURS[24] = {
  0xFFFFFFFF, 0xFF000000, 0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFFFF0000, 0xFF00FFFF, 0xFFFFFF00,
  0xFFFF00FF, 0xFF000080, 0xFF008000, 0xFF800000, 0xFF008080, 0xFF800080, 0xFF808000, 0xFF808000,
  0xFFFF00FF, 0xFF000080, 0xFF008000, 0xFF800000, 0xFF008080, 0xFF800080, 0xFF808000, 0xFF808000,
};

const char* const HEX_TIP = "Currently selected color in ABGR (Alpha-Blue-Green-Red) hexidecimal format, usable in "
                            "ASI file format.\nHighlight and use Ctl-C or Ctl-Insert to copy to system clipboard.";

/// Reads an object reference of the stream into an icon the selector owns.
void loadOwnedIcon(FX::FXStream& store, std::unique_ptr<FX::FXIcon>& icon)
{
  // The stream delivers a plain pointer; reset() takes ownership of it and deletes the icon held
  // before.
  FX::FXIcon* loaded = nullptr;
  store >> loaded;
  icon.reset(loaded);
}

/// A component as a byte: the integer part of 255 times it, low 8 bits.
FX::FXuint toByte(FX::FXfloat component)
{
  // 1.0 gives 255, and 0.5 gives 127.5, which is cut to 127. The mask does not clamp: 256 would
  // wrap to 0, so components have to stay within 0 to 1.
  return static_cast<FX::FXuint>(static_cast<FX::FXint>(component * 255.0)) & 0xFF;
}

/// The id's offset from the first of its group.
FX::FXint indexOf(FX::FXSelector selector, FX::FXint first)
{
  // FXSELID drops the message type, so ID_RGB_SLIDER + 2 gives 2, the index of blue, for a change
  // and a command alike.
  return static_cast<FX::FXint>(FXSELID(selector)) - first;
}

/// A number as the fields show it: one decimal, fixed notation.
FX::FXString asField(FX::FXfloat value)
{
  return FX::FXStringVal(value, 1, FALSE);
}

/// The number typed into the field that sent the message, limited to the range of its slider.
FX::FXfloat typed(FX::FXObject* sender, FX::FXfloat low, FX::FXfloat high)
{
  // The cast is unchecked, so this may be used only in handlers whose sender is a text field. With
  // limits 0 and 255, a typed 300 yields 255.
  const FX::FXfloat value = FX::FXFloatVal(static_cast<FX::FXTextField*>(sender)->getText());
  return std::clamp(value, low, high);
}

/// Sends the sender a command with the id and data.
void tell(FX::FXObject* sender, FX::FXObject* from, FX::FXuint id, void* data = nullptr)
{
  // handle() runs to its end before this returns, so callers can pass the address of a local
  // variable, both to hand over a value and to receive one.
  sender->handle(from, FXSEL(FX::SEL_COMMAND, id), data);
}

}

// Builds the whole widget tree. The parts docked at the bottom are packed in order of creation:
// the button row lowest, the separator above it, then the custom wells; the main area takes what
// is left. Changing the creation order changes the layout.
FUColorSelector::FUColorSelector(FX::FXComposite* parent, FX::FXObject* target, FX::FXSelector selector,
                                 FX::FXuint options, FX::FXint x, FX::FXint y, FX::FXint width, FX::FXint height)
  : FX::FXPacker(parent, options, x, y, width, height, 4, 4, 4, 4, 4, 4)
{
  setTarget(target);
  setSelector(selector);
  // The icons have to be loaded before the picker and the tab table below take their raw pointers.
  eyedropIcon_.reset(FoxPictures::colourPage(getApp(), 0));
  dialModeIcon_.reset(FoxPictures::colourPage(getApp(), 1));
  rgbModeIcon_.reset(FoxPictures::colourPage(getApp(), 2));
  hsvModeIcon_.reset(FoxPictures::colourPage(getApp(), 3));
  cmyModeIcon_.reset(FoxPictures::colourPage(getApp(), 4));
  txtModeIcon_.reset(FoxPictures::colourPage(getApp(), 5));

  auto* buttons = new FX::FXHorizontalFrame(this, FX::LAYOUT_SIDE_BOTTOM | FX::LAYOUT_FILL_X | FX::PACK_UNIFORM_WIDTH,
                                            0, 0, 0, 0, 0, 0, 0, 0);
  // Created before Cancel and also packed from the right, so Accept ends up rightmost. Both
  // buttons get no target here; the surrounding dialog sets it.
  accept_ = new FX::FXButton(buttons, "&Accept", nullptr, nullptr, 0,
                             FX::BUTTON_INITIAL | FX::BUTTON_DEFAULT | FX::FRAME_RAISED | FX::FRAME_THICK |
                               FX::LAYOUT_RIGHT,
                             0, 0, 0, 0, 20, 20);
  cancel_ = new FX::FXButton(buttons, "&Cancel", nullptr, nullptr, 0,
                             FX::BUTTON_DEFAULT | FX::FRAME_RAISED | FX::FRAME_THICK | FX::LAYOUT_RIGHT, 0, 0, 0, 0,
                             20, 20);
  auto* hexLabel = new FX::FXLabel(buttons, "Current ABGR: ", nullptr, FX::LAYOUT_LEFT);
  hexLabel->setTipText(HEX_TIP);
  hex_ = new FX::FXTextField(buttons, 10, nullptr, 0, FX::TEXTFIELD_READONLY | FX::FRAME_SUNKEN | FX::LAYOUT_LEFT);
  hex_->setText("0xFF000000");
  hex_->setTipText(HEX_TIP);
  // Works on a copy, since substitute() changes the string in place; the help text becomes a
  // single line while the tip keeps its line break.
  FX::FXString help(HEX_TIP);
  hex_->setHelpText(help.substitute("\n", "  "));
  new FX::FXHorizontalSeparator(this, FX::SEPARATOR_GROOVE | FX::LAYOUT_SIDE_BOTTOM | FX::LAYOUT_FILL_X);

  auto* wells = new FX::FXHorizontalFrame(this, FX::LAYOUT_SIDE_BOTTOM | FX::LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                          0);
  // The position in the row is coded in the id, and the handlers use it to find the registry name.
  // The default colours stand until create() reads the stored ones.
  for (FX::FXint i = 0; i < 24; ++i)
    colorWells_[i] = new FX::FXColorWell(wells, WELL_COLOURS[i], this, ID_CUSTOM_FIRST + i,
                                         FX::COLORWELL_SOURCEONLY | FX::LAYOUT_FILL_X);

  auto* main = new FX::FXHorizontalFrame(this, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* column = new FX::FXVerticalFrame(main, FX::LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* picker = new FX::FXPicker(column, "\tPick color", eyedropIcon_.get(), this, ID_COLORPICK,
                                  FX::JUSTIFY_CENTER_X | FX::JUSTIFY_CENTER_Y | FX::FRAME_RAISED | FX::FRAME_THICK |
                                    FX::LAYOUT_FIX_WIDTH | FX::LAYOUT_FIX_HEIGHT,
                                  0, 0, 56, 32);
  (void)picker;
  well_ = new FX::FXColorWell(column, FXRGBA(0, 0, 0, 255), this, ID_WELL,
                              FX::COLORWELL_SOURCEONLY | FX::LAYOUT_FIX_WIDTH | FX::LAYOUT_FILL_Y, 0, 0, 64, 0);

  panels_ = new FX::FXTabBook(main, this, ID_ACTIVEPANE, FX::TABBOOK_NORMAL | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
  const struct
  {
    FX::FXIcon* icon;
    // The leading tab character separates caption from tip, so the tabs show an icon without text.
    const char* tip;
  } tabs[] = {{dialModeIcon_.get(), "\tHue, Saturation, Value"}, {rgbModeIcon_.get(), "\tRed, Green, Blue"},
              {hsvModeIcon_.get(), "\tHue, Saturation, Value"}, {cmyModeIcon_.get(), "\tCyan, Magenta, Yellow"},
              {txtModeIcon_.get(), "\tBy Name"}};
  FX::FXComposite* pages[5] = {};
  // A tab book pairs its children, so a tab item has to be followed directly by its page. The
  // order also fixes the page numbers stored as "activecolorpane"; reordering would make stored
  // numbers open a different page.
  for (int i = 0; i < 5; ++i)
  {
    new FX::FXTabItem(panels_, tabs[i].tip, tabs[i].icon);
    pages[i] = new FX::FXHorizontalFrame(panels_, FX::FRAME_THICK | FX::FRAME_RAISED | FX::LAYOUT_FILL_X |
                                                    FX::LAYOUT_FILL_Y);
  }
  wheel_ = new FX::FXColorWheel(pages[0], this, ID_WHEEL, FX::LAYOUT_FIX_WIDTH | FX::LAYOUT_FIX_HEIGHT, 0, 0, 104,
                                104);
  bar_ = new FX::FXColorBar(pages[0], this, ID_BAR, FX::COLORBAR_VERTICAL | FX::LAYOUT_FIX_WIDTH |
                                                      FX::LAYOUT_FIX_HEIGHT,
                            0, 0, 30, 104);

  // Three columns match the label, field and slider that row_() adds for a component.
  const auto grid = [](FX::FXComposite* page) {
    return new FX::FXMatrix(page, 3, FX::MATRIX_BY_COLUMNS | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
  };
  FX::FXMatrix* rgb = grid(pages[1]);
  const char* const rgbLabels[] = {"&Red:", "&Green:", "&Blue:"};
  for (int i = 0; i < 3; ++i)
    row_(rgb, rgbLabels[i], 0, rgbaText_[i], ID_RGB_TEXT + i, rgbaSlider_[i], ID_RGB_SLIDER + i, 255);
  // The alpha rows on the three slider pages share one set of ids. The alpha handlers therefore
  // work with the sender and not with an index.
  row_(rgb, "&Alpha:", ID_ALPHA_LABEL, rgbaText_[3], ID_ALPHA_TEXT, rgbaSlider_[3], ID_ALPHA_SLIDER, 255);
  FX::FXMatrix* hsv = grid(pages[2]);
  const char* const hsvLabels[] = {"Hue:", "Saturation:", "Value:"};
  // Hue is in whole degrees; saturation and value run to 1000, so one slider step is 0.001 of the
  // component.
  const FX::FXint hsvHigh[] = {360, 1000, 1000};
  for (int i = 0; i < 3; ++i)
    row_(hsv, hsvLabels[i], 0, hsvaText_[i], ID_HSV_TEXT + i, hsvaSlider_[i], ID_HSV_SLIDER + i, hsvHigh[i]);
  row_(hsv, "Alpha:", ID_ALPHA_LABEL, hsvaText_[3], ID_ALPHA_TEXT, hsvaSlider_[3], ID_ALPHA_SLIDER, 255);
  FX::FXMatrix* cmy = grid(pages[3]);
  const char* const cmyLabels[] = {"Cyan:", "Magenta:", "Yellow:"};
  for (int i = 0; i < 3; ++i)
    row_(cmy, cmyLabels[i], 0, cmyText_[i], ID_CMY_TEXT + i, cmySlider_[i], ID_CMY_SLIDER + i, 255);
  row_(cmy, "Alpha:", ID_ALPHA_LABEL, cmyText_[3], ID_ALPHA_TEXT, cmySlider_[3], ID_ALPHA_SLIDER, 255);

  list_ = new FX::FXList(pages[4], this, ID_LIST, FX::LIST_BROWSESELECT | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
  // The item's position has to equal its index in the colour table, because onCmdList() looks the
  // colour up by that position. Sorting the list would pick wrong colours.
  for (FX::FXuint i = 0; i < FX::fxnumcolornames; ++i)
    list_->appendItem(FX::fxcolornames[i].name);

  // Needs both well_ and hex_ to exist: it paints the well from the initial components and then
  // writes the hex text.
  updateWell();
  accept_->setFocus();
}

// Adds one matrix row. The field and slider pointers are references into the caller's arrays,
// which is how the members get filled; the slider starts at 0 and ends at the given maximum.
void FUColorSelector::row_(FX::FXComposite* grid, const char* label, FX::FXSelector labelId, FX::FXTextField*& field,
                           FX::FXSelector fieldId, FX::FXSlider*& slider, FX::FXSelector sliderId, FX::FXint high)
{
  new FX::FXLabel(grid, label, nullptr, FX::LAYOUT_FILL_ROW);
  // An id of 0 leaves the label without a target. The alpha labels need one, as their update
  // message is what hides them in opaque-only mode.
  if (labelId != 0)
  {
    // The label just created is the grid's last child, so this has to run before the field is
    // added.
    auto* last = static_cast<FX::FXLabel*>(grid->getLast());
    last->setTarget(this);
    last->setSelector(labelId);
  }
  field = new FX::FXTextField(grid, 5, this, fieldId, FX::TEXTFIELD_REAL | FX::FRAME_SUNKEN | FX::FRAME_THICK |
                                                        FX::LAYOUT_FILL_ROW);
  slider = new FX::FXSlider(grid, this, sliderId, FX::LAYOUT_FILL_ROW | FX::LAYOUT_FILL_COLUMN | FX::SLIDER_HORIZONTAL);
  slider->setRange(0, high);
}

FUColorSelector::~FUColorSelector() = default;

// Replaces the constructor's defaults with the user's stored wells and page. A missing registry
// entry yields the default colour, or page 0.
void FUColorSelector::create()
{
  FX::FXPacker::create();
  FX::FXRegistry& registry = getApp()->reg();
  for (FX::FXint i = 0; i < 24; ++i)
    colorWells_[i]->setRGBA(registry.readColorEntry(SELECTOR_SETTINGS, wellname[i], WELL_COLOURS[i]));
  // FALSE suppresses the notification, so restoring the page does not run onCmdActivePane() and
  // write the same number back.
  panels_->setCurrent(registry.readIntEntry(SELECTOR_SETTINGS, "activecolorpane", 0), FALSE);
}

// load() reads the items back in exactly this order without any tags between them, so a change
// here needs the same change there.
void FUColorSelector::save(FX::FXStream& store) const
{
  FX::FXPacker::save(store);
  store << panels_ << well_ << list_ << accept_ << cancel_;
  store << dialModeIcon_.get() << rgbModeIcon_.get() << hsvModeIcon_.get() << cmyModeIcon_.get()
        << txtModeIcon_.get() << wheel_;
  for (const auto* group : {rgbaSlider_, hsvaSlider_, cmySlider_})
    for (int i = 0; i < 4; ++i)
      store << group[i];
  for (const auto* group : {rgbaText_, hsvaText_, cmyText_})
    for (int i = 0; i < 4; ++i)
      store << group[i];
  for (const auto* well : colorWells_)
    store << well;
  // Four floats apiece, alpha included, so the colour components return without being rounded to
  // bytes.
  store.save(rgba_, 4);
  store.save(hsva_, 4);
}

void FUColorSelector::load(FX::FXStream& store)
{
  FX::FXPacker::load(store);
  store >> panels_ >> well_ >> list_ >> accept_ >> cancel_;
  // Same sequence as in save(): dial, RGB, HSV, CMY, then names. Pointers to the owners are used
  // so that the members themselves are refilled.
  for (std::unique_ptr<FX::FXIcon>* icon : {&dialModeIcon_, &rgbModeIcon_, &hsvModeIcon_, &cmyModeIcon_, &txtModeIcon_})
    loadOwnedIcon(store, *icon);
  store >> wheel_;
  for (auto* group : {rgbaSlider_, hsvaSlider_, cmySlider_})
    for (int i = 0; i < 4; ++i)
      store >> group[i];
  for (auto* group : {rgbaText_, hsvaText_, cmyText_})
    for (int i = 0; i < 4; ++i)
      store >> group[i];
  // Taken by reference; a plain copy of the pointer would leave the array unchanged.
  for (auto*& well : colorWells_)
    store >> well;
  store.load(rgba_, 4);
  store.load(hsva_, 4);
}

// Sets the colour from code without telling the target. Opaque red, for example, gives components
// 1, 0, 0, 1 with hue 0 and saturation and value 1.
void FUColorSelector::setRGBA(FX::FXColor colour)
{
  // An equal colour leaves the floats alone, so finer fractions than a byte can hold are not lost,
  // nor is the hue of a grey.
  if (colour == well_->getRGBA())
    return;
  rgba_[0] = FXREDVAL(colour) * BYTE_TO_COMPONENT;
  rgba_[1] = FXGREENVAL(colour) * BYTE_TO_COMPONENT;
  rgba_[2] = FXBLUEVAL(colour) * BYTE_TO_COMPONENT;
  rgba_[3] = FXALPHAVAL(colour) * BYTE_TO_COMPONENT;
  hsvFromRgb_();
  // hsvFromRgb_() leaves alpha out, so it has to be copied to keep both sets equal.
  hsva_[3] = rgba_[3];
  well_->setRGBA(colour, FALSE);
  _UpdateRGBAHexDisplay();
}

FX::FXColor FUColorSelector::getRGBA() const
{
  return well_->getRGBA();
}

void FUColorSelector::setOpaqueOnly(FX::FXbool on)
{
  if (on)
  {
    // The alpha rows disappear with their next update message, which asks isOpaqueOnly().
    well_->setOpaqueOnly(TRUE);
    // The OR touches only the alpha bits, raising them to 255 while red, green and blue stay as
    // they are. Switching the mode off does not bring an earlier alpha back.
    setRGBA(well_->getRGBA() | FXRGBA(0, 0, 0, 255));
  }
  else
    well_->setOpaqueOnly(FALSE);
}

FX::FXbool FUColorSelector::isOpaqueOnly() const
{
  return well_->isOpaqueOnly();
}

// Rounds the float components down to bytes for the well, without a notification. The floats keep
// their fractions, so the well is the coarser copy.
void FUColorSelector::updateWell()
{
  well_->setRGBA(FXRGBA(toByte(rgba_[0]), toByte(rgba_[1]), toByte(rgba_[2]), toByte(rgba_[3])), FALSE);
  // The hex text is read from the well, so this has to follow the well's update.
  _UpdateRGBAHexDisplay();
}

void FUColorSelector::_UpdateRGBAHexDisplay()
{
  const FX::FXColor colour = well_->getRGBA();
  // Opaque red reads 0xFF0000FF: alpha FF, blue 00, green 00, red FF.
  hex_->setText("0x" + _GetHexRGBAValue(FXALPHAVAL(colour)) + _GetHexRGBAValue(FXBLUEVAL(colour)) +
                  _GetHexRGBAValue(FXGREENVAL(colour)) + _GetHexRGBAValue(FXREDVAL(colour)),
                FALSE);
}

FX::FXString FUColorSelector::_GetHexRGBAValue(FX::FXuint byte)
{
  // High half first: 0xA5 gives 'A' and '5'. The closing 0 ends the text for the conversion to a
  // string.
  const FX::FXchar digits[] = {_GetHexSingleValue((byte >> 4) & 0xF), _GetHexSingleValue(byte & 0xF), 0};
  return digits;
}

FX::FXchar FUColorSelector::_GetHexSingleValue(FX::FXuint value)
{
  // The caller's masks keep the value within 0 to 15; 'X' would mark anything larger.
  return value > 15 ? 'X' : "0123456789ABCDEF"[value];
}

// Sends the selector a message to itself that keeps the type received and swaps the id for
// ID_COLOR; the message map takes it to onCmdColor(). A drag thus reaches the target as
// SEL_CHANGED and a finished choice as SEL_COMMAND. The colour is read from the well, so handlers
// that changed the floats have to call updateWell() first.
void FUColorSelector::report_(FX::FXSelector received)
{
  FX::FXColor colour = well_->getRGBA();
  handle(this, FXSEL(FXSELTYPE(received), ID_COLOR), reinterpret_cast<void*>(static_cast<FX::FXuval>(colour)));
}

// Leaves hsva_[3] untouched; a caller that changed alpha has to copy it itself.
void FUColorSelector::hsvFromRgb_()
{
  FX::fxrgb_to_hsv(hsva_[0], hsva_[1], hsva_[2], rgba_[0], rgba_[1], rgba_[2]);
}

// Run after a change to hue, saturation or value. The result is not converted back, because black
// or grey cannot give back the hue and saturation the user had set.
void FUColorSelector::rgbFromHsv_()
{
  FX::fxhsv_to_rgb(rgba_[0], rgba_[1], rgba_[2], hsva_[0], hsva_[1], hsva_[2]);
}

// Fills both sets of floats but neither compares with the well nor updates it; callers that need
// the well changed follow with updateWell().
void FUColorSelector::componentsFrom_(FX::FXColor colour)
{
  rgba_[0] = FXREDVAL(colour) * BYTE_TO_COMPONENT;
  rgba_[1] = FXGREENVAL(colour) * BYTE_TO_COMPONENT;
  rgba_[2] = FXBLUEVAL(colour) * BYTE_TO_COMPONENT;
  // In opaque-only mode the alpha of the incoming colour is ignored.
  rgba_[3] = isOpaqueOnly() ? 1.0f : FXALPHAVAL(colour) * BYTE_TO_COMPONENT;
  hsvFromRgb_();
  hsva_[3] = rgba_[3];
}

long FUColorSelector::onCmdSetValue(FX::FXObject*, FX::FXSelector, void* data)
{
  // The colour travels in the pointer value itself. No report follows, so a target that sets the
  // colour gets no echo.
  setRGBA(static_cast<FX::FXColor>(reinterpret_cast<FX::FXuval>(data)));
  return 1;
}

long FUColorSelector::onCmdCustomWell(FX::FXObject*, FX::FXSelector selector, void* data)
{
  FX::FXColor colour = static_cast<FX::FXColor>(reinterpret_cast<FX::FXuval>(data));
  // Stored before the alpha bits are forced, so the registry keeps the well's own alpha even in
  // opaque-only mode.
  getApp()->reg().writeColorEntry(SELECTOR_SETTINGS, wellname[indexOf(selector, ID_CUSTOM_FIRST)], colour);
  if (isOpaqueOnly())
    colour |= FXRGBA(0, 0, 0, 255);
  setRGBA(colour);
  report_(selector);
  return 1;
}

// Editing a custom well stores its new colour but leaves the current colour as it is.
long FUColorSelector::onChgCustomWell(FX::FXObject*, FX::FXSelector selector, void* data)
{
  getApp()->reg().writeColorEntry(SELECTOR_SETTINGS, wellname[indexOf(selector, ID_CUSTOM_FIRST)],
                                  static_cast<FX::FXColor>(reinterpret_cast<FX::FXuval>(data)));
  return 1;
}

long FUColorSelector::onCmdRGBSlider(FX::FXObject*, FX::FXSelector selector, void*)
{
  const FX::FXint i = indexOf(selector, ID_RGB_SLIDER);
  // Slider position 51 gives about 0.2.
  rgba_[i] = rgbaSlider_[i]->getValue() * BYTE_TO_COMPONENT;
  hsvFromRgb_();
  updateWell();
  report_(selector);
  return 1;
}

// Answers the toolkit's update message by pushing the component into the slider. A component of
// 0.5 puts it at 127, while the field beside it shows 127.5.
long FUColorSelector::onUpdRGBSlider(FX::FXObject* sender, FX::FXSelector selector, void*)
{
  FX::FXint value = static_cast<FX::FXint>(255 * rgba_[indexOf(selector, ID_RGB_SLIDER)]);
  tell(sender, this, FX::FXWindow::ID_SETINTVALUE, &value);
  return 1;
}

long FUColorSelector::onCmdRGBText(FX::FXObject* sender, FX::FXSelector selector, void*)
{
  // Fractions are kept in the component, though the well drops them.
  rgba_[indexOf(selector, ID_RGB_TEXT)] = typed(sender, 0, 255) * BYTE_TO_COMPONENT;
  hsvFromRgb_();
  updateWell();
  // report_() uses only the type of the selector, so the id can be 0.
  report_(FXSEL(FX::SEL_COMMAND, 0));
  return 1;
}

long FUColorSelector::onUpdRGBText(FX::FXObject* sender, FX::FXSelector selector, void*)
{
  FX::FXString text = asField(255 * rgba_[indexOf(selector, ID_RGB_TEXT)]);
  tell(sender, this, FX::FXWindow::ID_SETSTRINGVALUE, &text);
  return 1;
}

long FUColorSelector::onCmdHSVSlider(FX::FXObject*, FX::FXSelector selector, void*)
{
  const FX::FXint i = indexOf(selector, ID_HSV_SLIDER);
  // Position 120 of the hue slider is 120 degrees; position 250 of the saturation slider is 0.25.
  hsva_[i] = hsvaSlider_[i]->getValue() * (i == 0 ? 1.0f : 0.001f);
  rgbFromHsv_();
  updateWell();
  report_(selector);
  return 1;
}

long FUColorSelector::onUpdHSVSlider(FX::FXObject* sender, FX::FXSelector selector, void*)
{
  const FX::FXint i = indexOf(selector, ID_HSV_SLIDER);
  // The inverse of the scaling in onCmdHSVSlider(): hue as it is, the others times 1000, so 0.25
  // gives 250.
  FX::FXint value = static_cast<FX::FXint>(i == 0 ? hsva_[0] : 1000 * hsva_[i]);
  tell(sender, this, FX::FXWindow::ID_SETINTVALUE, &value);
  return 1;
}

long FUColorSelector::onCmdHSVText(FX::FXObject* sender, FX::FXSelector selector, void*)
{
  const FX::FXint i = indexOf(selector, ID_HSV_TEXT);
  // The fields take percent where the sliders count thousandths: a typed 25 gives 0.25, and 150 is
  // limited to 100 and gives 1.
  hsva_[i] = i == 0 ? typed(sender, 0, 360) : typed(sender, 0, 100) * 0.01f;
  rgbFromHsv_();
  updateWell();
  report_(FXSEL(FX::SEL_COMMAND, 0));
  return 1;
}

long FUColorSelector::onUpdHSVText(FX::FXObject* sender, FX::FXSelector selector, void*)
{
  const FX::FXint i = indexOf(selector, ID_HSV_TEXT);
  FX::FXString text = asField(i == 0 ? hsva_[0] : 100 * hsva_[i]);
  tell(sender, this, FX::FXWindow::ID_SETSTRINGVALUE, &text);
  return 1;
}

long FUColorSelector::onCmdCMYSlider(FX::FXObject*, FX::FXSelector selector, void*)
{
  const FX::FXint i = indexOf(selector, ID_CMY_SLIDER);
  // Cyan, magenta and yellow have no storage of their own; they are the complements of red, green
  // and blue at the same index. Cyan 255 gives red 0, and cyan 0 gives red 1.
  rgba_[i] = 1.0f - cmySlider_[i]->getValue() * BYTE_TO_COMPONENT;
  hsvFromRgb_();
  hsva_[3] = rgba_[3];
  updateWell();
  report_(selector);
  return 1;
}

long FUColorSelector::onUpdCMYSlider(FX::FXObject* sender, FX::FXSelector selector, void*)
{
  // Red 0.25 gives 255 - 63.75 = 191.25, so the cyan slider stands at 191.
  FX::FXint value = static_cast<FX::FXint>(255 - 255 * rgba_[indexOf(selector, ID_CMY_SLIDER)]);
  tell(sender, this, FX::FXWindow::ID_SETINTVALUE, &value);
  return 1;
}

long FUColorSelector::onCmdCMYText(FX::FXObject* sender, FX::FXSelector selector, void*)
{
  // Limited to 0 to 255 before the subtraction, which keeps the component within 0 to 1.
  rgba_[indexOf(selector, ID_CMY_TEXT)] = 1.0f - typed(sender, 0, 255) * BYTE_TO_COMPONENT;
  hsvFromRgb_();
  hsva_[3] = rgba_[3];
  updateWell();
  report_(FXSEL(FX::SEL_COMMAND, 0));
  return 1;
}

long FUColorSelector::onUpdCMYText(FX::FXObject* sender, FX::FXSelector selector, void*)
{
  FX::FXString text = asField(255 - 255 * rgba_[indexOf(selector, ID_CMY_TEXT)]);
  tell(sender, this, FX::FXWindow::ID_SETSTRINGVALUE, &text);
  return 1;
}

// The wheel supplies hue and saturation only; the value stays as it was unless the colour was
// transparent.
long FUColorSelector::onCmdWheel(FX::FXObject*, FX::FXSelector selector, void*)
{
  hsva_[0] = wheel_->getHue();
  hsva_[1] = wheel_->getSat();
  // A transparent colour dragged on the wheel becomes opaque at full value.
  if (rgba_[3] == 0.0f || hsva_[3] == 0.0f)
  {
    hsva_[2] = 1.0f;
    hsva_[3] = 1.0f;
    rgba_[3] = 1.0f;
  }
  // Has to come after the block above, which may have raised the value that this conversion uses.
  rgbFromHsv_();
  updateWell();
  report_(selector);
  return 1;
}

long FUColorSelector::onUpdWheel(FX::FXObject*, FX::FXSelector, void*)
{
  // Fed from hsva_ and not from the well, so hue and saturation stay in place on the wheel while
  // the colour is black.
  wheel_->setHue(hsva_[0]);
  wheel_->setSat(hsva_[1]);
  return 1;
}

long FUColorSelector::onCmdBar(FX::FXObject*, FX::FXSelector selector, void*)
{
  hsva_[0] = bar_->getHue();
  hsva_[1] = bar_->getSat();
  hsva_[2] = bar_->getVal();
  rgbFromHsv_();
  // As with the wheel, a fully transparent colour becomes opaque, since the choice would otherwise
  // stay invisible. The value is not forced to 1 here because the bar has just supplied it.
  if (rgba_[3] == 0.0f || hsva_[3] == 0.0f)
  {
    rgba_[3] = 1.0f;
    hsva_[3] = 1.0f;
  }
  updateWell();
  report_(selector);
  return 1;
}

long FUColorSelector::onUpdBar(FX::FXObject*, FX::FXSelector, void*)
{
  bar_->setHue(hsva_[0]);
  bar_->setSat(hsva_[1]);
  bar_->setVal(hsva_[2]);
  return 1;
}

long FUColorSelector::onCmdList(FX::FXObject*, FX::FXSelector, void* data)
{
  // The unsigned cast turns a negative index, such as -1 for no item, into a huge number, so one
  // comparison rejects both ends.
  const auto index = static_cast<FX::FXuint>(reinterpret_cast<FX::FXival>(data));
  if (index >= FX::fxnumcolornames)
    return 1;
  componentsFrom_(FX::fxcolornames[index].color);
  updateWell();
  report_(FXSEL(FX::SEL_COMMAND, 0));
  return 1;
}

long FUColorSelector::onCmdWell(FX::FXObject*, FX::FXSelector, void*)
{
  // Reports the well's present colour again without changing it.
  report_(FXSEL(FX::SEL_COMMAND, 0));
  return 1;
}

long FUColorSelector::onChgWell(FX::FXObject*, FX::FXSelector, void* data)
{
  // Brings the components in line with the colour the well sends; nothing is reported to the
  // target from here.
  componentsFrom_(static_cast<FX::FXColor>(reinterpret_cast<FX::FXuval>(data)));
  return 1;
}

// The last step of report_(): hands the well's colour to the target under the selector's own
// message id, keeping the type. The data received is not used, and without a target the message
// still counts as handled.
long FUColorSelector::onCmdColor(FX::FXObject*, FX::FXSelector selector, void*)
{
  if (target)
    target->tryHandle(this, FXSEL(FXSELTYPE(selector), message),
                      reinterpret_cast<void*>(static_cast<FX::FXuval>(well_->getRGBA())));
  return 1;
}

long FUColorSelector::onCmdActivePane(FX::FXObject*, FX::FXSelector, void* data)
{
  // create() reads this number back, so the selector opens on the page last used.
  getApp()->reg().writeIntEntry(SELECTOR_SETTINGS, "activecolorpane",
                                static_cast<FX::FXint>(reinterpret_cast<FX::FXival>(data)));
  return 1;
}

long FUColorSelector::onCmdAlphaSlider(FX::FXObject* sender, FX::FXSelector selector, void*)
{
  FX::FXint value = 0;
  // The sender writes its position into the variable. Asking it, and not a fixed member, is what
  // lets one handler serve the three alpha sliders.
  tell(sender, this, FX::FXWindow::ID_GETINTVALUE, &value);
  // Both alphas are set together, so no conversion between RGB and HSV is needed.
  rgba_[3] = hsva_[3] = value * BYTE_TO_COMPONENT;
  updateWell();
  report_(selector);
  return 1;
}

long FUColorSelector::onUpdAlphaSlider(FX::FXObject* sender, FX::FXSelector, void*)
{
  if (isOpaqueOnly())
  {
    // Returns before the value is set; a hidden slider needs none.
    tell(sender, this, FX::FXWindow::ID_HIDE);
    return 1;
  }
  FX::FXint value = static_cast<FX::FXint>(255.0 * rgba_[3]);
  tell(sender, this, FX::FXWindow::ID_SETINTVALUE, &value);
  // Sent with each update, so the slider reappears once opaque-only mode is switched off.
  tell(sender, this, FX::FXWindow::ID_SHOW);
  return 1;
}

long FUColorSelector::onCmdAlphaText(FX::FXObject* sender, FX::FXSelector, void*)
{
  FX::FXdouble value = 0.0;
  tell(sender, this, FX::FXWindow::ID_GETREALVALUE, &value);
  // The limits apply before scaling: a typed 300 becomes 255 and gives an alpha of 1.
  rgba_[3] = hsva_[3] = static_cast<FX::FXfloat>(std::clamp(value, 0.0, 255.0)) * BYTE_TO_COMPONENT;
  updateWell();
  report_(FXSEL(FX::SEL_COMMAND, 0));
  return 1;
}

long FUColorSelector::onUpdAlphaText(FX::FXObject* sender, FX::FXSelector, void*)
{
  if (isOpaqueOnly())
  {
    tell(sender, this, FX::FXWindow::ID_HIDE);
    return 1;
  }
  // An alpha of 0.5 shows as 127.5, with the decimal that the slider drops.
  FX::FXString text = asField(255 * rgba_[3]);
  tell(sender, this, FX::FXWindow::ID_SETSTRINGVALUE, &text);
  tell(sender, this, FX::FXWindow::ID_SHOW);
  return 1;
}

long FUColorSelector::onUpdAlphaLabel(FX::FXObject* sender, FX::FXSelector, void*)
{
  tell(sender, this, isOpaqueOnly() ? FX::FXWindow::ID_HIDE : FX::FXWindow::ID_SHOW);
  return 1;
}

long FUColorSelector::onCmdColorPick(FX::FXObject*, FX::FXSelector, void* data)
{
  const auto* point = static_cast<const FX::FXPoint*>(data);
  // Without a position there is no pixel to read, so the colour stays and nothing is reported.
  if (!point)
    return 1;
  // The context is opened on the root window, so the point is taken in screen coordinates and may
  // lie outside this application's windows.
  FX::FXDCWindow dc(getRoot());
  setRGBA(dc.readPixel(point->x, point->y));
  // Sent even when the pixel equals the current colour and setRGBA() returned early, so a pick
  // reaches the target either way.
  report_(FXSEL(FX::SEL_COMMAND, 0));
  return 1;
}
