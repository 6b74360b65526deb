#include "bainite/answers.hpp"

#include "dialogue/answers.hpp"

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

void check_cooling_rate(const Pellow4& st, const plat::Input& in) {
  dialogue::check_answer(in, in.value_line(0), st.cool, answer_cool);
}

void check_composition(const Pellow4& st, const plat::Input& in,
                       const dialogue::ElementLines& lines) {
  dialogue::check_composition(in, st.c, lines);
}

}  // namespace bainite
