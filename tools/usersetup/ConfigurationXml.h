#pragma once

#include <istream>
#include <string>

namespace XML
{
class XmlTree;
class XmlWriter;
}

namespace UserSetup
{

class Configuration;

extern const std::string XML_USER_INSTALL;
extern const std::string XML_ENVIRONMENT;
extern const std::string XML_ADDTOPATH;
extern const std::string XML_SET_ORVANE_USER_DIR;
extern const std::string XML_ORVANE_USER_DIR;
extern const std::string XML_SET_ORVANE_TERRAIN;
extern const std::string XML_ORVANE_TERRAIN;
extern const std::string XML_SETTINGSFILES;
extern const std::string XML_CLEAR_USER_SETTINGS;
extern const std::string XML_SHORTCUTS;
extern const std::string XML_STARTMENU;
extern const std::string XML_DESKTOP;
extern const std::string XML_DELETE_SHORTCUTS;

/// A configuration as the XML document "UserSetupConfig" (version 1), and back.
class ConfigurationXml
{
public:
  /// The whole document of the configuration.
  std::string toXml(const Configuration& configuration) const;
  /// Applies the document's sections to the configuration through its setters; 1, with an error
  /// message and the configuration unchanged, when the document is not a version 1 configuration.
  int fromXml(Configuration& configuration, std::istream& in) const;

private:
  void writeBoolean_(XML::XmlWriter& writer, const std::string& name, bool value) const;
  /// 0 with the child's text, 1 when there is no such child.
  int readValue_(const XML::XmlTree& tree, const std::string& name, std::string& value) const;
  /// 0 with the child's boolean ("true", "1" or "yes" in any case), 1 when there is no such child.
  int readValue_(const XML::XmlTree& tree, const std::string& name, bool& value) const;
  int readEnvironment_(Configuration& configuration, const XML::XmlTree& section) const;
  int readSettings_(Configuration& configuration, const XML::XmlTree& section) const;
  int readShortcuts_(Configuration& configuration, const XML::XmlTree& section) const;
};

}
