/*
 * Turns a Fault into text for the user. faultSummary gives a short "stopped: kind in place" clause
 * for the result line. faultMessage gives full sentences: the kind, then where the run stopped,
 * then advice. Each part is chosen by a switch on the fault's kind or step. Only the row steps
 * also read the fault's model and row.
 */
#include "fault_message.h"

#include <cctype>

namespace trelvin {
namespace {

std::string kindText(FaultKind kind) {
    switch (kind) {
        case FaultKind::InvalidOperation: return "an argument without a value";
        case FaultKind::DivisionByZero: return "division by zero";
        case FaultKind::Overflow: return "overflow";
    }
    // Reached only for a value outside the enumerators, and gives an empty text.
    return {};
}

// Any model but Larger, None included, reads as "smaller".
std::string modelName(const Fault& fault) { return fault.model == Model::Larger ? "larger" : "smaller"; }

std::string subModel(const Fault& fault) {
    // Row 3 of Model::Larger gives "sub-model 3 of the larger model".
    return "sub-model " + std::to_string(fault.row) + " of the " + modelName(fault) + " model";
}

std::string capitalized(std::string text) {
    // toupper needs the char cast to unsigned char first, because a negative value is undefined
    // for it. For example, "sub-model 2…" becomes "Sub-model 2…".
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

const std::string kBeyondRange = "beyond the range of numbers Trelvin can hold";
const std::string kQFormula = "Q = (1 - fit of the larger model) / (1 - fit of the smaller model)";

// The advice that follows each place. Nearly every fault an ordinary entry
// reaches comes from an R² typed as a percentage or from an R² of exactly 1.
const std::string kProportion = "Enter each R² as a proportion from 0 to 1 (36% is 0.36).";
const std::string kRSquaredOfOne =
    "An R² of exactly 1 leaves nothing unexplained: check that model's R² values.";
const std::string kCheckD = "Enter d as the number of deleted paths, such as 2.";
const std::string kCheckN = "Enter N as the sample size, such as 100.";
const std::string kCheckNAndD = "Enter N as the sample size and d as the number of deleted paths.";

std::string placeText(const Fault& fault) {
    switch (fault.step) {
        case FaultStep::ReadR: return "The R² of " + subModel(fault) + " is " + kBeyondRange + ".";
        case FaultStep::RowE:
            return capitalized(subModel(fault)) +
                   " has an R² above 1, so its 1-R² is negative and has no square root.";
        case FaultStep::RowProduct:
            return "The product of the 1-R² values of the " + modelName(fault) + " model, up to sub-model " +
                   std::to_string(fault.row) + ", is " + kBeyondRange + ".";
        // qFromFits gives DivisionByZero when only the smaller fit is 1 and InvalidOperation when
        // both fits are 1. Any other Q fault is an overflow.
        case FaultStep::Q:
            if (fault.kind == FaultKind::DivisionByZero)
                return "The fit of the smaller model is exactly 1, so " + kQFormula + " divides by zero.";
            if (fault.kind == FaultKind::InvalidOperation)
                return "Both models fit exactly 1, so " + kQFormula + " is 0 divided by 0.";
            return kQFormula + " is " + kBeyondRange + ".";
        case FaultStep::ReadD: return "The number in d is " + kBeyondRange + ".";
        case FaultStep::ReadN: return "The number in N is " + kBeyondRange + ".";
        case FaultStep::NumberD: return "The number in d, rounded to 15 digits, is " + kBeyondRange + ".";
        case FaultStep::NumberN: return "The number in N, rounded to 15 digits, is " + kBeyondRange + ".";
        case FaultStep::LnQ:
            return "Q is 0, so it has no logarithm: the fit of the larger model is 1, "
                   "or so close to 1 that 1 - fit is lost.";
        case FaultStep::NMinusD: return "N - d is " + kBeyondRange + ".";
        case FaultStep::W: return "W = -(N - d) × ln Q is " + kBeyondRange + ".";
    }
    return {};
}

const std::string& adviceText(const Fault& fault) {
    switch (fault.step) {
        case FaultStep::ReadR:
        case FaultStep::RowE:
        case FaultStep::RowProduct: return kProportion;
        // An overflowing Q gets the percentage advice. The two exact-fit cases get the advice
        // about an R² of 1.
        case FaultStep::Q: return fault.kind == FaultKind::Overflow ? kProportion : kRSquaredOfOne;
        case FaultStep::LnQ: return kRSquaredOfOne;
        case FaultStep::ReadD:
        case FaultStep::NumberD: return kCheckD;
        case FaultStep::ReadN:
        case FaultStep::NumberN: return kCheckN;
        case FaultStep::NMinusD:
        case FaultStep::W: return kCheckNAndD;
    }
    // Reached only for a step outside the enumerators.
    return kProportion;
}

// Where the run stopped, named as briefly as the result line needs.
std::string shortPlace(const Fault& fault) {
    // The read step and the rounded read-back step name the same entry, because the short form
    // only points at the box.
    switch (fault.step) {
        case FaultStep::ReadR: return "the R² of " + subModel(fault);
        case FaultStep::RowE: return "the e of " + subModel(fault);
        case FaultStep::RowProduct: return "the product of the " + modelName(fault) + " model's 1-R² values";
        case FaultStep::Q: return "Q";
        case FaultStep::ReadD:
        case FaultStep::NumberD: return "d";
        case FaultStep::ReadN:
        case FaultStep::NumberN: return "N";
        case FaultStep::LnQ: return "ln Q";
        case FaultStep::NMinusD: return "N - d";
        case FaultStep::W: return "W";
    }
    return {};
}

}  // namespace

// Fault{DivisionByZero, Q} gives "The computation stopped: division by zero in Q", with no final
// full stop.
std::string faultSummary(const Fault& fault) {
    return "The computation stopped: " + kindText(fault.kind) + " in " + shortPlace(fault);
}

std::string faultMessage(const Fault& fault) {
    // Fault{Overflow, ReadD} gives "The computation stopped: overflow. The number in d is beyond
    // the range of numbers Trelvin can hold. Enter d as the number of deleted paths, such as 2."
    return "The computation stopped: " + kindText(fault.kind) + ". " + placeText(fault) + " " + adviceText(fault);
}

}  // namespace trelvin
