#pragma once

#include <string>
#include "pluginapi/FUDialogBox.h"
#include "utils/system/AbstractConsole.h"

/**
 * A console window: a scrolling log of the texts it is given, warnings in
 * olive and errors in dark red, with a "Clear" button and two optional check
 * buttons that silence warnings and errors, or all text. A text equal to the
 * one before it is dropped, and the log keeps its last 1000 lines. The two
 * silencing choices are kept per window title in the application registry
 * (group "SETTINGS", "<title>_DisableWarn" and "<title>_DisableAll").
 *
 * Texts are shown as given: a caller that wants line breaks puts them in the
 * text. GUI thread only.
 */
class FUConsoleDialog : public FUDialogBox, public UTILS::AbstractConsole
{
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winconsistent-missing-override"
#endif
  FXDECLARE(FUConsoleDialog)
#ifdef __clang__
#pragma clang diagnostic pop
#endif

public:
  enum
  {
    ID_TEXT = FX::FXDialogBox::ID_LAST,
    ID_CLEAR,
    ID_DISABLE_WARNINGS,
    ID_DISABLE_ALL,
    ID_LAST
  };

  /// The console window owned by the window, under the title.
  FUConsoleDialog(FX::FXWindow* owner, const FX::FXString& title);
  /// Writes the silencing choices under the current title.
  ~FUConsoleDialog() override;

  void addText(kelNotify::NotifySeverity severity, const std::string& text, const std::string& channel) override;
  void addText(const char* format, ...) override __attribute__((format(printf, 2, 3)));
  void addWarning(const char* format, ...) override __attribute__((format(printf, 2, 3)));
  void addError(const char* format, ...) override __attribute__((format(printf, 2, 3)));

  /// Empties the log and forgets the last text.
  void clear();
  /// Shows or hides the two silencing check buttons.
  void setShowDisableOptions(bool show);
  /// Whether a new text shows the window (true at first).
  void setShowOnNewText(bool show) { showOnNewText_ = show; }
  /// Whether a text equal to the last one is dropped (true at first).
  void setSkipRepeats(bool skip) { skipRepeats_ = skip; }
  /// The number of lines kept; 0 keeps every line.
  void setLineLimit(unsigned limit) { lineLimit_ = limit; }
  /// The log.
  FX::FXText* textArea() const { return text_; }
  /// Whether warnings and errors are silenced.
  bool warningsDisabled() const { return disableWarnings_; }
  /// Whether all text is silenced.
  bool allDisabled() const { return disableAll_; }

  long onUpdClear(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onCmdClear(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onUpdDisableWarnings(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onCmdDisableWarnings(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onUpdDisableAll(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onCmdDisableAll(FX::FXObject* sender, FX::FXSelector selector, void* data);

  /// The text styles of the log.
  enum Style
  {
    STYLE_TEXT = 0,
    STYLE_WARNING = 1,
    STYLE_ERROR = 2
  };

protected:
  FUConsoleDialog() = default;

private:
  /// Adds the text in the style (see the class comment).
  void add_(const std::string& text, Style style);
  /// The number of lines the log holds.
  FX::FXint lineCount_() const;

  FX::FXText* text_ = nullptr;
  FX::FXHiliteStyle styles_[2] = {};
  FX::FXHorizontalFrame* options_ = nullptr;
  bool showOnNewText_ = true;
  bool skipRepeats_ = true;
  std::string lastText_;
  unsigned lineLimit_ = 1000;
  bool disableWarnings_ = false;
  bool disableAll_ = false;
  bool showOptions_ = false;
};
