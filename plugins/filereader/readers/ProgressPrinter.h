#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include "plugins/filereader/scenario/ScenarioUD.h"

namespace PIGUI
{
class PIProgressDialog;
}

namespace ASIPlugin
{

/**
 * The progress of importing one file in an older format, in one cancellable
 * host dialog on a scale of 0 to 1000: loading the file into the scenario
 * model fills the first half, sending the model's items to the host the
 * second. The dialog is refreshed at most every 0.1 s, except for values of
 * 1000 and more, which are always shown. Every report answers whether the
 * user cancelled. Used on the GUI thread only.
 */
class ProgressPrinter : public ScenarioUD::PercentCallback
{
public:
  /// Shows the dialog for the file at path and lets the host draw it.
  explicit ProgressPrinter(const std::string& path);
  /// Closes the dialog.
  ~ProgressPrinter() override;
  ProgressPrinter(const ProgressPrinter&) = delete;
  ProgressPrinter& operator=(const ProgressPrinter&) = delete;

  /// Hides the dialog.
  void hide();
  /// Whether the user pressed the dialog's cancel button.
  bool isCanceled() const;
  /// The loader's percentage (0 to 100) as 0 to 500; -1 only asks for a cancel. 1 when cancelled, else 0.
  int updateProgress(int percent) override;
  /// The number of items about to be sent; restarts their count.
  void setTransmitCount(uint64_t count);
  /// One more item is about to be sent: moves the scale over 500 to 1000; whether the user cancelled.
  bool incrementTransmits();

private:
  void setPercentOf1000_(int value);

  std::unique_ptr<PIGUI::PIProgressDialog> progressDialog_;
  int lastPercentOf1000_ = -1;
  double lastUpdateTime_ = 0.0;
  uint64_t transmitCount_ = 0;
  uint64_t transmitsDone_ = 0;
  std::string loadingLabel_;
};

}
