/*
 * Puts Qt's event delivery in a try block, since an exception must not travel on through Qt's
 * event loop. Each catch clause turns what it caught into text, and reportError_ adds the receiver
 * and the event and picks the outlet.
 */
#include "utils/qt/SafeApplication.h"

#include <iostream>
#include <QEvent>
#include <QtDebug>
#include "core/time/Exception.h"
#include "kelNotify/Notify.h"
#include "qttoolkit/console/ConsoleChannel.h"
#include "qttoolkit/console/GuardedBlock.h"

namespace UTILS
{

SafeApplication::SafeApplication(int& argc, char** argv)
  : QApplication(argc, argv)
{
}

SafeApplication::~SafeApplication()
{
  // Gives up the channel before the QApplication base is torn down.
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
    // Nothing can be read from an exception of unknown type, so the report rests on the receiver
    // and the event.
    reportError_(tr("Unknown Exception"), receiver, event);
  }
  return false;
}

void SafeApplication::reportError_(const QString& errorMessage, const QObject* receiver, const QEvent* evt)
{
  QString receiverText = tr("NULL Receiver");
  if (receiver)
  {
    kelQt::runGuarded("Retrieving receiver data", [&] {
      receiverText = tr("Class: %1; Name: %2")
        .arg(QString::fromLatin1(receiver->metaObject()->className()), receiver->objectName());
    });
  }
  QString eventText = tr("NULL Event");
  if (evt)
    kelQt::runGuarded("Retrieving event type", [&] { eventText = tr("Type: %1").arg(static_cast<int>(evt->type())); });

  // The three-argument arg fills the places in one pass, so a "%2" inside an exception's message
  // stays as it is.
  const QString report = ERROR_TEMPLATE.arg(errorMessage, receiverText, eventText);
  // The "%s" keeps percent signs in the report from being taken for format directives.
  qDebug("%s", report.toUtf8().constData());
  if (errorChannel_)
    errorChannel_->addText(kelNotify::NOTIFY_FATAL, report);
  else
    std::cerr << report.toUtf8().constData() << std::flush;
}

}
