/*
 * Saves a Configuration as an XML document and reads one back into it. toXml() writes a versioned
 * root with three sections, for the environment, the settings files and the shortcuts. fromXml()
 * first checks the syntax, the root's name and the version, and then hands each section it finds
 * to a reader of its own, which applies the values through the setters. Flags and directories that
 * a document does not mention stay as they were, so a partial document is applied on top of the
 * current choices.
 */
#include "tools/usersetup/ConfigurationXml.h"

#include <cstdlib>
#include <sstream>

#include <QString>

#include "kelNotify/Notify.h"
#include "tools/usersetup/Configuration.h"
#include "utils/xml/XmlTree.h"
#include "utils/xml/XmlTreeParser.h"
#include "utils/xml/XmlWriter.h"

namespace UserSetup
{

// Writer and reader share these names. A renamed element would be skipped without an error in
// documents saved earlier, since the reader takes a missing element as nothing to change.
const std::string XML_USER_INSTALL = "UserSetupConfig";
const std::string XML_ENVIRONMENT = "Environment";
const std::string XML_ADDTOPATH = "AddToPATH";
const std::string XML_SET_ORVANE_USER_DIR = "SetORVANE_USER_DIR";
const std::string XML_ORVANE_USER_DIR = "ORVANE_USER_DIR";
const std::string XML_SET_ORVANE_TERRAIN = "SetORVANE_TERRAIN";
const std::string XML_ORVANE_TERRAIN = "ORVANE_TERRAIN";
const std::string XML_SETTINGSFILES = "SettingsFiles";
const std::string XML_CLEAR_USER_SETTINGS = "ClearUserSettings";
const std::string XML_SHORTCUTS = "Shortcuts";
const std::string XML_STARTMENU = "StartMenu";
const std::string XML_DESKTOP = "Desktop";
const std::string XML_DELETE_SHORTCUTS = "DeleteShortcuts";

std::string ConfigurationXml::toXml(const Configuration& configuration) const
{
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
  {
    // The writer lives in a block of its own, so that it is gone before the text is taken from the
    // stream. Each startBlock() needs its endBlock(): the last of them closes the root.
    XML::XmlWriter writer(out);
    std::ostringstream version;
    version << "version=\"" << 1 << "\"";
    writer.startBlock(XML_USER_INSTALL, "", version.str());
    writer.startBlock(XML_ENVIRONMENT, "", "");
    writeBoolean_(writer, XML_ADDTOPATH, configuration.changePath());
    writeBoolean_(writer, XML_SET_ORVANE_USER_DIR, configuration.changeOrvaneUserDir());
    // The directory is written even when its flag is off, so that the value is kept for a later
    // load; execute() uses it only with the flag on.
    writer.writeTag(XML_ORVANE_USER_DIR, configuration.orvaneUserDir().toStdString(), "", "");
    writeBoolean_(writer, XML_SET_ORVANE_TERRAIN, configuration.changeOrvaneTerrain());
    writer.writeTag(XML_ORVANE_TERRAIN, configuration.orvaneTerrain().toStdString(), "", "");
    writer.endBlock();
    writer.startBlock(XML_SETTINGSFILES, "", "");
    writeBoolean_(writer, XML_CLEAR_USER_SETTINGS, configuration.clearUserSettings());
    writer.endBlock();
    writer.startBlock(XML_SHORTCUTS, "", "");
    writeBoolean_(writer, XML_DELETE_SHORTCUTS, configuration.deleteShortcuts());
    writeBoolean_(writer, XML_STARTMENU, configuration.createStartMenu());
    writeBoolean_(writer, XML_DESKTOP, configuration.createDesktop());
    writer.endBlock();
    writer.endBlock();
  }
  return out.str();
}

int ConfigurationXml::fromXml(Configuration& configuration, std::istream& in) const
{
  XML::XmlTreeParser parser(true);
  // This check and the two after it return before any setter is called, so a refused document
  // leaves the configuration untouched.
  if (parser.parse(in, nullptr, nullptr, 0) != 0)
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to parse input stream: "
                                               << XML_ErrorString(XML_GetErrorCode(parser.parser())) << "\n";
    return 1;
  }
  const XML::XmlTree* root = parser.root();
  if (!root || root->name() != XML_USER_INSTALL)
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Did not find expected tag <" << XML_USER_INSTALL << ">.\n";
    return 1;
  }
  const std::pair<std::string, std::string>* version = nullptr;
  for (const auto& attribute : root->attributes())
    if (attribute.first == "version")
    {
      version = &attribute;
      break;
    }
  // The attribute is required, and a number above 1 is refused: "1" passes, "2" does not. Raise
  // the limit together with the number that toXml() writes, or its own documents will be refused
  // here.
  if (!version || static_cast<int>(std::strtol(version->second.c_str(), nullptr, 0)) > 1)
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Invalid version.\n";
    return 1;
  }
  int result = 0;
  // An absent section is no error. The three section readers return 0 in every case, so a failure
  // is reported only by the returns above.
  if (const XML::XmlTree* section = root->findChild(XML_ENVIRONMENT))
    result += readEnvironment_(configuration, *section);
  if (const XML::XmlTree* section = root->findChild(XML_SETTINGSFILES))
    result += readSettings_(configuration, *section);
  if (const XML::XmlTree* section = root->findChild(XML_SHORTCUTS))
    result += readShortcuts_(configuration, *section);
  return result;
}

void ConfigurationXml::writeBoolean_(XML::XmlWriter& writer, const std::string& name, bool value) const
{
  writer.writeTag(name, value ? "true" : "false", "", "");
}

int ConfigurationXml::readValue_(const XML::XmlTree& tree, const std::string& name, std::string& value) const
{
  // A missing child gives 1 and leaves the value untouched, which lets the callers tell it from an
  // element that is there but empty.
  const XML::XmlTree* child = tree.findChild(name);
  if (!child)
    return 1;
  value = child->text();
  return 0;
}

int ConfigurationXml::readValue_(const XML::XmlTree& tree, const std::string& name, bool& value) const
{
  std::string text;
  if (readValue_(tree, name, text) != 0)
    return 1;
  const QString word = QString::fromStdString(text);
  // "TRUE", "Yes" and "1" give true. Any other text, such as "on", "0" or nothing at all, gives
  // false and still counts as read, so the flag is then cleared and not left alone.
  value = word.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || word == QLatin1String("1") ||
    word.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
  return 0;
}

// An element missing from a present section leaves its value as it was.
int ConfigurationXml::readEnvironment_(Configuration& configuration, const XML::XmlTree& section) const
{
  // One variable serves all three flags. It is passed on only after a successful read, so the
  // value of an earlier element never reaches the wrong setter.
  bool flag = false;
  std::string text;
  if (readValue_(section, XML_ADDTOPATH, flag) == 0)
    configuration.setChangePath(flag);
  if (readValue_(section, XML_SET_ORVANE_USER_DIR, flag) == 0)
    configuration.setChangeOrvaneUserDir(flag);
  // An element that is present but empty does replace the directory, also one that came from the
  // environment.
  if (readValue_(section, XML_ORVANE_USER_DIR, text) == 0)
    configuration.setOrvaneUserDir(QString::fromStdString(text));
  if (readValue_(section, XML_SET_ORVANE_TERRAIN, flag) == 0)
    configuration.setChangeOrvaneTerrain(flag);
  if (readValue_(section, XML_ORVANE_TERRAIN, text) == 0)
    configuration.setOrvaneTerrain(QString::fromStdString(text));
  return 0;
}

int ConfigurationXml::readSettings_(Configuration& configuration, const XML::XmlTree& section) const
{
  bool flag = false;
  // The setter signals a change of emptiness at once, so during a load watchers may be told of
  // states between the old and the new choices.
  if (readValue_(section, XML_CLEAR_USER_SETTINGS, flag) == 0)
    configuration.setClearUserSettings(flag);
  return 0;
}

int ConfigurationXml::readShortcuts_(Configuration& configuration, const XML::XmlTree& section) const
{
  bool flag = false;
  if (readValue_(section, XML_STARTMENU, flag) == 0)
    configuration.setCreateStartMenu(flag);
  if (readValue_(section, XML_DESKTOP, flag) == 0)
    configuration.setCreateDesktop(flag);
  // Deleting and creating may both be set. The order of the elements does not matter, as execute()
  // has its own.
  if (readValue_(section, XML_DELETE_SHORTCUTS, flag) == 0)
    configuration.setDeleteShortcuts(flag);
  return 0;
}

}
