/*
 * Looks up the facts of a law version by a linear search and answers an unknown version with a
 * fixed fallback row, so callers always get a valid reference to static data.
 */
#include "report/sections/nwg/Gesetzesfakten.h"

#include <array>

namespace {

const std::array<TGesetzFakten, 5> Tabelle = {{
    {3, 0.75, 0.75, "GEG § 51", false, true},
    {4, 0.55, 0.55, "GEG § 51", false, true},
    {5, 0.55, 0.55, "GEG § 51", true, false},
    {6, 0.55, 0.55, "GModG § 39", false, false},
    {7, 0.55, 0.75, "GEG § 51", false, false},
}};

const TGesetzFakten Unbekannt = {0, 0.55, 0.75, "GEG § 51", false, false};

}  // namespace

const TGesetzFakten& Gesetzesfakten(int gegMode)
{
    for (const TGesetzFakten& f : Tabelle)
        if (f.GEGMode == gegMode)
            return f;
    return Unbekannt;
}

double NwgNachweisFaktor(int gegMode, bool aenderung)
{
    // For a change the 1.4 replaces the version's factor; the two are not multiplied.
    return aenderung ? UmbauFaktor : Gesetzesfakten(gegMode).NachweisFaktor;
}

int NwgErneuerbarNachweis(int gegMode, bool anbau, bool aenderung, bool oeffentlich)
{
    const TGesetzFakten& f = Gesetzesfakten(gegMode);
    if (anbau)
        return 0;
    if (f.Nachweis71)
        return 71;
    if (f.Nachweis2020 && (!aenderung || oeffentlich))
        return 2020;
    return 0;
}
