// The label-script editor: names from the store put into the templates' string literals escaped,
// the templates and the selected-entity label following the selection, Apply, OK and Cancel, and
// the editor kind that opens one editor per property and passes applied scripts to the tree.

#include <memory>
#include <gtest/gtest.h>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QStandardItemModel>
#include <QTreeView>
#include "kelData/DataTableManager.h"
#include "kelData/kelData.pb.h"
#include "kelData/MemoryDataStore.h"
#include "plugins/common/prefsdictionary/FieldAdapter.h"
#include "plugins/common/prefsdictionary/VariableToString.h"
#include "plugins/common/prefsfieldgui/FieldGroupManager.h"
#include "plugins/common/prefsfieldgui/FieldGuiFactory.h"
#include "plugins/common/prefsfieldgui/PythonLabelCodeEditor.h"
#include "plugins/common/prefsfieldgui/SelectionsProvider.h"
#include "qtpropertybrowser/QtTreePropertyBrowser.h"
#include "utils/qt/CodeEditorWidget.h"
#include "ui_PythonCodeEditor.h"
#include "testing/QtTestApplication.h"

namespace
{

namespace D = Orvane::Dictionary;

/// The templates of an editor: "group/name" (or "name" at the top level) to code.
std::map<QString, QString> templates(const D::PythonLabelCodeEditor& editor)
{
  // The tree is looked up by its object name inside the code editor widget, so renaming it there
  // breaks both helpers.
  const auto* tree = editor.form().codeEditorWidget->findChild<QTreeView*>("templateTree");
  const auto* model = qobject_cast<const QStandardItemModel*>(tree->model());
  std::map<QString, QString> found;
  for (int row = 0; row < model->rowCount(); ++row)
  {
    const QStandardItem* group = model->item(row);
    // A top-level row counts as a template only when it carries code. A row can be both template
    // and group: "Generic Data" has its own code and also gives keys such as "Generic
    // Data/Callsign".
    if (group->data(Qt::UserRole).isValid())
      found[group->text()] = group->data(Qt::UserRole).toString();
    for (int child = 0; child < group->rowCount(); ++child)
      found[group->text() + "/" + group->child(child)->text()] = group->child(child)->data(Qt::UserRole).toString();
  }
  return found;
}

/// The names of a group's templates, in their order.
QStringList groupNames(const D::PythonLabelCodeEditor& editor, const QString& group)
{
  // Unlike the map that templates() returns, this list keeps the row order and would show a name
  // that is listed twice.
  const auto* tree = editor.form().codeEditorWidget->findChild<QTreeView*>("templateTree");
  const auto* model = qobject_cast<const QStandardItemModel*>(tree->model());
  QStringList names;
  // findItems matches the whole text of top-level rows by default, so an unknown group gives an
  // empty list.
  for (const QStandardItem* item : model->findItems(group))
  {
    for (int child = 0; child < item->rowCount(); ++child)
      names.append(item->child(child)->text());
  }
  return names;
}

/// A fixed selection that announces changes when told.
class FixedSelections : public D::SelectionsProvider
{
public:
  kelData::DataStore* dataStore() const override { return store; }
  QList<uint64_t> selectedItems() const override { return ids; }
  // The ids are stored before the signal goes out, so a receiver that asks selectedItems() while
  // handling it gets the new selection.
  void select(const QList<uint64_t>& selected)
  {
    ids = selected;
    emitSelectionChanged_();
  }

  kelData::DataStore* store = nullptr;
  QList<uint64_t> ids;
};

/// A listener with a selection, recording the values that reach it.
class SelectionsListener : public D::FieldGuiUpdateListener
{
public:
  // The provider is borrowed and must outlive the listener.
  explicit SelectionsListener(const D::SelectionsProvider* selections)
    : selections_(selections)
  {
  }
  const D::SelectionsProvider* currentSelections() const override { return selections_; }
  void onValueChanged(QtProperty*, const QVariant& value) override { values.append(value); }

  QVariantList values;

private:
  const D::SelectionsProvider* selections_;
};

/// Two platforms with generic data, categories and tables.
class PythonLabelCodeEditorTest : public ::testing::Test
{
protected:
  PythonLabelCodeEditorTest()
  {
    // The names are committed before the helpers below run, as each helper opens a transaction of
    // its own.
    kelData::DataStore::Transaction txn;
    first_ = store_.addPlatform(&txn)->id();
    store_.mutable_commonPrefs(first_, &txn)->set_name("Eagle");
    second_ = store_.addPlatform(&txn)->id();
    store_.mutable_commonPrefs(second_, &txn)->set_name("Hawk");
    txn.commit();
    addGeneric(first_, "Callsign");
    // The key holds a single quote and one backslash, the two characters that need escaping inside
    // a single-quoted Python literal.
    addGeneric(first_, "O'Brien\\Tag");
    addGeneric(second_, "Callsign");
    addGeneric(second_, "Fuel");
    addCategory(first_, "Affinity", 0.0);
    addCategory(second_, "Affinity", 0.0);
    // A category known only at a later time is a category of the entity too.
    addCategory(second_, "Mission", 5.0);
    // Only the second name starts with the internal prefix and must stay out of the templates; the
    // third has the same text further in and must be offered.
    for (const char* table : {"Tracks", "__Internal_Shapes", "My__Internal_Notes"})
      store_.dataTableManager().addTable(first_, table, nullptr);
    // At time 1.0 the data set at 0.0 is in force, while the "Mission" category at 5.0 still lies
    // ahead.
    store_.update(1.0);
  }

  void addGeneric(kelData::ObjectId id, const std::string& key)
  {
    kelData::DataStore::Transaction txn;
    kelData::GenericData* data = store_.addGenericData(id, &txn);
    data->set_time(0.0);
    kelData::GenericData::Entry* entry = data->add_entry();
    entry->set_key(key);
    entry->set_value("1");
    txn.commit();
  }

  // The value is the same for every category, because the tests look only at the names.
  void addCategory(kelData::ObjectId id, const std::string& name, double time)
  {
    kelData::DataStore::Transaction txn;
    kelData::CategoryData* data = store_.addCategoryData(id, &txn);
    data->set_time(time);
    kelData::CategoryData::Entry* entry = data->add_entry();
    entry->set_key(name);
    entry->set_value("Friendly");
    txn.commit();
  }

  QWidget parent_;
  kelData::MemoryDataStore store_;
  kelData::ObjectId first_ = 0;
  kelData::ObjectId second_ = 0;
};

TEST(PythonStringContentsTest, NamesCannotEndTheLiteralOrTheLine)
{
  // The contents are meant to stand between single quotes, so double quotes pass unchanged while
  // line breaks become backslash sequences. A backslash followed by a quote must give four
  // characters, each of the two with its own backslash. Escaping quotes first and backslashes
  // afterwards would double the added backslash and let the quote end the literal.
  const struct
  {
    const char* name;
    const char* contents;
  } cases[] = {
    {"Callsign", "Callsign"},
    {"O'Brien", "O\\'Brien"},
    {"C:\\data", "C:\\\\data"},
    {"\\'", "\\\\\\'"},
    {"a')\nimport os\n#", "a\\')\\nimport os\\n#"},
    {"line\r\nend", "line\\r\\nend"},
    {"\"double\"", "\"double\""},
    {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(QString(c.contents), D::pythonStringContents(c.name)) << c.name;
  // The two UTF-8 bytes decode to one non-ASCII letter, which passes through untouched; only the
  // quote gains a backslash.
  EXPECT_EQ(QString::fromUtf8("Gr\xC3\xBC\\'n"), D::pythonStringContents(QString::fromUtf8("Gr\xC3\xBC'n")));
}

TEST_F(PythonLabelCodeEditorTest, TheFixedTemplatesNeedNoSelection)
{
  D::PythonLabelCodeEditor editor(&parent_);
  // Building the editor opens its dialog at once, with no click needed.
  EXPECT_TRUE(editor.dialog()->isVisible());
  EXPECT_EQ("N/A", editor.form().selectedEntityLabel->text());
  const auto fixed = templates(editor);
  // Without a selection the map holds just the built-in templates, so adding or removing one means
  // changing this number.
  EXPECT_EQ(23u, fixed.size());
  EXPECT_EQ("# Return the ID of the entity\nreturn id", fixed.at("Entity ID"));
  EXPECT_EQ("return genericData('Tag Name')", fixed.at("Generic Data"));
  EXPECT_EQ("return dataTable('Table Name', 0)", fixed.at("Data Tables"));
  EXPECT_EQ("# Speed for a platform point using default formatting\nvx = point.velocity.x\nvy = point.velocity.y\n"
            "vz = point.velocity.z\nreturn Format.speed((vx * vx + vy * vy + vz * vz) ** 0.5)",
    fixed.at("Format/Speed"));
  // The expected script has a real backslash followed by a real line break, which is Python's line
  // continuation.
  EXPECT_EQ("return categoryData('Affinity') + ' ' + \\\n  genericData('Epoch Time')",
    fixed.at("Other Examples/Code Line Continuation"));
  // Here the backslash and the n stay two characters in the script, so that Python makes the line
  // break when the script runs.
  EXPECT_EQ("return 'My Platform\\nNext Line'", fixed.at("Other Examples/Escape Characters"));
  EXPECT_EQ("# Get and return an entry from the cache\nreturn GlobalCache['MyKey']",
    fixed.at("Global Cache/Get Cache Entry"));
  // An id without a store cannot be looked up, so the result must equal that of no selection.
  editor.setSelectedEntities(nullptr, {first_});
  EXPECT_EQ("N/A", editor.form().selectedEntityLabel->text());
  EXPECT_EQ(fixed, templates(editor));

  // The dialog takes its default size when the button is shown, and keeps another size while it stays shown.
  parent_.show();
  // A child widget becomes visible only under a visible parent, so the parent is shown first.
  // Hiding the button then makes the next setVisible(true) a real change from hidden to shown.
  editor.setVisible(false);
  editor.dialog()->resize(500, 300);
  editor.setVisible(true);
  EXPECT_EQ(QSize(600, 350), editor.dialog()->size());
  editor.dialog()->resize(500, 300);
  // The button is already visible, so this call is no new showing and the size of 500 by 300
  // stays.
  editor.setVisible(true);
  EXPECT_EQ(QSize(500, 300), editor.dialog()->size());
}

TEST_F(PythonLabelCodeEditorTest, TheSelectionsNamesBecomeEscapedTemplates)
{
  D::PythonLabelCodeEditor editor(&parent_);
  editor.setSelectedEntities(&store_, {first_});
  EXPECT_EQ("Eagle", editor.form().selectedEntityLabel->text());
  const auto one = templates(editor);
  // The tree shows the raw name and only the code is escaped: the quote becomes backslash and
  // quote, and the single backslash becomes two.
  EXPECT_EQ("return genericData('O\\'Brien\\\\Tag')", one.at("Generic Data/O'Brien\\Tag"));
  EXPECT_EQ("return dataTable('Tracks', 0)", one.at("Data Tables/Tracks"));
  // The names come sorted, not in the order of creation, since "Tracks" was added first.
  EXPECT_EQ((QStringList{"My__Internal_Notes", "Tracks"}), groupNames(editor, "Data Tables"));

  // Names shared by the entities give one template each.
  editor.setSelectedEntities(&store_, {first_, second_});
  EXPECT_EQ("2 selections", editor.form().selectedEntityLabel->text());
  // "Callsign" exists on both entities and appears once, and the merged names are sorted across
  // the entities.
  EXPECT_EQ((QStringList{"Callsign", "Fuel", "O'Brien\\Tag"}), groupNames(editor, "Generic Data"));
  EXPECT_EQ((QStringList{"Affinity", "Mission"}), groupNames(editor, "Category Data"));
  EXPECT_EQ("return categoryData('Affinity')", templates(editor).at("Category Data/Affinity"));

  // An empty selection has to take the earlier names away again, not leave them in the tree.
  editor.setSelectedEntities(&store_, {});
  EXPECT_EQ("N/A", editor.form().selectedEntityLabel->text());
  EXPECT_TRUE(groupNames(editor, "Generic Data").isEmpty());
}

TEST_F(PythonLabelCodeEditorTest, ApplyAndOkHandTheScriptOnAndCancelKeepsTheText)
{
  D::PythonLabelCodeEditor editor(&parent_);
  QStringList applied;
  QObject::connect(&editor, &D::PythonLabelCodeEditor::pythonCodeChanged,
    [&applied](const QString& code) { applied.append(code); });
  editor.setPythonCode("return 'A'");
  QDialogButtonBox* buttons = editor.form().buttonBox;
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  QPushButton* apply = buttons->button(QDialogButtonBox::Apply);
  EXPECT_EQ("return 'A'", editor.text());
  // Code set by the program counts as unmodified, so there is nothing to apply yet.
  EXPECT_FALSE(ok->isEnabled());
  EXPECT_FALSE(apply->isEnabled());

  // The text goes in at the cursor, which stands at the start after the code is set and behind the
  // insertion afterwards. That is why the later "x = 1" lands between "# typed" and the return
  // line.
  editor.form().codeEditorWidget->insertCode("# typed\n");
  EXPECT_TRUE(ok->isEnabled());
  EXPECT_TRUE(apply->isEnabled());
  EXPECT_TRUE(editor.isWindowModified());
  apply->click();
  EXPECT_EQ((QStringList{"# typed\nreturn 'A'"}), applied);
  // text() gives the applied script, and applying also resets the modified state that enables both
  // buttons.
  EXPECT_EQ("# typed\nreturn 'A'", editor.text());
  EXPECT_FALSE(ok->isEnabled());
  EXPECT_FALSE(apply->isEnabled());
  EXPECT_TRUE(editor.dialog()->isVisible());

  // Cancel closes and keeps the unapplied text, which the button shows again.
  editor.form().codeEditorWidget->insertCode("x = 1\n");
  buttons->button(QDialogButtonBox::Cancel)->click();
  EXPECT_FALSE(editor.dialog()->isVisible());
  // Cancel emits nothing, so the list still holds just the script from Apply.
  EXPECT_EQ(1, applied.size());
  editor.click();
  EXPECT_TRUE(editor.dialog()->isVisible());
  EXPECT_EQ("# typed\nx = 1\nreturn 'A'", editor.form().codeEditorWidget->toPlainText());
  // The kept text still differs from the applied script, so it can be confirmed after reopening.
  EXPECT_TRUE(ok->isEnabled());

  ok->click();
  // value(1) gives an empty string when there is no second entry, so a missing signal fails the
  // check instead of reading past the end.
  EXPECT_EQ("# typed\nx = 1\nreturn 'A'", applied.value(1));
  EXPECT_FALSE(editor.dialog()->isVisible());
}

TEST_F(PythonLabelCodeEditorTest, TheKindsEditorsFollowTheListenersSelectionAndReportAppliedScripts)
{
  // The group manager is created before the browser and destroyed after it; the inner block ends
  // the browser's life in between.
  D::FieldGroupManager::create();
  FixedSelections selections;
  selections.store = &store_;
  selections.ids = {first_};
  SelectionsListener listener(&selections);
  // The kind is shared: the string factory builds the property with it, and the test later asks
  // the same object for the editor factory.
  const auto kind = std::make_shared<D::PythonPropertyBrowserMgr>();
  const D::FieldGuiFactoryString factory(kind);
  const D::FieldAdapter field("labelPrefs.displayFields.labelCode", "Label Code", "The label's script", "", nullptr,
    D::FieldDictionary::ProtobufToString(std::make_shared<D::SimpleVariableToString>()), nullptr, kelData::ALL,
    D::FieldDictionary::SET_VALUE, false);
  {
    QtTreePropertyBrowser browser;
    QtVariantProperty* property = factory.createGuiAdapter(field, &browser,
      *kelData::PlatformPrefs::descriptor()->FindFieldByName("icon"), &listener, "Label");
    ASSERT_NE(nullptr, property);
    property->setValue("return 'B'");
    // Clears whatever setting the first value reported, so that only the applied script is
    // expected below.
    listener.values.clear();

    QtAbstractEditorFactoryBase* editors = kind->editorFactory(&browser);
    ASSERT_NE(nullptr, editors);
    auto* editor = qobject_cast<D::PythonLabelCodeEditor*>(editors->createEditor(property, &parent_));
    ASSERT_NE(nullptr, editor);
    EXPECT_EQ("return 'B'", editor->form().codeEditorWidget->toPlainText());
    // The editor takes the listener's current selection when it is created, before any change has
    // been announced.
    EXPECT_EQ("Eagle", editor->form().selectedEntityLabel->text());
    EXPECT_EQ((QStringList{"Callsign", "O'Brien\\Tag"}), groupNames(*editor, "Generic Data"));

    // The open editor has to follow the provider's signal; both its label and its template names
    // switch to the second entity.
    selections.select({second_});
    EXPECT_EQ("Hawk", editor->form().selectedEntityLabel->text());
    EXPECT_EQ((QStringList{"Callsign", "Fuel"}), groupNames(*editor, "Generic Data"));

    editor->form().codeEditorWidget->insertCode("# mine\n");
    editor->form().buttonBox->button(QDialogButtonBox::Apply)->click();
    // Exactly one value may arrive: applying a script also sets the property, and that must not
    // report the change twice.
    EXPECT_EQ((QVariantList{QString("# mine\nreturn 'B'")}), listener.values);
    EXPECT_EQ("# mine\nreturn 'B'", property->value().toString());

    // A value set from outside replaces unapplied text.
    editor->form().codeEditorWidget->insertCode("unapplied\n");
    property->setValue("return 'C'");
    EXPECT_EQ("return 'C'", editor->form().codeEditorWidget->toPlainText());
    // The incoming value becomes the new unmodified state, so OK has nothing to confirm.
    EXPECT_FALSE(editor->form().buttonBox->button(QDialogButtonBox::Ok)->isEnabled());

    // The editor goes before its factory; a later selection change reaches no editor.
    delete editor;
    selections.select({first_});
  }
  D::FieldGroupManager::destroy();
}

}
