/*
 * Maps each fault enumerator to a string_view over a literal spelled like the enumerator, one
 * switch per enum. An unlisted value falls through to an empty name.
 */
#include "fault_names.h"

namespace trelvin {

std::string_view faultKindName(FaultKind kind) {
    switch (kind) {
        case FaultKind::InvalidOperation: return "InvalidOperation";
        case FaultKind::DivisionByZero: return "DivisionByZero";
        case FaultKind::Overflow: return "Overflow";
    }
    // Reached only by a value outside the listed enumerators, such as one cast from an integer, so
    // the caller gets an empty name rather than undefined text.
    return "";
}

std::string_view faultStepName(FaultStep step) {
    switch (step) {
        case FaultStep::ReadR: return "ReadR";
        case FaultStep::RowE: return "RowE";
        case FaultStep::RowProduct: return "RowProduct";
        case FaultStep::Q: return "Q";
        case FaultStep::ReadD: return "ReadD";
        case FaultStep::ReadN: return "ReadN";
        case FaultStep::NumberD: return "NumberD";
        case FaultStep::NumberN: return "NumberN";
        case FaultStep::LnQ: return "LnQ";
        case FaultStep::NMinusD: return "NMinusD";
        case FaultStep::W: return "W";
    }
    return "";
}

std::string_view faultModelName(Model model) {
    switch (model) {
        // None gives the same empty name as the fallback, so a fault outside any model and an
        // unknown model read alike.
        case Model::None: return "";
        case Model::Larger: return "larger";
        case Model::Smaller: return "smaller";
    }
    return "";
}

}  // namespace trelvin
