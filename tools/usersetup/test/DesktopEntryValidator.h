#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace UserSetupTest
{

/// The desktop-entry validator's errors and warnings about the file, less its warning about the
/// Encoding key (its hints are advice); empty when the file passes.
inline QString validatorComplaints(const QString& path)
{
  QProcess validate;
  validate.start(QStringLiteral("desktop-file-validate"), {path});
  if (!validate.waitForFinished())
    return QStringLiteral("desktop-file-validate did not run");
  QStringList complaints;
  for (const QString& line : QString::fromUtf8(validate.readAllStandardOutput() + validate.readAllStandardError())
         .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    if (!line.contains(QLatin1String(": hint: ")) && !line.contains(QLatin1String("Encoding")))
      complaints.append(line);
  return complaints.join(QLatin1Char('\n'));
}

}
