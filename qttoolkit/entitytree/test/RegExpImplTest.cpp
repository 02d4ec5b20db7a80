/*
 * Checks a text matcher with three pattern syntaxes, its conversions to and from Qt's enums, and
 * the factory that wraps it as a filter. A table drives the plain matching; other tests change the
 * pattern, case or syntax of a live object and check that results, validity and errors follow.
 * Where notifications matter, a NotifyCapture is created before the call under test, and its
 * messages are read afterwards.
 */
#include <string>
#include <gtest/gtest.h>
#include "qttoolkit/entitytree/RegExpFilterFactoryImpl.h"
#include "qttoolkit/entitytree/RegExpImpl.h"
#include "testing/NotifyCapture.h"

using kelQt::RegExpFilterFactoryImpl;
using kelQt::RegExpImpl;

namespace {

struct MatchCase
{
  const char* pattern;
  RegExpImpl::CaseSensitivity caseSensitivity;
  RegExpImpl::PatternSyntax syntax;
  const char* text;
  bool matches;
};

// REGEXP and FIXED_STRING search anywhere in the text, while a WILDCARD pattern must cover all of
// it: "abc" is found in "xabcx" by the first but not as a wildcard, and "S*" takes "Ship 1" but
// not "Big Ship". An empty pattern is the exception, as it matches "anything" in each syntax. The
// last row holds UTF-8 bytes for accented letters, so it passes only if case is folded on decoded
// characters and not on single bytes.
const MatchCase MATCH_CASES[] = {
  {"", RegExpImpl::CASE_SENSITIVE, RegExpImpl::REGEXP, "anything", true},
  {"", RegExpImpl::CASE_SENSITIVE, RegExpImpl::WILDCARD, "anything", true},
  {"", RegExpImpl::CASE_SENSITIVE, RegExpImpl::FIXED_STRING, "anything", true},
  {"", RegExpImpl::CASE_SENSITIVE, RegExpImpl::REGEXP, "", true},
  {"abc", RegExpImpl::CASE_SENSITIVE, RegExpImpl::REGEXP, "xabcx", true},
  {"abc", RegExpImpl::CASE_SENSITIVE, RegExpImpl::WILDCARD, "xabcx", false},
  {"ab?", RegExpImpl::CASE_SENSITIVE, RegExpImpl::WILDCARD, "abc", true},
  {"S*", RegExpImpl::CASE_SENSITIVE, RegExpImpl::WILDCARD, "Ship 1", true},
  {"S*", RegExpImpl::CASE_SENSITIVE, RegExpImpl::WILDCARD, "Big Ship", false},
  {"a.c", RegExpImpl::CASE_SENSITIVE, RegExpImpl::FIXED_STRING, "xa.cx", true},
  {"a.c", RegExpImpl::CASE_SENSITIVE, RegExpImpl::FIXED_STRING, "abc", false},
  {"A.C", RegExpImpl::CASE_INSENSITIVE, RegExpImpl::FIXED_STRING, "xa.cx", true},
  {"ABC", RegExpImpl::CASE_INSENSITIVE, RegExpImpl::REGEXP, "abc", true},
  {"ABC", RegExpImpl::CASE_SENSITIVE, RegExpImpl::REGEXP, "abc", false},
  {"AB?", RegExpImpl::CASE_INSENSITIVE, RegExpImpl::WILDCARD, "abc", true},
  {"^Red", RegExpImpl::CASE_INSENSITIVE, RegExpImpl::REGEXP, "red team", true},
  {"^Red", RegExpImpl::CASE_INSENSITIVE, RegExpImpl::REGEXP, "Blue Red", false},
  {".*", RegExpImpl::CASE_SENSITIVE, RegExpImpl::REGEXP, "", true},
  {"\xC3\xA9t\xC3\xA9", RegExpImpl::CASE_INSENSITIVE, RegExpImpl::REGEXP, "\xC3\x89T\xC3\x89 2", true},
};

}

TEST(RegExpImplTest, MatchesInEachSyntaxAndCase)
{
  for (const MatchCase& testCase : MATCH_CASES)
  {
    const RegExpImpl regExp(testCase.pattern, testCase.caseSensitivity, testCase.syntax);
    EXPECT_EQ(testCase.matches, regExp.match(testCase.text))
      << testCase.pattern << " syntax " << testCase.syntax << " case " << testCase.caseSensitivity << " on "
      << testCase.text;
    EXPECT_EQ(testCase.pattern, regExp.pattern());
  }
}

TEST(RegExpImplTest, InvalidPatternMatchesNothingUntilReplaced)
{
  // The group is never closed, so compilation fails; the object is still constructed and reports
  // the failure through isValid() and errors().
  RegExpImpl regExp("a(", RegExpImpl::CASE_SENSITIVE, RegExpImpl::REGEXP);
  EXPECT_FALSE(regExp.isValid());
  EXPECT_FALSE(regExp.errors().empty());
  // The pattern's own text and the empty text are included to rule out a fallback to a literal
  // search or to an empty pattern, which would match.
  for (const char* text : {"a(", "a", "", "xa(x"})
    EXPECT_FALSE(regExp.match(text)) << text;

  // A new pattern must clear the failed state as well; "a(b)" then finds the "ab" inside "xabx".
  regExp.setPattern("a(b)");
  EXPECT_TRUE(regExp.isValid());
  EXPECT_TRUE(regExp.match("xabx"));
  EXPECT_EQ("a(b)", regExp.pattern());
}

TEST(RegExpImplTest, CaseChangeAppliesToTheEngineOfEachSyntax)
{
  RegExpImpl regExp("ABC", RegExpImpl::CASE_INSENSITIVE, RegExpImpl::REGEXP);
  EXPECT_TRUE(regExp.match("abc"));
  // The change has to reach the compiled engine and not just the stored flag, so the same text is
  // matched again after each switch.
  regExp.setCaseSensitivity(RegExpImpl::CASE_SENSITIVE);
  EXPECT_EQ(RegExpImpl::CASE_SENSITIVE, regExp.caseSensitivity());
  EXPECT_FALSE(regExp.match("abc"));
  EXPECT_TRUE(regExp.match("xABC"));
  regExp.setCaseSensitivity(RegExpImpl::CASE_INSENSITIVE);
  EXPECT_TRUE(regExp.match("abc"));

  // The new engine must start with the case in force, here insensitive, and then follow later
  // changes itself.
  regExp.setPatternSyntax(RegExpImpl::WILDCARD);
  EXPECT_TRUE(regExp.match("abc"));
  regExp.setCaseSensitivity(RegExpImpl::CASE_SENSITIVE);
  EXPECT_FALSE(regExp.match("abc"));
  EXPECT_TRUE(regExp.match("ABC"));
}

TEST(RegExpImplTest, SyntaxSwitchKeepsPatternAndCaseAndDescribesTheCurrentEngine)
{
  // "a(" does not compile as a regular expression but is plain text to the other syntaxes.
  RegExpImpl regExp("a(", RegExpImpl::CASE_INSENSITIVE, RegExpImpl::REGEXP);
  ASSERT_FALSE(regExp.isValid());

  regExp.setPatternSyntax(RegExpImpl::FIXED_STRING);
  EXPECT_EQ(RegExpImpl::FIXED_STRING, regExp.patternSyntax());
  EXPECT_TRUE(regExp.isValid());
  // Passes only if the case setting survived the switch: "a(" is found as "A(" inside the text.
  EXPECT_TRUE(regExp.match("XA(X"));
  EXPECT_EQ("a(", regExp.pattern());

  regExp.setPatternSyntax(RegExpImpl::WILDCARD);
  EXPECT_TRUE(regExp.isValid());
  // As a wildcard the pattern must fit the whole text, so the outer X characters make it fail
  // while "A(" alone fits.
  EXPECT_FALSE(regExp.match("XA(X"));
  EXPECT_TRUE(regExp.match("A("));

  // Validity belongs to the current engine: the unchanged pattern fails again once it is compiled
  // as a regular expression.
  regExp.setPatternSyntax(RegExpImpl::REGEXP);
  EXPECT_FALSE(regExp.isValid());
  EXPECT_FALSE(regExp.errors().empty());
  EXPECT_FALSE(regExp.match("a("));

  regExp.setPattern("A");
  // Goes away and back, so the engine is set up anew from the stored pattern and case; "A" finds
  // the "a" in "xax" only if both were kept.
  regExp.setPatternSyntax(RegExpImpl::WILDCARD);
  regExp.setPatternSyntax(RegExpImpl::REGEXP);
  EXPECT_TRUE(regExp.match("xax"));
  EXPECT_EQ(RegExpImpl::CASE_INSENSITIVE, regExp.caseSensitivity());
}

TEST(RegExpImplTest, CopyHasItsOwnEngine)
{
  RegExpImpl original("ab", RegExpImpl::CASE_SENSITIVE, RegExpImpl::WILDCARD);
  const RegExpImpl copy(original);
  // Pattern and syntax both change on the original. With a shared engine the copy would look for
  // "zz" and miss "ab"; its refusal of "xabx" shows that it still matches as a wildcard.
  original.setPattern("zz");
  original.setPatternSyntax(RegExpImpl::REGEXP);
  EXPECT_TRUE(copy.match("ab"));
  EXPECT_FALSE(copy.match("xabx"));
  EXPECT_EQ("ab", copy.pattern());
  EXPECT_EQ(RegExpImpl::WILDCARD, copy.patternSyntax());
  EXPECT_EQ(RegExpImpl::CASE_SENSITIVE, copy.caseSensitivity());
}

TEST(RegExpImplTest, ConvertsQtCaseSensitivity)
{
  EXPECT_EQ(Qt::CaseInsensitive, RegExpImpl::qtCaseSensitivity(RegExpImpl::CASE_INSENSITIVE));
  EXPECT_EQ(Qt::CaseSensitive, RegExpImpl::qtCaseSensitivity(RegExpImpl::CASE_SENSITIVE));
  EXPECT_EQ(RegExpImpl::CASE_INSENSITIVE, RegExpImpl::kelQtCaseSensitivity(Qt::CaseInsensitive));
  EXPECT_EQ(RegExpImpl::CASE_SENSITIVE, RegExpImpl::kelQtCaseSensitivity(Qt::CaseSensitive));
}

TEST(RegExpImplTest, ConvertsQtPatternSyntaxWarningAboutUnsupportedOnes)
{
  struct SyntaxCase
  {
    QRegExp::PatternSyntax qt;
    RegExpImpl::PatternSyntax expected;
    const char* warning;
  };
  // A null warning means that no message is expected. Three Qt syntaxes fall back to the nearest
  // supported one with a warning, while 7, which is no QRegExp enumerator, becomes REGEXP
  // silently.
  const SyntaxCase cases[] = {
    {QRegExp::RegExp, RegExpImpl::REGEXP, nullptr},
    {QRegExp::Wildcard, RegExpImpl::WILDCARD, nullptr},
    {QRegExp::FixedString, RegExpImpl::FIXED_STRING, nullptr},
    {QRegExp::RegExp2, RegExpImpl::REGEXP,
      "Pattern syntax \"RegExp2\" unsupported for kelQt::RegExpImpl.  Defaulting to \"RegExp\""},
    {QRegExp::WildcardUnix, RegExpImpl::WILDCARD,
      "Pattern syntax \"WildcardUnix\" unsupported for kelQt::RegExpImpl.  Defaulting to \"Wildcard\""},
    {QRegExp::W3CXmlSchema11, RegExpImpl::REGEXP,
      "Pattern syntax \"W3CXmlSchema11\" unsupported for kelQt::RegExpImpl.  Defaulting to \"RegExp\""},
    {static_cast<QRegExp::PatternSyntax>(7), RegExpImpl::REGEXP, nullptr},
  };
  for (const SyntaxCase& testCase : cases)
  {
    // Created anew for each row, so the count below covers this conversion alone.
    kelTest::NotifyCapture capture;
    EXPECT_EQ(testCase.expected, RegExpImpl::kelQtPatternSyntax(testCase.qt)) << testCase.qt;
    const auto messages = capture.messages();
    if (!testCase.warning)
    {
      EXPECT_TRUE(messages.empty()) << testCase.qt;
      continue;
    }
    // Stops here on a wrong count, because the next checks index the first message.
    ASSERT_EQ(1u, messages.size()) << testCase.qt;
    EXPECT_EQ(kelNotify::NOTIFY_WARN, messages[0].severity);
    EXPECT_EQ(testCase.warning, messages[0].text);
  }
}

TEST(RegExpImplTest, QtPatternSyntaxOfEachSyntax)
{
  EXPECT_EQ(QRegExp::RegExp, RegExpImpl::qtPatternSyntax(RegExpImpl::REGEXP));
  EXPECT_EQ(QRegExp::Wildcard, RegExpImpl::qtPatternSyntax(RegExpImpl::WILDCARD));
  EXPECT_EQ(QRegExp::FixedString, RegExpImpl::qtPatternSyntax(RegExpImpl::FIXED_STRING));
  // A bare number cast to the enum must still yield a usable Qt syntax, RegExp.
  EXPECT_EQ(QRegExp::RegExp, RegExpImpl::qtPatternSyntax(static_cast<RegExpImpl::PatternSyntax>(3)));
}

TEST(RegExpFilterFactoryImplTest, InvalidExpressionGivesNullAndOneErrorLine)
{
  kelTest::NotifyCapture capture;
  RegExpFilterFactoryImpl factory;
  EXPECT_EQ(nullptr, factory.createRegExpFilter("["));

  // Compiles the same expression to obtain the error text, so the test does not depend on the
  // engine's wording. The capture is still active here, so the single message also shows that a
  // failed RegExpImpl reports nothing itself; the factory does.
  const RegExpImpl engine("[", RegExpImpl::CASE_INSENSITIVE, RegExpImpl::REGEXP);
  const auto messages = capture.messages();
  ASSERT_EQ(1u, messages.size());
  EXPECT_EQ(kelNotify::NOTIFY_ERROR, messages[0].severity);
  EXPECT_EQ("Failed to create regular expression: " + engine.errors(), messages[0].text);
  // Without this, an empty error text would let the comparison above pass on the prefix alone.
  EXPECT_FALSE(engine.errors().empty());
}

TEST(RegExpFilterFactoryImplTest, ValidExpressionMatchesCaseInsensitively)
{
  kelTest::NotifyCapture capture;
  RegExpFilterFactoryImpl factory;
  const kelData::RegExpFilterPtr filter = factory.createRegExpFilter("^Red");
  ASSERT_NE(nullptr, filter);
  // The anchor and the case rule are tested together: both "Red Team" and "red team" start with
  // the pattern once case is ignored, and "Blue Team" does not.
  EXPECT_TRUE(filter->match("Red Team"));
  EXPECT_TRUE(filter->match("red team"));
  EXPECT_FALSE(filter->match("Blue Team"));
  EXPECT_EQ("^Red", filter->pattern());
  EXPECT_TRUE(capture.messages().empty());
}
