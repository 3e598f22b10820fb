/*
 * Names and IDs of the ranking are held once for the document, while each variant has its own
 * value columns under the same slot numbers. The master's contributors therefore have to be
 * offered before the other variants' values are applied: an insertion moves no variant column.
 */
#include "model/Verlustrang.h"

#include "model/ProjektDokument.h"

namespace {

// The master values a contributor gets that only a variant has.
constexpr float Platzhalter = 0.001f;

int SlotOf(const TProjektDokument& doc, int id)
{
    for (int i = 0; i < VerlustRangAnzahl; ++i)
        if (doc.zugID[std::size_t(i)] == id)
            return i;
    return -1;
}

bool VariantOk(const TProjektDokument& doc, int aVar)
{
    return aVar >= 0 && std::size_t(aVar) < doc.VerlustRang.size();
}

}  // namespace

void InsertOrder(TProjektDokument& doc, const TVerlustEintrag& e)
{
    TVerlustRang& master = doc.VerlustRang[0];
    int slot = -1;
    // With master values 5, 3, 1 a new 3 takes the slot of the 1, so the earlier of two equals
    // stays ahead.
    for (int i = 0; i < VerlustRangAnzahl && slot < 0; ++i)
        if (master.zugHt[std::size_t(i)] < e.Ht)
            slot = i;
    if (slot < 0)
        return;
    // Runs from the bottom up, so each slot is copied before it is overwritten.
    for (int j = VerlustRangAnzahl - 2; j >= slot; --j) {
        const auto from = std::size_t(j), to = std::size_t(j + 1);
        doc.maxBT[to] = doc.maxBT[from];
        doc.zugID[to] = doc.zugID[from];
        master.zugHt[to] = master.zugHt[from];
        master.zugHAbs[to] = master.zugHAbs[from];
    }
    const auto i = std::size_t(slot);
    doc.maxBT[i] = e.Name;
    doc.zugID[i] = e.ID;
    master.zugHt[i] = e.Ht;
    master.zugHAbs[i] = e.Qt;
}

void ApplyOrder(TProjektDokument& doc, int aVar, const TVerlustEintrag& e)
{
    if (!VariantOk(doc, aVar))
        return;
    int slot = SlotOf(doc, e.ID);
    if (slot < 0) {
        // The small master value wins only a slot below 0.001, such as one still at 0.
        InsertOrder(doc, TVerlustEintrag{e.Name, e.ID, Platzhalter, Platzhalter});
        slot = SlotOf(doc, e.ID);
    }
    if (slot < 0)
        return;
    TVerlustRang& rang = doc.VerlustRang[std::size_t(aVar)];
    rang.zugHt[std::size_t(slot)] = e.Ht;
    rang.zugHAbs[std::size_t(slot)] = e.Qt;
}

void InsertTyp(TProjektDokument& doc, int aVar, int typ, const TVerlustEintrag& e)
{
    if (typ < 0 || typ >= VerlustTypAnzahl || !VariantOk(doc, aVar))
        return;
    const auto t = std::size_t(typ);
    doc.TypUsed[t] = true;
    doc.maxBTypName[t] = e.Name;
    TVerlustRang& rang = doc.VerlustRang[std::size_t(aVar)];
    rang.zugHTyp[t] += e.Ht;
    rang.zugBAbs[t] += e.Qt;
}
