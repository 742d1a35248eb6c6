/*
 * Checks that a left click on FIXEDTEXTHYPERLINK opens its LINK through xdg-open, or opens its
 * caption when no link is set. Every launch is captured by RecordingSpawner instead of being run.
 */
#include "controls/edit/ui/fixed_text_hyperlink.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <fstream>

#include "support/gui_keys.h"
#include "support/recording_spawner.h"
#include "support/test_env.h"

namespace zelk {
namespace {

TEST(FixedTextHyperlink, OpensTheLinkElseTheCaption) {
  test::RecordingSpawner spawner;
  QDialog owner;
  const std::string file = (test::home_dir() / "notes ğ.txt").string();
  std::ofstream(file) << "x";
  FIXEDTEXTHYPERLINK link(&owner, 1, QRect(0, 0, 200, 20), QString::fromStdString(file));
  EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
  test::click(&link);
  link.LINK = QStringLiteral("https://example.org/a b");  // a blank: no address
  test::click(&link);
  link.LINK = QStringLiteral("https://example.org/feeds");
  test::click(&link, {-1, -1}, Qt::RightButton);
  test::click(&link);
  // Four clicks produce exactly two launches: the caption file, then the last link. The link
  // containing a blank and the right click start nothing.
  const auto started = spawner.started_named("xdg-open");
  ASSERT_EQ(started.size(), 2U);
  EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", file}));
  EXPECT_EQ(started[1], (std::vector<std::string>{"xdg-open", "https://example.org/feeds"}));
}

}  // namespace
}  // namespace zelk
