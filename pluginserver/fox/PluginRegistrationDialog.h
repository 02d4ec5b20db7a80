#pragma once

#include <fx.h>
#include <string>

/**
 * The modal dialog "New Plug-in Found" that asks about one new plug-in: Load
 * or Ignore, for this session only or for good, and whether the answer is to
 * apply to every new plug-in without asking again. Answers: 1 Load, -1 Load
 * for this session only, 2 Ignore, -2 Ignore for this session only, 0 none.
 */
class PluginRegistrationDialog : public FX::FXDialogBox
{
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winconsistent-missing-override"
#endif
  FXDECLARE(PluginRegistrationDialog)
#ifdef __clang__
#pragma clang diagnostic pop
#endif

public:
  enum
  {
    ID_LOAD = FX::FXDialogBox::ID_LAST,
    ID_IGNORE,
    ID_HELP,
    ID_NEVER_SHOW,
    ID_LAST
  };

  /// The dialog about the plug-in of the name and file.
  PluginRegistrationDialog(FX::FXWindow* owner, const std::string& name, const std::string& filename);

  /// Runs the dialog over the owner; the answer when a button ended it, else 0; neverShow (when given) tells whether the answer applies to every new plug-in.
  static int requestRegistration(FX::FXWindow* owner, const std::string& name, const std::string& filename,
                                 bool* neverShow);

  /// Shows the dialog and takes the keyboard focus.
  void show() override;
  void show(FX::FXuint placement) override;

  /// The answer so far.
  int answer() const { return answer_; }
  /// Whether "Never show this dialog" is checked.
  bool neverShow() const { return neverShow_; }
  /// The "This session only" check button.
  FX::FXCheckButton* sessionOnly() const { return sessionOnly_; }

  long onCmdButton(FX::FXObject* sender, FX::FXSelector selector, void* data);
  long onCmdNeverShow(FX::FXObject* sender, FX::FXSelector selector, void* data);

protected:
  PluginRegistrationDialog() = default;

private:
  int answer_ = 0;
  bool neverShow_ = false;
  FX::FXCheckButton* sessionOnly_ = nullptr;
};
