/*
 * Edits a label script in a dialog that belongs to a flat button. PythonLabelCodeEditorFactory
 * makes the editors, loads the property's text into them and passes an applied script on to the
 * property manager. Edits stay in the dialog until Apply or OK emits pythonCodeChanged;
 * setModified_ keeps the buttons in step with the code widget. The factory also follows the
 * SelectionsProvider and hands each living editor the data store and the selected ids, from which
 * populateTemplates_ offers ready-made calls with the names found there. PythonPropertyBrowserMgr
 * supplies the factory with the listener's selections.
 */
#include "plugins/common/prefsfieldgui/PythonLabelCodeEditor.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFont>
#include <QLabel>
#include "kelData/CategoryDataSlice.h"
#include "kelData/DataStore.h"
#include "kelData/DataStoreHelpers.h"
#include "kelData/DataTable.h"
#include "kelData/DataTableManager.h"
#include "kelData/GenericDataSlice.h"
#include "kelData/TableList.h"
#include "plugins/common/prefsfieldgui/SelectionsProvider.h"
#include "utils/qt/BriskPythonSyntaxHighlighter.h"
#include "utils/qt/CodeEditorWidget.h"
#include "ui_PythonCodeEditor.h"

namespace Orvane::Dictionary
{

const char* const REGISTRY_KEY = "/Private/PrefsTool_LabelCodeEditor_Key";
const char* const SCRIPT_FILE_PATTERN = "Python Script (*.py)\nText File (*.txt)\nAll files (*)";
// QT_TRANSLATE_NOOP just marks the texts for the translation tools; they are translated at each
// use by QObject::tr, whose context must be this same "QObject".
const char* const ENTITY_ID_STR = QT_TRANSLATE_NOOP("QObject", "Entity ID");
const char* const GEN_DATA_STR = QT_TRANSLATE_NOOP("QObject", "Generic Data");
const char* const CAT_DATA_STR = QT_TRANSLATE_NOOP("QObject", "Category Data");
const char* const DATA_TAB_STR = QT_TRANSLATE_NOOP("QObject", "Data Tables");
const char* const FORMAT_STR = QT_TRANSLATE_NOOP("QObject", "Format");
const char* const CACHE_STR = QT_TRANSLATE_NOOP("QObject", "Global Cache");
const char* const OTHER_STR = QT_TRANSLATE_NOOP("QObject", "Other Examples");
const QSize DEFAULT_SIZE(600, 350);

namespace
{

/// Table names that begin so belong to the system, not to the user.
const QString INTERNAL_TABLE_PREFIX = "__Internal_";

/// The words of the label scripts' own functions and objects, shown in bold green.
const char* const CUSTOM_KEYWORDS[] = {"categoryData", "genericData", "dataTable", "id", "point", "Format.altitude",
  "Format.angle", "Format.distance", "Format.latitude", "Format.longitude", "Format.speed", "Format.time"};

/// Adds the names of an owner's tables, leaving out the system's own.
class CollectTables : public kelData::TableList::Visitor
{
public:
  explicit CollectTables(std::set<QString>& names)
    : names_(names)
  {
  }

  void visit(kelData::DataTable* table) override
  {
    const QString name = QString::fromStdString(table->tableName());
    // The test is case-sensitive and looks at the start alone: "__Internal_Log" is left out,
    // "My__Internal_Log" is kept.
    if (!name.startsWith(INTERNAL_TABLE_PREFIX))
      names_.insert(name);
  }

private:
  std::set<QString>& names_;
};

/// Adds the category names of every record.
class CollectCategories : public kelData::VisitableDataSlice<kelData::CategoryData>::Visitor
{
public:
  explicit CollectCategories(std::set<QString>& names)
    : names_(names)
  {
  }

  void operator()(const kelData::CategoryData* record) override
  {
    for (const kelData::CategoryData::Entry& entry : record->entry())
      names_.insert(QString::fromStdString(entry.key()));
  }

private:
  std::set<QString>& names_;
};

}

// Escapes the text for a single-quoted Python literal. Each input character is handled once, so a
// backslash added for one is not escaped again. The four escaped characters would otherwise change
// or break the literal; a double quote needs nothing between single quotes. Bob's becomes Bob\'s,
// and a\b becomes a\\b.
QString pythonStringContents(const QString& text)
{
  QString escaped;
  escaped.reserve(text.size());
  for (const QChar character : text)
  {
    switch (character.unicode())
    {
    case '\\': escaped += "\\\\"; break;
    case '\'': escaped += "\\'"; break;
    case '\n': escaped += "\\n"; break;
    case '\r': escaped += "\\r"; break;
    default: escaped += character; break;
    }
  }
  return escaped;
}

// The dialog is a child of the button's parent, not of the button, and it is shown before the
// constructor returns, so making an editor opens its window at once.
PythonLabelCodeEditor::PythonLabelCodeEditor(QWidget* parent)
  : QPushButton(parent),
    dialog_(new QDialog(parent, Qt::WindowCloseButtonHint)),
    ui_(std::make_unique<UTILS::Ui_PythonCodeEditor>())
{
  setFlat(true);
  setStyleSheet("text-align: left");
  dialog_->setAcceptDrops(true);
  ui_->setupUi(dialog_);

  UTILS::CodeEditorWidget* code = ui_->codeEditorWidget;
  code->setPlaceholderText(tr("# Type Python Code for Custom Label, e.g:") + "\nreturn 'Python Label'");
  setText(code->toPlainText());
  QFont font("Monospace");
  // Where no family named "Monospace" is installed, the style hint makes Qt look for a fixed-pitch
  // font instead.
  font.setStyleHint(QFont::TypeWriter, QFont::PreferDefault);
  code->setCodeFont(font);
  code->setRegistryKey(REGISTRY_KEY);
  code->setFilePattern(SCRIPT_FILE_PATTERN);
  // As event filter, the code widget sees the dialog's events before the dialog does, including
  // the drops accepted above.
  dialog_->installEventFilter(code);

  auto highlighter = std::make_unique<UTILS::BriskPythonSyntaxHighlighter>();
  for (const char* keyword : CUSTOM_KEYWORDS)
    highlighter->registerCustomKeyword(keyword, "green", "bold");
  code->setSyntaxHighlighter(std::move(highlighter));

  resetTemplates_();

  connect(ui_->buttonBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
    &PythonLabelCodeEditor::emitAppliedChanges_);
  connect(ui_->buttonBox->button(QDialogButtonBox::Ok), &QPushButton::clicked, this,
    &PythonLabelCodeEditor::emitAppliedChanges_);
  // Qt calls slots in the order of connection, so the script is emitted before the dialog closes.
  connect(ui_->buttonBox->button(QDialogButtonBox::Ok), &QPushButton::clicked, dialog_, &QDialog::accept);
  connect(ui_->buttonBox->button(QDialogButtonBox::Cancel), &QPushButton::clicked, dialog_, &QDialog::reject);
  connect(this, &QPushButton::clicked, this, &PythonLabelCodeEditor::showPopup_);
  connect(code, &UTILS::CodeEditorWidget::modificationChanged, this, &PythonLabelCodeEditor::setModified_);

  setModified_(false);
  showPopup_();
}

PythonLabelCodeEditor::~PythonLabelCodeEditor()
{
  // Qt would delete the dialog with the parent widget; without this line it would stay behind when
  // the button alone is deleted.
  delete dialog_;
}

// Loads a script without emitting pythonCodeChanged, so a value coming from the property is not
// sent back as an edit. The modified state is cleared last, because replacing the text can itself
// count as a modification.
void PythonLabelCodeEditor::setPythonCode(const QString& code)
{
  setText(code);
  ui_->codeEditorWidget->setText(code);
  setModified_(false);
}

// Names the selection in the dialog and rebuilds the templates for it: one id shows the entity's
// name, three show "3 selections", and no ids or no store show "N/A".
void PythonLabelCodeEditor::setSelectedEntities(const kelData::DataStore* store, const QList<uint64_t>& ids)
{
  if (store && ids.size() == 1)
    ui_->selectedEntityLabel->setText(
      QString::fromStdString(kelData::DataStoreHelpers::nameOrAliasFromId(ids.front(), store, false)));
  else if (store && !ids.isEmpty())
    ui_->selectedEntityLabel->setText(tr("%1 selections").arg(ids.size()));
  else
    ui_->selectedEntityLabel->setText(tr("N/A"));
  populateTemplates_(store, ids);
}

void PythonLabelCodeEditor::setVisible(bool visible)
{
  // A repeated show returns here and so does not undo a size the user gave the dialog.
  if (visible == isVisible())
    return;
  if (visible)
    dialog_->resize(DEFAULT_SIZE);
  QPushButton::setVisible(visible);
}

void PythonLabelCodeEditor::emitAppliedChanges_()
{
  // Cleared before the signal, so that a receiver finds the editor already in its applied state.
  setModified_(false);
  emit pythonCodeChanged(ui_->codeEditorWidget->toPlainText());
}

// Sets every sign of the modified state together, with the button's text taken from the code
// widget. The widget's own flag is set too, because the call also comes from an apply or a load
// and not just from the widget's signal.
void PythonLabelCodeEditor::setModified_(bool modified)
{
  setText(ui_->codeEditorWidget->toPlainText());
  setWindowModified(modified);
  ui_->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(modified);
  ui_->buttonBox->button(QDialogButtonBox::Apply)->setEnabled(modified);
  ui_->codeEditorWidget->setModified(modified);
}

void PythonLabelCodeEditor::showPopup_()
{
  // show does not wait for the dialog to close, so the constructor can end with this call; raise
  // brings a dialog that is already open to the front.
  dialog_->show();
  dialog_->raise();
  ui_->codeEditorWidget->setTextFocus();
}

void PythonLabelCodeEditor::resetTemplates_()
{
  UTILS::CodeEditorWidget* code = ui_->codeEditorWidget;
  // Clearing first makes the function repeatable: populateTemplates_ calls it for each new
  // selection, and the names of the previous one go away with the rest.
  code->clearTemplates();
  code->addTemplate(QObject::tr(ENTITY_ID_STR), "# Return the ID of the entity\nreturn id");
  code->addTemplate(QObject::tr(GEN_DATA_STR), "return genericData('Tag Name')");
  code->addTemplate(QObject::tr(CAT_DATA_STR), "return categoryData('Category Name')");
  code->addTemplate(QObject::tr(DATA_TAB_STR), "return dataTable('Table Name', 0)");

  const QString format = QObject::tr(FORMAT_STR);
  code->addTemplate(format, tr("Altitude (default)"),
    "# Altitude for a platform point using default formatting\nreturn Format.altitude(point.position.z)");
  code->addTemplate(format, tr("Altitude (specified)"),
    "# Altitude for a platform point using specified formatting\n"
    "return Format.altitude(point.position.z, Format.CU_METERS, 1)");
  code->addTemplate(format, tr("Angle"),
    "# Angle for beam point using default formatting\nreturn Format.angle(point.azimuth, Format.CU_ANGFORMAT_360)");
  code->addTemplate(format, tr("Distance (default)"),
    "# Distance using default formatting\nreturn Format.distance(20.0)");
  code->addTemplate(format, tr("Distance (specified)"),
    "# Distance using specified formatting\nreturn Format.distance(20.0, Format.CU_METERS, 3)");
  code->addTemplate(format, tr("Latitude"),
    "# Latitude for a platform point using default formatting\nreturn Format.latitude(point.position.x)");
  code->addTemplate(format, tr("Longitude"),
    "# Longitude for a platform point using default formatting\nreturn Format.longitude(point.position.y)");
  code->addTemplate(format, tr("MGRS"),
    "# MGRS for a platform point\nreturn 'MGRS = ' + Format.mgrs(point.position.x, point.position.y)");
  // The speed is the length of the velocity vector: components 3, 4 and 0 give (9 + 16 + 0) ** 0.5
  // = 5.
  code->addTemplate(format, tr("Speed"),
    "# Speed for a platform point using default formatting\n"
    "vx = point.velocity.x\n"
    "vy = point.velocity.y\n"
    "vz = point.velocity.z\n"
    "return Format.speed((vx * vx + vy * vy + vz * vz) ** 0.5)");
  code->addTemplate(format, tr("Course"),
    "# Course for a platform point using default formatting\n"
    "return Format.angle(point.orientation.x, Format.CU_ANGFORMAT_360)");
  code->addTemplate(format, tr("Pitch"),
    "# Pitch for a platform point using default formatting\n"
    "return Format.angle(point.orientation.y, Format.CU_ANGFORMAT_90)");
  code->addTemplate(format, tr("Time"), "# Time for any point using default formatting\nreturn Format.time(point.time)");

  const QString cache = QObject::tr(CACHE_STR);
  code->addTemplate(cache, tr("Add to Cache"), "# Add an entry to the cache\nGlobalCache['MyKey'] = 'MyValue'");
  code->addTemplate(cache, tr("Get Cache Entry"), "# Get and return an entry from the cache\nreturn GlobalCache['MyKey']");

  const QString other = QObject::tr(OTHER_STR);
  // The escape sequence itself, which the template shows: a line break would end the literal.
  code->addTemplate(other, tr("Escape Characters"), "return 'My Platform\\nNext Line'");
  code->addTemplate(other, tr("Concatenating Strings"), "return 'Affinity: ' + categoryData('Affinity')");
  code->addTemplate(other, tr("Multiple Calls"), "return categoryData('Affinity') + ' ' + genericData('Epoch Time')");
  // The C++ text "\\\n" yields a backslash and a real line break, Python's line continuation,
  // whereas the escape example above yields a backslash and the letter n.
  code->addTemplate(other, tr("Code Line Continuation"),
    "return categoryData('Affinity') + ' ' + \\\n  genericData('Epoch Time')");
  code->addTemplate(other, tr("Temporary Variables"),
    "affinity = categoryData('Affinity')\nreturn 'Affinity: ' + affinity");
}

void PythonLabelCodeEditor::populateTemplates_(const kelData::DataStore* store, const QList<uint64_t>& ids)
{
  resetTemplates_();
  // Without a store or a selection the fixed examples remain.
  if (!store || ids.isEmpty())
    return;
  UTILS::CodeEditorWidget* code = ui_->codeEditorWidget;
  // Each name goes into a string literal of the script, escaped: names come from scenario files.
  const auto addTemplates = [code](const char* group, const std::set<QString>& names, const QString& pattern) {
    // The group text is translated just as in resetTemplates_, so both functions name the same
    // groups. A tag called Bob's gives return genericData('Bob\'s').
    for (const QString& name : names)
      code->addTemplate(QObject::tr(group), name, pattern.arg(pythonStringContents(name)));
  };

  // The set offers a name shared by several entities once, and in sorted order.
  std::set<QString> names;
  for (const uint64_t id : ids)
  {
    // Tags come from the slice's current record alone; an entity without a slice or a current
    // record adds none.
    const kelData::GenericDataSlice* slice = store->genericDataSlice(id);
    const kelData::GenericData* current = slice ? slice->current() : nullptr;
    if (!current)
      continue;
    for (const kelData::GenericData::Entry& entry : current->entry())
      names.insert(QString::fromStdString(entry.key()));
  }
  addTemplates(GEN_DATA_STR, names, "return genericData('%1')");

  // The set is reused for each kind of name; without clearing it, generic data tags would be
  // offered as categories. The collectors hold a reference to it, so it must outlive them.
  names.clear();
  CollectCategories categories(names);
  for (const uint64_t id : ids)
  {
    if (const kelData::CategoryDataSlice* slice = store->categoryDataSlice(id))
      slice->visit(&categories);
  }
  addTemplates(CAT_DATA_STR, names, "return categoryData('%1')");

  names.clear();
  CollectTables tables(names);
  for (const uint64_t id : ids)
  {
    if (const kelData::TableList* list = store->dataTableManager().tablesForOwner(id))
      list->acceptTables(tables);
  }
  addTemplates(DATA_TAB_STR, names, "return dataTable('%1', 0)");
}

PythonLabelCodeEditorFactory::PythonLabelCodeEditorFactory(const SelectionsProvider* selections)
  : selections_(selections)
{
  // Without a provider nothing is followed, and syncSelections_ reports an empty selection. With
  // this as the receiver, Qt drops the connection when either object goes.
  if (selections_)
    connect(selections_, &SelectionsProvider::selectionChanged, this,
      &PythonLabelCodeEditorFactory::syncAllDialogSelections_);
}

// The editors belong to their browser; they only stop being followed.
PythonLabelCodeEditorFactory::~PythonLabelCodeEditorFactory() = default;

void PythonLabelCodeEditorFactory::setWidgetValue(QWidget* editor, const QVariant& value)
{
  if (auto* labelEditor = qobject_cast<PythonLabelCodeEditor*>(editor))
    labelEditor->setPythonCode(value.toString());
}

QWidget* PythonLabelCodeEditorFactory::createLocalEditor(QtVariantPropertyManager* manager, QtProperty* property,
  QWidget* parent)
{
  auto* editor = new PythonLabelCodeEditor(parent);
  editor->setPythonCode(manager->value(property).toString());
  syncSelections_(*editor);
  connect(editor, &PythonLabelCodeEditor::pythonCodeChanged, this, &PythonLabelCodeEditorFactory::passValueToManager_);
  // Stored as a QObject pointer, the form in which destroyed hands it back. Without the removal
  // connected below, syncAllDialogSelections_ would use a dangling pointer.
  editors_.insert(editor);
  connect(editor, &QObject::destroyed, this, &PythonLabelCodeEditorFactory::removeDialog_);
  return editor;
}

void PythonLabelCodeEditorFactory::passValueToManager_(const QString& code)
{
  setManagerValues(QVariant(code));
}

void PythonLabelCodeEditorFactory::removeDialog_(QObject* editor)
{
  // Just the address is used: when destroyed is emitted, the derived parts of the editor are
  // already torn down.
  editors_.erase(editor);
}

void PythonLabelCodeEditorFactory::syncAllDialogSelections_(const SelectionsProvider&)
{
  // The set is filled in createLocalEditor alone, with editors of this one type, which makes the
  // static cast valid.
  for (QObject* editor : editors_)
    syncSelections_(*static_cast<PythonLabelCodeEditor*>(editor));
}

void PythonLabelCodeEditorFactory::syncSelections_(PythonLabelCodeEditor& editor) const
{
  if (selections_)
    editor.setSelectedEntities(selections_->dataStore(), selections_->selectedItems());
  else
    editor.setSelectedEntities(nullptr, QList<uint64_t>());
}

std::unique_ptr<PropertyBrowserMgr::ManagerFactoryPair> PythonPropertyBrowserMgr::createManagerFactory_()
{
  return std::make_unique<ManagerFactoryPair>(std::make_unique<QtVariantPropertyManager>(),
    std::make_unique<PythonLabelCodeEditorFactory>(listener_ ? listener_->currentSelections() : nullptr));
}

std::unique_ptr<PropertyBrowserMgr::ManagerFactoryPair> PythonPropertyBrowserMgr::newManagerFactoryPair_(
  FieldGuiUpdateListener* listener)
{
  // Stored before the base call, which runs createManagerFactory_: that takes no argument and
  // reads listener_ to find the selections. In the other order the factory would get those of an
  // earlier browser's listener, or none.
  listener_ = listener;
  return PropertyBrowserMgr::newManagerFactoryPair_(listener);
}

}
