// The composition dialogue: one question an element, each answer read again
// until it is a number, and a value outside the element's range
// (thermo::composition_bounds) either replaced or kept by the answer 999.
// The kinetics program asks in upper case; the bainite stage asks the same
// questions in its own texts.
#pragma once

#include <array>

#include "platform/textio.hpp"
#include "thermo/composition.hpp"

namespace dialogue {

// The lines a dialogue writes: the seven prompts, the retry message, and the
// texts of the out-of-range block (each written after its indentation).
struct DialogueTexts {
  const char* prompt[7];
  const char* retry;          // the whole line; an empty line follows it
  const char* out_of_bounds;  // after 12 blanks
  const char* limits_are;     // after 14 blanks, then lower by D12.4
  const char* to;             // then upper by D12.4
  const char* new_value;      // after 14 blanks
  const char* risky;          // after 14 blanks
};
extern const DialogueTexts kinetics_texts;

// The answer line from which each of the seven contents took its value (0
// for a content not asked).
using ElementLines = std::array<int, 7>;

// Asks the composition on standard output and reads it from `in`:
// selector 0 asks all seven elements, 1 to 7 only that element, any other
// value carbon alone. `spare` is not used. `lines`, when given, receives the
// answer line of each content.
void rcomp(plat::Input& in, thermo::Composition& c, int& spare, int selector,
           const DialogueTexts& t = kinetics_texts, ElementLines* lines = nullptr);

// The questions from the element of the selector on (carbon for 0 or any
// value outside 1 to 7): all of them for selector 0, one otherwise.
void ask_elements(plat::Input& in, thermo::Composition& c, int selector, const DialogueTexts& t,
                  ElementLines* lines = nullptr);

// Reads one number, asking again after every unreadable line.
void reed(plat::Input& in, double& x, const DialogueTexts& t = kinetics_texts);
void reedi(plat::Input& in, int& n, const DialogueTexts& t = kinetics_texts);

// The out-of-range dialogue: a new value replaces x until one lies within
// [lower, upper]; the reply 999 keeps x as it stands.
void bound(plat::Input& in, double& x, double lower, double upper,
           const DialogueTexts& t = kinetics_texts);

}  // namespace dialogue
