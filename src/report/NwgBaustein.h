#pragma once
// The non-residential report's block frame. It has the same head, body kinds and tail as the
// residential frame and differs in its form dispatch: the forms of a non-residential report,
// their headings and the section writers behind them.

#include "report/WohnBaustein.h"

#include <vector>

// The dispatch table of the non-residential report as this program writes it. Forms that print
// nothing in a non-residential report have no entry (head and tail still run); a form whose
// section is not in this program yet has its heading and no writer, which the report says.
std::vector<TWohnFormular> NwgFormulare();

class TNwgBausteinWriter : public TWohnBausteinWriter {
public:
    explicit TNwgBausteinWriter(TKontextQuelle kontext);
};

// The picture slot of a photo form (0 to 9), -1 for any other form.
int NwgBildSlot(TOutputFlag flag);
