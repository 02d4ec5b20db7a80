/*
 * Reads a WMS capabilities document into a tree of layers and looks up layers and image formats in
 * it. The document comes from a server, a file or a stream, is checked for size and goes to expat,
 * whose C callbacks pass the events to one Parser on the stack. The Parser keeps the path of open
 * elements and the stack of open layers, and stores an element's text when that element ends. A
 * refusal stops expat and gives a null result, not a half-filled tree. A returned Capabilities
 * carries no reference, so the caller has to take one.
 */
#include <string>
#include <osgEarth/WMS>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <expat.h>
#include <osgEarth/HTTPClient>
#include "core/text/RegularFile.h"

namespace osgEarth { namespace WMS {

namespace
{

/// The element name without its namespace prefix.
std::string localName(const XML_Char* name)
{
  const std::string full(name);
  const size_t colon = full.rfind(':');
  return colon == std::string::npos ? full : full.substr(colon + 1);
}

std::string attribute(const XML_Char** attributes, const char* name)
{
  for (int i = 0; attributes[i]; i += 2)
  {
    if (localName(attributes[i]) == name)
      return attributes[i + 1];
  }
  return std::string();
}

/// The number of the text; false when it is not one.
bool toDouble(const std::string& text, double& value)
{
  std::istringstream in(text);
  // The classic locale keeps the point as decimal separator, whatever the global locale is.
  in.imbue(std::locale::classic());
  in >> value;
  return !in.fail();
}

std::string trimmed(const std::string& text)
{
  // Text of only spaces puts first at the end and last.base() at the beginning, so the comparison
  // below yields an empty string. The unsigned char matters because std::isspace is undefined for
  // negative values.
  const auto first = std::find_if_not(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
  const auto last = std::find_if_not(text.rbegin(), text.rend(), [](unsigned char c) { return std::isspace(c); });
  return first < last.base() ? std::string(first, last.base()) : std::string();
}

/// The parse of one document: the path of open elements, the layers being read and the text of the
/// innermost element.
class Parser
{
public:
  explicit Parser(XML_Parser parser) : parser_(parser), capabilities_(new Capabilities) {}

  /// The capabilities read, handed over without a reference (as the reader gives them); null when the
  /// document was refused.
  Capabilities* release() { return failed_ || !rootSeen_ ? nullptr : capabilities_.release(); }

  void start(const XML_Char* name, const XML_Char** attributes)
  {
    const std::string element = localName(name);
    if (path_.empty())
    {
      if (element != "WMT_MS_Capabilities" && element != "WMS_Capabilities")
        return fail_();
      rootSeen_ = true;
      capabilities_->setVersion(attribute(attributes, "version"));
    }
    else if (element == "Layer")
    {
      // Both limits bound what a document can make the reader build: the nesting also bounds the
      // recursion in findLayer, the count the total of layers.
      if (layers_.size() >= CapabilitiesReader::MAX_LAYER_DEPTH || ++layerCount_ > CapabilitiesReader::MAX_LAYERS)
        return fail_();
      osg::ref_ptr<Layer> layer = new Layer;
      if (layers_.empty())
      {
        capabilities_->getLayers().push_back(layer);
      }
      else
      {
        layer->setParentLayer(layers_.back());
        layers_.back()->getLayers().push_back(layer);
      }
      // A plain pointer is enough here, because the layer lists of the tree hold the references.
      // Each "Layer" on path_ has its entry in layers_, which end() relies on when it pops.
      layers_.push_back(layer.get());
    }
    else if (element == "LatLonBoundingBox" && parent_() == "Layer" && !layers_.empty())
    {
      // The box is stored only when all four numbers can be read; otherwise the layer keeps the
      // extents it had.
      double minx, miny, maxx, maxy;
      if (toDouble(attribute(attributes, "minx"), minx) && toDouble(attribute(attributes, "miny"), miny) &&
          toDouble(attribute(attributes, "maxx"), maxx) && toDouble(attribute(attributes, "maxy"), maxy))
        layers_.back()->setLatLonExtents(minx, miny, maxx, maxy);
    }
    else if (element == "EX_GeographicBoundingBox")
    {
      // Four empty slots in the order west, south, east, north, filled by end() as the child
      // elements close.
      bounds_.assign(4, std::string());
    }
    else if (element == "Style" && parent_() == "Layer" && !layers_.empty())
    {
      layers_.back()->getStyles().push_back(Style());
    }
    // Pushed only after the branches above, so that parent_() there still names the enclosing
    // element.
    path_.push_back(element);
    text_.clear();
  }

  void end()
  {
    // Expat can still report the end of an empty element after being stopped in its start. For a
    // refused root nothing was pushed, so there is nothing to pop.
    if (path_.empty())
      return;
    const std::string element = path_.back();
    // Popped first, so that the last entry is the parent and the one before it the grandparent. At
    // the end of a Name in Capability/Layer/Style, parent is "Style" and grandParent is "Layer".
    path_.pop_back();
    const std::string parent = parent_();
    const std::string grandParent = path_.size() >= 2 ? path_[path_.size() - 2] : std::string();
    const std::string text = trimmed(text_);
    text_.clear();
    Layer* layer = layers_.empty() ? nullptr : layers_.back();

    if (element == "Layer")
    {
      layers_.pop_back();
    }
    else if (parent == "Service")
    {
      if (element == "Name")
        capabilities_->setName(text);
      else if (element == "Title")
        capabilities_->setTitle(text);
      else if (element == "Abstract")
        capabilities_->setAbstract(text);
    }
    else if (element == "Format" && parent == "GetMap")
    {
      // Only the formats of GetMap count; those listed under other requests are not collected.
      capabilities_->getFormats().push_back(text);
    }
    else if (layer && parent == "Layer")
    {
      // Only direct children of the layer get here. The Name of a style has "Style" as its parent
      // and so cannot overwrite the layer's name.
      if (element == "Name")
        layer->setName(text);
      else if (element == "Title")
        layer->setTitle(text);
      else if (element == "Abstract")
        layer->setAbstract(text);
      else if (element == "SRS" || element == "CRS")
        layer->getSpatialReferences().push_back(text);
    }
    else if (layer && parent == "Style" && grandParent == "Layer" && !layer->getStyles().empty())
    {
      if (element == "Name")
        layer->getStyles().back().name = text;
      else if (element == "Title")
        layer->getStyles().back().title = text;
    }
    else if (layer && parent == "EX_GeographicBoundingBox" && bounds_.size() == 4)
    {
      // The order has to match the slots of bounds_, which are read as west, south, east and north
      // below.
      static const char* const names[] = {"westBoundLongitude", "southBoundLatitude", "eastBoundLongitude",
        "northBoundLatitude"};
      for (int i = 0; i < 4; ++i)
      {
        if (element == names[i])
          bounds_[i] = text;
      }
    }
    // Stands outside the chain above, because a box directly under a layer has already been caught
    // by the branch for parent "Layer", which ignores it.
    if (layer && element == "EX_GeographicBoundingBox" && parent == "Layer" && bounds_.size() == 4)
    {
      double west, south, east, north;
      if (toDouble(bounds_[0], west) && toDouble(bounds_[1], south) && toDouble(bounds_[2], east) &&
          toDouble(bounds_[3], north))
        layer->setLatLonExtents(west, south, east, north);
      bounds_.clear();
    }
  }

  // Expat may deliver one text in several pieces, so they are appended until the element ends. A
  // piece that would exceed the limit is dropped whole.
  void text(const XML_Char* text, int length)
  {
    // Only the texts of leaf elements are kept; long runs of text elsewhere are not collected.
    if (text_.size() + length <= MAX_TEXT)
      text_.append(text, length);
  }

  /// Entities can make a small document huge: a document that declares any is refused.
  void refuseEntities() { fail_(); }

private:
  static const size_t MAX_TEXT = 64 * 1024;

  std::string parent_() const { return path_.empty() ? std::string() : path_.back(); }

  // Stops expat for good, as XML_FALSE makes the stop not resumable. XML_Parse then reports an
  // error, and failed_ makes release() return null as well.
  void fail_()
  {
    failed_ = true;
    XML_StopParser(parser_, XML_FALSE);
  }

  XML_Parser parser_;
  osg::ref_ptr<Capabilities> capabilities_;
  std::vector<std::string> path_;
  std::vector<Layer*> layers_;
  std::vector<std::string> bounds_;
  std::string text_;
  size_t layerCount_ = 0;
  bool rootSeen_ = false;
  bool failed_ = false;
};

// Expat takes plain functions, so this and the next three forward to the Parser that was set as
// user data.
void XMLCALL onStart(void* data, const XML_Char* name, const XML_Char** attributes)
{
  static_cast<Parser*>(data)->start(name, attributes);
}

void XMLCALL onEnd(void* data, const XML_Char*)
{
  static_cast<Parser*>(data)->end();
}

void XMLCALL onText(void* data, const XML_Char* text, int length)
{
  static_cast<Parser*>(data)->text(text, length);
}

void XMLCALL onEntity(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*, const XML_Char*,
  const XML_Char*, const XML_Char*)
{
  static_cast<Parser*>(data)->refuseEntities();
}

/// Searches the layers and their sublayers, depth first.
Layer* findLayer(const LayerList& layers, const std::string& name)
{
  for (const osg::ref_ptr<Layer>& layer : layers)
  {
    // A layer is tested before its sublayers, and the first match wins when a name occurs twice.
    if (layer->getName() == name)
      return layer.get();
    if (Layer* found = findLayer(layer->getLayers(), name))
      return found;
  }
  return nullptr;
}

}

void Layer::getLatLonExtents(double& minLon, double& minLat, double& maxLon, double& maxLat) const
{
  // Without extents the arguments stay untouched, so callers must initialise them and can
  // recognise the case by their own start values.
  if (!hasExtents_)
    return;
  minLon = minLon_;
  minLat = minLat_;
  maxLon = maxLon_;
  maxLat = maxLat_;
}

void Layer::setLatLonExtents(double minLon, double minLat, double maxLon, double maxLat)
{
  minLon_ = minLon;
  minLat_ = minLat;
  maxLon_ = maxLon;
  maxLat_ = maxLat;
  hasExtents_ = true;
}

Layer* Capabilities::getLayerByName(const std::string& name) const
{
  return findLayer(layers_, name);
}

std::string Capabilities::suggestExtension() const
{
  static const std::string prefix = "image/";
  for (const std::string& format : formats_)
  {
    if (format.compare(0, prefix.size(), prefix) != 0)
      continue;
    // For "image/png; mode=8bit" the semicolon is at 9 and the prefix is 6 long, so 3 characters,
    // "png", are taken. Without a semicolon the count is huge and substr takes the rest.
    std::string extension = format.substr(prefix.size(), format.find(';') - prefix.size());
    extension = trimmed(extension);
    std::transform(extension.begin(), extension.end(), extension.begin(),
      [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension.empty())
      continue;
    return extension == "jpeg" ? "jpg" : extension;
  }
  return std::string();
}

Capabilities* CapabilitiesReader::read(const std::string& document)
{
  if (document.size() > MAX_DOCUMENT_SIZE)
    return nullptr;
  // No namespace processing is requested, so names arrive with their prefixes and localName has to
  // cut them off.
  XML_Parser xml = XML_ParserCreate(nullptr);
  if (!xml)
    return nullptr;
  Parser parser(xml);
  XML_SetUserData(xml, &parser);
  XML_SetElementHandler(xml, onStart, onEnd);
  XML_SetCharacterDataHandler(xml, onText);
  XML_SetEntityDeclHandler(xml, onEntity);
  // XML_TRUE marks this as the whole document, so a truncated or empty one is an error.
  const bool parsed = XML_Parse(xml, document.data(), static_cast<int>(document.size()), XML_TRUE) == XML_STATUS_OK;
  // The Parser does not own the handle, and release() does not use it, so it can be freed first.
  XML_ParserFree(xml);
  if (!parsed)
    return nullptr;
  return parser.release();
}

Capabilities* CapabilitiesReader::read(std::istream& in)
{
  std::string document;
  char buffer[65536];
  // The last, short block makes read() fail but still leaves its bytes in gcount(). A stream of
  // 70000 bytes gives 65536, then 4464, then 0, which ends the loop. Checking the size per block
  // keeps an endless stream from filling memory.
  while (in.read(buffer, sizeof(buffer)) || in.gcount() > 0)
  {
    document.append(buffer, static_cast<size_t>(in.gcount()));
    if (document.size() > MAX_DOCUMENT_SIZE)
      return nullptr;
  }
  return read(document);
}

// Returns null on failure and then writes the reason to why, if given; on success why is left
// alone. The cancel flag only concerns the download, not the reading of a local file.
Capabilities* CapabilitiesReader::read(const URI& location, const osgDB::Options*, const std::atomic<bool>* cancelled,
  std::string* why)
{
  std::string reason;
  Capabilities* capabilities = nullptr;
  if (location.isRemote())
  {
    const Util::HTTPResponse response = Util::HTTPClient::get(location.full(), MAX_DOCUMENT_SIZE, cancelled);
    if (!response.error.empty())
      reason = response.error;
    else if (response.code != 200)
      reason = "the server answered with HTTP status " + std::to_string(response.code);
    else
      capabilities = read(response.body);
  }
  else
  {
    kelCore::RegularFileStream in(location.full());
    if (in.is_open())
      capabilities = read(in);
    else
      reason = in.error();
  }
  // No reason so far means that the text was obtained but read() refused it.
  if (!capabilities && reason.empty())
    reason = "the answer is not a WMS capabilities document";
  if (!capabilities && why)
    *why = reason;
  return capabilities;
}

} }
