#pragma once

#include <string_view>

#include "fault.h"

namespace trelvin {

// The names of a fault's parts as a program reads them (the page's API, the
// differential test), spelled like the enumerators; the user reads
// faultMessage instead.
std::string_view faultKindName(FaultKind kind);
std::string_view faultStepName(FaultStep step);
std::string_view faultModelName(Model model);  // "" when the fault is in no model

}  // namespace trelvin
