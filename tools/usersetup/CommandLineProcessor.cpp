/*
 * Turns the arguments of the installation tool into choices that the caller reads back through the
 * getters. Boost.Program_options parses them, the flags are then taken from what it found, and a
 * last check refuses combinations that contradict each other. The getters hold a checked result
 * only after processCommandLine() has returned 0.
 */
#include "tools/usersetup/CommandLineProcessor.h"

#include <iostream>

#include <boost/program_options.hpp>

namespace UserSetup
{

namespace po = boost::program_options;

CommandLineProcessor::CommandLineProcessor() = default;

CommandLineProcessor::~CommandLineProcessor() = default;

int CommandLineProcessor::processCommandLine(int argc, char** argv)
{
  std::string style;
  po::options_description options("ORVANE Toolkit User Install", 80, 40);
  options.add_options()
    ("file", po::value<std::string>(&file_), "File to preload the GUI")
    ("install", "Execute the file parameter and exit")
    ("remove-settings", "Remove all user settings and logs")
    ("remove-shortcuts", "Remove desktop and menu shortcuts")
    ("uninstall", "Remove all user settings, shortcuts, and logs (combines remove-settings and remove-shortcuts)")
    ("style", po::value<std::string>(&style), "Qt Application GUI style")
    ("help", "Produce this help message");
  po::positional_options_description positional;
  // The -1 sends every bare argument to the file option. That option holds a single string, so two
  // bare arguments raise an error and end in the return of 1 below.
  positional.add("file", -1);
  // Option names may be shortened and led by a single dash: -inst is taken for --install, while
  // --remove-s fits two options and is an error.
  const int parserStyle = po::command_line_style::allow_long | po::command_line_style::long_allow_next |
    po::command_line_style::allow_guessing | po::command_line_style::case_insensitive |
    po::command_line_style::allow_long_disguise;
  po::variables_map values;
  try
  {
    po::store(po::command_line_parser(argc, argv)
                .options(options)
                .positional(positional)
                .style(parserStyle)
                .allow_unregistered()
                .run(),
      values);
    po::notify(values);
  }
  catch (const po::error& e)
  {
    std::cerr << "Critical error while parsing command line arguments:\n  " << e.what() << std::endl;
    return 1;
  }
  if (values.count("help"))
  {
    std::cout << "\n" << options << std::endl;
    return 2;
  }
  install_ = values.count("install") > 0;
  removeSettings_ = values.count("remove-settings") > 0;
  removeShortcuts_ = values.count("remove-shortcuts") > 0;
  if (values.count("uninstall"))
  {
    removeSettings_ = true;
    removeShortcuts_ = true;
  }
  // The check reads the members, so it has to come after the flags and file_ are set.
  return argsMakeSense_() ? 0 : 1;
}

bool CommandLineProcessor::install() const
{
  return install_;
}

bool CommandLineProcessor::removeSettings() const
{
  return removeSettings_;
}

bool CommandLineProcessor::removeShortcuts() const
{
  return removeShortcuts_;
}

bool CommandLineProcessor::uninstall() const
{
  return removeSettings_ || removeShortcuts_;
}

std::string CommandLineProcessor::loadFile() const
{
  return file_;
}

// Install needs a file and a removal refuses one, so the two can never pass together: "--install
// a.xml --uninstall" meets the first rule and fails the second.
bool CommandLineProcessor::argsMakeSense_() const
{
  if (install_ && file_.empty())
  {
    std::cerr << "--install requires a --file argument" << std::endl;
    return false;
  }
  if (uninstall() && !file_.empty())
  {
    std::cerr << "Uninstall options do not require a --file argument" << std::endl;
    return false;
  }
  return true;
}

}
