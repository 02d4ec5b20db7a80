/*
 * Tests the address checks with tables of texts, and the interface functions by comparing them
 * with each other, since the machine's real addresses are not known beforehand. The last test
 * moves a child process into an empty network namespace to reach the loopback fallback, which a
 * connected machine would not show.
 */
#include "utils/system/IPv4Utils.h"

#include <algorithm>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

namespace IPv4 = NET::UTILS::IPv4Utils;

// Uses inet_pton, which takes only the full four-part decimal form, so expected values do not
// depend on the lenient parser under test.
uint32_t address(const char* dotted)
{
  in_addr parsed;
  EXPECT_EQ(1, ::inet_pton(AF_INET, dotted, &parsed)) << dotted;
  return parsed.s_addr;
}

TEST(IPv4UtilsTest, ConstantsAreTheBroadcastAndLoopbackAddresses)
{
  EXPECT_STREQ("255.255.255.255", NET::UTILS::LIMITED_BROADCAST_ADDRESS);
  EXPECT_STREQ("127.0.0.1", NET::UTILS::LOCALHOST_IP_STR);
}

TEST(IPv4UtilsTest, ValidAddressFollowsTheClassicDottedRules)
{
  const std::pair<const char*, bool> cases[] = {
    { "", false }, { "0.0.0.0", false }, { "300.1.1.1", false }, { "x", false }, { "1.2.3.4.5", false },
    { "255.255.255.255", true }, { "127.0.0.1", true }, { "10.1", true }, { "192.168.1.20", true },
    { "0x7f.1", true }, { "012.0.0.1", true }, { "0xffffffff", false }, { "0", false },
  };
  for (const auto& [text, valid] : cases)
    EXPECT_EQ(valid, IPv4::isValidAddress(text)) << text;
}

TEST(IPv4UtilsTest, MulticastMeansFirstOctetFrom224To239)
{
  // Both edges of the range appear with their outside neighbours, 223 and 240.
  const std::pair<const char*, bool> cases[] = {
    { "224.0.0.1", true }, { "239.255.255.255", true }, { "240.0.0.1", false }, { "223.255.255.255", false },
    { "x", false }, { "", false },
  };
  for (const auto& [text, multicast] : cases)
    EXPECT_EQ(multicast, IPv4::isMulticastAddress(text)) << text;
}

TEST(IPv4UtilsTest, ConvertsNetworkOrderAddressesToDottedText)
{
  EXPECT_EQ("127.0.0.1", IPv4::convertIpToString(address("127.0.0.1")));
  EXPECT_EQ("10.20.30.40", IPv4::convertIpToString(address("10.20.30.40")));
  EXPECT_EQ("0.0.0.0", IPv4::convertIpToString(0));
}

TEST(IPv4UtilsTest, HostNameIsTheSystemsName)
{
  char expected[1024] = {};
  // One byte less than the zeroed buffer, so the name stays terminated even when cut.
  ASSERT_EQ(0, ::gethostname(expected, sizeof(expected) - 1));
  EXPECT_EQ(std::string(expected), IPv4::getHostname());
}

TEST(IPv4UtilsTest, InterfaceListsAgreeAndLoopbackIsLeftOutOnRequest)
{
  // Separate system queries: the comparisons below hold only while the interfaces stay the same
  // during the test.
  const std::vector<uint32_t> all = IPv4::generateInterfaceIpList(true);
  const std::vector<uint32_t> external = IPv4::generateInterfaceIpList(false);
  const std::vector<std::string> texts = IPv4::generateInterfaceList(true);
  ASSERT_EQ(all.size(), texts.size());
  for (size_t index = 0; index < all.size(); ++index)
    EXPECT_EQ(IPv4::convertIpToString(all[index]), texts[index]);
  for (uint32_t each : external)
  {
    EXPECT_NE(127u, ntohl(each) >> 24);
    EXPECT_NE(0u, each);
  }
  EXPECT_EQ(IPv4::generateInterfaceList(false).size(), external.size());

  const bool loopbackUp = std::find(all.begin(), all.end(), address("127.0.0.1")) != all.end();
  if (loopbackUp)
  {
    // Counts the whole 127 block, because a machine may have more loopback addresses than
    // 127.0.0.1.
    const auto loopbacks = std::count_if(all.begin(), all.end(), [](uint32_t each) { return ntohl(each) >> 24 == 127; });
    EXPECT_EQ(all.size(), external.size() + static_cast<size_t>(loopbacks));
  }

  // The expectation follows the machine: the first outside address, or loopback where there is
  // none.
  const std::string expectedDefault = external.empty() ? "127.0.0.1" : IPv4::convertIpToString(external.front());
  EXPECT_EQ(expectedDefault, IPv4::getDefaultInterface());
  EXPECT_EQ(external.empty() ? address("127.0.0.1") : external.front(), IPv4::getDefaultInterfaceIp());
}

TEST(IPv4UtilsTest, MachineWithoutOutsideInterfacesDefaultsToLoopback)
{
  // A child process in a network namespace of its own sees only a loopback interface.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0)
  {
    // Affects the child alone, so the test process keeps its real interfaces. The call usually
    // needs privileges; status 77 tells the parent that it was refused.
    if (::unshare(CLONE_NEWNET) != 0)
      ::_exit(77);
    // The child reports through its exit status, as a failed expectation recorded in its copy of
    // the test framework would not reach the parent.
    const bool ok = IPv4::generateInterfaceList(false).empty() && IPv4::getDefaultInterface() == "127.0.0.1";
    ::_exit(ok ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(child, ::waitpid(child, &status, 0));
  // A child ended by a signal has no exit status to read and fails here.
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77)
    GTEST_SKIP() << "this process may not create a network namespace";
  EXPECT_EQ(0, WEXITSTATUS(status));
}

}
