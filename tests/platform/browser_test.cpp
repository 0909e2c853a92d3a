// The browser opener: which addresses it takes, and how it learns that nothing could open a page.
#include "platform/browser.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// Collects the last opener once it has ended (a process of its own: the wait is for it, not for a time).
void until_ended(platform::Browser& b) {
  for (int i = 0; i < 10000 && b.opening(); ++i) {
    b.poll();
    if (b.opening()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_FALSE(b.opening());
}

TEST(Browser, OnlyWebAddressesWithoutBlanksAreOpenedOrRecorded) {
  platform::Browser b;
  b.set_launch(false);
  for (const char* bad : {"", "file:///etc/passwd", "javascript:alert(1)", "https://a b", "-https://x"}) {
    EXPECT_FALSE(b.open(bad)) << bad;
    EXPECT_TRUE(b.failed()) << bad;
  }
  EXPECT_TRUE(b.opened().empty());
  EXPECT_TRUE(b.open("https://example.org/tos"));
  EXPECT_FALSE(b.failed());
  EXPECT_EQ(b.opened().size(), 1u);
}

TEST(Browser, NoOpenerOrAnOpenerThatEndsInFailureIsAFailedOpening) {
  struct Caso {
    const char* opener;
    bool at_once, failed;
  };
  for (const Caso& c : {Caso{"/nonexistent/opener", true, true}, Caso{"false", false, true},
                        Caso{"true", false, false}}) {
    platform::Browser b;
    b.set_opener(c.opener);
    const bool ok = b.open("https://example.org/help");
    EXPECT_EQ(ok, !c.at_once) << c.opener;
    until_ended(b);
    EXPECT_EQ(b.failed(), c.failed) << c.opener;
  }
}

TEST(Browser, ANewOpeningForgetsTheLastOnesFailure) {
  platform::Browser b;
  b.set_opener("/nonexistent/opener");
  EXPECT_FALSE(b.open("https://example.org"));
  EXPECT_TRUE(b.failed());
  b.set_opener("true");
  EXPECT_TRUE(b.open("https://example.org"));
  EXPECT_FALSE(b.failed());
  until_ended(b);
  EXPECT_FALSE(b.failed());
}

}  // namespace
