#pragma once

#include <QHash>
#include <QList>
#include <QRegExp>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

namespace UTILS
{

/// One pattern and the format it gives to its whole match (capture 0) or to its first capture group.
struct HighlightingRule
{
  QString patternText;
  QRegExp pattern;
  int captureIndex = 0;
  QTextCharFormat format;
};

/**
 * Colours Python source: keywords, operators, brackets, the names after def and class, one-line
 * strings, strings in triple quotes over several blocks, comments, self and numbers, each in a
 * fixed colour and weight or slant; a later rule's format replaces an earlier one's where they
 * overlap. The owner may add whole-word keywords of its own, which run before the built-in rules.
 * Block states: 0 outside a triple-quoted string, 1 inside one opened by three apostrophes, 2
 * inside one opened by three double quotes.
 */
class BriskPythonSyntaxHighlighter : public QSyntaxHighlighter
{
public:
  /// Attached to the document when it is not null.
  explicit BriskPythonSyntaxHighlighter(QTextDocument* document = nullptr);
  ~BriskPythonSyntaxHighlighter() override;

  /// Adds the whole-word keyword (a pattern fragment, not escaped) in the colour, "bold" and "italic"
  /// in the style text in any letter case, before every other rule, and highlights the document again.
  void registerCustomKeyword(const QString& keyword, const QString& colorName, const QString& style);

protected:
  void highlightBlock(const QString& text) override;

private:
  void initializeRules();
  QTextCharFormat getTextCharFormat(const QString& colorName, const QString& style) const;
  bool matchMultiline(const QString& text, const QRegExp& delimiter, int state, const QTextCharFormat& format);

  QStringList keywords_;
  QStringList operators_;
  QStringList braces_;
  QHash<QString, QTextCharFormat> formats_;
  QList<HighlightingRule> rules_;
  QRegExp singleQuoteDelimiter_;
  QRegExp doubleQuoteDelimiter_;
};

}
