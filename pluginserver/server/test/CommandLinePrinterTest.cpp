#include <gtest/gtest.h>
#include <sstream>
#include "pluginserver/server/CommandLinePrinter.h"
#include "pluginserver/server/PluginArgumentsContainer.h"

namespace
{

using PIServer::CommandLinePrinter;
using PIServer::PluginArgumentsContainer;

/// The listing of the container as printed with the printer's defaults, changed by the setup.
std::string listing(const PluginArgumentsContainer& container,
                    const std::function<void(CommandLinePrinter&)>& setup = [](CommandLinePrinter&) {})
{
  std::ostringstream out;
  CommandLinePrinter printer(out);
  setup(printer);
  printer.print(container);
  return out.str();
}

TEST(CommandLinePrinterTest, ShortOptionSharesItsLineWithTheDescription)
{
  PluginArgumentsContainer container;
  container.registerFlag("v", "Verbose output");
  EXPECT_EQ(" -v     Verbose output\n", listing(container));
}

TEST(CommandLinePrinterTest, LongOptionPutsTheDescriptionOnTheNextLine)
{
  PluginArgumentsContainer container;
  container.registerParameter("quality", "Image quality");
  EXPECT_EQ(" -quality <arg>\n        Image quality\n", listing(container));
}

TEST(CommandLinePrinterTest, EmptyOrBlankDescriptionPrintsTheOptionLineOnly)
{
  PluginArgumentsContainer container;
  container.registerFlag("a", "");
  container.registerFlag("b", "  \t\n ");
  container.registerVector("layer", " ");
  EXPECT_EQ(" -a\n -b     \n -layer <arg>\n        \n", listing(container));
}

TEST(CommandLinePrinterTest, LongDescriptionIsWrappedAtEightyColumns)
{
  PluginArgumentsContainer container;
  std::string description;
  for (int i = 0; i < 30; ++i)
    description += "word" + std::to_string(i) + " ";
  container.registerFlag("v", description);
  const std::string text = listing(container);
  std::istringstream lines(text);
  std::string line;
  std::string words;
  int count = 0;
  while (std::getline(lines, line))
  {
    EXPECT_LE(line.size(), 80u) << line;
    EXPECT_EQ(count == 0 ? " -v     " : "        ", line.substr(0, 8));
    words += line.substr(8) + " ";
    ++count;
  }
  EXPECT_GT(count, 2);
  EXPECT_EQ(description, words);
}

TEST(CommandLinePrinterTest, WordLongerThanTheWidthStandsAloneOnItsLine)
{
  PluginArgumentsContainer container;
  const std::string longWord(90, 'x');
  container.registerFlag("v", "a " + longWord + " b");
  EXPECT_EQ(" -v     a\n        " + longWord + "\n        b\n", listing(container));
}

TEST(CommandLinePrinterTest, IndentsSingleLinesAndLeadingNewlinesCanBeChanged)
{
  PluginArgumentsContainer container;
  container.registerFlag("v", "Verbose output");
  EXPECT_EQ("\n   -v   Verbose output\n", listing(container, [](CommandLinePrinter& printer) {
              printer.setCommandIndent(3);
              printer.setPrintLeadingNewline(true);
            }));
  EXPECT_EQ(" -v\n            Verbose output\n", listing(container, [](CommandLinePrinter& printer) {
              printer.setDescriptionIndent(12);
              printer.setAllowSingleLine(false);
            }));
  // The description indent must leave room for the name and two blanks.
  EXPECT_EQ(" -v Verbose output\n",
            listing(container, [](CommandLinePrinter& printer) { printer.setDescriptionIndent(4); }));
  EXPECT_EQ(" -v\n   Verbose output\n",
            listing(container, [](CommandLinePrinter& printer) { printer.setDescriptionIndent(3); }));
}

TEST(CommandLinePrinterTest, EntriesArePrintedInNameOrder)
{
  PluginArgumentsContainer container;
  container.registerFlag("b", "");
  container.registerParameter("a", "");
  container.registerFlag("B", "");
  EXPECT_EQ(" -B\n -a <arg>\n -b\n", listing(container));
}

}
