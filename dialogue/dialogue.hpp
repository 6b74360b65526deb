// The composition dialogue: one question an element, each answer read again
// until it is a number, and a value outside the element's range
// (thermo::composition_bounds) either replaced or kept by the answer 999.
// Only a person at a terminal is asked again after a line that is not a
// number: from a file or a pipe such a line ends the run, naming the line,
// the answer and the text. A read that fails while a value is asked again
// says which and why; once a reply from a file or a pipe has moved the
// later answers down, every failed read of the input names that question.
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

// Reads one number for the answer `what`, asking again after every
// unreadable line at a terminal.
void reed(plat::Input& in, double& x, const DialogueTexts& t = kinetics_texts,
          const char* what = "the answer");
void reedi(plat::Input& in, int& n, const DialogueTexts& t = kinetics_texts,
           const char* what = "the answer");

// The out-of-range dialogue for the answer `what` (in `unit`), last read
// from `in`: a new value replaces x until one lies within [lower, upper];
// the reply 999 keeps x as it stands.
void bound(plat::Input& in, double& x, double lower, double upper,
           const DialogueTexts& t = kinetics_texts, const char* what = "the answer",
           const char* unit = "");

}  // namespace dialogue
