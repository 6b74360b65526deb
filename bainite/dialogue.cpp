/*
 * Ties the shared dialogue routines to the wording of this stage: each function passes its
 * arguments on together with the one table of texts. Values come back through the reference
 * arguments.
 */
#include "bainite/dialogue.hpp"

namespace bainite {

// Filled by position: the seven element prompts, then the retry message, then the pieces of the
// out-of-range block in the order they are declared.
const dialogue::DialogueTexts dialogue_texts = {
    {"                    Carbon wt.% ?",
     "                    Silicon wt.% ?",
     "                    Manganese wt.% ?",
     "                    Nickel wt.% ?",
     "                    Molybdenum wt.% ?",
     "                    Chromium wt.% ?",
     "                    Vanadium wt.% ?"},
    "                    Incorrect Input. Try again",
    " Input value out of bounds",
    " The limits are ",
    " to ",
    " Input new value, or 999 to continue with",
    " original risky input                     ",
};

void rcomp(plat::Input& in, thermo::Composition& c, int& spare, int selector,
           dialogue::ElementLines* lines) {
  // Selector 3, for example, goes straight to its element; read_answers passes 0, so in a full run
  // the identification number comes before the contents.
  if (selector < 1 || selector > 7) {
    plat::screen().empty_lines(4);
    plat::screen().put(plat::Record().x(19).a(" Identification Number ?"));
    dialogue::reedi(in, spare, dialogue_texts, "the identification number");
  }
  dialogue::ask_elements(in, c, selector, dialogue_texts, lines);
}

void reed(plat::Input& in, double& x) { dialogue::reed(in, x, dialogue_texts); }
void reedi(plat::Input& in, int& n) { dialogue::reedi(in, n, dialogue_texts); }

void bound(plat::Input& in, double& x, double lower, double upper) {
  dialogue::bound(in, x, lower, upper, dialogue_texts);
}

}  // namespace bainite
