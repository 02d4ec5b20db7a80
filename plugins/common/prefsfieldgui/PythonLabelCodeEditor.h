#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QSize>
#include <QString>
#include "plugins/common/prefsfieldgui/PropertyBrowserMgr.h"
#include "utils/qt/EditorFactories.h"

class QDialog;
namespace kelData { class DataStore; }
namespace UTILS { class Ui_PythonCodeEditor; }

namespace Orvane::Dictionary
{

class SelectionsProvider;

/// Settings key under which the script dialog's code editor remembers its load and save directory.
extern const char* const REGISTRY_KEY;
/// File filters of the code editor's load and save dialogs, one a line.
extern const char* const SCRIPT_FILE_PATTERN;
/// Names of the template groups (translated in the QObject context).
extern const char* const ENTITY_ID_STR;
extern const char* const GEN_DATA_STR;
extern const char* const CAT_DATA_STR;
extern const char* const DATA_TAB_STR;
extern const char* const FORMAT_STR;
extern const char* const CACHE_STR;
extern const char* const OTHER_STR;
/// The size of the script dialog when the editor is shown.
extern const QSize DEFAULT_SIZE;

/// The text as the contents of a single-quoted Python string literal: backslashes, quotes and line
/// breaks are escaped, so that a name from a scenario file can neither end the literal nor the line.
QString pythonStringContents(const QString& text);

/**
 * The editor of a label-code field: a flat button showing the script, and a separate dialog with
 * a code editor, templates of ready-made scripts (with the generic-data keys, category names and
 * data-table names of the selected entities) and the selected entity's name. OK and Apply hand the
 * script on through pythonCodeChanged. The dialog opens when the editor is made and at each click.
 */
class PythonLabelCodeEditor : public QPushButton
{
  Q_OBJECT

public:
  explicit PythonLabelCodeEditor(QWidget* parent);
  ~PythonLabelCodeEditor() override;

  /// Shows the code on the button and in the code editor, unmodified.
  void setPythonCode(const QString& code);
  /// Shows the entity's name (or the count of entities) and rebuilds the templates for them; the store may be null.
  void setSelectedEntities(const kelData::DataStore* store, const QList<uint64_t>& ids);
  /// Gives the dialog its default size when the button becomes visible.
  void setVisible(bool visible) override;

  /// The script dialog, owned by the editor.
  QDialog* dialog() const { return dialog_.get(); }
  /// The dialog's form.
  const UTILS::Ui_PythonCodeEditor& form() const { return *ui_; }

signals:
  void pythonCodeChanged(const QString& code);

private slots:
  void emitAppliedChanges_();
  void setModified_(bool modified);
  void showPopup_();

private:
  /// The templates that need no selection.
  void resetTemplates_();
  void populateTemplates_(const kelData::DataStore* store, const QList<uint64_t>& ids);

  std::unique_ptr<QDialog> dialog_;
  std::unique_ptr<UTILS::Ui_PythonCodeEditor> ui_;
};

/// Makes the label-code editors of a tree's properties and keeps their selections current.
class PythonLabelCodeEditorFactory : public UTILS::KvsEditorFactoryImpl
{
  Q_OBJECT

public:
  /// The editors follow the provider's selection; it may be null.
  explicit PythonLabelCodeEditorFactory(const SelectionsProvider* selections);
  ~PythonLabelCodeEditorFactory() override;

protected:
  void setWidgetValue(QWidget* editor, const QVariant& value) override;
  QWidget* createLocalEditor(QtVariantPropertyManager* manager, QtProperty* property, QWidget* parent) override;

private slots:
  void passValueToManager_(const QString& code);
  void removeDialog_(QObject* editor);
  void syncAllDialogSelections_(const Orvane::Dictionary::SelectionsProvider& provider);

private:
  void syncSelections_(PythonLabelCodeEditor& editor) const;

  QPointer<const SelectionsProvider> selections_;
  /// The open editors, which their browser owns.
  std::set<QObject*> editors_;
};

/// The editor kind of label-code fields: a variant manager and a label-code editor factory per
/// browser, the factory following the selection of the browser's listener.
class PythonPropertyBrowserMgr : public PropertyBrowserMgr
{
protected:
  std::unique_ptr<ManagerFactoryPair> createManagerFactory_() override;
  std::unique_ptr<ManagerFactoryPair> newManagerFactoryPair_(FieldGuiUpdateListener* listener) override;

private:
  /// The listener of the latest pair request.
  QPointer<FieldGuiUpdateListener> listener_;
};

}
