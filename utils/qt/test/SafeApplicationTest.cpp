/*
 * Exercises an application class whose notify catches what event handlers throw, reports it as
 * text and returns false so that later events still get through. The fixture creates that
 * application for each test and collects Qt's debug output in a file-level list. Throwing
 * receivers are reached through notify, or handed straight to reportError_ by name. The resulting
 * text is then compared with standard error, the debug list, an error channel or the notify
 * capture.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <gtest/gtest.h>
#include <QApplication>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPushButton>
#include "qttoolkit/console/test/ConsoleTestSupport.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "core/time/Exception.h"
#include "testing/ScopedSystemTime.h"
#include "utils/qt/SafeApplication.h"

using UTILS::SafeApplication;

namespace
{

// Lies in Qt's range for custom events, which starts at 1000, so reports show it as "Type: 1001".
const int USER_EVENT = QEvent::User + 1;

/// Throws what the test chose from its handler of user events, and counts the events it handled.
class ThrowingObject : public QObject
{
public:
  // Left empty, the event is handled normally.
  std::function<void()> thrower;
  int handled = 0;

protected:
  bool event(QEvent* event) override
  {
    if (event->type() != USER_EVENT)
      return QObject::event(event);
    if (thrower)
      thrower();
    // A throw leaves before this line, so a failed event is not counted.
    ++handled;
    return true;
  }
};

/// A receiver whose description itself fails.
class UndescribableObject : public QObject
{
public:
  // Must be set before anything asks for the meta object, since calling an empty std::function
  // throws std::bad_function_call.
  std::function<void()> thrower;
  // The function is virtual, so code that asks the receiver for its class name runs into the
  // thrower.
  const QMetaObject* metaObject() const override
  {
    thrower();
    return QObject::metaObject();
  }
};

/// Delivers one user event through the application; what notify returned.
bool deliverUserEvent(QObject* receiver)
{
  // The event can live on the stack because notify delivers it before returning and does not take
  // ownership, unlike postEvent.
  QEvent event(static_cast<QEvent::Type>(USER_EVENT));
  return QApplication::instance()->notify(receiver, &event);
}

/// The report of an exception in the template's form.
std::string report(const std::string& exception, const std::string& receiver, const std::string& event)
{
  return "Exception in QApplication::notify().\n  Exception - " + exception + "\n  Receiver  - " + receiver +
    "\n  Event     - " + event + "\n";
}

/// Messages written to Qt's debug output.
QStringList debugMessages;

// Qt takes a plain function pointer as message handler, so this cannot be a fixture method and
// writes to the file-level list.
void recordDebug(QtMsgType type, const QMessageLogContext&, const QString& message)
{
  if (type == QtDebugMsg)
    debugMessages.append(message);
}

// Gives each test a fresh SafeApplication and an empty debug list, and puts the earlier message
// handler back afterwards.
class SafeApplicationTest : public testing::Test
{
protected:
  void SetUp() override
  {
    // QApplication keeps referring to argc and argv for as long as it lives, so they are static
    // rather than local.
    static int argc = 1;
    static char name[] = "kelUtilsQtTest";
    static char* argv[] = {name, nullptr};
    application_ = std::make_unique<SafeApplication>(argc, argv);
    debugMessages.clear();
    previousHandler_ = qInstallMessageHandler(recordDebug);
  }

  void TearDown() override
  {
    // The handler goes back first, so messages from the application's destruction no longer reach
    // the list.
    qInstallMessageHandler(previousHandler_);
    application_.reset();
  }

  /// What notify reports on standard error for the user event, and what it returned.
  std::string stderrOfUserEvent(QObject* receiver, bool* delivered = nullptr)
  {
    // GoogleTest allows one capture of standard error at a time, so a caller must not have one
    // open.
    testing::internal::CaptureStderr();
    const bool result = deliverUserEvent(receiver);
    if (delivered)
      *delivered = result;
    return testing::internal::GetCapturedStderr();
  }

  // Being the first member, it is constructed before SetUp creates the application and destroyed
  // after application_. Qt allows only one application object at a time.
  kelQtTest::WithoutTestApplication withoutTestApplication_;
  std::unique_ptr<SafeApplication> application_;
  QtMessageHandler previousHandler_ = nullptr;
};

}

TEST(SafeApplicationInstance, IsNullWithoutAnApplicationOrWithAnotherClass)
{
  kelQtTest::WithoutTestApplication withoutTestApplication;
  EXPECT_EQ(SafeApplication::safeInstance(), nullptr);
  static int argc = 1;
  static char name[] = "kelUtilsQtTest";
  static char* argv[] = {name, nullptr};
  {
    // The inner scope ends this application before the next one is constructed.
    QApplication plain(argc, argv);
    EXPECT_EQ(SafeApplication::safeInstance(), nullptr);
  }
  SafeApplication safe(argc, argv);
  EXPECT_EQ(SafeApplication::safeInstance(), &safe);
  const QMetaObject* meta = safe.metaObject();
  EXPECT_STREQ(meta->className(), "UTILS::SafeApplication");
  // Subtracting the offset leaves out inherited methods. The one left is the method that later
  // tests invoke by name.
  ASSERT_EQ(meta->methodCount() - meta->methodOffset(), 1);
  EXPECT_EQ(meta->method(meta->methodOffset()).methodSignature(),
    "reportError_(QString,const QObject*,const QEvent*)");
}

TEST_F(SafeApplicationTest, ReportsAStandardExceptionFromAButtonSlotAndGoesOn)
{
  QPushButton button("OK");
  button.setObjectName("ok");
  QObject::connect(&button, &QPushButton::clicked, [] { throw std::runtime_error("boom"); });
  const QPointF centre(button.rect().center());
  QMouseEvent press(QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  // The press only arms the button. Clicked is emitted on a release inside it, so the exception
  // comes out of the second notify.
  EXPECT_TRUE(application_->notify(&button, &press));

  testing::internal::CaptureStderr();
  EXPECT_FALSE(application_->notify(&button, &release));
  const std::string written = testing::internal::GetCapturedStderr();
  // Type 3 is QEvent::MouseButtonRelease, the event being delivered when the slot threw.
  const std::string expected = report("std::exception - boom", "Class: QPushButton; Name: ok", "Type: 3");
  EXPECT_EQ(written, expected);
  EXPECT_EQ(debugMessages, QStringList(QString::fromStdString(expected)));

  // A further event to another receiver shows that delivery still works after the failure.
  ThrowingObject next;
  EXPECT_TRUE(deliverUserEvent(&next));
  EXPECT_EQ(next.handled, 1);
}

TEST_F(SafeApplicationTest, NamesTimeExceptionsAndUnknownExceptions)
{
  ThrowingObject receiver;
  receiver.setObjectName("clock");
  const std::string type = "Type: " + std::to_string(USER_EVENT);
  receiver.thrower = [] { throw kelCore::TimeException(7, "Invalid year"); };
  kelTest::NotifyCapture capture;
  bool delivered = true;
  // ThrowingObject has no Q_OBJECT macro, so its meta object, and with it the report, gives the
  // class as QObject.
  EXPECT_EQ(stderrOfUserEvent(&receiver, &delivered),
    report("kelCore::TimeException - Invalid year", "Class: QObject; Name: clock", type));
  EXPECT_FALSE(delivered);

  // An int matches no exception class, so the report has no message to add.
  receiver.thrower = [] { throw 42; };
  EXPECT_EQ(stderrOfUserEvent(&receiver), report("Unknown Exception", "Class: QObject; Name: clock", type));
  EXPECT_EQ(receiver.handled, 0);
}

TEST_F(SafeApplicationTest, SubstitutesThePlaceholdersInOnePass)
{
  ThrowingObject receiver;
  // The name and the message look like QString::arg placeholders. With chained arg calls the "%2"
  // in the message would be replaced by the receiver text; the expected report keeps both
  // literally.
  receiver.setObjectName("%3");
  receiver.thrower = [] { throw std::runtime_error("%2 and %1"); };
  EXPECT_EQ(stderrOfUserEvent(&receiver),
    report("std::exception - %2 and %1", "Class: QObject; Name: %3", "Type: " + std::to_string(USER_EVENT)));
}

TEST_F(SafeApplicationTest, ReportsAMissingReceiverOrEvent)
{
  testing::internal::CaptureStderr();
  // The direct connection runs the method before invokeMethod returns, so its output falls inside
  // the capture. The argument types must match the registered signature for the call to be found.
  ASSERT_TRUE(QMetaObject::invokeMethod(application_.get(), "reportError_", Qt::DirectConnection,
    Q_ARG(QString, "std::exception - gone"), Q_ARG(const QObject*, nullptr), Q_ARG(const QEvent*, nullptr)));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), report("std::exception - gone", "NULL Receiver", "NULL Event"));
}

TEST_F(SafeApplicationTest, WritesToTheErrorChannelOnceOneIsSet)
{
  auto channel = std::make_shared<kelQtTest::RecordingChannel>("ORVANE");
  application_->setErrorChannel(channel);
  ThrowingObject receiver;
  receiver.thrower = [] { throw std::logic_error("bad"); };
  const std::string expected = report("std::exception - bad", "Class: QObject; Name: ", "Type: " +
    std::to_string(USER_EVENT));
  // With a channel set, the report goes there and standard error stays empty.
  EXPECT_EQ(stderrOfUserEvent(&receiver), "");
  ASSERT_EQ(channel->lines().size(), 1u);
  EXPECT_EQ(channel->lines()[0].severity, kelNotify::NOTIFY_FATAL);
  EXPECT_EQ(channel->lines()[0].text.toStdString(), expected);

  // A null channel brings back standard error, and the old channel keeps its single line.
  application_->setErrorChannel(nullptr);
  EXPECT_EQ(stderrOfUserEvent(&receiver), expected);
  EXPECT_EQ(channel->lines().size(), 1u);
}

TEST_F(SafeApplicationTest, AReceiverThatCannotBeDescribedIsReportedOnTheErrorStream)
{
  // Fixes the time stamp in the messages: 1700000000 seconds after the 1970 epoch is 14 November
  // 2023, 22:13:20 UTC, which is day 318 of the year.
  kelTest::ScopedSystemTime clock(1700000000.0);
  UndescribableObject receiver;
  const std::string type = "Type: " + std::to_string(USER_EVENT);
  const QString expectedLine = "< STD EXC > 318 2023 22:13:20.00 The following std exception was raised "
                               "Retrieving receiver data:";
  receiver.thrower = [] { throw std::runtime_error("no meta object"); };
  {
    kelTest::NotifyCapture capture;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(QMetaObject::invokeMethod(application_.get(), "reportError_", Qt::DirectConnection,
      Q_ARG(QString, "Unknown Exception"), Q_ARG(const QObject*, &receiver), Q_ARG(const QEvent*, nullptr)));
    // The receiver pointer is not null, but describing it threw, so the report falls back to the
    // text for a missing one. The second exception goes to the notify stream instead of leaving
    // reportError_.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), report("Unknown Exception", "NULL Receiver", "NULL Event"));
    // The line break that opens the message ends an empty line, which the capture does not keep.
    EXPECT_EQ(capture.text(), expectedLine.toStdString() + "\n\t no meta object");
    ASSERT_FALSE(capture.messages().empty());
    EXPECT_EQ(capture.messages().back().severity, kelNotify::NOTIFY_ERROR);
  }

  receiver.thrower = [] { throw kelCore::TimeException(4, "Invalid month"); };
  kelTest::NotifyCapture capture;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(QMetaObject::invokeMethod(application_.get(), "reportError_", Qt::DirectConnection,
    Q_ARG(QString, "Unknown Exception"), Q_ARG(const QObject*, &receiver), Q_ARG(const QEvent*, nullptr)));
  // The text is dropped here, but the call is needed to end the capture before the next one
  // starts.
  testing::internal::GetCapturedStderr();
  EXPECT_NE(capture.text().find("< KELCORE EXC > 318 2023 22:13:20.00 The following exception was raised "
                                "Retrieving receiver data:\n\t kelCore::TimeException : Invalid month at line 0 (0)"),
    std::string::npos)
    << capture.text();

  receiver.thrower = [] { throw 5; };
  // Cleared so that the exact comparison below sees only the message for the thrown int.
  capture.clear();
  testing::internal::CaptureStderr();
  ASSERT_TRUE(QMetaObject::invokeMethod(application_.get(), "reportError_", Qt::DirectConnection,
    Q_ARG(QString, "Unknown Exception"), Q_ARG(const QObject*, &receiver), Q_ARG(const QEvent*, nullptr)));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(capture.text(), "< UNKNOWN EXC > 318 2023 22:13:20.00 An unexpected exception was raised "
                            "Retrieving receiver data.");
}
