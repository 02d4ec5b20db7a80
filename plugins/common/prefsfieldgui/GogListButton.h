#pragma once

#include <memory>
#include <QPushButton>
#include <QStringList>
#include "utils/qt/EditorFactories.h"

class QDialog;
class QListWidget;

namespace Orvane::Dictionary
{

/// Where the overlay-file dialog remembers its directory, and where it starts before that.
extern const char* const LAST_FILE_SETTING_NAME;
extern const char* const LAST_FILE_SETTING_VALUE;

/**
 * The editor of a list of overlay files: a button "Edit..." that opens a list window in which
 * files are added through a file dialog and removed. Every change is announced at once. A path
 * that holds a comma is refused when it is added, since the list travels as one text joined with
 * commas.
 */
class GogListButton : public QPushButton
{
  Q_OBJECT

public:
  /// The list window takes `title` as its title and `parent` as its parent.
  GogListButton(const QString& title, QWidget* parent);
  ~GogListButton() override;

  /// Replaces the list with the paths, empty ones skipped.
  void setListValue(const QStringList& paths);

  /// The list window and its list, for tests.
  QDialog* popup() const { return popup_.get(); }
  QListWidget* listWidget() const { return list_; }

signals:
  /// The paths of the list from top to bottom after an edit.
  void valueChanged(const QStringList& paths);

private slots:
  void addPressed_();
  void removePressed_();
  void removeAllPressed_();
  void showPopup_();

private:
  QStringList paths_() const;

  std::unique_ptr<QDialog> popup_;
  QListWidget* list_ = nullptr;
};

/// Makes GogListButton editors of string properties that hold overlay paths joined with commas.
class GogListWidgetFactory : public UTILS::KvsEditorFactoryImpl
{
  Q_OBJECT

public:
  explicit GogListWidgetFactory(QObject* parent = nullptr);

protected:
  void setWidgetValue(QWidget* editor, const QVariant& value) override;
  QWidget* createLocalEditor(QtVariantPropertyManager* manager, QtProperty* property, QWidget* parent) override;

private slots:
  void valueChanged_(const QStringList& paths);
};

}
