#include "tools/usersetup/PathWriters.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include "kelNotify/Notify.h"

namespace UserSetup
{

QString shellWord(const QString& dir)
{
  // Letters, digits and these marks mean nothing to a shell; any other character (blanks, line
  // breaks, "$", quotes, operators, wildcards, "~") may, so the directory is quoted whole.
  static const QString PLAIN_MARKS = QStringLiteral("/._-+,:=@%");
  const bool plain =
    std::all_of(dir.begin(), dir.end(), [](QChar c) { return c.isLetterOrNumber() || PLAIN_MARKS.contains(c); });
  if (plain)
    return dir;
  QString quoted = dir;
  quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
  return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

int HomeDirFilePathWriter::appendToHomeDirFile_(const QString& fileName, const QString& line) const
{
  QFile file(QDir::homePath() + QDir::separator() + fileName);
  if (!file.open(QIODevice::Append | QIODevice::Text))
    return 1;
  QTextStream(&file) << "\n" << line << "\n\n";
  file.close();
  if (file.error() != QFileDevice::NoError)
    return 1;
  kelNotify::notify(kelNotify::NOTIFY_ALWAYS) << "Added PATH settings to your " << fileName.toStdString()
                                              << " file.  These changes will only be seen in new shell windows.\n";
  return 0;
}

ShellPathWriter::ShellPathWriter(const char* message, const char* line, const char* fileName)
  : message_(message),
    line_(line),
    fileName_(fileName)
{
}

int ShellPathWriter::appendPath(const QString& dir)
{
  kelNotify::notify(kelNotify::NOTIFY_INFO) << message_;
  return appendToHomeDirFile_(QString::fromLatin1(fileName_), QString::fromLatin1(line_).arg(shellWord(dir)));
}

namespace
{
const char* const EXPORT_LINE = "export PATH=$PATH:%1";
const char* const SETENV_LINE = "setenv PATH ${PATH}:%1";
}

ShPathWriterStrategy::ShPathWriterStrategy()
  : ShellPathWriter("Appending PATH using sh (Bourne Shell) method.\n", EXPORT_LINE, ".profile")
{
}

BashPathWriterStrategy::BashPathWriterStrategy()
  : ShellPathWriter("Appending PATH using bash (Bourne Again Shell) method.\n", EXPORT_LINE, ".bashrc")
{
}

ZshPathWriterStrategy::ZshPathWriterStrategy()
  : ShellPathWriter("Appending PATH using zsh (Z Shell) method.\n", EXPORT_LINE, ".zshrc")
{
}

KshPathWriterStrategy::KshPathWriterStrategy()
  : ShellPathWriter("Appending PATH using ksh (Korn Shell) method.\n", EXPORT_LINE, ".profile")
{
}

CshPathWriterStrategy::CshPathWriterStrategy()
  : ShellPathWriter("Appending PATH using csh (C Shell) method.\n", SETENV_LINE, ".cshrc")
{
}

TcshPathWriterStrategy::TcshPathWriterStrategy()
  : ShellPathWriter("Appending PATH using tcsh (TENEX C Shell) method.\n", SETENV_LINE, ".cshrc")
{
}

AshPathWriterStrategy::AshPathWriterStrategy()
  : ShellPathWriter("Appending PATH using ash (Almquist Shell) method.\n", EXPORT_LINE, ".profile")
{
}

DashPathWriterStrategy::DashPathWriterStrategy()
  : ShellPathWriter("Appending PATH using dash (Debian Almquist Shell) method.\n", EXPORT_LINE, ".profile")
{
}

PathWriterStrategy* PathWriterFactory::writerForShell(const QString& shell)
{
  // The order matters: "tcsh" before "csh", "bash" and "dash" before "ash".
  const QString name = QFileInfo(shell).baseName().toLower();
  if (name == QLatin1String("sh"))
    return new ShPathWriterStrategy;
  if (name.contains(QLatin1String("bash")))
    return new BashPathWriterStrategy;
  if (name.contains(QLatin1String("ksh")))
    return new KshPathWriterStrategy;
  if (name.contains(QLatin1String("zsh")))
    return new ZshPathWriterStrategy;
  if (name.contains(QLatin1String("tcsh")))
    return new TcshPathWriterStrategy;
  if (name.contains(QLatin1String("csh")))
    return new CshPathWriterStrategy;
  if (name.contains(QLatin1String("dash")))
    return new DashPathWriterStrategy;
  if (name.contains(QLatin1String("ash")))
    return new AshPathWriterStrategy;
  return new BashPathWriterStrategy;
}

PathWriterStrategy* PathWriterFactory::newBestWriter()
{
  return writerForShell(QString::fromUtf8(qgetenv("SHELL")));
}

}
