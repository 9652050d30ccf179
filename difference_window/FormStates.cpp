/*
 * Defines the form's states as named step lists that ControlWnd::Apply runs. Each step pairs an
 * effect (Show, Hide, Empty, Off, Disable or Focus) with a fixed group of controls. Steps run in
 * order, so a list may hide a group and then empty it, or turn radios off before focusing one. The
 * handlers chain lists: the ML Action runs kHideInputsAndResults then kPrepareMlTest, and each
 * program Action runs its own list then kFinishProgramChoice. All lists are static constant
 * arrays, so the spans exported below stay valid for the whole run.
 */
#include "difference_window/FormStates.h"

namespace difference_window {

namespace {

using enum Control;
using enum Effect;

// The control groups, in the order the handlers treat their members.
constexpr Control kBaselineInputs[] = {BCHIlabel, Blabel, BDFlabel, BCHIfld, BDFfld};
// The groups mix labels and fields; Empty changes only the text fields among them.
constexpr Control kNestedInputs[] = {Nlabel, NCHIlabel, NDFlabel, NCHIfld, NDFfld};
constexpr Control kSbInputs[] = {BSBCHIlabel, BSBCHIfld, NSBCHIlabel, NSBCHIfld};
constexpr Control kNtwlsInputs[] = {NTWLSBlabel, NTWLSBfld, NTWLSNlabel, NTWLSNfld};
constexpr Control kCommonResults[] = {RCHIlabel, RCHIfld, RDFlabel, RDFfld, RPlabel, RPfld};
// Covers both models' scale factors and the scaled difference in one group. kFinishProgramChoice
// instead treats the two scale factors separately, through kBaselineScale and kNestedScale.
constexpr Control kSbResults[] = {BSlabel, BSfld, NSlabel, NSfld, RSBCHIlabel, RSBCHIfld};
constexpr Control kProgramRadios[] = {ERadioButton, MRadioButton, LRadioButton};

// Smaller sets the handlers name one by one.
constexpr Control kAllRadios[] = {SBRadioButton, MLRadioButton, ERadioButton, MRadioButton, LRadioButton};
// Leaves out SBRadioButton, so the SB test's own list does not turn off the radio just chosen.
constexpr Control kTestAndProgramRadios[] = {MLRadioButton, ERadioButton, MRadioButton, LRadioButton};
constexpr Control kRules[] = {RR1, RR2};
constexpr Control kBaselineScale[] = {BSlabel, BSfld};
constexpr Control kNestedScale[] = {NSlabel, NSfld};
constexpr Control kScaledDifference[] = {RSBCHIlabel, RSBCHIfld};
constexpr Control kProbability[] = {RPlabel, RPfld};
constexpr Control kProgramGroup[] = {SEMgroup};
constexpr Control kNew[] = {NewBtn};
constexpr Control kWarning[] = {WarnLabel};
constexpr Control kBaselineChiSquare[] = {BCHIfld};
constexpr Control kTestRadio[] = {MLRadioButton};
// For each program, the other two program radios; that program's Show list turns them off.
constexpr Control kNotEqs[] = {MRadioButton, LRadioButton};
constexpr Control kNotMplus[] = {ERadioButton, LRadioButton};
constexpr Control kNotLisrel[] = {ERadioButton, MRadioButton};

// Leaves the radios and the rules as they stand. The ML Action follows it with kPrepareMlTest,
// which shows the rules; Clear All follows it with kClearChoices, which hides them.
constexpr Step kHideInputsAndResultsSteps[] = {
    {Hide, kBaselineInputs}, {Empty, kBaselineInputs},  //
    {Hide, kNestedInputs},   {Empty, kNestedInputs},    //
    {Hide, kProgramGroup},                              //
    {Hide, kCommonResults},  {Empty, kCommonResults},   //
    {Hide, kSbInputs},       {Empty, kSbInputs},
};

// clang-format off
constexpr Step kPrepareMlTestSteps[] = {
    {Show, kBaselineInputs}, {Empty, kBaselineInputs},                                 //
    {Show, kNestedInputs},   {Empty, kNestedInputs},                                   //
    {Show, kRules},                                                                    //
    {Hide, kNtwlsInputs},    {Empty, kNtwlsInputs},                                    //
    {Off, kProgramRadios},                                                             //
    {Hide, kBaselineScale},  {Empty, kBaselineScale},    {Hide, kNestedScale},         //
    {Empty, kNestedScale},   {Hide, kScaledDifference},  {Empty, kScaledDifference},   //
    {Disable, kNew},                                                                   //
    {Hide, kWarning},                                                                  //
    {Focus, kBaselineChiSquare},
};
// clang-format on

constexpr Step kClearChoicesSteps[] = {
    {Off, kAllRadios}, {Hide, kSbResults}, {Hide, kNtwlsInputs}, {Hide, kRules},
    {Disable, kNew},   {Hide, kWarning},   {Focus, kTestRadio},
};

// clang-format off
constexpr Step kPrepareSbTestSteps[] = {
    {Show, kProgramGroup},                             //
    {Hide, kBaselineInputs}, {Empty, kBaselineInputs}, //
    {Hide, kNestedInputs},   {Empty, kNestedInputs},   //
    {Hide, kCommonResults},  {Empty, kCommonResults},  //
    {Off, kTestAndProgramRadios},                      //
    {Hide, kSbResults},      {Hide, kNtwlsInputs},     {Hide, kRules}, {Hide, kWarning}, {Disable, kNew},
};
// clang-format on

constexpr Step kShowEqsInputsSteps[] = {
    {Show, kBaselineInputs}, {Show, kNestedInputs}, {Show, kRules},
    {Show, kSbInputs},       {Off, kNotEqs},        {Hide, kNtwlsInputs},
};

// Differs from the EQS list only in which radios it turns off.
constexpr Step kShowMplusInputsSteps[] = {
    {Show, kBaselineInputs}, {Show, kNestedInputs}, {Show, kRules},
    {Show, kSbInputs},       {Off, kNotMplus},      {Hide, kNtwlsInputs},
};

// Shows the NTWLS inputs where the EQS and Mplus lists hide them.
constexpr Step kShowLisrelInputsSteps[] = {
    {Show, kBaselineInputs}, {Show, kNestedInputs}, {Show, kRules},
    {Off, kNotLisrel},       {Show, kNtwlsInputs},  {Show, kSbInputs},
};

// clang-format off
constexpr Step kFinishProgramChoiceSteps[] = {
    {Hide, kWarning},     {Hide, kBaselineScale},  {Empty, kBaselineScale}, {Hide, kNestedScale},
    {Empty, kNestedScale}, {Hide, kProbability},    {Empty, kProbability},   {Focus, kBaselineChiSquare},
};
// clang-format on

}  // namespace

// Each span covers its whole array, so adding a step to a list needs no other change.
const std::span<const Step> kHideInputsAndResults = kHideInputsAndResultsSteps;
const std::span<const Step> kPrepareMlTest = kPrepareMlTestSteps;
const std::span<const Step> kClearChoices = kClearChoicesSteps;
const std::span<const Step> kPrepareSbTest = kPrepareSbTestSteps;
const std::span<const Step> kShowEqsInputs = kShowEqsInputsSteps;
const std::span<const Step> kShowMplusInputs = kShowMplusInputsSteps;
const std::span<const Step> kShowLisrelInputs = kShowLisrelInputsSteps;
const std::span<const Step> kFinishProgramChoice = kFinishProgramChoiceSteps;

}  // namespace difference_window
