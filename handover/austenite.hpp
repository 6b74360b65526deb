// The negative-austenite rule shared by the three hand-over programs.
#pragma once

namespace handover {

// The ferrite stage takes its austenite fraction as the remainder of ferrite
// and pearlite without clipping it, so an overshoot of the transformed
// fractions (by rounding) leaves it below zero. Such an austenite fraction
// becomes 0 and the overshoot is taken from pearlite; where the pearlite
// would fall below zero, it becomes 0 and the ferrite gives up the rest. The
// three fractions keep their sum. A NaN austenite fraction passes unchanged.
void negative_austenite_rule(double& vferr, double& vpearl, double& vaus);

}  // namespace handover
