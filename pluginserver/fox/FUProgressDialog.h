#pragma once

#include <fx.h>

/**
 * A progress dialog with a message, a progress bar, an estimate of the time
 * remaining (updated once a second from the wall clock since the dialog was
 * shown), an optional "&Cancel" button (PROGRESSDIALOG_CANCEL) and a
 * continuous mode (PROGRESSDIALOG_CONTINUOUS) whose bar fills over and over
 * with its colours swapped each time.
 */
class FUProgressDialog : public FX::FXProgressDialog
{
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winconsistent-missing-override"
#endif
  FXDECLARE(FUProgressDialog)
#ifdef __clang__
#pragma clang diagnostic pop
#endif

public:
  enum
  {
    /// The bar fills over and over: no percentage, no estimate, a total of 100.
    PROGRESSDIALOG_CONTINUOUS = 0x02000000
  };
  enum
  {
    ID_TIMER = FX::FXProgressDialog::ID_LAST,
    ID_LAST
  };

  FUProgressDialog(FX::FXWindow* owner, const FX::FXString& caption, const FX::FXString& label,
                   FX::FXuint options = FX::PROGRESSDIALOG_NORMAL, FX::FXint x = 0, FX::FXint y = 0,
                   FX::FXint width = 0, FX::FXint height = 0);
  ~FUProgressDialog() override;

  /// At least 300 pixels.
  FX::FXint getDefaultWidth() override;
  /// Starts a new estimate and shows the dialog.
  void show() override;
  void show(FX::FXuint placement) override;
  /// Forgets the estimate and hides the dialog.
  void hide() override;
  /// Replaces the message and lays the dialog out again.
  void setMessage(const FX::FXString& message);
  /// Refreshes the time remaining while the dialog is shown.
  void updateRemainingText();
  /// Sets the bar's height.
  void setProgressHeight(FX::FXint height);
  /// Swaps the bar's fill and background colours.
  void invert();
  /// Advances the bar; in continuous mode a full bar starts again at 0 inverted.
  void increment(FX::FXuint amount);
  /// Processes the pending events of the application, modal for this dialog.
  void runModalWhileEvents();
  /// The text of the time remaining.
  FX::FXString remainingText() const { return remaining_->getText(); }
  /// The progress bar.
  FX::FXProgressBar* bar() const { return progress; }
  /// The cancel button.
  FX::FXButton* cancelButton() const { return cancel; }

  long onCmdSetStringValue(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onUpdateTimer(FX::FXObject* sender, FX::FXSelector selector, void* data);

protected:
  FUProgressDialog() = default;

private:
  /// Sets the remaining label to the text when it differs.
  void setRemaining_(const FX::FXString& text);

  FX::FXLabel* remaining_ = nullptr;
  double startTime_ = 0.0;
};
