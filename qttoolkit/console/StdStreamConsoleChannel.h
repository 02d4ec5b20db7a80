#pragma once

#include <memory>
#include <QObject>
#include <QString>

namespace kelQt {

class ConsoleDataModel;
class FileDescriptorReplacement;

/**
 * Shows what the program prints on standard output and standard error in the
 * console: captures both descriptors (still copying the bytes to their
 * previous destinations), assembles the text into lines and writes them to
 * the channels "Standard Output" (severity notice) and "Standard Error"
 * (severity error). Text that arrives before bindTo is held until then.
 * Destruction puts both descriptors back.
 */
class StdStreamConsoleChannel : public QObject
{
  Q_OBJECT

public:
  /// Starts capturing both descriptors.
  explicit StdStreamConsoleChannel(QObject* parent = nullptr);
  /// Restores both descriptors; a bound channel receives any unfinished last line.
  ~StdStreamConsoleChannel() override;

  /// Registers the two channels on the model and writes the complete lines held so far.
  void bindTo(ConsoleDataModel& model);
  /// The text of standard output (descriptor 1) or standard error (2) received and not yet written to a channel:
  /// all of it before bindTo, the unfinished last line after; lets a test see the text arrive while it is held.
  QString heldText(int descriptor) const;

private slots:
  void addStdoutText_(const QString& str);
  void addStderrText_(const QString& str);

private:
  class TextBuffer;

  std::unique_ptr<TextBuffer> stdoutBuffer_;
  std::unique_ptr<TextBuffer> stderrBuffer_;
  std::unique_ptr<FileDescriptorReplacement> stdoutReplacement_;
  std::unique_ptr<FileDescriptorReplacement> stderrReplacement_;
};

}
