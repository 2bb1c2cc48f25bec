#include "press_view.h"

#include "chi_square.h"
#include "result_line.h"
#include "screen_table.h"

namespace trelvin {
namespace {

const std::string& textOf(const ComparisonSheet& sheet, const Control& control) {
    static const std::string none;
    const std::string* text = fieldText(sheet, control);
    return text ? *text : none;
}

bool wasWritten(const WrittenResults& written, const Control& control) {
    switch (control.field) {
        case Field::Lmesq: return written.lmesq(control.item);
        case Field::Lme: return written.lme(control.item);
        case Field::Smesq: return written.smesq(control.item);
        case Field::Sme: return written.sme(control.item);
        case Field::Nfitl: return written.nfitl;
        case Field::Nfits: return written.nfits;
        case Field::Nq: return written.nq;
        case Field::Nw: return written.nw;
        case Field::Np: return written.np;
        default: return false;
    }
}

// The verdict only says on which side of the critical values W fell; its
// tooltip gives the p itself, or, where there is no test, the result line's
// reason, so that the tooltip never shows a p the verdict denies.
std::string verdictTip(const ComparisonSheet& sheet) {
    const std::string reason = noTestReason(sheet.n, sheet.d);
    return reason.empty() ? exactPText(sheet.d, sheet.nw) : reason;
}

ControlView resultView(std::size_t index, const Control& control, const ComparisonSheet& sheet,
                       const WrittenResults& written, const RunOutcome& outcome) {
    ControlView view{index, textOf(sheet, control), TextState::Empty, {}, control.accessibleText};
    if (view.text.empty()) return view;
    if (!wasWritten(written, control)) {
        view.state = TextState::Earlier;
        view.tooltip = kEarlierTip;
        view.accessibleDescription += std::string(". ") + kEarlierTip;
        return view;
    }
    view.state = TextState::Current;
    view.tooltip = control.field == Field::Np && outcome.completed() ? verdictTip(sheet) : view.text;
    return view;
}

}  // namespace

std::vector<ControlView> pressView(const ComparisonSheet& sheet, const WrittenResults& written,
                                   const RunOutcome& outcome) {
    const std::vector<Control>& controls = screenControls();
    std::vector<ControlView> views;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& control = controls[i];
        if (control.kind == ControlKind::NumberBox) {
            // The run rewrites n and d each time as the numbers they start with.
            const std::string& text = textOf(sheet, control);
            views.push_back({i, text, text.empty() ? TextState::Empty : TextState::Current, {}, {}});
        } else if (control.kind == ControlKind::Result) {
            views.push_back(resultView(i, control, sheet, written, outcome));
        }
    }
    return views;
}

}  // namespace trelvin
