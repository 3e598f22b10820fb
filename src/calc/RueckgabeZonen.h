#pragma once
// The read-back of the kernel's results into the variant's record, from the free-mode values to
// the zone results. Each addition is formed in double and stored as float, so the record's
// sums do not depend on the order of the float roundings the kernel would give.

#include <QString>

// A sum the record stores as float, added in double.
inline void Addiere(float& feld, double wert)
{
    feld = float(double(feld) + wert);
}

// The integer of an element or window identity "b_…"/"f_…" (characters 3 to 12); a text that
// is no whole number raises EConvertError.
int KernelIdNummer(const QString& id);
