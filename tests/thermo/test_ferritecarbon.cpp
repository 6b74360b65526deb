// The carbon of ferrite.
#include <gtest/gtest.h>

#include "thermo/ferritecarbon.hpp"

namespace {

TEST(Xalph, CarbonOfFerrite) {
  // 0.001528 - 0.008816 t + 0.0245 t^2 - 0.02417 t^3 + 0.006966 t^4, t = (T - 273)/900
  EXPECT_NEAR(thermo::xalph(973.0), 0.000669141289437587, 1e-17);
  EXPECT_NEAR(thermo::xalph(1173.0), 0.000008, 1e-15);
  EXPECT_EQ(thermo::xalph(273.0), 0.001528);
}

}  // namespace
