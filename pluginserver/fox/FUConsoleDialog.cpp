#include "pluginserver/fox/FUConsoleDialog.h"

#include <algorithm>
#include <cstdarg>

FXDEFMAP(FUConsoleDialog) FUConsoleDialogMap[] = {
  FXMAPFUNC(FX::SEL_UPDATE, FUConsoleDialog::ID_CLEAR, FUConsoleDialog::onUpdClear),
  FXMAPFUNC(FX::SEL_COMMAND, FUConsoleDialog::ID_CLEAR, FUConsoleDialog::onCmdClear),
  FXMAPFUNC(FX::SEL_UPDATE, FUConsoleDialog::ID_DISABLE_WARNINGS, FUConsoleDialog::onUpdDisableWarnings),
  FXMAPFUNC(FX::SEL_COMMAND, FUConsoleDialog::ID_DISABLE_WARNINGS, FUConsoleDialog::onCmdDisableWarnings),
  FXMAPFUNC(FX::SEL_UPDATE, FUConsoleDialog::ID_DISABLE_ALL, FUConsoleDialog::onUpdDisableAll),
  FXMAPFUNC(FX::SEL_COMMAND, FUConsoleDialog::ID_DISABLE_ALL, FUConsoleDialog::onCmdDisableAll),
};

FXIMPLEMENT(FUConsoleDialog, FUDialogBox, FUConsoleDialogMap, ARRAYNUMBER(FUConsoleDialogMap))

namespace
{

const char* const CONSOLE_SETTINGS = "SETTINGS";

/// The registry key of one silencing choice of the title.
FX::FXString flagKey(const FX::FXString& title, const char* suffix)
{
  return title + suffix;
}

/// The text of the printf-style format and arguments.
std::string formatted(const char* format, va_list arguments)
{
  FX::FXString text;
  text.vformat(format, arguments);
  return std::string(text.text(), static_cast<size_t>(text.length()));
}

/// Sends the sender a command message with the id.
void tellState(FX::FXObject* sender, FX::FXObject* from, FX::FXuint id)
{
  sender->handle(from, FXSEL(FX::SEL_COMMAND, id), nullptr);
}

}

FUConsoleDialog::FUConsoleDialog(FX::FXWindow* owner, const FX::FXString& title)
  : FUDialogBox(owner, title, FX::DECOR_ALL, 0, 0, 400, 300, 0, 0, 0, 0, 4, 4)
{
  FX::FXRegistry& registry = getApp()->reg();
  disableWarnings_ = registry.readIntEntry(CONSOLE_SETTINGS, flagKey(title, "_DisableWarn").text(), 0) != 0;
  disableAll_ = registry.readIntEntry(CONSOLE_SETTINGS, flagKey(title, "_DisableAll").text(), 0) != 0;

  auto* frame = new FX::FXVerticalFrame(this, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  auto* group = new FX::FXGroupBox(frame, "Console", FX::FRAME_GROOVE | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y, 0, 0,
                                   0, 0, 4, 4, 4, 4, 4, 4);
  auto* inner = new FX::FXVerticalFrame(group, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* sunken = new FX::FXVerticalFrame(inner, FX::FRAME_SUNKEN | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y, 0, 0, 0, 0,
                                         0, 0, 0, 0);
  text_ = new FX::FXText(sunken, this, ID_TEXT, FX::TEXT_WORDWRAP | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y, 0, 0, 0,
                         0, 3, 3, 2, 2);
  options_ = new FX::FXHorizontalFrame(inner, FX::PACK_UNIFORM_WIDTH | FX::LAYOUT_FILL_X, 0, 0, 0, 0, 4, 4, 4, 4, 4,
                                       4);
  new FX::FXCheckButton(options_, "Disable Warnings/Errors\tDisable warnings and errors\tDisable warnings and errors",
                        this, ID_DISABLE_WARNINGS);
  new FX::FXCheckButton(options_, "Disable All Text\tDisable all text\tDisable all text", this, ID_DISABLE_ALL);
  options_->hide();
  new FX::FXButton(inner, "Clear", nullptr, this, ID_CLEAR, FX::BUTTON_NORMAL | FX::LAYOUT_FILL_X);

  const FX::FXColor foregrounds[] = {FXRGB(128, 128, 0), FXRGB(176, 0, 0)};
  for (size_t i = 0; i < 2; ++i)
  {
    styles_[i].normalForeColor = foregrounds[i];
    styles_[i].selectForeColor = foregrounds[i];
    styles_[i].hiliteForeColor = foregrounds[i];
    styles_[i].normalBackColor = text_->getBackColor();
    styles_[i].selectBackColor = text_->getSelBackColor();
    styles_[i].hiliteBackColor = text_->getHiliteBackColor();
    styles_[i].activeBackColor = text_->getActiveBackColor();
    styles_[i].style = 0;
  }
  text_->setHiliteStyles(styles_);
  text_->setStyled(TRUE);
  text_->setEditable(FALSE);
}

FUConsoleDialog::~FUConsoleDialog()
{
  FX::FXRegistry& registry = getApp()->reg();
  registry.writeIntEntry(CONSOLE_SETTINGS, flagKey(getTitle(), "_DisableWarn").text(), disableWarnings_ ? 1 : 0);
  registry.writeIntEntry(CONSOLE_SETTINGS, flagKey(getTitle(), "_DisableAll").text(), disableAll_ ? 1 : 0);
}

void FUConsoleDialog::addText(kelNotify::NotifySeverity severity, const std::string& text, const std::string&)
{
  if (disableAll_)
    return;
  switch (severity)
  {
  case kelNotify::NOTIFY_FATAL:
  case kelNotify::NOTIFY_ERROR:
    if (!disableWarnings_)
      add_(text, STYLE_ERROR);
    break;
  case kelNotify::NOTIFY_WARN:
    if (!disableWarnings_)
      add_(text, STYLE_WARNING);
    break;
  default:
    add_(text, STYLE_TEXT);
    break;
  }
}

void FUConsoleDialog::addText(const char* format, ...)
{
  if (disableAll_)
    return;
  va_list arguments;
  va_start(arguments, format);
  const std::string text = formatted(format, arguments);
  va_end(arguments);
  add_(text, STYLE_TEXT);
}

void FUConsoleDialog::addWarning(const char* format, ...)
{
  if (disableAll_ || disableWarnings_)
    return;
  va_list arguments;
  va_start(arguments, format);
  const std::string text = formatted(format, arguments);
  va_end(arguments);
  add_(text, STYLE_WARNING);
}

void FUConsoleDialog::addError(const char* format, ...)
{
  if (disableAll_ || disableWarnings_)
    return;
  va_list arguments;
  va_start(arguments, format);
  const std::string text = formatted(format, arguments);
  va_end(arguments);
  add_(text, STYLE_ERROR);
}

void FUConsoleDialog::add_(const std::string& text, Style style)
{
  // The stored text has its carriage returns made blanks, so a text that
  // holds one never equals it and is never dropped.
  if (skipRepeats_ && text == lastText_)
    return;
  lastText_ = text;
  std::replace(lastText_.begin(), lastText_.end(), '\r', ' ');
  text_->appendStyledText(FX::FXString(text.c_str(), static_cast<FX::FXint>(text.size())), style, FALSE);
  if (lineLimit_ != 0)
  {
    while (static_cast<unsigned>(lineCount_()) > lineLimit_)
      text_->removeText(0, text_->lineEnd(0) + 1, FALSE);
  }
  text_->makePositionVisible(text_->getLength());
  if (showOnNewText_ && !shown())
    show();
}

FX::FXint FUConsoleDialog::lineCount_() const
{
  const FX::FXint length = text_->getLength();
  if (length == 0)
    return 0;
  const FX::FXint breaks = text_->countLines(0, length);
  return text_->getByte(length - 1) == '\n' ? breaks : breaks + 1;
}

void FUConsoleDialog::clear()
{
  text_->removeText(0, text_->getLength(), FALSE);
  lastText_.clear();
}

void FUConsoleDialog::setShowDisableOptions(bool show)
{
  showOptions_ = show;
  if (show)
    options_->show();
  else
    options_->hide();
  options_->recalc();
}

long FUConsoleDialog::onUpdClear(FX::FXObject* sender, FX::FXSelector, void*)
{
  tellState(sender, this, text_->getLength() > 0 ? FX::FXWindow::ID_ENABLE : FX::FXWindow::ID_DISABLE);
  return 1;
}

long FUConsoleDialog::onCmdClear(FX::FXObject*, FX::FXSelector, void*)
{
  clear();
  return 1;
}

long FUConsoleDialog::onUpdDisableWarnings(FX::FXObject* sender, FX::FXSelector, void*)
{
  tellState(sender, this, disableWarnings_ ? FX::FXWindow::ID_CHECK : FX::FXWindow::ID_UNCHECK);
  tellState(sender, this, disableAll_ ? FX::FXWindow::ID_DISABLE : FX::FXWindow::ID_ENABLE);
  return 1;
}

long FUConsoleDialog::onCmdDisableWarnings(FX::FXObject* sender, FX::FXSelector, void*)
{
  FX::FXint value = 0;
  sender->handle(this, FXSEL(FX::SEL_COMMAND, FX::FXWindow::ID_GETINTVALUE), &value);
  disableWarnings_ = value != 0;
  return 1;
}

long FUConsoleDialog::onUpdDisableAll(FX::FXObject* sender, FX::FXSelector, void*)
{
  tellState(sender, this, disableAll_ ? FX::FXWindow::ID_CHECK : FX::FXWindow::ID_UNCHECK);
  return 1;
}

long FUConsoleDialog::onCmdDisableAll(FX::FXObject* sender, FX::FXSelector, void*)
{
  FX::FXint value = 0;
  sender->handle(this, FXSEL(FX::SEL_COMMAND, FX::FXWindow::ID_GETINTVALUE), &value);
  disableAll_ = value != 0;
  return 1;
}
