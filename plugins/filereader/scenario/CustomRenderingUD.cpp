/*
 * Ties a custom rendering's header to its colour commands, and reads and writes them as scenario
 * text. Load adds timed colours to the commands kept by the base class, and Save writes them back
 * once Valid has confirmed the id, header and renderer. The header is either held by the record or
 * only referred to, and it may be absent, so code that reaches it tests for null or relies on
 * Valid. The host is a plain pointer that copies share.
 */
#include "plugins/filereader/scenario/CustomRenderingUD.h"

#include <locale>
#include <sstream>
#include "plugins/filereader/scenario/CustomRenderingHeaderUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "utils/asilines/AsiEntityLines.h"
#include "core/text/StringUtils.h"
#include "utils/color/ColorHelpers.h"

CustomRenderingUD::CustomRenderingUD(PlatformUD* host, std::unique_ptr<CustomRenderingHeaderUD> header)
  : ObjectLAUD(host ? host->scenario() : nullptr, OT_CUSTOM_RENDERING), header_(std::move(header)), host_(host)
{
  // The test reads header_ because the header argument is empty after the move. An id of 0 means
  // unset, so it is not passed on.
  if (header_ && header_->UniqueID() != 0)
    SetUniqueID(header_->UniqueID());
}

CustomRenderingUD::CustomRenderingUD(const CustomRenderingUD& other)
  : ObjectLAUD(other), header_(HeldRecordUD<CustomRenderingHeaderUD>::copyOf(other.header())), host_(other.host_)
{
}

CustomRenderingUD::~CustomRenderingUD() = default;

std::unique_ptr<CustomRenderingHeaderUD> CustomRenderingUD::takeHeader()
{
  return header_.take();
}

void CustomRenderingUD::SetHeader(CustomRenderingHeaderUD* header)
{
  header_.refer(header);
}

CustomRenderingUD& CustomRenderingUD::operator=(const CustomRenderingUD& other)
{
  ObjectLAUD::operator=(other);
  // Self-assignment stops here so that the record keeps the header it has, possibly one the
  // scenario owns, rather than trading it for a copy.
  if (this == &other)
    return *this;
  header_ = HeldRecordUD<CustomRenderingHeaderUD>::copyOf(other.header());
  host_ = other.host_;
  return *this;
}

std::string CustomRenderingUD::Desc() const
{
  return header_ ? header_->Desc() : "";
}

ErrorCodesUD CustomRenderingUD::SetDesc(const std::string& description)
{
  return header_ ? header_->SetDesc(description) : UD_NO_CUSTOM_RENDERING_HEADER;
}

void CustomRenderingUD::UpdateHeaderIDs()
{
  if (header_)
    header_->SetUniqueID(UniqueID());
}

bool CustomRenderingUD::Valid(const DataFormatUD* format) const
{
  if (!format)
    return false;
  std::ostringstream text = udMessageStream();
  // Only the first missing item is reported, and the header test must come before the renderer
  // test, which dereferences the header.
  if (UniqueID() == 0)
    text << "\n\nERROR  Unique ID has not been set for Custom Rendering.\n";
  else if (!header_)
    text << "\n\nERROR  Header has not been set for Custom Rendering with ID: " << UniqueID() << "\n";
  else if (header_->renderer().empty())
    text << "\n\nERROR  Renderer has not been set for Custom Rendering with ID: " << UniqueID() << "\n";
  else
    return true;
  writeErrorStreamUD(text.str());
  return false;
}

ErrorCodesUD CustomRenderingUD::Load(const std::vector<std::string>& tokens, const ScenarioUD* scenario,
  uint64_t lineNumber)
{
  if (!scenario)
    return UD_UNFORESEEN_ERROR;
  const std::string& keyword = tokens.empty() ? std::string() : tokens[0];
  // The count is checked before tokens[2] and tokens[3] are read: keyword, id, time and colour
  // make four. The id in tokens[1] is not read here.
  if (kelCore::caseCompare(keyword, "CustomRenderingColor") == 0 &&
    !udCheckNumTokens(scenario->filename, tokens.size(), 4, 4, lineNumber))
  {
    double time = 0.0;
    const ErrorCodesUD timeCode =
      udParseTimeString(tokens[2], scenario->dataFormat.referenceYear, lineNumber, false, time);
    if (timeCode != UD_NO_ERROR)
      return timeCode;
    AddColorCmd(time, UTILS::colorGetColorInt(tokens[3].c_str(), true), true);
    return UD_NO_ERROR;
  }
  std::ostringstream text = udMessageStream();
  text << "Unknown Custom Rendering Keyword: " << keyword << " Line#: " << lineNumber << "\n";
  writeErrorStreamUD(text.str());
  return UD_UNKNOWN_KEYWORD;
}

void CustomRenderingUD::Save(std::ostream& stream, const DataFormatUD* format, bool isStatic) const
{
  if (!format || isStatic || !Valid(format))
    return;
  const uint64_t id = UniqueID();
  const std::string& sep = format->separator;
  saveASICustomRenderingRequired(stream, host_ ? host_->UniqueID() : 0, id, header_->Desc(), header_->renderer(), sep);
  saveASICustomRenderingOriginalID(stream, id, GetOriginalID(), sep);
  stream << "\n#Keyword, CustomRenderingID, Time(sec), Color(AABBGGRR)\n";
  uint32_t color = 0;
  // The colour in force at the start of the window is written at saveBgn itself, and the loop then
  // takes strictly later times up to and including saveEnd. With commands at 5, 10 and 20 and a
  // window of 10 to 20, one line is written for 10 and one for 20, without a second for 10.
  if (ColorAtTime(format->saveBgn, &color))
    saveASICustomRenderingColor(stream, id, format->saveBgn, color, format->timeFormat, format->referenceYear, sep);
  for (const auto& entry : colorCmds())
    if (entry.first > format->saveBgn && entry.first <= format->saveEnd)
      saveASICustomRenderingColor(stream, id, entry.first, entry.second.color, format->timeFormat,
        format->referenceYear, sep);
  stream << "\n";
  ObjectUD::Save(stream, format, false);
  stream << "\n";
}
