/*
 * Holds the checks behind the building usage and airtightness dialogs: empty types get a default,
 * and the shares are summed to a text that has to read 100 before closing.
 */
#include "zones/Gebaeudetyp.h"

#include "platform/db/MemTable.h"

bool FillEmptyGebaeudetypen(TMemTable& projekt)
{
    bool filled = false;
    for (const char* name : {"Gebaeudetyp", "Gebaeudetyp2", "Gebaeudetyp3"}) {
        TField& f = projekt.FieldByName(QString::fromUtf8(name));
        if (!f.AsString().isEmpty())
            continue;
        // Edit is called just when a field needs filling, so a complete row keeps its state.
        if (projekt.State() != dsEdit && projekt.State() != dsInsert)
            projekt.Edit();
        f.SetAsString(QStringLiteral("0"));
        filled = true;
    }
    return filled;
}

QString GebaeudetypSumme(const TMemTable& projekt)
{
    int sum = 0;
    for (const char* name : {"GTypAnteil1", "GTypAnteil2", "GTypAnteil3"})
        sum += projekt.FieldByName(QString::fromUtf8(name)).AsInteger();
    return QString::number(sum);
}

QString GebaeudetypCloseError(const QString& summe)
{
    // The text itself is compared, in the form GebaeudetypSumme writes it.
    if (summe == QLatin1String("100"))
        return {};
    return QString::fromUtf8("Die Summe der einzelnen Anteile muss immer 100% betragen!");
}

TDichtheitFreigabe DichtheitFreigabe(bool eigeneDichtheit, int kategorie)
{
    if (!eigeneDichtheit)
        return {};
    return {true, kategorie == 5};
}
