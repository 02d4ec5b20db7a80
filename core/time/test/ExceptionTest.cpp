/*
 * Checks the exception classes of kelCore: what they record, how they compose their text and what
 * they report when destroyed. An exception starts with its bare description, and adding the class
 * name turns that into class, name, description and line number. Destruction writes the what()
 * text as an error unless the exception was marked told or errors are disabled. The tests about
 * destruction therefore put exceptions in inner scopes and read the capture only after those
 * scopes have ended.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>
#include <vector>
#include "core/time/Calendar.h"
#include "core/time/Exception.h"
#include "kelNotify/Notify.h"
#include "testing/NotifyCapture.h"

namespace
{

// Exposes the composed text through the class name prefix that addName_ adds.
class NamedException : public kelCore::Exception
{
public:
  // The name is stored apart from the description, so what() does not show it until addName has
  // composed the full text.
  NamedException(const std::string& name, const std::string& description, int lineNumber)
    : Exception(name, description, lineNumber)
  {
  }
  void addName() { addName_(); }
};

// Fixes the system time so that the construction time recorded by an exception is known. TearDown
// takes the fixed source away again, so it does not reach tests that run later.
class ExceptionTest : public ::testing::Test
{
protected:
  void SetUp() override { kelCore::setSystemTimeSource([] { return 1718000000.5; }); }
  void TearDown() override { kelCore::setSystemTimeSource(nullptr); }
};

TEST_F(ExceptionTest, RecordsDescriptionLineAndConstructionTime)
{
  const kelCore::Exception e("Name: ", "Description", 7);
  EXPECT_STREQ("Description", e.what());
  EXPECT_EQ(7, e.lineNumber());
  // A half is exact in binary, so the double can be compared for equality.
  EXPECT_EQ(1718000000.5, e.rawTime());
}

TEST_F(ExceptionTest, TimeStampPrintsTheRawTimeAsOrdinalTextWithTwoDecimals)
{
  const struct
  {
    double rawTime;
    const char* text;
  } cases[] = {
    {0.0, "001 1970 00:00:00.00"},
    {-86400.5, "001 1970 00:00:00.00"},          // before 1970: the earliest time stamp
    {1706790896.789, "032 2024 12:34:56.79"},
    {1704067199.996, "001 2024 00:00:00.00"},    // the rounding carries into the next year
    {1735689599.5, "366 2024 23:59:59.50"},
    {7289654400.0, "365 2200 23:59:59.00"},      // after 2200: the latest time stamp
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.text, kelCore::Exception::timeStamp(c.rawTime)) << c.rawTime;

  const kelCore::Exception e("Name", "Description", 1);
  // 1718000000.5 is 161 whole days after the start of 2024 plus 22400.5 seconds, which gives day
  // 162 and 06:13:20.50.
  EXPECT_EQ("162 2024 06:13:20.50", kelCore::Exception::timeStamp(e.rawTime()));
}

TEST_F(ExceptionTest, AddNamePrefixesTheClassNameToTheComposedText)
{
  NamedException e("Foo", "Bar", 117);
  e.addName();
  EXPECT_STREQ("(anonymous namespace)::NamedException : FooBar at line 117", e.what());
  // A second call must leave the text as it is and not put the prefix in front twice.
  e.addName();
  EXPECT_STREQ("(anonymous namespace)::NamedException : FooBar at line 117", e.what());
}

TEST_F(ExceptionTest, ComposedLineNumberIgnoresTheGlobalLocale)
{
  // Setting the classic locale is also the way to obtain the previous one, since
  // std::locale::global returns what it replaces.
  const std::locale previous = std::locale::global(std::locale::classic());
  try
  {
    // The std::locale constructor throws std::runtime_error when the system lacks this locale. The
    // global locale is then still the classic one, so the handler restores the previous one before
    // it skips.
    std::locale::global(std::locale("de_DE.UTF-8"));
  }
  catch (const std::runtime_error&)
  {
    std::locale::global(previous);
    GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
  }
  // The line number has seven digits because German formatting would group it as 1.234.567, which
  // a short number would not reveal.
  NamedException e("Foo", "Bar", 1234567);
  e.addName();
  // Restored before the check, so that the German locale is gone whatever the comparison yields.
  std::locale::global(previous);
  EXPECT_STREQ("(anonymous namespace)::NamedException : FooBar at line 1234567", e.what());
}

TEST_F(ExceptionTest, TimeExceptionCarriesCodeMessageAndClassName)
{
  const kelCore::TimeException e(13, "kelCore::getWeekDay, The given year day is not valid.");
  EXPECT_EQ(13, e.code());
  EXPECT_EQ("kelCore::getWeekDay, The given year day is not valid.", e.message());
  EXPECT_STREQ("kelCore::TimeException : kelCore::getWeekDay, The given year day is not valid. at line 0", e.what());
  EXPECT_EQ(0, e.lineNumber());
}

TEST_F(ExceptionTest, CalendarThrowsTimeExceptionWithClassNamePrefix)
{
  try
  {
    kelCore::isLeapYear(-1);
    FAIL() << "no exception";
  }
  catch (const kelCore::Exception& e)
  {
    // Caught through the base class, the exception still shows the name of the derived class.
    EXPECT_STREQ("kelCore::TimeException : kelCore::isLeapYear, The given year is not valid. at line 0", e.what());
  }
}

TEST_F(ExceptionTest, DestructionWritesWhatTextAsError)
{
  kelTest::NotifyCapture capture;
  {
    const kelCore::TimeException e(7, "kelCore::isLeapYear, The given year is not valid.");
    // The copy reports on its own destruction too, so three objects give three messages.
    const kelCore::TimeException copy(e);
    const kelCore::Exception plain("Name", "Plain description", 3);
  }
  const auto messages = capture.messages();
  // Locals are destroyed in reverse order of declaration, so plain writes first, followed by copy
  // and e. The size is asserted first because the lines below index the list.
  ASSERT_EQ(3u, messages.size());
  EXPECT_EQ(kelNotify::NOTIFY_ERROR, messages[0].severity);
  EXPECT_EQ("Plain description", messages[0].text);
  for (size_t i = 1; i < messages.size(); ++i)
  {
    EXPECT_EQ(kelNotify::NOTIFY_ERROR, messages[i].severity);
    EXPECT_EQ("kelCore::TimeException : kelCore::isLeapYear, The given year is not valid. at line 0", messages[i].text);
  }
}

// A handler that tells the exception itself marks it told: neither it nor a copy made after writes again, while a
// copy made before the mark still does.
TEST_F(ExceptionTest, DestructionOfAnExceptionMarkedToldWritesNothing)
{
  kelTest::NotifyCapture capture;
  try
  {
    {
      const kelCore::TimeException before(7, "made before the mark");
      try
      {
        // Throwing copies before into a new exception object, so marking the caught one leaves
        // before unmarked. It writes its message when the surrounding block ends.
        throw before;
      }
      catch (const kelCore::TimeException& e)
      {
        // The mark can be set through a const reference, which is how handlers usually hold an
        // exception.
        e.markTold();
        const kelCore::TimeException after(e);
      }
    }
    // This one reaches a handler that does not mark it, so it writes when that handler ends. That
    // is after before was destroyed, which fixes the order of the two expected texts.
    throw kelCore::TimeException(5, "not marked");
  }
  catch (const kelCore::Exception&)
  {
  }
  std::vector<std::string> texts;
  for (const auto& message : capture.messages())
    texts.push_back(message.text);
  EXPECT_EQ((std::vector<std::string>{"kelCore::TimeException : made before the mark at line 0",
              "kelCore::TimeException : not marked at line 0"}),
    texts);
}

TEST_F(ExceptionTest, DestructionWritesNothingWhenErrorsAreDisabled)
{
  kelTest::NotifyCapture capture;
  // At this level messages of error severity are off, so the destructor of an unmarked exception
  // stays silent.
  kelNotify::setNotifyLevel(kelNotify::NOTIFY_FATAL);
  {
    const kelCore::TimeException e(7, "kelCore::isLeapYear, The given year is not valid.");
  }
  EXPECT_TRUE(capture.messages().empty());
}

}
