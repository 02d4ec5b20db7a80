/*
 * Builds a dialog of two rows and turns its input into one export. The menu's callback keeps the
 * type in fileType_, the browse button fills the name field, and Export reads both. Each export
 * fills a fresh options record and hands it to the chosen writer, so nothing carries over from an
 * earlier export or from the options of the file-writer service.
 */
#include "plugins/filewriter/MainWindow.h"

#include <limits>
#include <memory>
#include <vector>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/FunctorTwoParams.h"
#include "pluginapi/PIButton.h"
#include "pluginapi/PICanvas.h"
#include "pluginapi/PILabel.h"
#include "pluginapi/PIOptionMenu.h"
#include "pluginapi/PITextField.h"
#include "pluginapi/PIVisualOptions.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginapi/ZADezuriCursors.h"
#include "pluginapi/ZADezuriFileDialogs.h"
#include "plugins/filewriter/asiwriter/AsiWriter.h"
#include "plugins/filewriter/zipexport/AsiZipWriter.h"

namespace FileWriterLib
{

namespace
{

constexpr int PAD = 2;
// The position of ZIP in the type menu, counted from 0. The constructor must therefore append ASI
// first and ZIP second.
constexpr int ZIP_FILE_TYPE = 1;
// The filter only helps in choosing a name. The menu alone decides the writer: "run.zip" chosen
// while the menu shows ASI goes to the ASI writer.
const char SAVE_FILTER[] = "All Supported Formats (*.asi,*.discn,*.zip)\nORVANE ASCII (*.asi)\nORVANE DISCN (*.discn)\n"
                           "ZIP Archive of supported formats (*.zip)\nAll Files (*)";

template <typename Handler>
FunctorTwoParams__* callback(MainWindow* window, Handler handler)
{
  return CustomCallbackFunctor<MainWindow>::create(window, handler);
}

}

// Each widget takes its parent's pointer, so the header must declare a parent before its children:
// members are initialised in the order of declaration, whatever the order here. They are deleted
// in reverse, which takes the children away before the frame that holds them.
MainWindow::MainWindow()
  : PIGUI::PIDialogBox("File Export", nullptr, 0, 0, 0, PAD, PAD, PAD, PAD, PAD, PAD),
    column_(std::make_unique<PIGUI::PIVerticalFrame>(this, PI_LAYOUT_FILL, 700, 0, PAD, PAD, PAD, PAD, PAD, PAD)),
    firstRow_(std::make_unique<PIGUI::PIHorizontalFrame>(column_.get(), PI_LAYOUT_FILL_X, 0, 0, PAD, PAD, PAD, PAD,
      PAD, PAD)),
    fileTypes_(std::make_unique<PIGUI::PIOptionMenu>(firstRow_.get(), callback(this, &MainWindow::onCmdFileType),
      PI_FRAME_NORMAL, 0, 0, PAD, PAD, PAD, PAD)),
    fileNameLabel_(std::make_unique<PIGUI::PILabel>(firstRow_.get(), "File Name: ", 0, 0, 0, PAD, PAD, PAD, PAD)),
    fileName_(std::make_unique<PIGUI::PITextField>(firstRow_.get(), 30, nullptr, PI_LAYOUT_FILL_X, 0, 0, PAD, PAD,
      PAD, PAD)),
    browse_(std::make_unique<PIGUI::PIButton>(firstRow_.get(), "...", callback(this, &MainWindow::onCmdBrowser),
      PI_FRAME_THICK, 0, 0, PAD, PAD, PAD, PAD)),
    secondRow_(std::make_unique<PIGUI::PIHorizontalFrame>(column_.get(), PI_LAYOUT_RIGHT, 0, 0, PAD, PAD, PAD, PAD,
      PAD, PAD)),
    export_(std::make_unique<PIGUI::PIButton>(secondRow_.get(), "Export", callback(this, &MainWindow::onCmdExport),
      PI_FRAME_THICK, 0, 0, PAD, PAD, PAD, PAD))
{
  fileTypes_->appendOption("ASI");
  fileTypes_->appendOption("ZIP");
  // Only the browse button fills the name.
  fileName_->disable();
}

MainWindow::~MainWindow() = default;

long MainWindow::onCmdFileType(PIObject* sender, void*)
{
  // Only the type menu is given this callback, so the sender is a window and the cast holds.
  fileType_ = static_cast<PIGUI::PIWindow*>(sender)->getValueInt();
  return 1;
}

long MainWindow::onCmdBrowser(PIObject*, void*)
{
  const std::string chosen =
    ZADezuri::showFileSaveDialog("ASI Export", "LastFileWriterDirectory", SAVE_FILTER, false, "SETTINGS", nullptr, "");
  if (!chosen.empty())
    fileName_->setValue(chosen);
  return 1;
}

long MainWindow::onCmdExport(PIObject*, void*)
{
  const std::string name = fileName_->getValueText();
  if (name.empty())
  {
    ZADezuri::debugMsgBox("File Export Error", "Must specify a file.", nullptr);
    return 1;
  }
  FileWriterPreferences options;
  options.setFileName(name);
  options.setStartTime(-1.0);
  // The largest double as end time keeps the end of the scenario from being cut off, however long
  // it is.
  options.setEndTime(std::numeric_limits<double>::max());
  std::vector<uint64_t> platforms;
  DOVeri::getPlatformList(&platforms);
  options.setSelectedPlatforms(platforms);
  std::unique_ptr<FileWriter> writer;
  // Only ZIP gets a coordinate system, a file name form and a time format of its own. An ASI
  // export leaves all three at the record's defaults.
  if (fileType_ == ZIP_FILE_TYPE)
  {
    writer = std::make_unique<AsiZipWriter>();
    options.setCoordinateSystem(DOVeri::PI_COORDSYS_LLA);
    options.setFilePath(PIORVANE::PI_FILENAME_STRIPPED);
    options.setTimeFormat(kelCore::TIMEFORMAT_SECONDS);
  }
  else
    writer = std::make_unique<AsiWriter>();
  ZADezuri::beginWaitCursor();
  const int result = writer->write(options);
  // Ended before the outcome is shown, whether the write succeeded or not, so that the message box
  // does not appear under a wait cursor.
  ZADezuri::endWaitCursor();
  if (result == 0)
    ZADezuri::debugMsgBox("File Export", "Successfully wrote file.", nullptr);
  else
    ZADezuri::debugMsgBox("File Export Error", "Failed to write to file. Check console for messages.", nullptr);
  return 1;
}

}
