/*
 * Checks faultMessage, which turns a Fault into the text shown when a run stops. The Fault holds
 * its kind, the step where the run stopped and, for row steps, the model and sub-model. Each
 * expected text has three sentences: the kind of fault, where it arose in terms of the entries,
 * and what to enter instead. The cases cover every fault kind, steps with and without a row, and
 * the two Q faults that differ only in kind.
 */
#include "fault_message.h"

#include <gtest/gtest.h>

namespace trelvin {
namespace {

// Every message names the kind of fault, then where it happened, then what
// to change, each as a sentence of its own.
TEST(FaultMessage, TellsTheKindWhereAndWhatToChange) {
    // Row steps name both model and sub-model; the other steps give only kind and step.
    const struct {
        Fault fault;
        const char* expected;
    } cases[] = {
        {{FaultKind::InvalidOperation, FaultStep::RowE, Model::Larger, 1},
         "The computation stopped: an argument without a value. Sub-model 1 of the larger model has an R² "
         "above 1, so its 1-R² is negative and has no square root. Enter each R² as a proportion from 0 to 1 "
         "(36% is 0.36)."},
        {{FaultKind::Overflow, FaultStep::ReadR, Model::Smaller, 12},
         "The computation stopped: overflow. The R² of sub-model 12 of the smaller model is beyond the range "
         "of numbers Trelvin can hold. Enter each R² as a proportion from 0 to 1 (36% is 0.36)."},
        {{FaultKind::Overflow, FaultStep::RowProduct, Model::Smaller, 3},
         "The computation stopped: overflow. The product of the 1-R² values of the smaller model, up to "
         "sub-model 3, is beyond the range of numbers Trelvin can hold. Enter each R² as a proportion from 0 "
         "to 1 (36% is 0.36)."},
        {{FaultKind::DivisionByZero, FaultStep::Q},
         "The computation stopped: division by zero. The fit of the smaller model is exactly 1, so "
         "Q = (1 - fit of the larger model) / (1 - fit of the smaller model) divides by zero. An R² of "
         "exactly 1 leaves nothing unexplained: check that model's R² values."},
        {{FaultKind::InvalidOperation, FaultStep::Q},
         "The computation stopped: an argument without a value. Both models fit exactly 1, so "
         "Q = (1 - fit of the larger model) / (1 - fit of the smaller model) is 0 divided by 0. An R² of "
         "exactly 1 leaves nothing unexplained: check that model's R² values."},
        {{FaultKind::InvalidOperation, FaultStep::LnQ},
         "The computation stopped: an argument without a value. Q is 0, so it has no logarithm: the fit of "
         "the larger model is 1, or so close to 1 that 1 - fit is lost. An R² of exactly 1 leaves nothing "
         "unexplained: check that model's R² values."},
        {{FaultKind::Overflow, FaultStep::ReadN},
         "The computation stopped: overflow. The number in N is beyond the range of numbers Trelvin can hold. "
         "Enter N as the sample size, such as 100."},
        {{FaultKind::Overflow, FaultStep::NumberD},
         "The computation stopped: overflow. The number in d, rounded to 15 digits, is beyond the range of "
         "numbers Trelvin can hold. Enter d as the number of deleted paths, such as 2."},
        {{FaultKind::Overflow, FaultStep::W},
         "The computation stopped: overflow. W = -(N - d) × ln Q is beyond the range of numbers Trelvin can "
         "hold. Enter N as the sample size and d as the number of deleted paths."},
    };
    // Whole texts are compared, so any change of wording or punctuation must be matched here.
    for (const auto& c : cases) EXPECT_EQ(faultMessage(c.fault), c.expected);
}

}  // namespace
}  // namespace trelvin
