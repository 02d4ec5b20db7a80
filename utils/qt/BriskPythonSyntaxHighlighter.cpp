/*
 * Colours text one block at a time in two passes. The constructor fills the word lists and formats
 * and turns them into an ordered rule list; highlightBlock runs those rules over the block and
 * then lets matchMultiline paint triple-quoted strings over the result. Whether such a string is
 * still open passes from block to block through the block state alone, so a block's colours can
 * depend on the blocks before it.
 */
#include "utils/qt/BriskPythonSyntaxHighlighter.h"

#include <algorithm>
#include <QColor>
#include <QFont>

namespace UTILS
{

namespace
{

HighlightingRule makeRule(const QString& patternText, int captureIndex, const QTextCharFormat& format)
{
  HighlightingRule rule;
  rule.patternText = patternText;
  rule.pattern = QRegExp(patternText, Qt::CaseSensitive);
  rule.captureIndex = captureIndex;
  rule.format = format;
  return rule;
}

}

BriskPythonSyntaxHighlighter::BriskPythonSyntaxHighlighter(QTextDocument* document)
  : QSyntaxHighlighter(document)
{
  keywords_ = QStringList{"and", "assert", "break", "class", "continue", "def", "del", "elif", "else", "except", "exec",
    "finally", "for", "from", "global", "if", "import", "in", "is", "lambda", "not", "or", "pass", "print", "raise",
    "return", "try", "while", "yield", "None", "True", "False"};
  // Each entry is a regular expression, hence the escapes. Overlapping entries such as * and **
  // share one format, so their order does not matter.
  operators_ = QStringList{"=", "==", "!=", "<", "<=", ">", ">=", "\\+", "-", "\\*", "/", "//", "%", "\\*\\*", "\\+=",
    "-=", "\\*=", "/=", "%=", "\\^", "\\|", "&", "~", ">>", "<<"};
  braces_ = QStringList{"{", "}", "\\(", "\\)", "\\[", "]"};
  formats_["keyword"] = getTextCharFormat("blue", "");
  formats_["operator"] = getTextCharFormat("red", "");
  formats_["brace"] = getTextCharFormat("darkGray", "");
  formats_["defclass"] = getTextCharFormat("black", "bold");
  formats_["string"] = getTextCharFormat("magenta", "");
  formats_["string2"] = getTextCharFormat("darkMagenta", "");
  formats_["comment"] = getTextCharFormat("darkGreen", "italic");
  formats_["self"] = getTextCharFormat("black", "italic");
  formats_["numbers"] = getTextCharFormat("brown", "");
  singleQuoteDelimiter_ = QRegExp("'''");
  doubleQuoteDelimiter_ = QRegExp("\"\"\"");
  // Has to come after the formats are filled in, because each rule keeps a copy of its format; a
  // name still absent from formats_ would give a plain one.
  initializeRules();
}

BriskPythonSyntaxHighlighter::~BriskPythonSyntaxHighlighter() = default;

void BriskPythonSyntaxHighlighter::initializeRules()
{
  for (const QString& keyword : keywords_)
    rules_ << makeRule(QString("\\b%1\\b").arg(keyword), 0, formats_["keyword"]);
  for (const QString& op : operators_)
    rules_ << makeRule(QString("%1").arg(op), 0, formats_["operator"]);
  for (const QString& brace : braces_)
    rules_ << makeRule(brace, 0, formats_["brace"]);
  rules_ << makeRule("\\bself\\b", 0, formats_["self"]);
  // The group consumes a backslash together with the character after it, so in 'it\'s' the middle
  // apostrophe does not end the match.
  const QString singleQuoted = "'[^'\\\\]*(\\\\.[^'\\\\]*)*'";
  rules_ << makeRule(QString(singleQuoted).replace('\'', '"'), 0, formats_["string"]);
  rules_ << makeRule(singleQuoted, 0, formats_["string"]);
  // Capture 1 limits the colour to the name: in "def run(" it starts at 4 and is 3 long.
  rules_ << makeRule("\\bdef\\b\\s*(\\w+)", 1, formats_["defclass"]);
  rules_ << makeRule("\\bclass\\b\\s*(\\w+)", 1, formats_["defclass"]);
  rules_ << makeRule("#[^\\n]*", 0, formats_["comment"]);
  rules_ << makeRule("\\b[+-]?[0-9]+[lL]?\\b", 0, formats_["numbers"]);
  rules_ << makeRule("\\b[+-]?0[xX][0-9A-Fa-f]+[lL]?\\b", 0, formats_["numbers"]);
  // Takes a fraction as one piece: in 1.5 the integer rule matches 1 and 5 separately and leaves
  // out the point.
  rules_ << makeRule("\\b[+-]?[0-9]+(?:\\.[0-9]+)?(?:[eE][+-]?[0-9]+)?\\b", 0, formats_["numbers"]);
}

QTextCharFormat BriskPythonSyntaxHighlighter::getTextCharFormat(const QString& colorName, const QString& style) const
{
  QTextCharFormat format;
  format.setForeground(QBrush(QColor(colorName)));
  if (style.contains("bold", Qt::CaseInsensitive))
    format.setFontWeight(QFont::Bold);
  if (style.contains("italic", Qt::CaseInsensitive))
    format.setFontItalic(true);
  return format;
}

void BriskPythonSyntaxHighlighter::registerCustomKeyword(const QString& keyword, const QString& colorName,
  const QString& style)
{
  // The keyword registered last runs first, so where two custom keywords overlap, the one
  // registered earlier keeps its format.
  rules_.prepend(makeRule(QString("\\b%1\\b").arg(keyword), 0, getTextCharFormat(colorName, style)));
  rehighlight();
}

void BriskPythonSyntaxHighlighter::highlightBlock(const QString& text)
{
  for (HighlightingRule& rule : rules_)
  {
    int index = rule.pattern.indexIn(text, 0);
    while (index >= 0)
    {
      const int start = rule.pattern.pos(rule.captureIndex);
      const int length = rule.pattern.cap(rule.captureIndex).length();
      if (start >= 0)
        setFormat(start, length, rule.format);
      // The next search starts past this one; an empty match moves on by one character.
      const int next = std::max(start >= 0 ? start + length : index + rule.pattern.matchedLength(), index + 1);
      index = next > text.length() ? -1 : rule.pattern.indexIn(text, next);
    }
  }
  // A block keeps its state from the last time it was highlighted, so without this reset a string
  // since closed or deleted would still count as open.
  setCurrentBlockState(0);
  // When a string of the first kind is still open at the end of the block, the second search is
  // skipped, as it could overwrite state 1.
  if (!matchMultiline(text, singleQuoteDelimiter_, 1, formats_["string2"]))
    matchMultiline(text, doubleQuoteDelimiter_, 2, formats_["string2"]);
}

// Paints the strings of one delimiter and returns whether one is still open at the end of the
// block. If the block before ended in this state, the text starts inside the string, so start and
// skip stay 0: a block beginning with abc''' finds its end at 3 and paints 6 characters.
bool BriskPythonSyntaxHighlighter::matchMultiline(const QString& text, const QRegExp& delimiter, int state,
  const QTextCharFormat& format)
{
  QRegExp pattern(delimiter);
  int start = 0;
  int skip = 0;
  if (previousBlockState() != state)
  {
    // matchedLength refers to the latest search on the pattern, so it must be read before the next
    // one. Without a delimiter start is -1 and the loop does not run.
    start = pattern.indexIn(text);
    skip = pattern.matchedLength();
  }
  while (start >= 0)
  {
    const int end = pattern.indexIn(text, start + skip);
    int length = 0;
    if (end >= skip)
    {
      length = end - start + skip + pattern.matchedLength();
      setCurrentBlockState(0);
    }
    else
    {
      // No closing delimiter: the state hands the open string to the next block. An empty line
      // inside a string also comes here and so keeps it open.
      setCurrentBlockState(state);
      length = text.length() - start + skip;
    }
    setFormat(start, length, format);
    start = pattern.indexIn(text, start + length);
    // A string opened further on starts at its own delimiter, which the search for its end passes
    // over, also in a block that began inside a string; else that delimiter would close it at once.
    skip = pattern.matchedLength();
  }
  return currentBlockState() == state;
}

}
