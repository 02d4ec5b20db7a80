#pragma once

#include <sstream>
#include <string>
#include <gtest/gtest.h>
#include "utils/xml/XmlTreeParser.h"
#include "utils/xml/XmlWriter.h"
#include "plugins/common/bookmarks/BMEvents.h"
#include "plugins/common/bookmarks/Documentation.h"

namespace Ternelo2 {
namespace BookmarkEvents {
namespace test {

/// The elements the event's XML form writes inside a "Bookmark" element.
inline std::string writtenXml(const BMEvent& event, const UTILS::FilenameFormatter* formatter = nullptr)
{
  std::ostringstream out;
  {
    XML::XmlWriter writer(out);
    writer.startBlock("Bookmark", "", "");
    event.toXml(writer, formatter);
  }
  return out.str();
}

/// Lets the event read the "Bookmark" element of the document.
inline void readXml(BMEvent& event, const std::string& document, const UTILS::FilenameFormatter* formatter = nullptr)
{
  XML::XmlTreeParser parser(false);
  std::istringstream in(document);
  ASSERT_EQ(0, parser.parse(in, nullptr, nullptr, 0)) << document;
  event.fromXml(const_cast<XML::XmlTree&>(*parser.root()), formatter);
}

/// Keeps the records an event documents.
class DocumentationCollector : public DocumentationFormatter
{
public:
  void write(const EventDocumentation& documentation) override { records.push_back(documentation); }
  std::vector<EventDocumentation> records;
};

/// The plain-text reference of the event.
inline std::string plainDocumentation(BMEvent& event)
{
  std::ostringstream out;
  OstreamDocumentationFormatter formatter(out);
  event.document(formatter);
  return out.str();
}

}
}
}
