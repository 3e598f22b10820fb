#include "project/Emissionen.h"

#include "platform/db/MemTable.h"

namespace {

// A default of the table definition, written in the program's number format ("4,00").
double Vorgabe(const TField& f)
{
    QString text = f.Def().defaultText.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double wert = text.toDouble(&ok);
    return ok ? wert : 0.0;
}

}  // namespace

const std::vector<TEmissionsZeile>& EmissionsZeilen()
{
    static const std::vector<TEmissionsZeile> zeilen = {
        {1, "Heizöl"},         {2, "Erdgas H"},      {3, "Flüssiggas"}, {4, "Koks"},        {5, "Braunk."},
        {6, "KWK fossil"},     {7, "KWK regen."},    {8, "HW fossil"},  {9, "HW regen."},   {10, "Strom"},
        {11, "Stückholz."},    {12, "Pellets"},      {13, "Erdgas L"},  {15, "Heizöl schwer"},
        {16, "Hackschnitzel"}, {18, "Biogas"},       {19, "Bio-Öl"},    {20, "Bio- Flüssiggas"},
    };
    return zeilen;
}

void EmissionsStandardwerte(TMemTable& projekt)
{
    for (int i = 1; i <= 20; ++i)
        for (const char* art : {"EmSO", "EmNO"})
            if (TField* f = projekt.FindField(QString::fromLatin1(art) + QString::number(i)))
                f->SetAsFloat(Vorgabe(*f));
}

const std::vector<TNutzungSimple>& NutzungenSimple()
{
    static const std::vector<TNutzungSimple> n = {
        {"rbNutz1", "Bürogebäude", 0},
        {"rbNutz2", "Bürogebäude mit Verkaufseinrichtung oder Gewerbebetrieb", 1},
        {"rbNutz3", "Bürogebäude mit Gaststätte", 2},
        {"rbNutz4", "Schule", 3},
        {"rbNutz5", "Beherbergungsstätte ohne Schwimmhalle, Sauna oder Wellnessbereich", 4},
        {"rbNutz6", "Turnhallen", 7},
        {"rbNutz7", "Bibliothek", 8},
        {"rbNutz8", "Gebäude des Groß- und Einzelhandels bis 1 000 m² NGF", 5},
        {"rbNutz9", "Gewerbebetriebe bis 1 000 m² NGF", 6},
    };
    return n;
}
