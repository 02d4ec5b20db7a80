#pragma once

#include <memory>

#include <QColor>
#include <QDialog>
#include <QFontMetrics>

#include "kelNotify/NotifyHandler.h"
#include "tools/usersetup/FileValidation.h"

class QLabel;
class QTextEdit;
class Ui_LogWindow;

namespace UserSetup
{

/**
 * The log of one installation run: every notification written while it is open, coloured by
 * severity, and during a settings removal the file being deleted with a Stop button. Opening it
 * installs its handler for every severity; after it is gone, that handler drops what still comes.
 */
class LogWindow : public QDialog
{
  Q_OBJECT

public:
  /// Writes notifications into the log's text view, or the file-removal progress into its label.
  class TextEditNotifyHandler : public kelNotify::NotifyHandler
  {
  public:
    /// The label may be null: file-removal progress then goes into the log like any message.
    TextEditNotifyHandler(QTextEdit* text, QLabel* fileLabel);
    ~TextEditNotifyHandler() override;

    /// Takes the colour and weight of the message's severity for its text; writes no text.
    void notifyPrefix() override;
    void notify(const std::string& message) override;

    /// Detaches the handler from its widgets: every message after this is dropped.
    void detach();

  private:
    QTextEdit* text_;
    QColor color_ = Qt::black;
    bool bold_ = false;
    QLabel* fileLabel_;
    std::unique_ptr<QFontMetrics> fontMetrics_;
  };

  explicit LogWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
  ~LogWindow() override;

signals:
  void stopProcessRequested();

public slots:
  /// Shows or hides the file-removal row; showing it tells the user about the Stop button.
  void setFileDeletionWidgetsEnabled(bool flag);

private:
  std::unique_ptr<Ui_LogWindow> ui_;
  std::shared_ptr<TextEditNotifyHandler> handler_;
};

/// The titled lists of missing, extra and modified files of one validation report.
class ValidationWindow : public QDialog
{
  Q_OBJECT

public:
  explicit ValidationWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
  ~ValidationWindow() override;

  void loadReport(const ValidationReport& report);

private:
  /// Appends the title in bold and one paragraph per file; nothing for an empty list.
  void describeFiles_(const QString& title, const QStringList& files);
  /// Appends one paragraph at the given weight.
  void append_(int weight, const QString& paragraph);

  std::unique_ptr<Ui_LogWindow> ui_;
  bool firstSection_ = true;
};

}
