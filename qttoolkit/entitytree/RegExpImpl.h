#pragma once

#include <memory>
#include <string>
#include <QRegExp>
#include "kelData/RegExpFilter.h"

class QRegularExpression;

namespace kelQt {

/**
 * The toolkit's text matcher: a UTF-8 pattern with a case sensitivity and a
 * syntax, answering whether a UTF-8 text matches. Regular expressions are
 * Perl-compatible and found anywhere in the text; wildcard patterns must
 * fit the whole text; fixed strings are found anywhere in the text. An
 * empty pattern matches every text. A pattern that does not compile is
 * kept: isValid and errors describe it and it matches nothing, until a
 * usable pattern is set. Category filters of the data store match their
 * values through it.
 */
class RegExpImpl : public kelData::RegExpFilter
{
public:
  /// Whether letters must match in case.
  enum CaseSensitivity : int
  {
    CASE_INSENSITIVE = 0,
    CASE_SENSITIVE = 1
  };

  /// How the pattern is read.
  enum PatternSyntax : int
  {
    REGEXP = 0,       ///< Perl-compatible regular expression, found anywhere in the text
    WILDCARD = 1,     ///< wildcard pattern matched against the whole text
    FIXED_STRING = 2  ///< plain text, found anywhere in the text
  };

  /// A matcher of the pattern with the case sensitivity and syntax.
  RegExpImpl(const std::string& pattern, CaseSensitivity caseSensitivity, PatternSyntax patternSyntax);
  /// A matcher with the same pattern, case and syntax and an engine of its own.
  RegExpImpl(const RegExpImpl& other);
  RegExpImpl& operator=(const RegExpImpl&) = delete;
  ~RegExpImpl() override;

  /// Whether the UTF-8 text matches; false for every text while the pattern is invalid.
  bool match(const std::string& text) const override;
  /// The pattern as UTF-8 text.
  std::string pattern() const override;
  /// Replaces the pattern, keeping case and syntax.
  void setPattern(const std::string& pattern);

  /// Whether letters must match in case.
  CaseSensitivity caseSensitivity() const;
  /// Changes whether letters must match in case.
  void setCaseSensitivity(CaseSensitivity caseSensitivity);
  /// How the pattern is read.
  PatternSyntax patternSyntax() const;
  /// Changes how the pattern is read, keeping pattern and case.
  void setPatternSyntax(PatternSyntax patternSyntax);

  /// Whether the pattern compiles in the current syntax.
  bool isValid() const;
  /// The engine's error text for the pattern, as UTF-8.
  std::string errors() const;

  /// Qt::CaseInsensitive for CASE_INSENSITIVE, Qt::CaseSensitive for any other value.
  static Qt::CaseSensitivity qtCaseSensitivity(CaseSensitivity caseSensitivity);
  /// CASE_INSENSITIVE for Qt::CaseInsensitive, CASE_SENSITIVE for any other value.
  static CaseSensitivity kelQtCaseSensitivity(Qt::CaseSensitivity caseSensitivity);
  /// The QRegExp syntax of the same name; REGEXP for anything other than WILDCARD and FIXED_STRING.
  static QRegExp::PatternSyntax qtPatternSyntax(PatternSyntax patternSyntax);
  /// The supported syntax closest to a QRegExp syntax; warns when it has to replace one.
  static PatternSyntax kelQtPatternSyntax(QRegExp::PatternSyntax patternSyntax);

private:
  /// Builds the engine of the current syntax from the stored pattern and case.
  void initializeQRegExp_();
  /// The body of match.
  bool matchQt_(const std::string& text) const;

  std::string pattern_;
  CaseSensitivity caseSensitivity_;
  PatternSyntax patternSyntax_;
  /// Engine of WILDCARD and FIXED_STRING; null while the syntax is REGEXP.
  std::unique_ptr<QRegExp> qRegExp_;
  /// Engine of REGEXP; null otherwise.
  std::unique_ptr<QRegularExpression> regularExpression_;
};

}
