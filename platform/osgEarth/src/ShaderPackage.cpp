#include <osgEarth/ShaderPackage>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <osgEarth/Notify>

namespace osgEarth {

namespace {

struct LocationName
{
  const char* name;
  VirtualProgram::Location location;
};

// The values vp_location accepts; the comparison is exact, case included.
const LocationName kLocations[] = {{"vertex_model", VirtualProgram::VERTEX_MODEL},
  {"vertex_view", VirtualProgram::VERTEX_VIEW}, {"vertex_clip", VirtualProgram::VERTEX_CLIP},
  {"fragment_coloring", VirtualProgram::FRAGMENT_COLORING},
  {"fragment_lighting", VirtualProgram::FRAGMENT_LIGHTING}};

bool isNameCharacter(char c)
{
  // The cast is needed because std::isalnum is undefined for negative values, which bytes of UTF-8
  // text can be where char is signed.
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool isGlslName(const std::string& text)
{
  return !text.empty() && !std::isdigit(static_cast<unsigned char>(text[0])) &&
    std::all_of(text.begin(), text.end(), isNameCharacter);
}

bool isSpace(char c)
{
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

/// Whether the source defines (or declares) `void entryPoint(`, with any spaces between the words.
bool definesEntryPoint(const std::string& source, const std::string& entryPoint)
{
  static const std::string VOID = "void";
  // A match that fails a test below only moves the search on by one character, so an earlier call
  // such as "tint(c)" or a longer name containing "tint" does not hide the definition.
  for (size_t at = source.find(entryPoint); at != std::string::npos; at = source.find(entryPoint, at + 1))
  {
    size_t after = at + entryPoint.size();
    while (after < source.size() && isSpace(source[after]))
      ++after;
    if (after == source.size() || source[after] != '(')
      continue;
    size_t before = at;
    if (before == 0 || !isSpace(source[before - 1]))
      continue;
    while (before > 0 && isSpace(source[before - 1]))
      --before;
    // The character before "void" must not belong to a name, so "avoid tint(" is refused; at the
    // very start of the source there is no such character to test.
    if (before >= VOID.size() && source.compare(before - VOID.size(), VOID.size(), VOID) == 0 &&
        (before == VOID.size() || !isNameCharacter(source[before - VOID.size() - 1])))
      return true;
  }
  return false;
}

/// The words of a pragma line ("#pragma a b" gives a, b); empty for any other line.
std::vector<std::string> pragmaWords(std::string line)
{
  if (!line.empty() && line.back() == '\r')
    line.pop_back();
  std::istringstream in(line);
  std::string word;
  in >> word;
  if (word == "#")
    in >> word;
  else if (word.size() > 1 && word[0] == '#')
    word.erase(0, 1);
  else
    return {};
  if (word != "pragma")
    return {};
  std::vector<std::string> words;
  while (in >> word)
    words.push_back(word);
  return words;
}

}

void ShaderPackage::add(const std::string& name, const std::string& source)
{
  sources_[name] = source;
}

bool ShaderPackage::parse(const std::string& name, const std::string& source, VirtualProgram::Function& function,
  std::string& reason)
{
  const std::string shader = "Shader \"" + name + "\"";
  std::string entryPoint, location, order;
  std::istringstream lines(source);
  for (std::string line; std::getline(lines, line);)
  {
    const std::vector<std::string> words = pragmaWords(line);
    if (words.empty())
      continue;
    const std::string value = words.size() > 1 ? words[1] : std::string();
    if (words[0] == "include")
    {
      reason = shader + ": files are not included (#pragma include " + value + ")";
      return false;
    }
    if (words[0] == "vp_entryPoint")
      entryPoint = value;
    else if (words[0] == "vp_location")
      location = value;
    else if (words[0] == "vp_order")
      order = value;
  }
  if (entryPoint.empty())
  {
    reason = shader + " names no entry point (#pragma vp_entryPoint)";
    return false;
  }
  if (!isGlslName(entryPoint))
  {
    reason = shader + ": the entry point \"" + entryPoint + "\" is not a GLSL name";
    return false;
  }
  if (location.empty())
  {
    reason = shader + " names no location (#pragma vp_location)";
    return false;
  }
  const LocationName* where = nullptr;
  for (const LocationName& known : kLocations)
    if (location == known.name)
      where = &known;
  if (!where)
  {
    reason = shader + ": unknown location \"" + location + "\"";
    return false;
  }
  // The order used when the source has no vp_order.
  float rank = 1.0f;
  if (!order.empty())
  {
    char* end = nullptr;
    rank = std::strtof(order.c_str(), &end);
    // The number must take up the whole word, so "2x" is refused; the finite test refuses "inf"
    // and "nan", which strtof accepts.
    if (*end != '\0' || !std::isfinite(rank))
    {
      reason = shader + ": the order \"" + order + "\" is not a number";
      return false;
    }
  }
  if (!definesEntryPoint(source, entryPoint))
  {
    reason = shader + " does not define its entry point \"" + entryPoint + "\"";
    return false;
  }
  // Written only after all checks have passed, so a failed parse leaves the caller's function as
  // it was.
  function.name = name;
  function.entryPoint = entryPoint;
  function.source = source;
  function.location = where->location;
  function.order = rank;
  return true;
}

bool ShaderPackage::load(VirtualProgram* program, const std::string& name) const
{
  std::string reason;
  VirtualProgram::Function function;
  const auto source = sources_.find(name);
  if (!program)
    reason = "Shader \"" + name + "\" has no virtual program to go into";
  else if (source == sources_.end())
    reason = "Shader \"" + name + "\" is not in the package";
  else if (parse(name, source->second, function, reason))
  {
    program->setFunction(function);
    return true;
  }
  // Reached only on failure, with the reason set by whichever branch refused.
  notify(osg::WARN, reason);
  return false;
}

}
