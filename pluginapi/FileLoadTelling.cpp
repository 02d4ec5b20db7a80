#include "pluginapi/FileLoadTelling.h"

#include "core/text/StringUtils.h"

namespace ZADezuri
{

namespace
{

/// The sentences with which readers and writers end their lines to send the user to the console. A box that
/// quotes the lines says where to read more once, in its own words, so the quoted lines lose these.
const char* const CONSOLE_ADVICE[] = {
  "Check console for messages.",
  "Check the console for more information.",
  "Check console for error messages.",
};

/// Blanks, tabs and line breaks, as a line of the console is trimmed.
const std::string BLANKS = std::string(kelCore::STR_WHITE_SPACE_CHARS) + "\f\v";

/// The line without the advice to read the console that ends it, trimmed.
std::string withoutConsoleAdvice(const std::string& text)
{
  std::string line = kelCore::StringUtils::trim(text, BLANKS);
  for (const std::string advice : CONSOLE_ADVICE)
    if (line.size() >= advice.size() && line.compare(line.size() - advice.size(), advice.size(), advice) == 0)
    {
      line.erase(line.size() - advice.size());
      break;
    }
  return kelCore::StringUtils::trim(line, BLANKS);
}

}

FileLoadTelling FileLoadTelling::didNotLoad(const std::string& file, const std::string& reasons)
{
  // The advice to read the console is given once: the reader's own words may give it already.
  const bool advised = kelCore::lowerCase(reasons).find("console") != std::string::npos;
  return {BOX, "Problem Loading File",
          file + " did not load." + (reasons.empty() ? "" : "\n" + reasons) +
            (advised ? "" : "\n\nCheck console for messages about the file load.")};
}

FileLoadTelling FileLoadTelling::openedWithErrors(const std::string& files, bool append)
{
  return {TOAST, "File Loaded With Errors",
          std::string(append ? "Appended" : "Opened") + " files with errors: " + files +
            "\nThe errors are in the console: View > Console."};
}

FileLoadTelling FileLoadTelling::openedWithWarnings(const std::string& files, bool append)
{
  return {TOAST, "File Loaded With Warnings",
          std::string(append ? "Appended" : "Opened") + " files with warnings: " + files +
            "\nThe warnings are in the console: View > Console."};
}

FileLoadTelling FileLoadTelling::opened(const std::string& files, bool append)
{
  return {TOAST, "File Loaded", std::string("Successfully ") + (append ? "appended" : "opened") + " files: " + files,
          false};
}

FileLoadTelling FileLoadTelling::loaded(const std::string& all, const std::string& withErrors,
  const std::string& withWarnings, bool append)
{
  if (withErrors.empty())
    return withWarnings.empty() ? opened(all, append) : openedWithWarnings(withWarnings, append);
  FileLoadTelling told = openedWithErrors(withErrors, append);
  if (!withWarnings.empty())
    told.text += "\n" + openedWithWarnings(withWarnings, append).text;
  return told;
}

FileLoadTelling FileLoadTelling::cancelled(const std::string& files)
{
  return {TOAST, "File Loading Cancelled",
          "Loading of " + files + " was cancelled. What was read before the cancel stays loaded."};
}

FileLoadTelling FileLoadTelling::cancelledBeforeReading(const std::string& files)
{
  return {TOAST, "File Loading Cancelled",
          "Loading of " + files + " was cancelled before anything of it was read. The scenario stays as it was."};
}

std::string FileLoadTelling::reasons(const std::vector<std::string>& lines)
{
  std::string text;
  std::size_t quoted = 0;
  for (const std::string& line : lines)
  {
    const std::string reason = withoutConsoleAdvice(line);
    if (reason.empty())
      continue;
    if (quoted == MAXIMUM_REASONS)
      return text + "\n...";
    text += (quoted++ == 0 ? "" : "\n") + reason;
  }
  return text;
}

}
