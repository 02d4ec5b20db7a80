#include "qttoolkit/console/PersistentFileLogger.h"

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegExp>
#include <QTextStream>
#include "kelNotify/Notify.h"
#include "core/time/Calendar.h"
#include "qttoolkit/console/DetermineRemovable.h"
#include "qttoolkit/console/FileUtilities.h"

namespace kelQt {

namespace {

const QString LOGS_SUBDIRECTORY = QStringLiteral("logs");
const QString FILENAME_PATTERN = QStringLiteral("%1_%2_%3.log");
const QString DATETIME_STRING_FORMAT = QStringLiteral("yyyy-MM-dd_hh-mm-ss");
const QString WILDCARD_PATTERN = QStringLiteral("%1_*-*-*_*-*-*_*.log*");
const QString ILLEGAL_FILENAME_CHARS = QStringLiteral("\\/:*?\"<>|");
const QRegExp ILLEGAL_REGEXP(QStringLiteral("[%1]").arg(QRegExp::escape(ILLEGAL_FILENAME_CHARS)), Qt::CaseSensitive,
  QRegExp::RegExp);

/// Number of numbered alternatives (".1" to ".9") tried when the plain name is taken.
const int NUMBERED_NAMES = 9;

}

PersistentFileLogger::PersistentFileLogger(const QString& baseName, QObject* parent)
  : QObject(parent),
    baseName_(sanitizeFilename_(baseName)),
    timeStamp_(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(kelCore::getSystemTime() * 1000.0), Qt::UTC)),
    openAttempted_(false)
{
}

PersistentFileLogger::~PersistentFileLogger()
{
  stream_.reset();
  file_.reset();
}

bool PersistentFileLogger::isOpen() const
{
  return file_ && stream_ && stream_->status() == QTextStream::Ok;
}

QString PersistentFileLogger::filename() const
{
  return fileName_;
}

QString PersistentFileLogger::filePath() const
{
  return filePath_;
}

int PersistentFileLogger::open()
{
  if (stream_)
    return stream_->status() == QTextStream::Ok ? 0 : 1;
  if (file_ || openAttempted_)
    return 1;
  openAttempted_ = true;
  filePath_ = createFilePath_();

  const QDir directory(filePath_);
  if (!directory.exists())
    return 1;
  fileName_ = directory.filePath(makeFileName_(directory));
  // All names of this run were taken: the oldest log gives way. The file is
  // opened only as a new one, so an existing log is never truncated.
  if (QFileInfo::exists(fileName_))
    QFile::remove(fileName_);
  file_ = std::make_unique<QFile>(fileName_);
  if (file_->open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::NewOnly))
  {
    stream_ = std::make_unique<QTextStream>(file_.get());
    return 0;
  }
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_DEBUG_INFO))
    kelNotify::notify(kelNotify::NOTIFY_DEBUG_INFO) << "Unable to open: " << fileName_.toUtf8().constData() << "\n";
  file_.reset();
  return 1;
}

int PersistentFileLogger::addText(const QString& text)
{
  if (!stream_ || stream_->status() != QTextStream::Ok)
    return 1;
  *stream_ << text;
  stream_->flush();
  return stream_->status() == QTextStream::Ok ? 0 : 1;
}

int PersistentFileLogger::clean(const DetermineRemovable& rule)
{
  QDir directory(createFilePath_());
  if (!directory.exists())
    return 1;
  directory.setNameFilters(QStringList(WILDCARD_PATTERN.arg(baseName_)));

  QStringList removable;
  rule.calculate(directory, removable);
  int result = 0;
  for (const QString& name : qAsConst(removable))
  {
    if (directory.path() + QLatin1Char('/') + name == fileName_)
      continue;
    if (!directory.remove(name))
    {
      result = 1;
      if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
        kelNotify::notify(kelNotify::NOTIFY_WARN) << "Unable to remove " << name.toUtf8().constData() << "\n";
    }
  }
  return result;
}

QString PersistentFileLogger::createFilePath_() const
{
  if (!filePath_.isEmpty())
    return filePath_;
  QString path;
  if (FileUtilities::createHomePath(LOGS_SUBDIRECTORY, false, path) == 0)
    return path;
  return QDir::homePath();
}

QString PersistentFileLogger::expectedFileName_() const
{
  return FILENAME_PATTERN.arg(baseName_, timeStamp_.toString(DATETIME_STRING_FORMAT), QString::number(::getpid()));
}

QString PersistentFileLogger::makeFileName_(const QDir& directory) const
{
  const QString expected = expectedFileName_();
  if (!directory.exists(expected))
    return expected;

  QString oldest = expected;
  QDateTime oldestTime = QFileInfo(directory.filePath(expected)).lastModified();
  for (int i = 1; i <= NUMBERED_NAMES; ++i)
  {
    const QString name = QStringLiteral("%1.%2").arg(expected).arg(i);
    if (!directory.exists(name))
      return name;
    const QDateTime time = QFileInfo(directory.filePath(name)).lastModified();
    if (time < oldestTime)
    {
      oldest = name;
      oldestTime = time;
    }
  }
  return oldest;
}

QString PersistentFileLogger::sanitizeFilename_(const QString& name) const
{
  return QString(name).remove(ILLEGAL_REGEXP);
}

}
