// Trelvin's half of the comparison with lavaan: reads each generated case's
// matrix as pasted text, fits its two models, fills a sheet and runs Compute
// on it, and prints Q, W and every equation's R² for compare_with_lavaan.R.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "compute_run.h"
#include "path_model.h"

namespace {

// Writes the reason to stderr and returns 1, which main passes on as its exit code.
int fail(const std::string& why) {
    std::cerr << why << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace trelvin;
    if (argc != 2) return fail("usage: lavaan_trelvin_cases CASES");
    std::ifstream in(argv[1]);
    if (!in) return fail(std::string("cannot read ") + argv[1]);
    // Seventeen significant digits let each double print exactly enough to be compared with
    // lavaan's values.
    std::cout.precision(17);

    std::string word;
    // Each record reads "case ID word N word LINES", then LINES lines of matrix text, then "word
    // PATHS" and PATHS lines of "cause effect state".
    while (in >> word) {
        if (word != "case") return fail("expected a case, found " + word);
        std::string id, nText;
        int lines = 0;
        in >> id >> word >> nText >> word >> lines;
        std::string line;
        // Drops the rest of the header line so the matrix text starts on the next line.
        std::getline(in, line);
        std::string text;
        for (int i = 0; i < lines && std::getline(in, line); ++i) text += line + "\n";
        int paths = 0;
        in >> word >> paths;
        const PastedMatrix matrix = readPastedMatrix(text);
        if (!matrix.accepted) return fail("case " + id + ": " + matrix.message);
        PathGrid grid(matrix.variables());
        for (int p = 0; p < paths; ++p) {
            int cause = 0, effect = 0;
            std::string state;
            in >> cause >> effect >> state;
            // Causes and effects are numbered from 1 in the file. Any state other than "deleted"
            // sets the path to Both.
            grid.set(cause - 1, effect - 1, state == "deleted" ? PathState::Deleted : PathState::Both);
        }
        const MatrixFill fill = fillFromPaste(text, std::nullopt, grid);
        if (!fill.fit.accepted) return fail("case " + id + ": " + fill.message);
        if (fill.matrix.form != MatrixForm::Correlation) return fail("case " + id + ": not read as correlations");

        ComparisonSheet sheet;
        sheet.n = nText;
        useFill(fill, sheet);
        // A run that stops at a fault ends the whole program, so later cases are not printed.
        if (!computeRun(sheet).completed()) return fail("case " + id + ": the Compute run stopped at a fault");
        std::cout << "case " << id << " q " << sheet.nq << " w " << sheet.nw << " d " << sheet.d << '\n';
        for (const Equation& e : fill.fit.equations)
            std::cout << "eq " << e.effect + 1 << ' ' << e.r2Larger << ' ' << e.r2Smaller << '\n';
    }
    return 0;
}
