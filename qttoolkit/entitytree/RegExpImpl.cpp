/*
 * Answers text matches through one of two Qt engines: QRegularExpression for REGEXP, QRegExp for
 * WILDCARD and FIXED_STRING. After construction exactly one engine pointer is set, and the
 * setters, isValid, errors and matchQt_ find the active engine by testing these pointers. Pattern,
 * case and syntax are also kept as plain members, from which initializeQRegExp_ can rebuild an
 * engine at any time. The static converters translate between the class's enums and Qt's.
 */
#include "qttoolkit/entitytree/RegExpImpl.h"

#include <QRegularExpression>
#include <QString>
#include "kelNotify/Notify.h"

namespace kelQt {

namespace {

/// The options every regular-expression engine runs with; patterns only test for a match.
const QRegularExpression::PatternOptions REGEXP_OPTIONS = QRegularExpression::DontCaptureOption;

/// A QRegExp syntax that the matcher replaces by a supported one, with the names the warning gives.
struct UnsupportedSyntax
{
  QRegExp::PatternSyntax syntax;
  const char* name;
  RegExpImpl::PatternSyntax replacement;
  const char* replacementName;
};

// Only syntaxes listed here cause a warning in kelQtPatternSyntax; QRegExp::RegExp is not listed
// and maps to REGEXP silently.
const UnsupportedSyntax UNSUPPORTED_SYNTAXES[] = {
  {QRegExp::RegExp2, "RegExp2", RegExpImpl::REGEXP, "RegExp"},
  {QRegExp::WildcardUnix, "WildcardUnix", RegExpImpl::WILDCARD, "Wildcard"},
  {QRegExp::W3CXmlSchema11, "W3CXmlSchema11", RegExpImpl::REGEXP, "RegExp"},
};

}

RegExpImpl::RegExpImpl(const std::string& pattern, CaseSensitivity caseSensitivity, PatternSyntax patternSyntax)
  : pattern_(pattern),
    caseSensitivity_(caseSensitivity),
    patternSyntax_(patternSyntax)
{
  initializeQRegExp_();
}

// Delegates so that the copy compiles its own engine; the unique_ptr members cannot be copied, and
// later setters on one object leave the other unchanged.
RegExpImpl::RegExpImpl(const RegExpImpl& other)
  : RegExpImpl(other.pattern_, other.caseSensitivity_, other.patternSyntax_)
{
}

RegExpImpl::~RegExpImpl() = default;

bool RegExpImpl::match(const std::string& text) const
{
  return matchQt_(text);
}

std::string RegExpImpl::pattern() const
{
  return pattern_;
}

void RegExpImpl::setPattern(const std::string& pattern)
{
  pattern_ = pattern;
  // Only the active engine takes the pattern. The text is stored even if it does not compile, so
  // pattern() returns it while isValid() is false.
  const QString qtPattern = QString::fromStdString(pattern_);
  if (regularExpression_)
    regularExpression_->setPattern(qtPattern);
  if (qRegExp_)
    qRegExp_->setPattern(qtPattern);
}

RegExpImpl::CaseSensitivity RegExpImpl::caseSensitivity() const
{
  return caseSensitivity_;
}

void RegExpImpl::setCaseSensitivity(CaseSensitivity caseSensitivity)
{
  caseSensitivity_ = caseSensitivity;
  if (regularExpression_)
  {
    // Starts from the engine's present options, so that DontCaptureOption survives the change of
    // case.
    QRegularExpression::PatternOptions options = regularExpression_->patternOptions();
    options.setFlag(QRegularExpression::CaseInsensitiveOption, caseSensitivity_ != CASE_SENSITIVE);
    regularExpression_->setPatternOptions(options);
  }
  if (qRegExp_)
    qRegExp_->setCaseSensitivity(qtCaseSensitivity(caseSensitivity_));
}

RegExpImpl::PatternSyntax RegExpImpl::patternSyntax() const
{
  return patternSyntax_;
}

void RegExpImpl::setPatternSyntax(PatternSyntax patternSyntax)
{
  if (patternSyntax == patternSyntax_)
    return;
  // Must be worked out before patternSyntax_ is overwritten. WILDCARD to FIXED_STRING stays within
  // QRegExp and is switched in place; REGEXP to WILDCARD needs the other engine, so it is rebuilt
  // from the stored pattern and case.
  const bool sameEngine = patternSyntax != REGEXP && patternSyntax_ != REGEXP;
  patternSyntax_ = patternSyntax;
  if (sameEngine)
    qRegExp_->setPatternSyntax(qtPatternSyntax(patternSyntax_));
  else
    initializeQRegExp_();
}

bool RegExpImpl::isValid() const
{
  if (regularExpression_)
    return regularExpression_->isValid();
  return qRegExp_ && qRegExp_->isValid();
}

std::string RegExpImpl::errors() const
{
  if (regularExpression_)
    return regularExpression_->errorString().toStdString();
  if (qRegExp_)
    return qRegExp_->errorString().toStdString();
  return std::string();
}

Qt::CaseSensitivity RegExpImpl::qtCaseSensitivity(CaseSensitivity caseSensitivity)
{
  return caseSensitivity == CASE_INSENSITIVE ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

RegExpImpl::CaseSensitivity RegExpImpl::kelQtCaseSensitivity(Qt::CaseSensitivity caseSensitivity)
{
  return caseSensitivity == Qt::CaseInsensitive ? CASE_INSENSITIVE : CASE_SENSITIVE;
}

QRegExp::PatternSyntax RegExpImpl::qtPatternSyntax(PatternSyntax patternSyntax)
{
  switch (patternSyntax)
  {
  case WILDCARD:
    return QRegExp::Wildcard;
  case FIXED_STRING:
    return QRegExp::FixedString;
  default:
    return QRegExp::RegExp;
  }
}

RegExpImpl::PatternSyntax RegExpImpl::kelQtPatternSyntax(QRegExp::PatternSyntax patternSyntax)
{
  switch (patternSyntax)
  {
  case QRegExp::Wildcard:
    return WILDCARD;
  case QRegExp::FixedString:
    return FIXED_STRING;
  default:
    break;
  }
  for (const UnsupportedSyntax& unsupported : UNSUPPORTED_SYNTAXES)
  {
    if (unsupported.syntax != patternSyntax)
      continue;
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "Pattern syntax \"" << unsupported.name
                                                << "\" unsupported for kelQt::RegExpImpl.  Defaulting to \""
                                                << unsupported.replacementName << "\"" << std::endl;
    return unsupported.replacement;
  }
  return REGEXP;
}

void RegExpImpl::initializeQRegExp_()
{
  const QString qtPattern = QString::fromStdString(pattern_);
  if (patternSyntax_ == REGEXP)
  {
    // The other engine has to go: a leftover QRegularExpression would be asked first by isValid,
    // errors and matchQt_, and a leftover QRegExp would break the rule that one engine is set.
    qRegExp_.reset();
    QRegularExpression::PatternOptions options = REGEXP_OPTIONS;
    if (caseSensitivity_ == CASE_INSENSITIVE)
      options |= QRegularExpression::CaseInsensitiveOption;
    regularExpression_ = std::make_unique<QRegularExpression>(qtPattern, options);
    return;
  }
  regularExpression_.reset();
  qRegExp_ = std::make_unique<QRegExp>(qtPattern, qtCaseSensitivity(caseSensitivity_), qtPatternSyntax(patternSyntax_));
}

bool RegExpImpl::matchQt_(const std::string& text) const
{
  // Decided before any engine runs, because an empty wildcard pattern under exactMatch would
  // accept only empty text.
  if (pattern_.empty())
    return true;
  const QString qtText = QString::fromStdString(text);
  if (regularExpression_)
  {
    // An unanchored ".*" finds at least an empty match in any text, so running the engine would
    // add nothing.
    if (pattern_ == ".*")
      return true;
    return regularExpression_->isValid() && regularExpression_->match(qtText).hasMatch();
  }
  if (!qRegExp_->isValid())
    return false;
  // A wildcard has to cover the whole text: "ab*" accepts "abc" but not "xabc". A fixed string may
  // start anywhere: "b" is found in "abc" at index 1, and a miss gives -1.
  if (patternSyntax_ == WILDCARD)
    return qRegExp_->exactMatch(qtText);
  return qRegExp_->indexIn(qtText, 0) >= 0;
}

}
