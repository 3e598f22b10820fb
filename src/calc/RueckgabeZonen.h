#pragma once
// The read-back of the kernel's results into the variant's record, from the free-mode values to
// the zone results. Each addition is formed in double and stored as float, so the record's
// sums do not depend on the order of the float roundings the kernel would give.

#include <QString>
#include <string>
#include <string_view>

// A sum the record stores as float, added in double.
inline void Addiere(float& feld, double wert)
{
    feld = float(double(feld) + wert);
}

// The integer of an element or window identity "b_…"/"f_…" (characters 3 to 12); a text that
// is no whole number raises EConvertError.
int KernelIdNummer(const QString& id);
// The same of an identity as the kernel holds it; a plain one is read without a text conversion.
int KernelIdNummer(const std::string& id);
// The value of a text that is exactly an optional minus and one to nine ASCII digits; false for
// any other text, which the caller reads the general way.
bool PlainInteger(std::string_view text, int& value);
// Whether every character of the text is printable ASCII other than the space: its characters
// are its bytes, and trimming leaves it as it is.
bool PlainAscii(std::string_view text);

// The residential heating load's air change at the design outdoor temperature by airtightness
// category (1/h), and the interior temperature it takes (below 12 °C the default 20 °C).
double HeizlastLuftwechsel(int kategorie);
int HeizlastInnentemperatur(int wgInsideTemp);
