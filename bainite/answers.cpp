/*
 * Tests values that already stand in the run state; the input serves to name where a bad one came
 * from. The answer checks run during reading, each after the read it belongs to. The Bs and Ms
 * check waits for the enrichment loop, which calls it once the first step has both temperatures.
 */
#include "bainite/answers.hpp"

#include <string>

#include "dialogue/answers.hpp"
#include "platform/checks.hpp"
#include "platform/program.hpp"

namespace bainite {

namespace {

constexpr dialogue::AnswerRule answer_tiso{"the isothermal transformation temperature", "C",
                                           dialogue::Need::finite};
constexpr dialogue::AnswerRule answer_vprior{"the prior volume fraction of allotriomorphic ferrite",
                                             "", dialogue::Need::fraction};
constexpr dialogue::AnswerRule answer_timiso{"the isothermal transformation time", "s",
                                             dialogue::Need::finite};
constexpr dialogue::AnswerRule answer_cool{"the cooling rate", "C/s", dialogue::Need::positive};

}  // namespace

void check_first_answers(const Pellow4& st, const plat::Input& in) {
  dialogue::check_answer(in, in.value_line(0), st.tiso, answer_tiso);
  dialogue::check_answer(in, in.value_line(1), st.vprior, answer_vprior);
  dialogue::check_answer(in, in.value_line(2), st.timiso, answer_timiso);
}

// Index 0 meant tiso in check_first_answers, so this call belongs after the read of the cooling
// rate and that one before it.
void check_cooling_rate(const Pellow4& st, const plat::Input& in) {
  dialogue::check_answer(in, in.value_line(0), st.cool, answer_cool);
}

void check_composition(const Pellow4& st, const plat::Input& in,
                       const dialogue::ElementLines& lines) {
  dialogue::check_composition(in, st.c, lines);
}

void check_first_step(const Pellow4& st, const plat::Input& in) {
  // A Bs or Ms that is not a number fails this comparison, so it ends the run just as Bs = Ms
  // does.
  if (st.bs > st.ms) return;
  using plat::rounded_text;
  std::string carbon = "with " + rounded_text(st.cbar) + " wt% carbon";
  // Exact comparison is enough: without enrichment both fields are copies of the same content.
  if (st.crich != st.cbar) {
    carbon += ", enriched by the prior ferrite to " + rounded_text(st.crich) + " wt%";
  }
  plat::fatal(in.name() + ": the austenite lies outside what the model can predict: " + carbon +
              ", Bs " + rounded_text(st.bs) + " C and Ms " + rounded_text(st.ms) +
              " C, where the model needs Bs > Ms");
}

}  // namespace bainite
