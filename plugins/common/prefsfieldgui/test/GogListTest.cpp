// The list editor of overlay files: the list it shows for a property value, and the value that
// each add, remove and remove-all writes back into the property.

#include <memory>
#include <gtest/gtest.h>
#include <QDialog>
#include <QPointer>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include "plugins/common/prefsfieldgui/GogListButton.h"
#include "qttoolkit/widgets/FileDialog.h"
#include "qttoolkit/widgets/test/FileDialogTestSupport.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"

namespace
{

namespace D = Orvane::Dictionary;

/// An overlay-list property with its editor open under a parent widget.
class GogListFixture : public ::testing::Test
{
protected:
  // Each test calls this first, because property and button stay null until it has run. The value
  // is set before the editor is created, so the editor has to fill its list from the property's
  // current value.
  void open(const QString& value)
  {
    property = manager.addProperty(QMetaType::QString, "Overlay files");
    property->setToolTip("Attached overlay files");
    property->setValue(value);
    // A browser registers the kind's manager with its factory before it asks for editors.
    factory.addPropertyManager(&manager);
    // The two-argument createEditor belongs to the base class; calling it through a base reference
    // reaches it even where a derived overload of the same name hides it.
    QtAbstractEditorFactoryBase& base = factory;
    button = qobject_cast<D::GogListButton*>(base.createEditor(property, &parent));
    ASSERT_NE(nullptr, button);
  }

  // Reads the full paths from the items' user data, since the visible text is reworded for display
  // and is not the stored path.
  QStringList shownPaths() const
  {
    QStringList paths;
    for (int i = 0; i < button->listWidget()->count(); ++i)
      paths.append(button->listWidget()->item(i)->data(Qt::UserRole).toString());
    return paths;
  }

  // Finds the button by object name and clicks it synchronously, so its effects can be checked on
  // the next line. The name must exist in the popup, as the search result is used without a check.
  void press(const char* name) { button->popup()->findChild<QPushButton*>(name)->click(); }

  kelQtTest::ScopedFileDialogs dialogs;
  // Members are destroyed in reverse order: parent goes first and takes any child editor with it,
  // then the factory, then the manager.
  QtVariantPropertyManager manager;
  D::GogListWidgetFactory factory;
  QWidget parent;
  QtVariantProperty* property = nullptr;
  D::GogListButton* button = nullptr;
};

TEST_F(GogListFixture, ValuesBecomeListsWithoutEmptyEntries)
{
  struct Case
  {
    QString value;
    QStringList paths;
  };
  // Empty pieces between commas are dropped: the third value splits into four pieces and keeps
  // two. The fourth shows that paths differing only in case stay separate entries.
  const Case cases[] = {
    {"", {}},
    {",,,", {}},
    {"/data/a.gog,,/data/b.kml,", {"/data/a.gog", "/data/b.kml"}},
    {"/data/A.gog,/data/a.gog", {"/data/A.gog", "/data/a.gog"}},
  };
  open("/start/x.gog");
  EXPECT_EQ("Edit...", button->text());
  EXPECT_EQ(100, button->maximumWidth());
  EXPECT_EQ("Attached overlay files", button->popup()->windowTitle());
  EXPECT_EQ(QStringList{"/start/x.gog"}, shownPaths());
  for (const Case& c : cases)
  {
    // The editor is already open here, so the list has to follow changes made to the property from
    // outside.
    property->setValue(c.value);
    EXPECT_EQ(c.paths, shownPaths()) << c.value.toStdString();
  }
  property->setValue("/data/overlays/coast.gog");
  EXPECT_EQ("coast.gog path: /data/overlays", button->listWidget()->item(0)->text());
}

TEST_F(GogListFixture, AddedFilesComeFirstOnceEach)
{
  open("/data/old.gog,/data/kept.gog");
  // The answer repeats a path that is already listed. The chosen files go to the front in their
  // given order, and the older entry for /data/old.gog disappears, leaving three paths rather than
  // four.
  dialogs.dialogs->answer = QStringList{"/new/first.gog", "/data/old.gog"};
  press("addButton");
  const QStringList expected{"/new/first.gog", "/data/old.gog", "/data/kept.gog"};
  EXPECT_EQ(expected, shownPaths());
  EXPECT_EQ(expected.join(","), property->value().toString());
  ASSERT_EQ(1u, dialogs.dialogs->requests.size());
  // This refers into the request list, so it is read before the second press can add another
  // request.
  const auto& request = dialogs.dialogs->requests.front();
  EXPECT_EQ("openMany", request.kind);
  EXPECT_EQ(button->popup(), request.parent);
  EXPECT_EQ("ORVANE: Load Overlay File", request.caption);
  EXPECT_TRUE(request.filter.startsWith("All Supported GOG Formats"));
  EXPECT_FALSE(kelQt::FileDialog::getRegistryDir(D::LAST_FILE_SETTING_NAME).isEmpty());

  // A cancelled dialog adds nothing, and the list is written back unchanged.
  dialogs.dialogs->answer.clear();
  press("addButton");
  EXPECT_EQ(expected, shownPaths());
  EXPECT_EQ(expected.join(","), property->value().toString());
}

TEST_F(GogListFixture, PathsWithACommaAreRefused)
{
  open("/data/old.gog");
  // The comma separates entries in the property value, so the first path would read back as two,
  // /data/north and south.gog. Refusing it must not lose the other file of the same answer.
  dialogs.dialogs->answer = QStringList{"/data/north,south.gog", "/data/east.gog"};
  kelTest::NotifyCapture notes;
  press("addButton");
  ASSERT_EQ(1u, notes.messages().size());
  EXPECT_EQ(kelNotify::NOTIFY_WARN, notes.messages().front().severity);
  EXPECT_NE(std::string::npos, notes.text().find("/data/north,south.gog"));
  EXPECT_EQ((QStringList{"/data/east.gog", "/data/old.gog"}), shownPaths());
  EXPECT_EQ("/data/east.gog,/data/old.gog", property->value().toString());
}

TEST_F(GogListFixture, RemoveTakesTheSelectedEntriesAndRemoveAllEveryEntry)
{
  open("/data/a.gog,/data/b.gog,/data/c.gog");
  // Nothing is selected yet, so this press must leave the value as it was.
  press("removeButton");
  EXPECT_EQ("/data/a.gog,/data/b.gog,/data/c.gog", property->value().toString());
  button->listWidget()->item(1)->setSelected(true);
  press("removeButton");
  EXPECT_EQ((QStringList{"/data/a.gog", "/data/c.gog"}), shownPaths());
  EXPECT_EQ("/data/a.gog,/data/c.gog", property->value().toString());
  press("removeAllButton");
  EXPECT_TRUE(shownPaths().isEmpty());
  EXPECT_EQ("", property->value().toString());
}

TEST_F(GogListFixture, AClickShowsThePopupWhichDiesWithTheButton)
{
  open("");
  button->click();
  // A QPointer turns null when its object is destroyed, which makes the check after the delete
  // possible; a plain pointer would dangle.
  QPointer<QDialog> popup = button->popup();
  EXPECT_TRUE(popup->isVisible());
  EXPECT_FALSE(popup->isModal());
  delete button;
  EXPECT_TRUE(popup.isNull());
}

}
