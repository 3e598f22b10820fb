#pragma once
// Painting text needs a GUI application; benchmarks create one offscreen on first use.
void ensureApplication();
