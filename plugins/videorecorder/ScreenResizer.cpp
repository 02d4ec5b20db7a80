/*
 * Lets the user pick a size for the 3-D view and then drives the view towards it over several
 * redraws. The dialog edits the requested size in place through data targets, and accepting it
 * only sets a count of tries and asks for a redraw. The resizing itself happens in
 * updateDimensions(), which has to be called at every redraw with the view's actual size. It asks
 * for the resize again until the size matches, the tries run out or requestViewSize() returns
 * true.
 */
#include "plugins/videorecorder/ScreenResizer.h"

#include <iterator>

#include <FXPNGIcon.h>

#include "pluginapi/FUDialogBox.h"
#include "pluginapi/ZADezuriApplication.h"
#include "plugins/videorecorder/RecorderImages.h"
#include "plugins/videorecorder/ViewResize.h"

namespace kelVideoPlugin {

namespace {

struct Preset
{
  const char* text;
  int width;
  int height;
};

/// The list's items after its blank first item.
constexpr Preset PRESETS[] = {
  {"1920x1200 (WUXGA)", 1920, 1200},
  {"1440x1080 (HDV)", 1440, 1080},
  {"1366x768 (WSXGA)", 1366, 768},
  {"1280x1024 (SXGA)", 1280, 1024},
  {"1280x720 (720p)", 1280, 720},
  {"1024x768 (XGA)", 1024, 768},
  {"800x600 (SVGA)", 800, 600},
  {"720x480 (Full NTSC)", 720, 480},
  {"640x480 (VGA)", 640, 480},
  {"660x440 (DVD/Compressed NTSC)", 660, 440},
  {"320x240 (Quarter VGA)", 320, 240},
};

// Bounds the requests after one accept(), so a view that cannot take the size is not asked for it
// for ever.
constexpr int RESIZE_ATTEMPTS = 3;
const char SECTION[] = "kelVideoPlugin";

}

FXDEFMAP(ScreenResizer) ScreenResizerMap[] = {
  FXMAPFUNC(FX::SEL_COMMAND, ScreenResizer::ID_PRESET_LIST, ScreenResizer::onCmdScreenSizeList),
};

FXIMPLEMENT(ScreenResizer, FX::FXObject, ScreenResizerMap, ARRAYNUMBER(ScreenResizerMap))

long ScreenResizer::onCmdScreenSizeList(FX::FXObject*, FX::FXSelector, void* index)
{
  // FOX passes the list index inside the pointer. Item 0 is the blank one, so item 1 stands for
  // PRESETS[0], 1920x1200, and item 11 for PRESETS[10], 320x240.
  const auto item = static_cast<FX::FXint>(reinterpret_cast<FX::FXival>(index));
  if (item >= 1 && item <= static_cast<FX::FXint>(std::size(PRESETS)))
    setRequestedSize(PRESETS[item - 1].width, PRESETS[item - 1].height);
  return 1;
}

void ScreenResizer::setRequestedSize(int width, int height)
{
  requestedWidth_ = width;
  requestedHeight_ = height;
}

void ScreenResizer::readRegistry(FX::FXSettings& settings)
{
  requestedWidth_ = settings.readIntEntry(SECTION, "ResizeWidth", requestedWidth_);
  requestedHeight_ = settings.readIntEntry(SECTION, "ResizeHeight", requestedHeight_);
}

void ScreenResizer::writeRegistry(FX::FXSettings& settings) const
{
  settings.writeIntEntry(SECTION, "ResizeWidth", requestedWidth_);
  settings.writeIntEntry(SECTION, "ResizeHeight", requestedHeight_);
}

void ScreenResizer::showGui(FX::FXWindow* owner)
{
  // Has to come before the spinners are bound below, because they show whatever these two fields
  // hold.
  setRequestedSize(currentWidth_, currentHeight_);
  FUDialogBox dialog(owner, "Screen Resolution", FX::DECOR_TITLE | FX::DECOR_BORDER | FX::DECOR_CLOSE, 0, 0, 0, 0,
    10, 10, 10, 10, 4, 4);
  FX::FXPNGIcon bigIcon(owner->getApp(), RecorderImages::fitToSize);
  FX::FXPNGIcon icon(owner->getApp(), RecorderImages::fitToSize);
  icon.scale(16, 16);
  dialog.setIcon(&bigIcon);
  dialog.setMiniIcon(&icon);
  // A FOX parent deletes its children, so the widgets made with new go when the dialog leaves the
  // stack.
  auto* matrix = new FX::FXMatrix(&dialog, 2, FX::MATRIX_BY_COLUMNS | FX::LAYOUT_FILL_X);
  new FX::FXLabel(matrix, "Preset Resolution:\tSelect a preset resolution\tSelect a present resolution");
  auto* list = new FX::FXListBox(matrix, this, ID_PRESET_LIST, FX::FRAME_SUNKEN | FX::FRAME_THICK | FX::LAYOUT_FILL_X);
  list->appendItem(" ");
  for (const Preset& preset : PRESETS)
    list->appendItem(preset.text);
  list->setNumVisible(7);
  // The targets bind the spinners straight to the requested size: an edit writes the fields, and a
  // preset set by onCmdScreenSizeList() shows in both spinners at the next GUI update.
  FX::FXDataTarget widthTarget(requestedWidth_);
  FX::FXDataTarget heightTarget(requestedHeight_);
  new FX::FXLabel(matrix, "Width:\tWidth dimension\tWidth dimension");
  auto* width = new FX::FXSpinner(matrix, 6, &widthTarget, FX::FXDataTarget::ID_VALUE, FX::FRAME_SUNKEN | FX::FRAME_THICK);
  width->setRange(0, MAXIMUM_WIDTH);
  new FX::FXLabel(matrix, "Height:\tHeight dimension\tHeight dimension");
  auto* height = new FX::FXSpinner(matrix, 6, &heightTarget, FX::FXDataTarget::ID_VALUE, FX::FRAME_SUNKEN | FX::FRAME_THICK);
  height->setRange(0, MAXIMUM_HEIGHT);
  auto* buttons = new FX::FXHorizontalFrame(&dialog, FX::LAYOUT_CENTER_X | FX::PACK_UNIFORM_WIDTH, 0, 0, 0, 0, 0, 0, 0, 0, 24);
  new FX::FXButton(buttons, "OK\tAccept changes\tAccept changes", nullptr, &dialog, FX::FXDialogBox::ID_ACCEPT,
    FX::BUTTON_DEFAULT | FX::FRAME_RAISED | FX::FRAME_THICK);
  new FX::FXButton(buttons, "Cancel\tCancel changes\tCancel changes", nullptr, &dialog, FX::FXDialogBox::ID_CANCEL,
    FX::FRAME_RAISED | FX::FRAME_THICK);
  if (dialog.execute(FX::PLACEMENT_CURSOR))
    accept();
}

void ScreenResizer::accept()
{
  // Nothing is resized here. The forced redraw brings the host back to updateDimensions(), which
  // spends the tries.
  attemptsLeft_ = RESIZE_ATTEMPTS;
  ZADezuri::forceOpenGLRedraw();
}

void ScreenResizer::updateDimensions(int width, int height, bool allowResize)
{
  // Stored even while resizing is not allowed, since showGui() opens at this size.
  currentWidth_ = width;
  currentHeight_ = height;
  if (!allowResize)
    return;
  // Dropping the remaining tries once the size matches keeps a later resize by the user from being
  // undone.
  if (attemptsLeft_ == 0 || (width == requestedWidth_ && height == requestedHeight_))
  {
    attemptsLeft_ = 0;
    return;
  }
  // Spent before the request, so the count runs 3, 2, 1, 0 over three redraws and the fourth ends
  // in the branch above.
  --attemptsLeft_;
  if (VideoPlugin::requestViewSize(width, height, requestedWidth_, requestedHeight_))
    attemptsLeft_ = 0;
}

}
