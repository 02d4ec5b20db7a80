#include "utils/qt/SafeApplication.h"

#include <functional>
#include <iostream>
#include <QEvent>
#include <QtDebug>
#include "kelNotify/Notify.h"
#include "qttoolkit/console/ConsoleChannel.h"
#include "time/Calendar.h"
#include "time/Exception.h"
#include "utils/TimeString.h"

namespace UTILS
{

namespace
{

/// A time in seconds since 1970 as an ordinal time text with two decimals.
std::string timeStampText(double secondsSince1970)
{
  return getTimeString(1970, secondsSince1970, kelCore::TIMEFORMAT_ORDINAL, 2, false, false, NUMERIC_BASE_DECIMAL);
}

/// Runs a step that may throw; an exception is written to the error stream with the context, and the
/// caller keeps its default text.
void guarded(const char* context, const std::function<void()>& step)
{
  try
  {
    step();
  }
  catch (const kelCore::Exception& e)
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "\n< KELCORE EXC > " << timeStampText(e.rawTime())
        << " The following exception was raised " << context << ":\n\t " << e.what() << " (" << e.lineNumber()
        << ")" << std::endl;
  }
  catch (const std::exception& e)
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "\n< STD EXC > " << timeStampText(kelCore::getSystemTime())
        << " The following std exception was raised " << context << ":\n\t " << e.what() << std::endl;
  }
  catch (...)
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "\n< UNKNOWN EXC > " << timeStampText(kelCore::getSystemTime())
        << " An unexpected exception was raised " << context << "." << std::endl;
  }
}

}

SafeApplication::SafeApplication(int& argc, char** argv)
  : QApplication(argc, argv)
{
}

SafeApplication::~SafeApplication()
{
  errorChannel_.reset();
}

SafeApplication* SafeApplication::safeInstance()
{
  return qobject_cast<SafeApplication*>(QCoreApplication::instance());
}

void SafeApplication::setErrorChannel(std::shared_ptr<kelQt::ConsoleChannel> channel)
{
  errorChannel_ = channel;
}

bool SafeApplication::notify(QObject* receiver, QEvent* event)
{
  try
  {
    return QApplication::notify(receiver, event);
  }
  catch (const kelCore::TimeException& e)
  {
    reportError_(tr("kelCore::TimeException - %1").arg(QString::fromStdString(e.message())), receiver, event);
  }
  catch (const std::exception& e)
  {
    reportError_(tr("std::exception - %1").arg(QString::fromLatin1(e.what())), receiver, event);
  }
  catch (...)
  {
    reportError_(tr("Unknown Exception"), receiver, event);
  }
  return false;
}

void SafeApplication::reportError_(const QString& errorMessage, const QObject* receiver, const QEvent* evt)
{
  QString receiverText = tr("NULL Receiver");
  if (receiver)
  {
    guarded("Retrieving receiver data", [&] {
      receiverText = tr("Class: %1; Name: %2")
        .arg(QString::fromLatin1(receiver->metaObject()->className()), receiver->objectName());
    });
  }
  QString eventText = tr("NULL Event");
  if (evt)
    guarded("Retrieving event type", [&] { eventText = tr("Type: %1").arg(static_cast<int>(evt->type())); });

  const QString report = ERROR_TEMPLATE.arg(errorMessage, receiverText, eventText);
  qDebug("%s", report.toUtf8().constData());
  if (errorChannel_)
    errorChannel_->addText(kelNotify::NOTIFY_FATAL, report);
  else
    std::cerr << report.toUtf8().constData() << std::flush;
}

}
