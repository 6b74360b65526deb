#include "bainite/answers.hpp"

#include "kinetics/answers.hpp"

namespace bainite {

namespace {

constexpr kinetics::AnswerRule answer_tiso{"the isothermal transformation temperature", "C",
                                           kinetics::Need::finite};
constexpr kinetics::AnswerRule answer_vprior{"the prior volume fraction of allotriomorphic ferrite",
                                             "", kinetics::Need::finite};
constexpr kinetics::AnswerRule answer_timiso{"the isothermal transformation time", "s",
                                             kinetics::Need::finite};
constexpr kinetics::AnswerRule answer_cool{"the cooling rate", "C/s", kinetics::Need::positive};

}  // namespace

void check_first_answers(const Pellow4& st, const plat::Input& in) {
  kinetics::check_answer(in, in.value_line(0), st.tiso, answer_tiso);
  kinetics::check_answer(in, in.value_line(1), st.vprior, answer_vprior);
  kinetics::check_answer(in, in.value_line(2), st.timiso, answer_timiso);
}

void check_cooling_rate(const Pellow4& st, const plat::Input& in) {
  kinetics::check_answer(in, in.value_line(0), st.cool, answer_cool);
}

void check_composition(const Pellow4& st, const plat::Input& in,
                       const kinetics::ElementLines& lines) {
  kinetics::check_composition(in, st.c, lines);
}

}  // namespace bainite
