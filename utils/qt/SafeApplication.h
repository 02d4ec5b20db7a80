#pragma once

#include <memory>
#include <QApplication>
#include <QString>

namespace kelQt
{
class ConsoleChannel;
}

namespace UTILS
{

/// The report of an exception caught in event delivery: %1 the exception, %2 the receiver, %3 the event.
inline const QString ERROR_TEMPLATE = QObject::tr(
  "Exception in QApplication::notify().\n  Exception - %1\n  Receiver  - %2\n  Event     - %3\n");

/**
 * The program's application object: event delivery catches every exception
 * that an event handler lets escape, reports it with the event's receiver
 * and type, and goes on with the event counted as not handled. Reports go to
 * Qt's debug output and to the error channel, or to standard error while no
 * channel is set. Events may be delivered, and reports made, on any thread.
 */
class SafeApplication : public QApplication
{
  Q_OBJECT

public:
  /// Constructs the QApplication with the program's arguments.
  SafeApplication(int& argc, char** argv);
  ~SafeApplication() override;

  /// The running application object as a SafeApplication; null when there is none or it is of another class.
  static SafeApplication* safeInstance();

  /// Sends later reports to the channel; an empty pointer sends them to standard error. Set during start-up.
  void setErrorChannel(std::shared_ptr<kelQt::ConsoleChannel> channel);

  /// Delivers the event; an exception that escapes is reported and gives false.
  bool notify(QObject* receiver, QEvent* event) override;

private slots:
  /// Writes the report of an exception caught while delivering the event to the receiver.
  void reportError_(const QString& errorMessage, const QObject* receiver, const QEvent* evt);

private:
  std::shared_ptr<kelQt::ConsoleChannel> errorChannel_;
};

}
