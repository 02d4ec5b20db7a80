/*
 * Asks the user whether to load or ignore one newly found plug-in and returns the answer as a
 * signed number. requestRegistration is the way in: it builds the dialog, runs it modally and
 * copies the results out before the dialog is destroyed. onCmdButton stores the answer and then
 * accepts the dialog, which ends the modal loop. The two check boxes depend on each other, because
 * an answer meant for all later plug-ins cannot be limited to this session.
 */
#include "pluginserver/fox/PluginRegistrationDialog.h"

#include <memory>
#include "pluginserver/fox/FoxPictures.h"

// Each id from ID_LOAD to ID_HELP goes to onCmdButton, which takes an id other than Load and
// Ignore as a request for help.
FXDEFMAP(PluginRegistrationDialog) PluginRegistrationDialogMap[] = {
  FXMAPFUNCS(FX::SEL_COMMAND, PluginRegistrationDialog::ID_LOAD, PluginRegistrationDialog::ID_HELP,
             PluginRegistrationDialog::onCmdButton),
  FXMAPFUNC(FX::SEL_COMMAND, PluginRegistrationDialog::ID_NEVER_SHOW, PluginRegistrationDialog::onCmdNeverShow),
};

FXIMPLEMENT(PluginRegistrationDialog, FX::FXDialogBox, PluginRegistrationDialogMap,
            ARRAYNUMBER(PluginRegistrationDialogMap))

namespace
{

const char* const HELP_TEXT =
  "A new plug-in has been detected in the Tessal plug-ins directory.\nThis plug-in might have been copied into this "
  "directory by a\nORVANE, Lintra-2D, or other installer application.  You may\nchoose whether to complete "
  "installation of the plug-in, or\nignore the plug-in entirely.\n\nA plug-in contains executable code and can be "
  "optionally loaded\nby ORVANE and Lintra-2D.  Although plug-ins can contain malicious\ncode, they are usually safe "
  "to run.\n\nORVANE and Lintra-2D are both shipped with plug-ins; it is normal\nto see this window when an Tessal "
  "application is run the first time.\n\nClicking the 'Load' button will load the plug-in.  Clicking the\n'Ignore' "
  "button will not load the plug-in.  If the 'This Session Only'\nbutton is checked, then this window will be "
  "displayed the next\ntime you run ORVANE, else the settings are remembered for this\nparticular plug-in.\n\nIf the "
  "'Never Show This Dialog' button is checked, then your\nanswer is applied to every plug-in that is discovered.\n\n"
  "The setting you choose can be changed at any time by opening\nthe Plugin Manager window, from the Plugin Tools "
  "menu.";

}

PluginRegistrationDialog::PluginRegistrationDialog(FX::FXWindow* owner, const std::string& name,
                                                   const std::string& filename)
  : FX::FXDialogBox(owner, "New Plug-in Found", FX::DECOR_TITLE | FX::DECOR_BORDER, 0, 0, 0, 0, 10, 10, 10, 10, 4, 4)
{
  auto* frame = new FX::FXVerticalFrame(this, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
  new FX::FXLabel(frame, "A new plug-in has been detected.  Please choose a registration option.");
  auto* matrix = new FX::FXMatrix(frame, 2, FX::MATRIX_BY_COLUMNS | FX::LAYOUT_FILL_X);
  new FX::FXLabel(matrix, "Name:");
  new FX::FXLabel(matrix, name.c_str());
  new FX::FXLabel(matrix, "File:");
  new FX::FXLabel(matrix, filename.c_str());
  auto* neverRow = new FX::FXHorizontalFrame(frame, FX::LAYOUT_FILL_X);
  new FX::FXCheckButton(neverRow,
                        "Never show this dialog\tAlways use the selected action when a new plug-in is found.\tAlways "
                        "use the selected action when a new plug-in is found.",
                        this, ID_NEVER_SHOW);
  new FX::FXHorizontalSeparator(frame);
  auto* buttons = new FX::FXHorizontalFrame(frame, FX::LAYOUT_FILL_X);
  // This box has no target; onCmdButton reads its state when a button is pressed.
  sessionOnly_ = new FX::FXCheckButton(buttons,
                                       "This session only\tOnly load plug-in for the current session\tOnly load "
                                       "plug-in for the current session.");
  auto* right = new FX::FXHorizontalFrame(buttons, FX::LAYOUT_RIGHT | FX::PACK_UNIFORM_WIDTH, 0, 0, 0, 0, 0, 0, 0, 0);
  // Load is the default button, so pressing Enter at once chooses it.
  new FX::FXButton(right, "&Load", nullptr, this, ID_LOAD,
                   FX::BUTTON_NORMAL | FX::BUTTON_DEFAULT | FX::BUTTON_INITIAL);
  new FX::FXButton(right, "&Ignore", nullptr, this, ID_IGNORE);
  new FX::FXButton(right, "&Help", nullptr, this, ID_HELP);
}

int PluginRegistrationDialog::requestRegistration(FX::FXWindow* owner, const std::string& name,
                                                  const std::string& filename, bool* neverShow)
{
  // The result is set first, so the caller gets false when the dialog is cancelled. A null pointer
  // means that the caller does not want it.
  if (neverShow)
    *neverShow = false;
  // The icons are declared outside the inner block so that they outlive the dialog, which does not
  // own them. The owner must not be null, since it supplies the application.
  const std::unique_ptr<FX::FXIcon> miniIcon(FoxPictures::pluginCog(owner->getApp(), 16));
  const std::unique_ptr<FX::FXIcon> icon(FoxPictures::pluginCog(owner->getApp(), 32));
  // 0 remains the result when the dialog is closed without Load or Ignore.
  int answer = 0;
  {
    PluginRegistrationDialog dialog(owner, name, filename);
    dialog.setMiniIcon(miniIcon.get());
    dialog.setIcon(icon.get());
    if (dialog.execute(FX::PLACEMENT_OWNER))
    {
      answer = dialog.answer();
      if (neverShow)
        *neverShow = dialog.neverShow();
    }
  }
  return answer;
}

void PluginRegistrationDialog::show()
{
  // This calls FXTopWindow's version directly and so bypasses FXDialogBox's own show. The focus is
  // set once the window is visible.
  FX::FXTopWindow::show();
  setFocus();
}

void PluginRegistrationDialog::show(FX::FXuint placement)
{
  FX::FXTopWindow::show(placement);
  setFocus();
}

long PluginRegistrationDialog::onCmdButton(FX::FXObject*, FX::FXSelector selector, void*)
{
  const bool session = sessionOnly_->getCheck() == TRUE;
  switch (FXSELID(selector))
  {
  case ID_LOAD:
    // The size of the number gives the action and a minus sign limits it to this session: Load
    // gives 1 or -1, Ignore gives 2 or -2.
    answer_ = session ? -1 : 1;
    break;
  case ID_IGNORE:
    answer_ = session ? -2 : 2;
    break;
  default:
    // The help text is passed as an argument for "%s", so a percent sign in it would not be read
    // as a format. Returning here keeps the dialog open for an answer.
    FX::FXMessageBox::information(this, FX::MBOX_OK, "Registration Help", "%s", HELP_TEXT);
    return 1;
  }
  // answer_ must be set before this message, because accepting lets execute() return and
  // requestRegistration then reads it.
  handle(this, FXSEL(FX::SEL_COMMAND, ID_ACCEPT), nullptr);
  return 1;
}

long PluginRegistrationDialog::onCmdNeverShow(FX::FXObject* sender, FX::FXSelector, void*)
{
  FX::FXint checked = 0;
  sender->handle(this, FXSEL(FX::SEL_COMMAND, FX::FXWindow::ID_GETINTVALUE), &checked);
  neverShow_ = checked != 0;
  if (neverShow_)
  {
    // The box is cleared as well as disabled, since onCmdButton would still read a tick in a
    // disabled box. A true neverShow_ therefore goes with a positive answer. Enabling the box
    // again does not bring back an earlier tick.
    sessionOnly_->setCheck(FALSE, FALSE);
    sessionOnly_->disable();
  }
  else
    sessionOnly_->enable();
  return 1;
}
