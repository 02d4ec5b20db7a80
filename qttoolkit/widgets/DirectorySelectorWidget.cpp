/*
 * Joins a text field and a button, both held by a PathSelectorRow, to the directory dialog. The
 * field's text is the only record of the directory: directory() reads it, and setDirectory
 * compares with it before writing and emitting. The button and a double-click in the field both
 * lead to loadButton_, which passes its answer to setDirectory like any other caller.
 */
#include "qttoolkit/widgets/DirectorySelectorWidget.h"

#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include "qttoolkit/widgets/FileDialog.h"
#include "qttoolkit/widgets/PathSelectorRow.h"
#include "qttoolkit/console/ResourceInitializer.h"

namespace kelQt {

DirectorySelectorWidget::DirectorySelectorWidget(QWidget* parent)
  : QWidget(parent),
    registryKey_("Private/directory"),
    includeLabel_(false),
    labelText_(tr("Directory")),
    browserTitle_(tr("Select Directory"))
{
  ResourceInitializer::initialize();
  if (objectName().isEmpty())
    setObjectName("DirectorySelectorWidget");
  resize(289, 24);
  setAutoFillBackground(true);
  ui_ = std::make_unique<PathSelectorRow>(this, "directoryText", "directoryButton", tr("No Directory Selected"));
  setWindowTitle(tr("Form"));
  ui_->button()->setToolTip(tr("Display File Browser to select a directory."));

  connect(ui_->button(), &QPushButton::clicked, this, &DirectorySelectorWidget::loadButton_);
  connect(ui_->textField(), &QLineEdit::textEdited, this, &DirectorySelectorWidget::textEdited_);
  connect(ui_->textField(), &QLineEdit::editingFinished, this, &DirectorySelectorWidget::editingFinished_);
  ui_->textField()->setReadOnly(true);
  // The double-click reaches the field, not this widget, so eventFilter has to watch it there.
  ui_->textField()->installEventFilter(this);
}

// Defined here, where PathSelectorRow is complete, as unique_ptr needs the full type to delete it.
DirectorySelectorWidget::~DirectorySelectorWidget()
{
}

bool DirectorySelectorWidget::includeLabel() const
{
  return includeLabel_;
}

void DirectorySelectorWidget::setIncludeLabel(bool includeLabel)
{
  includeLabel_ = includeLabel;
  ui_->setLabelIncluded(includeLabel_, labelText_, false);
}

QString DirectorySelectorWidget::label() const
{
  return labelText_;
}

void DirectorySelectorWidget::setLabel(const QString& label)
{
  labelText_ = label;
  ui_->setLabelText(labelText_);
}

QString DirectorySelectorWidget::browserTitle() const
{
  return browserTitle_;
}

void DirectorySelectorWidget::setBrowserTitle(const QString& title)
{
  browserTitle_ = title;
}

QString DirectorySelectorWidget::registryKey() const
{
  return registryKey_;
}

void DirectorySelectorWidget::setRegistryKey(const QString& key)
{
  registryKey_ = key;
}

QString DirectorySelectorWidget::defaultPath() const
{
  return defaultPath_;
}

void DirectorySelectorWidget::setDefaultPath(const QString& path)
{
  defaultPath_ = path;
}

QString DirectorySelectorWidget::directory() const
{
  return ui_->textField()->text();
}

bool DirectorySelectorWidget::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == ui_->textField() && event->type() == QEvent::MouseButtonDblClick && ui_->textField()->isEnabled())
  {
    loadButton_();
    // Keeps the double-click from the field, which would otherwise select a word.
    return true;
  }
  return false;
}

void DirectorySelectorWidget::setDirectory(const QString& dir)
{
  const QString nativeDir = QDir::toNativeSeparators(dir);
  // Compares after the conversion, so the spelling of separators does not count: on Windows,
  // "C:/data" given while "C:\data" is shown emits nothing.
  if (nativeDir == ui_->textField()->text())
    return;
  ui_->textField()->setText(nativeDir);
  emit directoryChanged(nativeDir);
}

void DirectorySelectorWidget::loadButton_()
{
  // Handed over at each opening rather than in the setters, so the key and default path may be set
  // in either order beforehand.
  if (!defaultPath_.isEmpty())
    FileDialog::setRegistryDir(registryKey_, defaultPath_, false);
  const QString dir = FileDialog::findDirectory(this, browserTitle_, registryKey_, QFileDialog::Options());
  // An empty answer keeps the present directory and emits nothing.
  if (!dir.isEmpty())
    setDirectory(dir);
}

void DirectorySelectorWidget::editingFinished_()
{
  ui_->showEdited();
  setDirectory(ui_->textField()->text());
}

void DirectorySelectorWidget::textEdited_()
{
  ui_->showEditing();
}

}
