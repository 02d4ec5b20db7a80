/*
 * Turns store callbacks into two parallel vectors that a test can compare afterwards: the text at
 * an index belongs to the source at the same index. The overrides all go through add_, which
 * appends to both, so the vectors stay equally long and in the order of the calls as long as a
 * test changes them together.
 */
#pragma once

#include <string>
#include <vector>
#include "kelData/DataStore.h"

namespace kelDataTest {

/// A store listener that writes every notification it hears as one line of
/// text ("add 1 1": what, id, kind), with the source each one named.
class RecordingListener : public kelData::DataStore::Listener
{
public:
  std::vector<std::string> events;
  // The stores are not owned and not dereferenced here; an entry may outlive its store and is then
  // good for nothing but identification.
  std::vector<kelData::DataStore*> sources;

  void onAddEntity(kelData::DataStore* s, kelData::ObjectId id, kelData::ObjectType ot) override { add_(s, "add", id, ot); }
  void onRemoveEntity(kelData::DataStore* s, kelData::ObjectId id, kelData::ObjectType ot) override { add_(s, "remove", id, ot); }
  void onPostRemoveEntity(kelData::DataStore* s, kelData::ObjectId id, kelData::ObjectType ot) override { add_(s, "postRemove", id, ot); }
  void onPrefsChange(kelData::DataStore* s, kelData::ObjectId id) override { add_(s, "prefs", id); }
  void onTimeChange(kelData::DataStore* s) override { add_(s, "time"); }
  void onChange(kelData::DataStore* s) override { add_(s, "change"); }
  void onCategoryDataChange(kelData::DataStore* s, kelData::ObjectId id, kelData::ObjectType ot) override { add_(s, "category", id, ot); }
  void onNameChange(kelData::DataStore* s, kelData::ObjectId id) override { add_(s, "name", id); }
  void onFlush(kelData::DataStore* s, kelData::ObjectId id) override { add_(s, "flush", id); }
  void onScenarioDelete(kelData::DataStore* s) override { add_(s, "scenarioDelete"); }

private:
  // A negative id or type is left out, which is how callbacks without one get shorter lines:
  // "time", "prefs 3", "add 3 1". Zero is still written.
  void add_(kelData::DataStore* source, const char* what, int64_t id = -1, int type = -1)
  {
    std::string text = what;
    if (id >= 0)
      text += " " + std::to_string(id);
    if (type >= 0)
      text += " " + std::to_string(type);
    events.push_back(text);
    sources.push_back(source);
  }
};

}
