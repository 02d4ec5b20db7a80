#pragma once

#include <fx.h>

namespace kelVideoPlugin {

/// The size the user asks the 3-D view to have before recording: a small dialog of presets or
/// free width and height, and the resize over the next redraws of the view once it is accepted.
class ScreenResizer : public FX::FXObject
{
  FXDECLARE(ScreenResizer)

public:
  enum
  {
    ID_PRESET_LIST = 1
  };

  ScreenResizer() = default;

  /// Sets the requested size from the preset of that list index (1 to 11); others change nothing.
  long onCmdScreenSizeList(FX::FXObject*, FX::FXSelector, void* index);

  /// "ResizeWidth" and "ResizeHeight" of the recorder's section; missing keys keep the size.
  void readRegistry(FX::FXSettings& settings);
  void writeRegistry(FX::FXSettings& settings) const;

  /// Runs the modal dialog over the owner, opened at the current view size.
  void showGui(FX::FXWindow* owner);
  /// Accepts the requested size: the next redraws bring the view to it, three tries at most.
  void accept();

  /// The view's size at every redraw; `allowResize` is false while a recording runs.
  void updateDimensions(int width, int height, bool allowResize);

  int requestedWidth() const { return requestedWidth_; }
  int requestedHeight() const { return requestedHeight_; }
  void setRequestedSize(int width, int height);

  static constexpr int MAXIMUM_WIDTH = 2048;
  static constexpr int MAXIMUM_HEIGHT = 1536;

private:
  int currentWidth_ = 800;
  int currentHeight_ = 600;
  int attemptsLeft_ = 0;
  FX::FXint requestedWidth_ = 660;
  FX::FXint requestedHeight_ = 420;
};

}
