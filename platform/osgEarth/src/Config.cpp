/*
 * Holds the Config tree's lookup and editing operations and its reading from and writing to XML.
 * Reading drives expat, whose handlers build the tree through a Reader that keeps a stack of open
 * elements and, in step with it, their text. Attributes and child elements both become children,
 * so lookups do not tell them apart; writing turns leading leaf children back into attributes.
 * Edits pass the parent's referrer on to children that have none.
 */
#include <osgEarth/Config>

#include <algorithm>
#include <expat.h>
#include <istream>
#include <ostream>
#include <set>
#include <sstream>
#include "core/text/RegularFile.h"

namespace osgEarth {

namespace {

// Deeper documents are refused: every operation on a Config is recursive.
constexpr std::size_t maxDepth = 256;

/// The character data of an element being read, and the part of it that CDATA sections keep: from
/// the start of the first section to the end of the last.
struct ElementText
{
  std::string text;
  // npos means that no CDATA section was seen.
  std::size_t keptBegin = std::string::npos;
  std::size_t keptEnd = 0;

  /// The text of an element with children: what lies outside the kept part is layout, trimmed of
  /// blanks, and the kept part stays as written.
  std::string trimmed() const
  {
    if (keptBegin == std::string::npos)
      return Util::trim(text);
    const char* blanks = " \t\r\n";
    // Trimming may not cut into the kept part. A line break, a blank, then a CDATA section holding
    // " x " and another line break keep positions 2 to 5, so the result is " x " with its own
    // blanks.
    const std::size_t first = std::min(keptBegin, text.find_first_not_of(blanks));
    const std::size_t last = text.find_last_not_of(blanks);
    const std::size_t end = std::max(keptEnd, last == std::string::npos ? 0 : last + 1);
    return text.substr(first, end - first);
  }
};

struct Reader
{
  XML_Parser parser;
  Config root;
  std::vector<Config*> open;       // the elements being read, innermost last
  std::vector<ElementText> text;   // their character data so far
  std::string error;               // a failure of ours (the parser's own come from expat)
};

void XMLCALL startElement(void* data, const XML_Char* name, const XML_Char** attributes)
{
  Reader& r = *static_cast<Reader*>(data);
  if (r.open.size() >= maxDepth)
  {
    r.error = "elements nested too deeply";
    // Stopping makes XML_Parse report failure; fromXML then prefers the text in r.error to expat's
    // own message.
    XML_StopParser(r.parser, XML_FALSE);
    return;
  }
  Config element(name);
  // The attributes arrive as name and value pairs ended by a null, and come before any child
  // element in the children.
  for (const XML_Char** a = attributes; *a; a += 2)
    element.children().push_back(Config(a[0], a[1]));
  Config* placed = &r.root;
  if (r.open.empty())
    r.root = element;
  else
  {
    // Only the innermost open element's children grow, so the pointers in r.open stay valid.
    r.open.back()->children().push_back(element);
    placed = &r.open.back()->children().back();
  }
  // open and text grow and shrink together, so their last entries belong to the same element.
  r.open.push_back(placed);
  r.text.emplace_back();
}

void XMLCALL endElement(void* data, const XML_Char*)
{
  Reader& r = *static_cast<Reader*>(data);
  Config& element = *r.open.back();
  // Text around sub-elements and attributes is layout, but for what CDATA sections keep; a leaf keeps
  // its text as written.
  element.setValue(element.isLeaf() ? r.text.back().text : r.text.back().trimmed());
  r.open.pop_back();
  r.text.pop_back();
}

void XMLCALL characterData(void* data, const XML_Char* s, int length)
{
  Reader& r = *static_cast<Reader*>(data);
  if (!r.text.empty())
    r.text.back().text.append(s, static_cast<std::size_t>(length));
}

void XMLCALL startCdata(void* data)
{
  Reader& r = *static_cast<Reader*>(data);
  // The minimum keeps the start of the first section when an element has several; endCdata
  // overwrites its mark, so the last section's end remains.
  if (!r.text.empty())
    r.text.back().keptBegin = std::min(r.text.back().keptBegin, r.text.back().text.size());
}

void XMLCALL endCdata(void* data)
{
  Reader& r = *static_cast<Reader*>(data);
  if (!r.text.empty())
    r.text.back().keptEnd = r.text.back().text.size();
}

// Parsers turn a carriage return into a line feed, and line feeds and tabs in attributes into
// blanks, so these are written as character references where they would be lost.
std::string escape(const std::string& text, bool attribute)
{
  std::string out;
  out.reserve(text.size());
  for (char c : text)
  {
    switch (c)
    {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '\r': out += "&#13;"; break;
    case '"': out += attribute ? "&quot;" : "\""; break;
    case '\n': out += attribute ? "&#10;" : "\n"; break;
    case '\t': out += attribute ? "&#9;" : "\t"; break;
    default: out += c;
    }
  }
  return out;
}

// Leaf children are written as attributes until the first child that has children or repeats a
// key; from there on all are elements, which keeps their order. Children a=1, b=2, a=3 give two
// attributes and one element a. Children without a key are skipped.
void writeElement(const Config& conf, std::ostream& out, unsigned indent)
{
  const std::string pad(indent, ' ');
  out << pad << '<' << conf.key();
  const ConfigSet& children = conf.children();
  std::set<std::string> attributeKeys;
  std::size_t i = 0;
  for (; i < children.size(); ++i)
  {
    const Config& child = children[i];
    if (child.key().empty())
      continue;
    if (!child.isLeaf() || !attributeKeys.insert(child.key()).second)
      break;
    out << ' ' << child.key() << "=\"" << escape(child.value(), true) << '"';
  }
  bool hasElements = false;
  for (std::size_t j = i; j < children.size(); ++j)
    hasElements = hasElements || !children[j].key().empty();
  if (!hasElements && conf.value().empty())
  {
    out << "/>\n";
    return;
  }
  // The text of an element with children is trimmed when read: a value with blanks at either end is
  // kept whole between two empty CDATA sections.
  const bool keepWhole = !conf.isLeaf() && conf.value() != Util::trim(conf.value());
  const char* keep = keepWhole ? "<![CDATA[]]>" : "";
  out << '>' << keep << escape(conf.value(), false) << keep;
  if (hasElements)
  {
    out << '\n';
    for (; i < children.size(); ++i)
      if (!children[i].key().empty())
        writeElement(children[i], out, indent + 2);
    out << pad;
  }
  out << "</" << conf.key() << ">\n";
}

}

std::string Config::XMLError::str() const
{
  if (line == 0)
    return message;
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

void Config::setReferrer(const std::string& referrer)
{
  referrer_ = referrer;
  for (Config& child : children_)
    child.setReferrer(referrer);
}

ConfigSet Config::children(const std::string& key) const
{
  ConfigSet out;
  for (const Config& child : children_)
    if (child.key() == key)
      out.push_back(child);
  return out;
}

bool Config::hasChild(const std::string& key) const
{
  for (const Config& child : children_)
    if (child.key() == key)
      return true;
  return false;
}

// Returns the first match, or a shared empty Config, so calls can be chained without a null check.
const Config& Config::child(const std::string& key) const
{
  static const Config none;
  for (const Config& child : children_)
    if (child.key() == key)
      return child;
  return none;
}

Config* Config::mutableChild(const std::string& key)
{
  // The pointer refers into children_, so adding or removing children may invalidate it.
  for (Config& child : children_)
    if (child.key() == key)
      return &child;
  return nullptr;
}

std::string Config::value(const std::string& key) const
{
  return Util::trim(child(key).value());
}

// Searches depth first: a match deep inside an earlier child comes before a later direct child.
const Config* Config::find(const std::string& key, bool checkThis) const
{
  if (checkThis && key_ == key)
    return this;
  for (const Config& child : children_)
    if (const Config* found = child.find(key, true))
      return found;
  return nullptr;
}

Config* Config::find(const std::string& key, bool checkThis)
{
  return const_cast<Config*>(static_cast<const Config*>(this)->find(key, checkThis));
}

void Config::add(const Config& child)
{
  children_.push_back(child);
  // A referrer that the child brings along is kept; otherwise it and its whole subtree take this
  // one's.
  if (children_.back().referrer().empty() && !referrer_.empty())
    children_.back().setReferrer(referrer_);
}

void Config::set(const Config& child)
{
  // The first child with the key is replaced in place and later ones are erased: a=1, b=2, a=3
  // with a=9 set becomes a=9, b=2. Erasing happens only behind first, so that iterator stays
  // valid.
  auto first = children_.end();
  for (auto it = children_.begin(); it != children_.end();)
  {
    if (it->key() != child.key())
      ++it;
    else if (first == children_.end())
      first = it++;
    else
      it = children_.erase(it);
  }
  if (first == children_.end())
    add(child);
  else
  {
    *first = child;
    if (first->referrer().empty() && !referrer_.empty())
      first->setReferrer(referrer_);
  }
}

void Config::remove(const std::string& key)
{
  for (auto it = children_.begin(); it != children_.end();)
    it = it->key() == key ? children_.erase(it) : it + 1;
}

void Config::merge(const Config& rhs)
{
  if (!rhs.value().empty())
    value_ = rhs.value();
  // All matching keys are removed before anything is added; in a single loop, a key that rhs
  // repeats would lose its earlier entries. Children are replaced whole, not merged in depth.
  for (const Config& child : rhs.children())
    remove(child.key());
  for (const Config& child : rhs.children())
    add(child);
}

bool Config::operator==(const Config& rhs) const
{
  // The order of children counts, while the referrer is not compared.
  return key_ == rhs.key_ && value_ == rhs.value_ && children_ == rhs.children_;
}

bool Config::fromXML(std::istream& in, Config& out, XMLError* error)
{
  std::string text;
  std::string refusal;
  if (kelCore::readStream(in, MAX_XML_BYTES, text, refusal))
    return fromXML(text, out, error);
  out = Config();
  if (error)
    *error = XMLError{0, 0, refusal};
  return false;
}

bool Config::fromXML(const std::string& text, Config& out, XMLError* error)
{
  Reader reader;
  reader.parser = XML_ParserCreate(nullptr);
  XML_SetUserData(reader.parser, &reader);
  XML_SetElementHandler(reader.parser, startElement, endElement);
  XML_SetCharacterDataHandler(reader.parser, characterData);
  XML_SetCdataSectionHandler(reader.parser, startCdata, endCdata);
  // Fed in chunks: the parser counts lengths in int.
  constexpr std::size_t chunk = 1 << 20;
  const char* next = text.data();
  std::size_t left = text.size();
  bool ok = true;
  // Runs at least once, so that empty text also reaches the parser as a final piece and is
  // refused. Text of 2.5 MiB takes three calls, the last with left at 0.
  do
  {
    const std::size_t n = std::min(left, chunk);
    left -= n;
    ok = XML_Parse(reader.parser, next, static_cast<int>(n), left == 0) == XML_STATUS_OK;
    next += n;
  } while (ok && left > 0);
  if (!ok && error)
  {
    error->line = static_cast<unsigned>(XML_GetCurrentLineNumber(reader.parser));
    // Expat counts columns from 0 but lines from 1; the addition makes both start at 1.
    error->column = static_cast<unsigned>(XML_GetCurrentColumnNumber(reader.parser)) + 1;
    error->message = reader.error.empty() ? XML_ErrorString(XML_GetErrorCode(reader.parser)) : reader.error;
  }
  XML_ParserFree(reader.parser);
  // A failed read leaves an empty Config, not the part read so far.
  out = ok ? reader.root : Config();
  return ok;
}

void Config::toXML(std::ostream& out) const
{
  writeElement(*this, out, 0);
}

std::string Config::toXML() const
{
  std::ostringstream out;
  toXML(out);
  return out.str();
}

}
