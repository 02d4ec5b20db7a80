#include "qttoolkit/console/ConsoleLogger.h"

#include <QDir>
#include "kelNotify/Notify.h"
#include "qttoolkit/console/PersistentFileLogger.h"

namespace kelQt {

namespace {

const QString OUTPUT_FORMAT = QStringLiteral("[%1]\t[%2]\t[%3]\t%4\n");

}

ConsoleLogger::ConsoleLogger(const QString& baseName, QObject* parent)
  : QObject(parent),
    logger_(std::make_unique<PersistentFileLogger>(baseName, nullptr))
{
  if (logger_->open() == 0)
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_INFO))
      kelNotify::notify(kelNotify::NOTIFY_INFO) << "Opened console log file: "
        << QDir::toNativeSeparators(logger_->filename()).toUtf8().constData() << "\n";
    return;
  }
  const QString place = logger_->filename().isEmpty() ? tr("in [%1]").arg(logger_->filePath())
                                                      : QDir::toNativeSeparators(logger_->filename());
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "Unable to open console log file " << place.toUtf8().constData()
      << "\n";
}

ConsoleLogger::~ConsoleLogger()
{
  logger_.reset();
}

int ConsoleLogger::clean(const DetermineRemovable& rule) const
{
  return logger_->clean(rule);
}

void ConsoleLogger::bindTo(ConsoleDataModel* model)
{
  connect(model, qOverload<double, kelNotify::NotifySeverity, const QString&, const QString&>(&ConsoleDataModel::textAdded),
    this, &ConsoleLogger::addEntry);
}

void ConsoleLogger::addEntry(double timeStamp, kelNotify::NotifySeverity severity, const QString& channel,
  const QString& text)
{
  const QString line = OUTPUT_FORMAT.arg(ConsoleDataModel::dateTimeString(timeStamp),
    QString::fromUtf8(kelNotify::severityToString(severity).c_str()), channel, text);
  logger_->addText(line);
}

}
