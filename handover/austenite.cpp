/*
 * Moves a negative austenite fraction into pearlite and then ferrite, leaving non-negative input
 * unchanged.
 */
#include "handover/austenite.hpp"

namespace handover {

void negative_austenite_rule(double& vferr, double& vpearl, double& vaus) {
  // For example, 0.90, 0.05 and -0.08 become 0.87, 0 and 0.
  if (vaus < 0.0) {
    vpearl = vpearl + vaus;
    vaus = 0.0;
    if (vpearl < 0.0) {
      vferr = vferr + vpearl;
      vpearl = 0.0;
    }
  }
}

}  // namespace handover
