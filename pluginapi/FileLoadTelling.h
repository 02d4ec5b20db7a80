#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ZADezuri
{

/**
 * What the user is told of a load of files, the same on every road that opens them: the host's File > Open and
 * Append, the recent files, the command line and drops, and the file reader's own Import and Append. A file that
 * did not load is told in a box that names it and quotes why, in the reader's own words; files that loaded with
 * errors or warnings, and a load the user cancelled, are told over the view, with where to read more. The reasons
 * are the error lines that the load sent to the console, as recorded around it.
 */
struct FileLoadTelling
{
  /// How the telling is shown.
  enum Shape
  {
    BOX,   ///< a warning box to answer
    TOAST  ///< a text over the view, which needs no answer
  };

  Shape shape = TOAST;
  std::string title;
  std::string text;
  /// Whether a text over the view comes in a box where none can be shown over the view (a host without a view): the
  /// word that the files opened cleanly needs no answer and is left unsaid there.
  bool boxWithoutView = true;

  /// The box of a file that did not load: "Problem Loading File", "<file> did not load.", the reasons, and the advice
  /// to read the console unless the reasons give it already.
  static FileLoadTelling didNotLoad(const std::string& file, const std::string& reasons);
  /// "Opened files with errors: <files>", or "Appended …", and that the errors are in the console.
  static FileLoadTelling openedWithErrors(const std::string& files, bool append);
  /// "Opened files with warnings: <files>", or "Appended …", and that the warnings are in the console.
  static FileLoadTelling openedWithWarnings(const std::string& files, bool append);
  /// "Successfully opened files: <files>", or "… appended …".
  static FileLoadTelling opened(const std::string& files, bool append);
  /// What is told of files that all loaded, each named only in the list of its own outcome: those read with errors
  /// and those read with warnings, each list with where to read them; `all` as opened where neither holds a file.
  static FileLoadTelling loaded(const std::string& all, const std::string& withErrors, const std::string& withWarnings,
    bool append);
  /// That the load of the files was cancelled, and that what was read before stays loaded.
  static FileLoadTelling cancelled(const std::string& files);
  /// That the load of the files was cancelled before anything of them was read (the user kept the scenario they
  /// would replace), and that the scenario stays as it was.
  static FileLoadTelling cancelledBeforeReading(const std::string& files);

  /// The most reason lines a box quotes.
  static constexpr std::size_t MAXIMUM_REASONS = 5;
  /// The reasons a box quotes, one a line: each line trimmed and without the advice to read the console that ends it
  /// ("Check console for messages."), since the box gives that advice once itself; empty lines left out; the first
  /// MAXIMUM_REASONS of them, followed by "..." when there were more. Empty when no line is left.
  static std::string reasons(const std::vector<std::string>& lines);
};

}
