/*
 * Lets the user choose for each new plug-in file whether it is loaded or ignored, and hands the
 * choices to the plug-in server when the dialog ends. Each file has one record, owned by a map,
 * and the list rows and the current selection point to these records. Commands change a record and
 * then refresh the list text, while the detail fields fetch their values from the selected record
 * through the toolkit's update messages. The rows come from initialize, which is to run before the
 * dialog is shown. Sort column and direction are shared by all dialogs of this class.
 */
#include "pluginserver/fox/PSNewPluginsDialog.h"

#include "pluginserver/fox/FUListBox.h"
#include "pluginserver/fox/FoxPictures.h"
#include "pluginserver/fox/ListUtilities.h"
#include "pluginserver/fox/ReadOnlyLabel.h"
#include "pluginserver/server/PluginServer.h"
#include "utils/files/FileHelpers.h"

// The toolkit finds a handler by message type and id, so a handler without an entry here is not
// called. The entries for ID_ACCEPT and ID_CANCEL are found before those of the base class, which
// lets the choices be saved before the dialog closes.
FXDEFMAP(PSNewPluginsDialog) PSNewPluginsDialogMap[] = {
  FXMAPFUNC(FX::SEL_DOUBLECLICKED, PSNewPluginsDialog::ID_LIST, PSNewPluginsDialog::onDblClickList),
  FXMAPFUNC(FX::SEL_SELECTED, PSNewPluginsDialog::ID_LIST, PSNewPluginsDialog::onSelectList),
  FXMAPFUNC(FX::SEL_UPDATE, PSNewPluginsDialog::ID_LOAD_ALL, PSNewPluginsDialog::onUpdLoadAll),
  FXMAPFUNC(FX::SEL_COMMAND, PSNewPluginsDialog::ID_LOAD_ALL, PSNewPluginsDialog::onCmdLoadAll),
  FXMAPFUNC(FX::SEL_UPDATE, PSNewPluginsDialog::ID_IGNORE_ALL, PSNewPluginsDialog::onUpdIgnoreAll),
  FXMAPFUNC(FX::SEL_COMMAND, PSNewPluginsDialog::ID_IGNORE_ALL, PSNewPluginsDialog::onCmdIgnoreAll),
  FXMAPFUNC(FX::SEL_UPDATE, PSNewPluginsDialog::ID_NAME, PSNewPluginsDialog::onUpdName),
  FXMAPFUNC(FX::SEL_UPDATE, PSNewPluginsDialog::ID_ACTION, PSNewPluginsDialog::onUpdAction),
  FXMAPFUNC(FX::SEL_COMMAND, PSNewPluginsDialog::ID_ACTION, PSNewPluginsDialog::onCmdAction),
  FXMAPFUNC(FX::SEL_UPDATE, PSNewPluginsDialog::ID_FILE_NAME, PSNewPluginsDialog::onUpdFileName),
  FXMAPFUNC(FX::SEL_UPDATE, PSNewPluginsDialog::ID_VERSION, PSNewPluginsDialog::onUpdVersion),
  FXMAPFUNC(FX::SEL_UPDATE, PSNewPluginsDialog::ID_DESCRIPTION, PSNewPluginsDialog::onUpdDescription),
  FXMAPFUNC(FX::SEL_UPDATE, PSNewPluginsDialog::ID_AUTHOR, PSNewPluginsDialog::onUpdAuthor),
  FXMAPFUNC(FX::SEL_UPDATE, PSNewPluginsDialog::ID_URL, PSNewPluginsDialog::onUpdURL),
  FXMAPFUNC(FX::SEL_UPDATE, PSNewPluginsDialog::ID_CONTACT_INFO, PSNewPluginsDialog::onUpdContactInfo),
  FXMAPFUNC(FX::SEL_COMMAND, FX::FXDialogBox::ID_ACCEPT, PSNewPluginsDialog::onCmdAccept),
  FXMAPFUNC(FX::SEL_COMMAND, FX::FXDialogBox::ID_CANCEL, PSNewPluginsDialog::onCmdCancel),
  FXMAPFUNC(FX::SEL_UPDATE, PSNewPluginsDialog::ID_LIST_HEADER, PSNewPluginsDialog::onUpdListHeader),
  FXMAPFUNC(FX::SEL_COMMAND, PSNewPluginsDialog::ID_LIST_HEADER, PSNewPluginsDialog::onCmdListHeader),
};

FXIMPLEMENT(PSNewPluginsDialog, FUDialogBox, PSNewPluginsDialogMap, ARRAYNUMBER(PSNewPluginsDialogMap))

FX::FXint PSNewPluginsDialog::s_sortColumn = 0;
// The sort state is static because the toolkit calls the sort function with two items and no
// dialog. A later dialog in the same run therefore opens with the order used last.
FX::FXbool PSNewPluginsDialog::s_reverse = FALSE;

namespace
{

const FX::FXuint DIALOG_OPTIONS = FX::DECOR_TITLE | FX::DECOR_BORDER | FX::DECOR_RESIZE | FX::DECOR_MENU;

/// The action word of the list's second column.
const char* actionWord(int action)
{
  return action != 0 ? "Load" : "Ignore";
}

/// The index a list message carries.
FX::FXint listIndexOf(void* data)
{
  // The toolkit passes the index as the pointer value itself, not as an address to read. The step
  // through FXival, which is as wide as a pointer, is needed because a pointer does not convert
  // directly to a narrower integer.
  return static_cast<FX::FXint>(reinterpret_cast<FX::FXival>(data));
}

}

// This form belongs to an owner window. The zero width and height let the toolkit work out the
// size from the contents, and the list stays empty until initialize.
PSNewPluginsDialog::PSNewPluginsDialog(PluginServer* server, FX::FXWindow* owner)
  : FUDialogBox(owner, "New Plug-ins Found", DIALOG_OPTIONS, 0, 0, 0, 0, 10, 10, 10, 10, 4, 4), server_(server)
{
  constructUserInterface_();
}

// This form has no owner window and depends on the application only; the rest is built the same
// way.
PSNewPluginsDialog::PSNewPluginsDialog(PluginServer* server, FX::FXApp* application)
  : FUDialogBox(application, "New Plug-ins Found", DIALOG_OPTIONS, 0, 0, 0, 0, 10, 10, 10, 10, 4, 4), server_(server)
{
  constructUserInterface_();
}

PSNewPluginsDialog::~PSNewPluginsDialog() = default;

void PSNewPluginsDialog::constructUserInterface_()
{
  // The dialog holds the icons itself, because toolkit windows and buttons use an icon without
  // deleting it. They have to stay alive as long as the widgets that show them.
  icon_.reset(FoxPictures::pluginCog(getApp(), 32));
  miniIcon_.reset(FoxPictures::pluginCog(getApp(), 16));
  arrowIcon_.reset(FoxPictures::greenArrow(getApp(), 16));
  setIcon(icon_.get());
  setMiniIcon(miniIcon_.get());

  auto* top = new FX::FXVerticalFrame(this, FX::LAYOUT_FILL_X);
  new FX::FXLabel(top, "New plug-ins have been found!  Please choose start-up actions.");
  new FX::FXHorizontalSeparator(top);

  // The window lays its children out in order, and a child that fills the height takes all that is left: the buttons
  // and their separator are placed at the bottom before the list fills the rest, so that they keep their room.
  auto* bottom = new FX::FXHorizontalFrame(this, FX::LAYOUT_SIDE_BOTTOM | FX::LAYOUT_RIGHT | FX::PACK_UNIFORM_WIDTH |
                                                   FX::PACK_UNIFORM_HEIGHT);
  if (server_ && !server_->isRegistryWritable())
    boldFont_ = PIServer::addReadOnlyLabel(bottom);
  // Tabs split a label into the shown text, the tool tip and the status line help. The button
  // targets the dialog, so a click arrives in onCmdCancel.
  new FX::FXButton(bottom,
                   "Cancel\tPlug-ins are ignored for this session only.\tPlug-ins are ignored for this session only.",
                   nullptr, this, ID_CANCEL, FX::BUTTON_NORMAL, 0, 0, 0, 0, 20, 20);
  // As the default and initial button, this one also answers the Enter key, which then confirms
  // the actions as they stand.
  new FX::FXButton(bottom, "Continue", arrowIcon_.get(), this, ID_ACCEPT,
                   FX::BUTTON_NORMAL | FX::BUTTON_DEFAULT | FX::BUTTON_INITIAL | FX::ICON_AFTER_TEXT, 0, 0, 0, 0, 20,
                   20);
  new FX::FXHorizontalSeparator(this, FX::LAYOUT_SIDE_BOTTOM | FX::SEPARATOR_GROOVE | FX::LAYOUT_FILL_X);

  auto* middle = new FX::FXHorizontalFrame(this, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
  auto* left = new FX::FXVerticalFrame(middle, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
  auto* sunken = new FX::FXVerticalFrame(left, FX::FRAME_SUNKEN | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y, 0, 0, 0, 0,
                                         0, 0, 0, 0);
  list_ = new FX::FXIconList(sunken, this, ID_LIST, FX::ICONLIST_DETAILED | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
  list_->appendHeader("Name", nullptr, 150);
  list_->appendHeader("Action", nullptr, 50);
  // The header reports to the dialog, so that clicks reach onCmdListHeader and its update messages
  // reach onUpdListHeader, which draws the arrow.
  list_->getHeader()->setTarget(this);
  list_->getHeader()->setSelector(ID_LIST_HEADER);
  list_->setSortFunc(&PSNewPluginsDialog::compareItems_);
  auto* allButtons = new FX::FXHorizontalFrame(left, FX::PACK_UNIFORM_WIDTH | FX::LAYOUT_FILL_X);
  new FX::FXButton(allButtons, "Load All\tChange all plug-ins to load\tChange all plug-ins to load", nullptr, this,
                   ID_LOAD_ALL, FX::BUTTON_NORMAL, 0, 0, 0, 0, 25, 25);
  new FX::FXButton(allButtons, "Ignore All\tChange all plug-ins to ignore\tChange all plug-ins to ignore", nullptr,
                   this, ID_IGNORE_ALL, FX::BUTTON_NORMAL, 0, 0, 0, 0, 25, 25);

  auto* group = new FX::FXGroupBox(middle, "Selected Plug-in", FX::GROUPBOX_NORMAL | FX::FRAME_GROOVE | FX::LAYOUT_FILL_Y);
  auto* matrix = new FX::FXMatrix(group, 2, FX::MATRIX_BY_COLUMNS | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
  const FX::FXColor background = getApp()->getBaseColor();
  // The matrix has two columns and fills them row by row, so each label must be followed at once
  // by its field. A field gets no text here: its id leads the update message to the handler that
  // fills it. The widget is returned so that a caller can adjust it further.
  const auto field = [&](const char* label, FX::FXint columns, FX::FXSelector id) {
    new FX::FXLabel(matrix, label);
    auto* text = new FX::FXTextField(matrix, columns, this, id, FX::TEXTFIELD_READONLY | FX::FRAME_SUNKEN);
    text->setBackColor(background);
    return text;
  };
  field("Name:\tPlug-in Name\tPlug-in Name", 20, ID_NAME);
  new FX::FXLabel(matrix, "Action:\tAction on Start-Up\tAction on Start-Up");
  auto* action = new FUListBox(matrix, this, ID_ACTION);
  // The order of these items is part of the data: their positions, 0 for Ignore and 1 for Load,
  // are the action values kept in the records.
  action->appendItem("Ignore");
  action->appendItem("Load");
  action->setNumVisible(2);
  field("File Name:\tFilename\tFilename", 30, ID_FILE_NAME)->setSelBackColor(FXRGB(255, 0, 255));
  new FX::FXLabel(matrix, "Description:\tPlug-in description\tPlug-in description");
  auto* descriptionFrame = new FX::FXVerticalFrame(matrix, FX::FRAME_SUNKEN | FX::LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  description_ = new FX::FXText(descriptionFrame, this, ID_DESCRIPTION,
                                FX::TEXT_READONLY | FX::TEXT_WORDWRAP | FX::LAYOUT_FILL_X);
  description_->setVisibleRows(3);
  description_->setBackColor(background);
  field("Version:\tPlug-in version\tPlug-in version", 20, ID_VERSION);
  field("Author:\tPlug-in Author\tPlug-in Author", 50, ID_AUTHOR);
  field("URL:\tPlug-in URL\tPlug-in URL", 50, ID_URL);
  field("Contact Info:\tPlug-in contact info\tPlug-in contact info", 40, ID_CONTACT_INFO);

}

void PSNewPluginsDialog::initialize(const std::vector<std::string>& files)
{
  for (const std::string& file : files)
  {
    // A file that is listed already is skipped, so a repeated name or a second call adds no second
    // row and keeps the action chosen so far.
    if (records_.count(file) != 0)
      continue;
    auto record = std::make_unique<Record>();
    record->filename = file;
    record->metaData = server_->getMetaData(file, false);
    // The plain pointer is taken before the move, which leaves record empty. It stays valid
    // because the map takes over the owning pointer, while the record itself stays where it is.
    Record* added = record.get();
    records_.emplace(file, std::move(record));
    list_->appendItem((added->metaData.name + "\t" + actionWord(added->action)).c_str(), nullptr, nullptr, added);
    // Only the very first row is selected, and TRUE makes the list report it, so onSelectList sets
    // selected_ and the detail fields have something to show.
    if (list_->getNumItems() == 1)
      list_->selectItem(0, TRUE);
  }
  // Sorting does not disturb the selection, as selected_ points to a record and not to a row
  // number. The first file given may thus end up selected further down the list.
  list_->sortItems();
}

// The base class has to create the window first, because setAlwaysOnTop does nothing for a window
// without an id.
void PSNewPluginsDialog::create()
{
  FUDialogBox::create();
  UTILS::setAlwaysOnTop(this, true);
}

// Brings the action column in line with the records. The name before the tab is kept and the word
// after it is rebuilt, so "Radar\tIgnore" becomes "Radar\tLoad" once the action is 1. Rows that
// are already right are not touched, and the list is not sorted again, so rows stay in place even
// when sorted by action.
void PSNewPluginsDialog::updateListText_()
{
  for (FX::FXint i = 0; i < list_->getNumItems(); ++i)
  {
    const auto* record = static_cast<const Record*>(list_->getItemData(i));
    const FX::FXString text = list_->getItemText(i).before('\t') + "\t" + actionWord(record->action);
    if (text != list_->getItemText(i))
      list_->setItemText(i, text);
  }
}

// The Action box needs no call here: it reads the selected record at its next update.
void PSNewPluginsDialog::setAllActions_(int action)
{
  for (auto& record : records_)
    record.second->action = action;
  updateListText_();
}

// With no records the answer is false for either action, which leaves both the Load All and Ignore
// All buttons disabled.
bool PSNewPluginsDialog::anyAction_(int action) const
{
  for (const auto& record : records_)
  {
    if (record.second->action == action)
      return true;
  }
  return false;
}

// Sends the text to the asking widget as a command carrying a pointer to the string. The string is
// local, which is enough because handle runs to its end before this method returns.
void PSNewPluginsDialog::showText_(FX::FXObject* sender, const std::string& text)
{
  if (!selected_)
    return;
  FX::FXString value(text.c_str(), static_cast<FX::FXint>(text.size()));
  sender->handle(this, FXSEL(FX::SEL_COMMAND, FX::FXWindow::ID_SETSTRINGVALUE), &value);
}

// Reports every record, including those the user never touched, under the file name it was given.
// Continue passes false for sessionOnly and Cancel passes true.
void PSNewPluginsDialog::recordChoices_(bool sessionOnly)
{
  for (const auto& record : records_)
    server_->saveNewPluginToRegistry(record.first, sessionOnly, record.second->action == 1);
}

// Adds the shared sort state to the two items that the toolkit supplies, so the state must be up
// to date before sortItems is called.
FX::FXint PSNewPluginsDialog::compareItems_(const FX::FXIconItem* a, const FX::FXIconItem* b)
{
  return UTILS::listCompareFunction(a, b, s_sortColumn, s_reverse);
}

// Deselecting has no handler, so the details keep showing the last selected plug-in. An index
// outside the list leaves the selection as it was.
long PSNewPluginsDialog::onSelectList(FX::FXObject*, FX::FXSelector, void* data)
{
  const FX::FXint index = listIndexOf(data);
  if (index >= 0 && index < list_->getNumItems())
    selected_ = static_cast<Record*>(list_->getItemData(index));
  return 1;
}

// Switches the action of the row between 0 and 1 in its record first, since updateListText_ takes
// the word from there.
long PSNewPluginsDialog::onDblClickList(FX::FXObject*, FX::FXSelector, void* data)
{
  const FX::FXint index = listIndexOf(data);
  if (index >= 0 && index < list_->getNumItems())
  {
    auto* record = static_cast<Record*>(list_->getItemData(index));
    record->action = record->action == 0 ? 1 : 0;
    updateListText_();
  }
  return 1;
}

// Load All is of use while at least one record is still set to ignore, so the test looks for
// action 0.
long PSNewPluginsDialog::onUpdLoadAll(FX::FXObject* sender, FX::FXSelector, void*)
{
  sender->handle(this, FXSEL(FX::SEL_COMMAND, anyAction_(0) ? FX::FXWindow::ID_ENABLE : FX::FXWindow::ID_DISABLE),
                 nullptr);
  return 1;
}

long PSNewPluginsDialog::onCmdLoadAll(FX::FXObject*, FX::FXSelector, void*)
{
  setAllActions_(1);
  return 1;
}

// The mirror of onUpdLoadAll: the button is enabled while at least one record is set to load.
long PSNewPluginsDialog::onUpdIgnoreAll(FX::FXObject* sender, FX::FXSelector, void*)
{
  sender->handle(this, FXSEL(FX::SEL_COMMAND, anyAction_(1) ? FX::FXWindow::ID_ENABLE : FX::FXWindow::ID_DISABLE),
                 nullptr);
  return 1;
}

long PSNewPluginsDialog::onCmdIgnoreAll(FX::FXObject*, FX::FXSelector, void*)
{
  setAllActions_(0);
  return 1;
}

long PSNewPluginsDialog::onUpdName(FX::FXObject* sender, FX::FXSelector, void*)
{
  sender->handle(this, FXSEL(FX::SEL_COMMAND, FX::FXWindow::ID_DISABLE), nullptr);
  if (selected_)
    showText_(sender, selected_->metaData.name);
  return 1;
}

// Sets the box to the position equal to the action value. As this repeats with every update, the
// box also follows a double click in the list and the two buttons for all plug-ins.
long PSNewPluginsDialog::onUpdAction(FX::FXObject* sender, FX::FXSelector, void*)
{
  if (selected_)
  {
    FX::FXint action = selected_->action;
    sender->handle(this, FXSEL(FX::SEL_COMMAND, FX::FXWindow::ID_SETINTVALUE), &action);
  }
  return 1;
}

long PSNewPluginsDialog::onCmdAction(FX::FXObject* sender, FX::FXSelector, void*)
{
  if (selected_)
  {
    // The box writes its position into this variable through the pointer; if it gives no answer,
    // the 0 set here means Ignore.
    FX::FXint action = 0;
    sender->handle(this, FXSEL(FX::SEL_COMMAND, FX::FXWindow::ID_GETINTVALUE), &action);
    selected_->action = action;
  }
  updateListText_();
  return 1;
}

long PSNewPluginsDialog::onUpdFileName(FX::FXObject* sender, FX::FXSelector, void*)
{
  // Only the display is shortened; the record keeps the file name as it was given.
  if (selected_)
    showText_(sender, UTILS::fileBaseName(selected_->filename));
  return 1;
}

long PSNewPluginsDialog::onUpdVersion(FX::FXObject* sender, FX::FXSelector, void*)
{
  if (selected_)
    showText_(sender, selected_->metaData.version);
  return 1;
}

// Works on description_ directly instead of the sender. While the text has the focus it is not
// refreshed at all; the new description appears at the first update after the focus has moved
// elsewhere.
long PSNewPluginsDialog::onUpdDescription(FX::FXObject*, FX::FXSelector, void*)
{
  // Replacing the text only when it differs keeps a selection the user made in it.
  if (selected_ && !description_->hasFocus())
  {
    const FX::FXString text(selected_->metaData.description.c_str());
    if (description_->getText() != text)
      description_->setText(text);
  }
  return 1;
}

long PSNewPluginsDialog::onUpdAuthor(FX::FXObject* sender, FX::FXSelector, void*)
{
  if (selected_)
    showText_(sender, selected_->metaData.author);
  return 1;
}

long PSNewPluginsDialog::onUpdURL(FX::FXObject* sender, FX::FXSelector, void*)
{
  if (selected_)
    showText_(sender, selected_->metaData.url);
  return 1;
}

long PSNewPluginsDialog::onUpdContactInfo(FX::FXObject* sender, FX::FXSelector, void*)
{
  if (selected_)
    showText_(sender, selected_->metaData.contactInfo);
  return 1;
}

long PSNewPluginsDialog::onCmdAccept(FX::FXObject* sender, FX::FXSelector selector, void* data)
{
  // The choices are handed over before the base class deals with the message, while the records
  // still exist for certain.
  recordChoices_(false);
  return FUDialogBox::onCmdAccept(sender, selector, data);
}

long PSNewPluginsDialog::onCmdCancel(FX::FXObject* sender, FX::FXSelector selector, void* data)
{
  // Cancel reports the files too, marked as valid for this session only, and then lets the base
  // class finish.
  recordChoices_(true);
  return FUDialogBox::onCmdCancel(sender, selector, data);
}

long PSNewPluginsDialog::onUpdListHeader(FX::FXObject*, FX::FXSelector, void*)
{
  return UTILS::onUpdListHeader(list_, s_sortColumn, s_reverse);
}

long PSNewPluginsDialog::onCmdListHeader(FX::FXObject*, FX::FXSelector, void* data)
{
  // The static sort state goes in by reference, so the helper's changes are already visible to
  // compareItems_ when the list is sorted.
  return UTILS::onCmdListHeader(list_, listIndexOf(data), s_sortColumn, s_reverse);
}
