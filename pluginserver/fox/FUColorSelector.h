#pragma once

#include <fx.h>
#include <memory>

/**
 * The colour picker: a colour wheel with a value bar, red-green-blue,
 * hue-saturation-value and cyan-magenta-yellow sliders and fields with an
 * alpha row each, the toolkit's named colours, a screen picker, 24 custom
 * colour wells remembered in the registry ("SETTINGS", "wella" to "wellx")
 * and a read-only field with the current colour in hexadecimal in the
 * alpha-blue-green-red order of ASI files ("0xFF0000FF" is opaque red). The
 * shown page is remembered too ("SETTINGS", "activecolorpane"). It reports
 * SEL_CHANGED to its target while a colour is dragged and SEL_COMMAND when one
 * is chosen, with the colour as data.
 *
 * Components are floats of 0 to 1 (hue 0 to 360); a component becomes a byte
 * as the integer part of 255 times it, low 8 bits, so typed values beyond the
 * sliders' ranges are clamped to them.
 */
class FUColorSelector : public FX::FXPacker
{
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winconsistent-missing-override"
#endif
  FXDECLARE(FUColorSelector)
#ifdef __clang__
#pragma clang diagnostic pop
#endif

public:
  enum
  {
    ID_CUSTOM_FIRST = FX::FXPacker::ID_LAST,
    ID_CUSTOM_LAST = ID_CUSTOM_FIRST + 24,
    ID_RGB_SLIDER,
    ID_RGB_TEXT = ID_RGB_SLIDER + 3,
    ID_HSV_SLIDER = ID_RGB_TEXT + 3,
    ID_HSV_TEXT = ID_HSV_SLIDER + 3,
    ID_CMY_SLIDER = ID_HSV_TEXT + 3,
    ID_CMY_TEXT = ID_CMY_SLIDER + 3,
    ID_WHEEL = ID_CMY_TEXT + 3,
    ID_BAR,
    ID_LIST,
    ID_WELL,
    ID_COLOR,
    ID_ACTIVEPANE,
    ID_ALPHA_SLIDER,
    ID_ALPHA_TEXT,
    ID_ALPHA_LABEL,
    ID_COLORPICK,
    ID_LAST
  };

  FUColorSelector(FX::FXComposite* parent, FX::FXObject* target = nullptr, FX::FXSelector selector = 0,
                  FX::FXuint options = 0, FX::FXint x = 0, FX::FXint y = 0, FX::FXint width = 0, FX::FXint height = 0);
  ~FUColorSelector() override;

  /// Creates the widgets, then gives the custom wells their remembered colours and shows the remembered page.
  void create() override;
  void save(FX::FXStream& store) const override;
  void load(FX::FXStream& store) override;

  /// Makes the colour current; nothing when it is current already.
  void setRGBA(FX::FXColor colour);
  /// The current colour.
  FX::FXColor getRGBA() const;
  /// Switches opaque-only mode: on, the alpha rows go and the current colour becomes opaque.
  void setOpaqueOnly(FX::FXbool on);
  FX::FXbool isOpaqueOnly() const;
  /// Makes the current colour from the components and refreshes the hexadecimal text.
  void updateWell();
  /// Writes the current colour's hexadecimal text.
  void _UpdateRGBAHexDisplay();
  /// The two upper-case hexadecimal digits of the byte.
  static FX::FXString _GetHexRGBAValue(FX::FXuint byte);
  /// The hexadecimal digit of the value; "X" above 15.
  static FX::FXchar _GetHexSingleValue(FX::FXuint value);

  /// The accept and cancel buttons, the hexadecimal text and the page book.
  FX::FXButton* acceptButton() const { return accept_; }
  FX::FXButton* cancelButton() const { return cancel_; }
  FX::FXTextField* hexDisplay() const { return hex_; }
  FX::FXTabBook* pages() const { return panels_; }

  /// The registry keys of the custom wells.
  static const char* const wellname[24];

  long onCmdSetValue(FX::FXObject*, FX::FXSelector, void*);
  long onCmdCustomWell(FX::FXObject*, FX::FXSelector, void*);
  long onChgCustomWell(FX::FXObject*, FX::FXSelector, void*);
  long onCmdRGBSlider(FX::FXObject*, FX::FXSelector, void*);
  long onUpdRGBSlider(FX::FXObject*, FX::FXSelector, void*);
  long onCmdRGBText(FX::FXObject*, FX::FXSelector, void*);
  long onUpdRGBText(FX::FXObject*, FX::FXSelector, void*);
  long onCmdHSVSlider(FX::FXObject*, FX::FXSelector, void*);
  long onUpdHSVSlider(FX::FXObject*, FX::FXSelector, void*);
  long onCmdHSVText(FX::FXObject*, FX::FXSelector, void*);
  long onUpdHSVText(FX::FXObject*, FX::FXSelector, void*);
  long onCmdCMYSlider(FX::FXObject*, FX::FXSelector, void*);
  long onUpdCMYSlider(FX::FXObject*, FX::FXSelector, void*);
  long onCmdCMYText(FX::FXObject*, FX::FXSelector, void*);
  long onUpdCMYText(FX::FXObject*, FX::FXSelector, void*);
  long onCmdWheel(FX::FXObject*, FX::FXSelector, void*);
  long onUpdWheel(FX::FXObject*, FX::FXSelector, void*);
  long onCmdBar(FX::FXObject*, FX::FXSelector, void*);
  long onUpdBar(FX::FXObject*, FX::FXSelector, void*);
  long onCmdList(FX::FXObject*, FX::FXSelector, void*);
  long onCmdWell(FX::FXObject*, FX::FXSelector, void*);
  long onChgWell(FX::FXObject*, FX::FXSelector, void*);
  long onCmdColor(FX::FXObject*, FX::FXSelector, void*);
  long onCmdActivePane(FX::FXObject*, FX::FXSelector, void*);
  long onCmdAlphaSlider(FX::FXObject*, FX::FXSelector, void*);
  long onUpdAlphaSlider(FX::FXObject*, FX::FXSelector, void*);
  long onCmdAlphaText(FX::FXObject*, FX::FXSelector, void*);
  long onUpdAlphaText(FX::FXObject*, FX::FXSelector, void*);
  long onUpdAlphaLabel(FX::FXObject*, FX::FXSelector, void*);
  long onCmdColorPick(FX::FXObject*, FX::FXSelector, void*);

protected:
  FUColorSelector() = default;

private:
  /// Sends the selector itself the message type with the colour id, which passes it to the target.
  void report_(FX::FXSelector received);
  /// Hue, saturation and value from red, green and blue.
  void hsvFromRgb_();
  /// Red, green and blue from hue, saturation and value.
  void rgbFromHsv_();
  /// The components from the colour's bytes, the alpha 1 in opaque-only mode.
  void componentsFrom_(FX::FXColor colour);
  /// One row of label, field and slider of a page.
  void row_(FX::FXComposite* grid, const char* label, FX::FXSelector labelId, FX::FXTextField*& field,
            FX::FXSelector fieldId, FX::FXSlider*& slider, FX::FXSelector sliderId, FX::FXint high);

  FX::FXTabBook* panels_ = nullptr;
  FX::FXColorWell* well_ = nullptr;
  FX::FXList* list_ = nullptr;
  FX::FXColorBar* bar_ = nullptr;
  FX::FXColorWheel* wheel_ = nullptr;
  FX::FXSlider* rgbaSlider_[4] = {};
  FX::FXTextField* rgbaText_[4] = {};
  FX::FXSlider* hsvaSlider_[4] = {};
  FX::FXTextField* hsvaText_[4] = {};
  FX::FXSlider* cmySlider_[4] = {};
  FX::FXTextField* cmyText_[4] = {};
  FX::FXColorWell* colorWells_[24] = {};
  // The icons are the selector's own: the controls that show them do not own them.
  std::unique_ptr<FX::FXIcon> eyedropIcon_;
  std::unique_ptr<FX::FXIcon> dialModeIcon_;
  std::unique_ptr<FX::FXIcon> rgbModeIcon_;
  std::unique_ptr<FX::FXIcon> hsvModeIcon_;
  std::unique_ptr<FX::FXIcon> cmyModeIcon_;
  std::unique_ptr<FX::FXIcon> txtModeIcon_;
  FX::FXButton* accept_ = nullptr;
  FX::FXButton* cancel_ = nullptr;
  FX::FXfloat rgba_[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  FX::FXfloat hsva_[4] = {360.0f, 0.0f, 0.0f, 1.0f};
  FX::FXTextField* hex_ = nullptr;
};
