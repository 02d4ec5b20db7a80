#include <sstream>
#include <gtest/gtest.h>
#include "plugins/common/bookmarks/Documentation.h"

namespace Ternelo2 {
namespace BookmarkEvents {
namespace {

EventDocumentation actionRecord()
{
  EventDocumentation record("Execute Action", "__ORVANE::EXECUTE_ACTION");
  record.description = "Execute a hot key action by name.";
  record.addArgument("Action", "Action to execute, using the name from Hot Keys dialog.", true);
  record.addExample(EventDocumentation::quote("Center Origin"));
  record.addExample(EventDocumentation::quote("Full Screen"));
  return record;
}

TEST(DocumentationTest, QuoteUsesEscapedQuotes)
{
  EXPECT_EQ("\\\"Center Origin\\\"", EventDocumentation::quote("Center Origin"));
}

TEST(DocumentationTest, ThePlainTextOfTheActionRecord)
{
  std::ostringstream out;
  OstreamDocumentationFormatter formatter(out);
  EXPECT_EQ("", out.str());
  formatter.write(actionRecord());
  EXPECT_EQ("Execute Action Event\n"
            "--------------------\n"
            "Execute a hot key action by name.\n"
            "\n"
            "Tag:     __ORVANE::EXECUTE_ACTION\n"
            "Format:  <Action>\n"
            "\n"
            "  Action ::= (required) Action to execute, using the name from Hot Keys dialog.\n"
            "\n"
            "Examples:\n"
            "  Bookmark \"001 2000 00:00:00\" \"__ORVANE::EXECUTE_ACTION\" \"\\\"Center Origin\\\"\"\n"
            "  Bookmark \"001 2000 00:00:01\" \"__ORVANE::EXECUTE_ACTION\" \"\\\"Full Screen\\\"\"\n"
            "\n"
            "\n",
    out.str());
}

TEST(DocumentationTest, TheLatexChapterOfTheActionRecord)
{
  std::ostringstream out;
  LatexFormatter formatter(out);
  EXPECT_EQ("\\chapter{Bookmarks Output Format}\n\\label{app:BookmarksOutputFormat}\n\n", out.str());
  out.str("");
  formatter.write(actionRecord());
  EXPECT_EQ("\\section{Execute Action Event}\n"
            "Execute a hot key action by name.\n"
            "\n"
            "\\begin{longtable}[l]{p{1.2cm} p{14cm}} \n"
            "\\textbf{Tag:} & \n"
            "\\verb|__ORVANE::EXECUTE_ACTION| \\\\\n"
            "\\textbf{Format:} & \n"
            "\\textless Action\\textgreater \\space \\end{longtable}\n"
            "\\vspace{-3mm}\n"
            "\n"
            "\\begin{longtable}[l]{p{2cm} p{2cm} p{12cm}} \\hline \n"
            "\\highlight{Action} & (required) & Action to execute, using the name from Hot Keys dialog. \\\\ \\hline\n"
            "\\end{longtable}\n"
            "\\vspace{-3mm}\n"
            "\n"
            "\\textbf{Examples:}\n"
            "\\vspace{-3mm}\n"
            "\\begin{Verbatim}\n"
            "  Bookmark \"001 2000 00:00:00\" \"__ORVANE::EXECUTE_ACTION\" \"\\\"Center Origin\\\"\"\n"
            "  Bookmark \"001 2000 00:00:01\" \"__ORVANE::EXECUTE_ACTION\" \"\\\"Full Screen\\\"\"\n"
            "\\end{Verbatim}\n"
            "\n"
            "\n",
    out.str());
}

TEST(DocumentationTest, ARecordWithoutDescriptionArgumentsOrExamples)
{
  const EventDocumentation record("Pause_%", "__T&G");
  std::ostringstream text;
  OstreamDocumentationFormatter(text).write(record);
  EXPECT_EQ("Pause_% Event\n-------------\n\nTag:     __T&G\nFormat:  <no arguments>\n\n\n", text.str());
  std::ostringstream latex;
  LatexFormatter formatter(latex);
  latex.str("");
  formatter.write(record);
  EXPECT_EQ("\\section{Pause_% Event}\n\n\\begin{longtable}[l]{p{1.2cm} p{14cm}} \n\\textbf{Tag:} & \n"
            "\\verb|__T&G| \\\\\n\\textbf{Format:} & \n\\verb| <no arguments>|\n\\end{longtable}\n\\vspace{-3mm}\n\n\n",
    latex.str());
}

TEST(DocumentationTest, OptionalArgumentsLineUpAndLongExamplesBreakInLatex)
{
  EventDocumentation record("Time", "T");
  record.addArgument("Kind", "what", true);
  record.addArgument("Seconds", "how long", false);
  for (int i = 0; i < 101; ++i)
    record.addExample(i == 0 ? std::string(30, 'a') : i == 1 ? std::string(31, 'b') : "x");
  std::ostringstream text;
  OstreamDocumentationFormatter(text).write(record);
  EXPECT_NE(std::string::npos, text.str().find("Format:  <Kind> [Seconds]\n\n"
                                               "  Kind    ::= (required) what\n"
                                               "  Seconds ::= (optional) how long\n\n"));
  EXPECT_NE(std::string::npos, text.str().find("  Bookmark \"001 2000 00:00:10\" \"T\" \"x\"\n"));
  EXPECT_NE(std::string::npos, text.str().find("  Bookmark \"001 2000 00:00:100\" \"T\" \"x\"\n\n\n"));

  std::ostringstream latex;
  LatexFormatter(latex).write(record);
  EXPECT_NE(std::string::npos, latex.str().find("\\textless Kind\\textgreater \\space  [Seconds]\\end{longtable}\n"));
  EXPECT_NE(std::string::npos, latex.str().find("\\highlight{Seconds} & (optional) & how long \\\\ \\hline\n"));
  EXPECT_NE(std::string::npos, latex.str().find("  Bookmark \"001 2000 00:00:00\" \"T\" \"" + std::string(30, 'a') + "\"\n"));
  EXPECT_NE(std::string::npos,
    latex.str().find("  Bookmark \"001 2000 00:00:01\" \"T\" \n    \"" + std::string(31, 'b') + "\"\n"));
}

}
}
}
