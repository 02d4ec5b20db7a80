/*
 * Tests the dialog that asks for the address of a WMS server, either typed or picked from the
 * predefined entries of the web-map list. The fixture points ORVANE_DIR at a scratch directory; a
 * test that needs a list calls install() before it builds the dialog, whose combo box is already
 * filled when the constructor returns. The tests work the widgets by object name and look at the
 * outcome through selectedUrl(), through chooseServer(), or through the message boxes that OK
 * brings up.
 */
#include <optional>
#include <gtest/gtest.h>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include "extensions/mapeditor/LayerManagerAddWms.h"
#include "extensions/mapeditor/test/MapHost.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "testing/EnvironmentGuard.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"

namespace {

using Orvane::MapEditor::LayerManagerAddWms;

/// An installation whose web-map list holds the given lines.
class LayerManagerAddWmsTest : public ::testing::Test
{
protected:
  // Call this before the dialog is built. mkpath() creates the missing parent directories; if it
  // fails, the assertion leaves only this helper and the test goes on without a list.
  void install(const std::string& lines)
  {
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(directory_.file("data/zxTerrain"))));
    directory_.write("data/zxTerrain/webMaps.config", lines);
  }

  // This is set even for a test that installs no list, so a list of a real installation on the
  // machine cannot get into the result.
  void SetUp() override { environment_.set("ORVANE_DIR", directory_.path()); }

  template <class Widget>
  static Widget* part(const LayerManagerAddWms& dialog, const char* name)
  {
    Widget* widget = dialog.findChild<Widget*>(name);
    EXPECT_NE(nullptr, widget) << name;
    return widget;
  }

  // Declared before the guard and so destroyed after it: the directory outlives the object that
  // was given its path.
  kelTest::ScratchDirectory directory_;
  kelTest::EnvironmentGuard environment_;
};

TEST_F(LayerManagerAddWmsTest, PredefinedAddressesAreTheUserDefinedEntriesOnePerAddressWithAllTheirDescriptions)
{
  // The entries stand in order of neither name nor address, two share an address and the last
  // belongs to another group, so sorting, merging and filtering all show in the result.
  install(
    "AddImageLayer \"User Defined\" Bravo \"http://b.example/wms\" - \"Bee\"\n"
    "AddImageLayer \"User Defined\" Alpha \"http://b.example/wms\" - \"Ay\"\n"
    "AddElevationLayer \"User Defined\" Charlie \"http://a.example/wms\" - \"Sea\"\n"
    "AddImageLayer ReadyMap Tiles \"http://tiles.example/\" - \"not offered\"\n");
  LayerManagerAddWms dialog(nullptr);
  EXPECT_EQ("LayerManagerAddWms", dialog.objectName());
  EXPECT_EQ("Add WMS Server", dialog.windowTitle());
  EXPECT_EQ(QSize(400, 193), dialog.size());
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);

  auto* combo = part<QComboBox>(dialog, "predefinedCombo");
  auto* label = part<QLabel>(dialog, "descriptionLabel");
  // Three User Defined entries give two addresses, sorted by address. Image and elevation entries
  // both count, and the shared address appears once with both descriptions.
  ASSERT_EQ(2, combo->count());
  EXPECT_EQ("http://a.example/wms", combo->itemText(0));
  EXPECT_EQ("http://b.example/wms", combo->itemText(1));
  EXPECT_EQ("<html><b>http://b.example/wms</b><p>Ay<p>Bee</html>", combo->itemData(1, Qt::UserRole).toString())
    << "the descriptions in the order of the entries' names";
  EXPECT_EQ("<html><b>http://a.example/wms</b><p>Sea</html>", label->text());
  // The description of the first entry is shown from the start but greyed, since the typed address
  // is the active choice until the user touches the list.
  EXPECT_FALSE(label->isEnabled());
  combo->setCurrentIndex(1);
  EXPECT_EQ(combo->itemData(1, Qt::UserRole).toString(), label->text());

  const struct
  {
    const char* widget;
    const char* title;
    const char* text;
  } tips[] = {
    {"userProvidedRadio", "User-Provided", "Add the WMS server from the user-provided URL in the text field."},
    {"userDefineLineEdit", "User-Provided URL", "Address for the Web Map Service to add."},
    {"predefinedRadio", "Predefined", "Add the WMS server from the one of the entries in the ORVANE-distributed webMaps.config file.."},
    {"predefinedCombo", "Predefined URL", "Choose a URL from the User Defined section of the ORVANE-distributed webMaps.config file."},
  };
  for (const auto& tip : tips)
    EXPECT_EQ(kelQt::formatTooltip(tip.title, tip.text), part<QWidget>(dialog, tip.widget)->toolTip()) << tip.widget;
}

TEST_F(LayerManagerAddWmsTest, TheAddressIsTheTypedTextOrThePredefinedChoiceWhicheverWasTouchedLast)
{
  install("AddImageLayer \"User Defined\" Alpha \"http://a.example/wms\" - \"Ay\"\n"
          "AddImageLayer \"User Defined\" Bravo \"http://b.example/wms\" - \"Bee\"\n");
  LayerManagerAddWms dialog(nullptr);
  auto* typed = part<QRadioButton>(dialog, "userProvidedRadio");
  auto* predefined = part<QRadioButton>(dialog, "predefinedRadio");
  auto* edit = part<QLineEdit>(dialog, "userDefineLineEdit");
  auto* combo = part<QComboBox>(dialog, "predefinedCombo");
  auto* label = part<QLabel>(dialog, "descriptionLabel");
  EXPECT_TRUE(typed->isChecked());
  EXPECT_TRUE(edit->placeholderText().startsWith("https://"));
  EXPECT_TRUE(edit->placeholderText().endsWith("/wms"));
  // The typed address is the default choice and its field is still empty; the placeholder does not
  // count as an address.
  EXPECT_EQ("", dialog.selectedUrl());

  // Highlighting an entry selects the predefined choice and enables its description.
  combo->setCurrentIndex(1);
  // Qt sends highlighted() when the user moves through the list, not on setCurrentIndex(), so the
  // test has to emit it.
  emit combo->highlighted(1);
  EXPECT_TRUE(predefined->isChecked());
  EXPECT_TRUE(label->isEnabled());
  EXPECT_EQ("http://b.example/wms", dialog.selectedUrl());

  // Typing selects the typed address, exactly as typed.
  edit->setText(" http://typed.example/wms?map=x ");
  EXPECT_TRUE(typed->isChecked());
  EXPECT_FALSE(label->isEnabled());
  EXPECT_EQ(" http://typed.example/wms?map=x ", dialog.selectedUrl());
}

TEST_F(LayerManagerAddWmsTest, WithoutUserDefinedEntriesNothingIsPredefined)
{
  // No list file: the built-in list, which has no User Defined entries.
  LayerManagerAddWms dialog(nullptr);
  EXPECT_EQ(0, part<QComboBox>(dialog, "predefinedCombo")->count());
  // With no entry there is no item data to show, so the label falls back to a fixed text.
  EXPECT_EQ("No predefined item selected.", part<QLabel>(dialog, "descriptionLabel")->text());
}

TEST_F(LayerManagerAddWmsTest, ChoosingAServerGivesTheAddressWithoutBlanksAroundItOnOkAndNoneOnCancel)
{
  QWidget parent;
  {
    // Each answers object lives for one case, so its list of parents holds just the parent of that
    // call.
    const mapEditorTest::AddServerAnswers answers(QString("http://typed.example/wms"));
    EXPECT_EQ(std::optional<QString>("http://typed.example/wms"), LayerManagerAddWms::chooseServer(&parent));
    EXPECT_EQ(QList<QWidget*>{&parent}, answers.parents);
  }
  {
    // Two blanks in front and a tab behind are both removed from the result.
    const mapEditorTest::AddServerAnswers answers(QString("  http://typed.example/wms\t"));
    EXPECT_EQ(std::optional<QString>("http://typed.example/wms"), LayerManagerAddWms::chooseServer(&parent));
  }
  // Cancelling gives no value rather than an empty string, so a caller can tell the two apart. A
  // null parent is passed on as it is.
  const mapEditorTest::AddServerAnswers cancel(std::nullopt);
  EXPECT_EQ(std::nullopt, LayerManagerAddWms::chooseServer(nullptr));
  EXPECT_EQ(QList<QWidget*>{nullptr}, cancel.parents);
}

TEST_F(LayerManagerAddWmsTest, OkRefusesAnEmptyOrMalformedAddressSayingWhyAndStaysOpen)
{
  const QString empty = "Invalid WMS Server Address: No WMS server address was given. Type the address of the server "
                        "or choose a predefined one.";
  const auto malformed = [](const QString& address) {
    return "Invalid WMS Server Address: \"" + address + "\" is not the address of a WMS server. An address starts "
           "with http:// or https:// and names the server, as in https://maps.example.com/wms.";
  };
  // Text of blanks alone counts as empty. A missing scheme, a scheme other than http or https, a
  // missing host and a blank inside the host are refused. Blanks around the address and a scheme
  // in capitals are accepted.
  const struct
  {
    const char* typed;
    QStringList boxes;  ///< none: the address is taken
  } cases[] = {
    {"", {empty}},
    {"   ", {empty}},
    {"maps.example.com/wms", {malformed("maps.example.com/wms")}},
    {"ftp://maps.example.com/wms", {malformed("ftp://maps.example.com/wms")}},
    {"http:///wms", {malformed("http:///wms")}},
    {"http://maps example.com/wms", {malformed("http://maps example.com/wms")}},
    {" http://maps.example.com/wms ", {}},
    {"HTTPS://maps.example.com/wms?map=x", {}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.typed);
    LayerManagerAddWms dialog(nullptr);
    // The dialog must be visible first: isVisible() is the check for closing below, and a dialog
    // that was never shown would look closed in each case.
    dialog.show();
    auto* edit = part<QLineEdit>(dialog, "userDefineLineEdit");
    QTest::keyClicks(edit, c.typed);
    // The answers have to be in place before OK is pressed, because the message box comes up
    // inside click().
    mapEditorTest::MessageBoxAnswers answers;
    part<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(c.boxes, answers.boxes);
    EXPECT_EQ(c.boxes.isEmpty(), !dialog.isVisible()) << "closed only with an address";
    // A dialog's result is Rejected until it is accepted, so a refused address leaves that
    // starting value.
    EXPECT_EQ(c.boxes.isEmpty() ? QDialog::Accepted : QDialog::Rejected, dialog.result());
    EXPECT_EQ(c.typed, dialog.selectedUrl()) << "the address is kept as typed";
  }
}

}
