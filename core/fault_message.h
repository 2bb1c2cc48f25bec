#pragma once

#include <string>

#include "fault.h"

namespace trelvin {

// What the user reads when a Compute run stops, in UTF-8: the kind of fault,
// where it happened, in the words of the window's captions, and then what to
// change. Both front-ends show these very texts.
std::string faultMessage(const Fault& fault);

// The same in a few words, for the result line: "The computation stopped:
// division by zero in Q".
std::string faultSummary(const Fault& fault);

}  // namespace trelvin
