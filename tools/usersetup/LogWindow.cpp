#include "tools/usersetup/LogWindow.h"

#include <QApplication>
#include <QScrollBar>
#include <QTextCursor>

#include "kelNotify/Notify.h"
#include "tools/usersetup/Installer.h"
#include "ui_LogWindow.h"

namespace UserSetup
{

namespace
{

constexpr int NORMAL_WEIGHT = 50;
constexpr int BOLD_WEIGHT = 75;
/// What the file label's text leaves free of its width.
constexpr int FILE_LABEL_MARGIN = 20;

struct SeverityStyle
{
  QColor color;
  bool bold;
};

/// The colour and weight of each severity, indexed by its value.
const SeverityStyle SEVERITY_STYLES[kelNotify::NOTIFY_SEVERITY_COUNT] = {
  {QColor(Qt::black), true},       // always
  {QColor(Qt::red), true},         // fatal
  {QColor(Qt::darkRed), true},     // error
  {QColor(Qt::darkYellow), true},  // warning
  {QColor(Qt::black), false},      // notice
  {QColor(Qt::black), false},      // info
  {QColor(Qt::darkGray), false},   // debug information
  {QColor(Qt::darkGray), false},   // floating-point debugging
};

}

LogWindow::TextEditNotifyHandler::TextEditNotifyHandler(QTextEdit* text, QLabel* fileLabel)
  : text_(text),
    fileLabel_(fileLabel),
    fontMetrics_(fileLabel ? std::make_unique<QFontMetrics>(fileLabel->font()) : nullptr)
{
}

LogWindow::TextEditNotifyHandler::~TextEditNotifyHandler() = default;

void LogWindow::TextEditNotifyHandler::notifyPrefix()
{
  const int value = severity();
  if (value < 0 || value >= kelNotify::NOTIFY_SEVERITY_COUNT || !text_)
    return;
  color_ = SEVERITY_STYLES[value].color;
  bold_ = SEVERITY_STYLES[value].bold;
}

void LogWindow::TextEditNotifyHandler::notify(const std::string& message)
{
  if (!text_)
    return;
  const QString text = QString::fromUtf8(message.data(), static_cast<int>(message.size()));
  if (fileLabel_ && text.contains(FILE_DELETION_PREFIX))
  {
    fileLabel_->setText(fontMetrics_->elidedText(text, Qt::ElideMiddle, fileLabel_->width() - FILE_LABEL_MARGIN));
    return;
  }
  // A cursor of its own at the end, so that text the user selects neither moves where new text
  // goes nor takes its format.
  QTextCharFormat format;
  format.setForeground(color_);
  format.setFontWeight(bold_ ? BOLD_WEIGHT : NORMAL_WEIGHT);
  QTextCursor end(text_->document());
  end.movePosition(QTextCursor::End);
  end.insertText(text, format);
  text_->verticalScrollBar()->setValue(text_->verticalScrollBar()->maximum());
  // The run goes on on the GUI thread: this repaints the log and delivers clicks on Stop.
  QApplication::processEvents();
}

void LogWindow::TextEditNotifyHandler::detach()
{
  text_ = nullptr;
  fileLabel_ = nullptr;
}

LogWindow::LogWindow(QWidget* parent, Qt::WindowFlags flags)
  : QDialog(parent, flags),
    ui_(std::make_unique<Ui_LogWindow>())
{
  ui_->setupUi(this);
  handler_ = std::make_shared<TextEditNotifyHandler>(ui_->text, ui_->fileLabel);
  kelNotify::setNotifyHandlers(handler_);
  setFileDeletionWidgetsEnabled(false);
  connect(ui_->stopButton, &QPushButton::clicked, this, &LogWindow::stopProcessRequested);
}

LogWindow::~LogWindow()
{
  handler_->detach();
}

void LogWindow::setFileDeletionWidgetsEnabled(bool flag)
{
  if (flag && kelNotify::isNotifyEnabled(kelNotify::NOTIFY_INFO))
    kelNotify::notify(kelNotify::NOTIFY_INFO) << "If you wish to stop file removal process, press the stop button below\n";
  ui_->fileRemovalWidget->setVisible(flag);
}

ValidationWindow::ValidationWindow(QWidget* parent, Qt::WindowFlags flags)
  : QDialog(parent, flags),
    ui_(std::make_unique<Ui_LogWindow>())
{
  ui_->setupUi(this);
  ui_->fileRemovalWidget->hide();
  setWindowIcon(QIcon(QStringLiteral(":/userSetup/images/Check In.png")));
  setWindowTitle(tr("Validation Results"));
}

ValidationWindow::~ValidationWindow() = default;

void ValidationWindow::loadReport(const ValidationReport& report)
{
  firstSection_ = true;
  describeFiles_(tr("Missing Files"), report.missingFiles());
  describeFiles_(tr("Extra Files"), report.extraFiles());
  describeFiles_(tr("Modified Files"), report.modifiedFiles());
  if (!report.hasChanges())
    append_(BOLD_WEIGHT, tr("No file modification detected."));
  if (report.wasCanceled())
    append_(BOLD_WEIGHT, tr("\nOperation canceled, results are incomplete."));
}

void ValidationWindow::describeFiles_(const QString& title, const QStringList& files)
{
  if (files.isEmpty())
    return;
  if (!firstSection_)
    ui_->text->append(QString());
  firstSection_ = false;
  append_(BOLD_WEIGHT, title);
  for (const QString& file : files)
    append_(NORMAL_WEIGHT, file);
}

void ValidationWindow::append_(int weight, const QString& paragraph)
{
  ui_->text->setFontWeight(weight);
  ui_->text->append(paragraph);
}

}
