// The bainite stage's answer file inppellow3.dat as tovrel writes it for the
// steel of the hand-over tests (0.3 Si, 1.2 Mn, 0.5 Ni, 0.3 Mo, 0.8 Cr,
// 0.05 V wt%, Bs 541.1 C, lower cooling rate 1.5 C/s) after a ferrite stage
// that left 0.65 ferrite and 0.25 austenite of 0.4 wt% carbon: the Bs, the
// prior ferrite 0.65/0.9, 1 s and the flag 1; the rate; 123; the contents.
#pragma once

#include <string>

namespace test_support {

inline const std::string inppellow3_line1 = " 541.10000000000002 0.72222222222222221 1 1\n";
inline const std::string inppellow3_rest =
    " 1.5\n"
    " 123\n"
    " 0.40000000000000002\n"
    " 0.29999999999999999\n"
    " 1.2\n"
    " 0.5\n"
    " 0.29999999999999999\n"
    " 0.80000000000000004\n"
    " 0.050000000000000003\n";
inline const std::string inppellow3_text = inppellow3_line1 + inppellow3_rest;

}  // namespace test_support
