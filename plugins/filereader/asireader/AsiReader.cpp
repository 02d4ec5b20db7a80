/*
 * Runs one read of a scenario file for the user and settles the host afterwards. Each read gets
 * its own parser, engine, messages and dialog; only the append flag and the resolver carry over
 * from setAppend. Once the engine returns, the parser is asked what was sent, and the clock, the
 * signal and the closing messages follow from that and the result. The format check and the
 * identifier search look at the file alone and leave the host's scenario untouched.
 */
#include "plugins/filereader/asireader/AsiReader.h"

#include <memory>
#include "core/text/FileUtils.h"
#include "core/text/LineReader.h"
#include "core/text/RegularFile.h"
#include "core/text/StringUtils.h"
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/ModifiedEntities.h"
#include "pluginapi/MovingPlatformRule.h"
#include "pluginapi/PIProgressDialog.h"
#include "pluginapi/ServiceNames.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginapi/ZADezuriNotify.h"
#include "plugins/filereader/asireader/AsiParser.h"
#include "plugins/filereader/engine/FileReaderEngine.h"
#include "plugins/filereader/engine/LineTokenizer.h"
#include "plugins/filereader/engine/MessageManager.h"
#include "plugins/filereader/engine/NullFileReaderProgress.h"
#include "plugins/filereader/support/ProgressLabel.h"
#include "utils/text/StringConversion.h"

namespace AsiReader
{

using FileReaderPlugin::FileReaderEngine;

namespace
{

const char IDENTIFIER_PREFIX[] = "# Scenario Identifier:";

/// The host's progress dialog as the engine's progress; deleting it closes the dialog.
class PlugInProgress : public FileReaderPlugin::NullFileReaderProgress
{
public:
  // Takes ownership of the dialog, which must not be null since the calls below use it unchecked.
  explicit PlugInProgress(PIGUI::PIProgressDialog* dialog) : dialog_(dialog) {}
  void setValue(int value) override { dialog_->setValue(value); }
  void runWhileEvents() override { dialog_->runWhileEvents(); }
  bool isCanceled() override { return dialog_->isCanceled(); }

private:
  std::unique_ptr<PIGUI::PIProgressDialog> dialog_;
};

}

FileReaderEngine::Result AsiReader::read(const std::string& path)
{
  // Declared first and so destroyed last: its destructor restores the host's scenario name after
  // an appending read, when the engine and the dialog are already gone.
  AsiParser parser(ZADezuri::getApplicationId());
  parser.setAppend(append_);
  parser.setResolver(resolver_);
  FileReaderEngine engine(parser);
  const std::string& name = shownName(path);
  auto* dialog =
    new PIGUI::PIProgressDialog(nullptr, "Reading File", UTILS::fileProgressLabel("Reading", path), true, 1000);
  dialog->show();
  PlugInProgress progress(dialog);
  FileReaderPlugin::MessageManager messages;

  const FileReaderEngine::Result result = engine.execute(path, messages, progress, name);
  // Done whatever the result, since a cancelled or failed read may have left timed data in the
  // host.
  if (parser.hasNonStaticPlatforms())
    DOVeri::clockAutoConfigureBeginEnd();
  if (append_)
  {
    std::vector<uint64_t> ids;
    parser.getCustomRenderings(ids);
    if (!ids.empty())
      announceCustomRenderings_(ids);
  }
  // A file refused as a scenario of its own leaves nothing of it: what it began goes, and the user hears why and
  // what reads such a file.
  if (result == FileReaderEngine::REFUSED)
  {
    messages.addMessage(ZADezuri::NOTIFY_ERROR, ZADezuri::noMovingPlatform(path), 0);
    DOVeri::deleteScenario();
    messages.addMessage(ZADezuri::NOTIFY_INFO, "Nothing of " + path + " stays loaded", 0);
  }
  // What a stopped read sent stays in the host; say up to where that is.
  const bool stopped = result == FileReaderEngine::CANCELED || result == FileReaderEngine::FAILED ||
                       result == FileReaderEngine::TOO_MANY_ERRORS;
  if (stopped && engine.lastLineTransmitted() > 0)
    messages.addMessage(ZADezuri::NOTIFY_INFO,
                        "Reading of " + name + " stopped after line " +
                          UTILS::stringConvertToString(engine.lastLineTransmitted()) +
                          "; the data read up to there stay loaded",
                        0);
  return result;
}

void AsiReader::announceCustomRenderings_(const std::vector<uint64_t>& ids)
{
  ZADezuri::BasicClient<PluginClient::Interfaces::SignalInterface> client;
  client.bind(PluginClient::Interfaces::SIGNAL_SERVICE_NAME);
  if (client.isValid())
  {
    // Lives on the stack, so the pointer given to listeners is valid only during the call.
    PluginClient::Interfaces::ModifiedEntities payload(ids);
    client.getInterface()->fireCallbacks(PluginClient::Interfaces::ENTITY_DATA_MODIFIED, &payload);
  }
  // Pairs with bind even when no valid interface was found.
  client.unbind(PluginClient::Interfaces::SIGNAL_SERVICE_NAME);
}

int AsiReader::canReadFile(const std::string& path) const
{
  // Only the text from the last dot counts: "run.2/data.ASI" gives ".asi" and goes on, while
  // "data.asi.bak" gives ".bak" and is another format.
  const size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || kelCore::lowerCase(path.substr(dot)) != ".asi")
    return OTHER_FORMAT;
  return canReadAsiFile(path);
}

FileReaderEngine::Result AsiReader::getScenarioIdentifier(const std::string& path, std::string& identifier) const
{
  // Cleared first, so a failure or a file without an identifier never leaves the caller's old
  // text.
  identifier.clear();
  kelCore::RegularFileStream stream(path);
  if (!stream.is_open())
  {
    ZADezuri::notify(
      "Could not open file \"" + kelCore::toNativeSeparators(shownName(path)) + "\": " + stream.error() + "\n",
      ZADezuri::NOTIFY_ERROR);
    return FileReaderEngine::FAILED;
  }
  // sizeof counts the terminating zero as well: 23 bytes for a prefix of 22 characters.
  const size_t prefixLength = sizeof(IDENTIFIER_PREFIX) - 1;
  std::vector<std::string> tokens;
  kelCore::LineReader lines(stream);
  std::string line;
  while (lines.nextStripped(line))
  {
    FileReaderPlugin::tokenizeLine(line, tokens);
    // Tokens mean the first command has been reached. The search ends there as a success with an
    // empty identifier, without reading the data that follow.
    if (!tokens.empty())
      return FileReaderEngine::READ;
    // A line holding the bare prefix is passed over and the search goes on.
    if (line.size() > prefixLength && line.compare(0, prefixLength, IDENTIFIER_PREFIX) == 0)
    {
      // Whatever follows the colon is kept, including a space right after it.
      identifier = line.substr(prefixLength);
      return FileReaderEngine::READ;
    }
  }
  // Reached when the lines end before any command or identifier, so an empty file or one of
  // comments alone also fails here. Only an overlong line adds a reason.
  const std::string reason = lines.tooLong() ? ": " + lines.error() : "";
  ZADezuri::notify("Could not read file \"" + kelCore::toNativeSeparators(shownName(path)) + "\"" + reason + "\n",
                   ZADezuri::NOTIFY_ERROR);
  return FileReaderEngine::FAILED;
}

void AsiReader::setAppend(bool append, AsiInterface::Resolver* resolver)
{
  append_ = append;
  // Kept as a plain pointer and given to the parser of each later read, so it must outlive those
  // reads.
  resolver_ = resolver;
}

FileReaderPlugin::FileReader* AsiReader::clone() const
{
  return new AsiReader();
}

void AsiReader::getSupportedFileExtensions(std::map<std::string, std::string>& extensions) const
{
  extensions["*.asi"] = "ASCII Scenario Input File";
}

}
