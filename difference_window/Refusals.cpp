/*
 * Keeps the Calculate refusals in one constant table indexed by the Message value, so RefusalOf is
 * a single lookup with no search. Row 0 is an empty Refusal that only pads the table, so
 * NoTestChosen = 1 lands on index 1 and NestedNtwlsEmpty = 14 on the last of the 15 rows.
 */
#include "difference_window/Refusals.h"

#include <array>

namespace difference_window {

namespace {

// By message number; the first row is unused.
constexpr std::array<Refusal, 15> kRefusals{{
    {},
    {"Select either ML difference or SB difference test.", false, std::nullopt},
    {"Select the SEM program used to compute chi-square values.", false, std::nullopt},
    {"Please enter the ML chi-square value of the baseline model", true, Control::BCHIfld},
    {"Please enter the degrees of freedom for the baseline model", true, Control::BDFfld},
    {"Please enter the ML chi-square value of the nested comparison model", true, Control::NCHIfld},
    {"Please enter the degrees of freedom for the nested comparison model", true, Control::NDFfld},
    {"Nested chi-square must be larger than ML chi-square.", true, Control::BCHIfld},
    {"Nested degrees of freedom must be greater than ML degrees of freedom", true, Control::BDFfld},
    {"Please enter the SB chi-square value of the baseline model", true, Control::BSBCHIfld},
    {"Please enter the SB chi-square value of the nested comparison model", true, Control::NSBCHIfld},
    {"Please enter the SB chi-square value of the baseline model", false, Control::BSBCHIfld},
    {"Please enter the SB chi-square value of the nested comparison model", false, Control::NSBCHIfld},
    {"Please enter the NTWLS chi-square value of the baseline model.", false, Control::NTWLSBfld},
    {"Please enter the NTWLS chi-square value of the nested comparison model.", false, Control::NTWLSNfld},
}};

}  // namespace

// std::array::at checks the index, so a value cast to Message outside 0 to 14 throws
// std::out_of_range instead of reading past the table; 0 yields the empty padding row.
const Refusal& RefusalOf(Message message) { return kRefusals.at(static_cast<std::size_t>(message)); }

}  // namespace difference_window
