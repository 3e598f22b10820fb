// Test programs that run the pipeline's economics without the main window install the results'
// economics steps, as the main window does at start-up.

#include "results/OekonomieSchritt.h"

namespace {

const bool installed = (InstallOekonomieSchritte(), true);

}  // namespace
