// The 1-based table: element k lies at position k of the storage, the table
// starts at zero when value-initialised, and a checked build stops at an
// element outside the table.
#include <gtest/gtest.h>

#include "platform/onebased.hpp"

namespace {

using Table = plat::OneBased<double, 5>;

TEST(OneBased, ElementKIsTheKthStored) {
  Table t{};
  for (double x : t) EXPECT_EQ(x, 0.0);
  for (int k = 1; k <= Table::size(); ++k) t[k] = 10.0 * k;
  const Table& c = t;
  EXPECT_EQ(c[1], 10.0);
  EXPECT_EQ(c[5], 50.0);
  EXPECT_EQ(t.data()[0], 10.0);
  EXPECT_EQ(t.data()[4], 50.0);
  EXPECT_EQ(t.end() - t.begin(), 5);
  EXPECT_EQ(sizeof t, 5 * sizeof(double));
}

TEST(OneBased, RowsOfATable) {
  plat::OneBased<std::array<int, 3>, 2> rows{};
  rows[2][0] = 7;
  EXPECT_EQ(rows.v[1][0], 7);
  EXPECT_EQ(rows[1][0], 0);
}

#ifdef PLAT_CHECKED_TABLES
TEST(OneBasedDeathTest, ACheckedBuildStopsOutsideTheTable) {
  Table t{};
  EXPECT_DEATH(t[0] = 1.0, "element 0 asked of a table of elements 1 to 5");
  EXPECT_DEATH(t[6] = 1.0, "element 6 asked of a table of elements 1 to 5");
}
#endif

}  // namespace
