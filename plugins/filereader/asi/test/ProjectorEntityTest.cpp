/*
 * Checks when a projector's original id reaches the host and what happens if the host refuses the
 * header. Each test gives a projector a unique id, changes its original id and compares the header
 * requests logged by the recording host. The projector is never handed the host, so the host
 * object has to exist before any call that may send a request.
 */
#include <gtest/gtest.h>
#include "plugins/filereader/asi/Projector.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/PIDataStruct.h"
#include "pluginapi/test/RecordingHost.h"

namespace
{

/// The header requests the host received, in order: the entity and whether it was a read or a write.
std::vector<std::pair<uint64_t, bool>> headerCalls(const PITest::RecordingHost& host)
{
  std::vector<std::pair<uint64_t, bool>> calls;
  for (const PITest::RecordedRequest& request : host.calls())
  {
    if (request.code == PI_SERVERFUNC_DATA_GETHEADER || request.code == PI_SERVERFUNC_DATA_UPDATEHEADER)
      calls.emplace_back(request.id, request.code == PI_SERVERFUNC_DATA_UPDATEHEADER);
  }
  return calls;
}

TEST(ProjectorEntity, OriginalIdReachesTheHostOnceTheProjectorExists)
{
  PITest::RecordingHost host;
  AsiInterface::Projector projector("lamp", 4, 1);
  projector.setOriginalId(8);
  EXPECT_TRUE(headerCalls(host).empty());
  // The 8 set before this call caused no header request, as there was no unique id yet to address.
  projector.setUniqueId(70);
  DOVeri::PIProjectorHeader written;
  host.answerRecord<DOVeri::PI_DATA_STRUCT>(PI_SERVERFUNC_DATA_UPDATEHEADER,
                                            [&written](DOVeri::PI_DATA_STRUCT& record) -> void*
                                            {
                                              // Copies the header during the request, so that it
                                              // can be inspected after the call has returned.
                                              written = *static_cast<const DOVeri::PIProjectorHeader*>(record.pointer1);
                                              return nullptr;
                                            });
  projector.setOriginalId(9);
  EXPECT_EQ(projector.originalId(), 9u);
  // Setting the 9 costs one read and then one write of entity 70; setUniqueId itself asked for no
  // header.
  EXPECT_EQ(headerCalls(host), (std::vector<std::pair<uint64_t, bool>>{{70, false}, {70, true}}));
  EXPECT_EQ(written.originalId, 9u);
  EXPECT_EQ(written.name, "Unknown");
}

TEST(ProjectorEntity, AHeaderTheHostRefusesIsNotWrittenBack)
{
  PITest::RecordingHost host;
  // Static, so its address stays valid and the lambda can use it without a capture. The non-null
  // return value is what marks the refusal.
  static int refusal = 0;
  host.answer(PI_SERVERFUNC_DATA_GETHEADER, [](void*) -> void* { return &refusal; });
  AsiInterface::Projector projector("lamp", 4, 1);
  projector.setUniqueId(70);
  projector.setOriginalId(9);
  // The projector keeps the new id for itself even though the host never receives it.
  EXPECT_EQ(projector.originalId(), 9u);
  EXPECT_EQ(headerCalls(host), (std::vector<std::pair<uint64_t, bool>>{{70, false}}));
}

}
