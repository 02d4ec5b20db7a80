#pragma once

#include <filesystem>
#include <string>
#include <vector>
#include <QString>
#include <QStringList>
#include "utils/qt/CommandLineRegistration.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"

namespace extensionTest {

/// An extension folder of the test: fixture variants copied under the names the test chooses.
class ExtensionFolder
{
public:
  /// Copies the fixture variant `fixture` into the folder as `fileName`.
  void add(const std::string& fixture, const std::string& fileName) const
  {
    std::filesystem::copy_file(std::string(EXTENSION_FIXTURE_DIR) + "/" + fixture + ".so", directory_.file(fileName));
  }

  /// The folder as the loader's search path.
  QString path() const { return QString::fromStdString(directory_.path()); }

private:
  kelTest::ScratchDirectory directory_;
};

/// The notices the fixture extensions wrote ("<name> started", "<name> closed", ...), in order.
inline std::vector<std::string> fixtureEvents(const kelTest::NotifyCapture& capture)
{
  std::vector<std::string> events;
  for (const kelTest::NotifyCapture::Message& message : capture.messages())
  {
    if (message.severity == kelNotify::NOTIFY_NOTICE)
      events.push_back(message.text);
  }
  return events;
}

/// The captured lines of one severity, in order.
inline std::vector<std::string> linesAt(const kelTest::NotifyCapture& capture, kelNotify::NotifySeverity severity)
{
  std::vector<std::string> lines;
  for (const kelTest::NotifyCapture::Message& message : capture.messages())
  {
    if (message.severity == severity)
      lines.push_back(message.text);
  }
  return lines;
}

/// A command-line registration that accepts every option.
class AcceptingRegistration : public UTILS::CommandLineRegistration
{
public:
  int registerFlag(const QString&, const QString&, const QString&) override { return 0; }
  int registerParameter(const QString&, const QString&, const QString&) override { return 0; }
  int registerVector(const QString&, const QString&, const QString&) override { return 0; }
  QStringList commandLineOptions() const override { return {}; }
};

}
