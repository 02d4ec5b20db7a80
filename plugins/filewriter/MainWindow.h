#pragma once

#include <memory>
#include "pluginapi/PIDialogBox.h"

class PIObject;

namespace PIGUI
{
class PIButton;
class PIHorizontalFrame;
class PILabel;
class PIOptionMenu;
class PITextField;
class PIVerticalFrame;
}

namespace FileWriterLib
{

/**
 * The small export dialog of the hosts other than the 10-series main program: a file chosen through the
 * host's save dialog, ASI or ZIP, and Export, which writes the whole scenario with all its platforms and
 * fixed options. Its widgets are proxies of the host's. The chosen name and type stay between showings.
 */
class MainWindow : public PIGUI::PIDialogBox
{
public:
  MainWindow();
  /// Deletes its widgets before the dialog.
  ~MainWindow() override;

  /// The sender's current entry, 0 for ASI and 1 for ZIP, becomes the file type; 1.
  long onCmdFileType(PIObject* sender, void* data);
  /// Puts the file chosen in the host's save dialog into the name field; a cancelled dialog changes nothing; 1.
  long onCmdBrowser(PIObject* sender, void* data);
  /// Writes the file of the name field and shows the outcome; 1.
  long onCmdExport(PIObject* sender, void* data);

private:
  std::unique_ptr<PIGUI::PIVerticalFrame> column_;
  std::unique_ptr<PIGUI::PIHorizontalFrame> firstRow_;
  std::unique_ptr<PIGUI::PIOptionMenu> fileTypes_;
  std::unique_ptr<PIGUI::PILabel> fileNameLabel_;
  std::unique_ptr<PIGUI::PITextField> fileName_;
  std::unique_ptr<PIGUI::PIButton> browse_;
  std::unique_ptr<PIGUI::PIHorizontalFrame> secondRow_;
  std::unique_ptr<PIGUI::PIButton> export_;
  int fileType_ = 0;
};

}
