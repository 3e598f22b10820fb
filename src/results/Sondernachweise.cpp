/*
 * Moves a special proof between the catalogue and one of the two slots of the project row. A
 * single list of field pairs, SonderZuordnung, drives the copy in both directions and the emptying
 * of a slot, and SonderProjektFeld turns a pair's base name into the slot's real field name.
 * SondernachweisKopieren wraps the copy into the catalogue with a question, a name check and the
 * insert and post of the new row.
 */
#include "results/Sondernachweise.h"

#include "platform/db/MemTable.h"
#include "platform/os/Prompt.h"

#include <cmath>

namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }

bool Bearbeitet(const TMemTable& t) { return t.State() == dsEdit || t.State() == dsInsert; }

// The two percentages are whole numbers in the project and Float in the catalogue.
bool IstProzent(const QString& base) { return base == Q("HtEnEV") || base == Q("QpEnEV"); }

}  // namespace

QString SonderFeld(const QString& base, int slot)
{
    return Q("Sonder") + base + (slot == 2 ? Q("2") : QString());
}

// k directly follows the slot digit, so slot 2 with k = 3 gives "SonderU23"; a slot other than 2
// is taken as 1.
QString SonderUFeld(int slot, int k) { return Q("SonderU%1%2").arg(slot == 2 ? 2 : 1).arg(k); }

const QList<TSonderZuordnung>& SonderZuordnung()
{
    static const QList<TSonderZuordnung> list = [] {
        QList<TSonderZuordnung> l = {
            {Q("Bezeichnung"), Q("Bezeichnung")}, {Q("Ht"), Q("SonderHt")},
            {Q("HtMax"), Q("SonderHtMax")},       {Q("HtEnEV"), Q("SonderHtEnEV")},
            {Q("HtRef"), Q("SonderHtRef")},       {Q("Qp"), Q("SonderQp")},
            {Q("QpMax"), Q("SonderQpMax")},       {Q("QpEnEV"), Q("SonderQpEnEV")},
            {Q("NoEnEV"), Q("SonderNoEnEV")},     {Q("KfW"), Q("Typ")},
            {Q("Umean"), Q("SonderUmean")},
        };
        for (int k = 1; k <= 8; ++k)
            l.append({Q("U%1").arg(k), Q("SonderU%1").arg(k)});
        return l;
    }();
    return list;
}

QString SonderProjektFeld(const TSonderZuordnung& z, int slot)
{
    // The length test keeps "Umean" out of this branch: it is not numbered and takes the plain
    // suffix, "SonderUmean2" in slot 2.
    if (z.Projekt.startsWith(QLatin1Char('U')) && z.Projekt.size() == 2)
        return SonderUFeld(slot, z.Projekt.mid(1).toInt());
    return SonderFeld(z.Projekt, slot);
}

void SondernachweisAusKatalog(const TMemTable& katalog, TMemTable& projekt, int slot)
{
    for (const TSonderZuordnung& z : SonderZuordnung()) {
        const TField& von = katalog.FieldByName(z.Katalog);
        TField& nach = projekt.FieldByName(SonderProjektFeld(z, slot));
        // Tested ahead of the null case, because a null "Typ" has to switch the flag off instead
        // of clearing it.
        if (z.Projekt == Q("KfW")) {
            nach.SetAsBoolean(!von.IsNull() && von.AsInteger() == 1);
        } else if (von.IsNull()) {
            nach.Clear();
        } else if (z.Projekt == Q("Bezeichnung")) {
            // A field that reports no size takes the whole name, since left(0) would empty it.
            const int size = nach.Size();
            const QString name = von.AsString();
            nach.SetAsString(size > 0 ? name.left(size) : name);
        } else if (IstProzent(z.Projekt)) {
            // The catalogue keeps any Float; the project only whole percentages.
            nach.SetAsInteger(int(std::nearbyint(von.AsFloat())));
        } else {
            nach.SetValue(von.Value());
        }
    }
}

void SondernachweisInKatalog(const TMemTable& projekt, int slot, TMemTable& katalog)
{
    for (const TSonderZuordnung& z : SonderZuordnung()) {
        const TField& von = projekt.FieldByName(SonderProjektFeld(z, slot));
        TField& nach = katalog.FieldByName(z.Katalog);
        if (z.Projekt == Q("KfW"))
            nach.SetAsInteger(von.AsBoolean() ? 1 : 0);
        else if (von.IsNull())
            nach.Clear();
        else
            nach.SetValue(von.Value());
    }
}

void SondernachweisLoeschen(TMemTable& projekt, int slot)
{
    if (!Bearbeitet(projekt))
        projekt.Edit();
    for (const TSonderZuordnung& z : SonderZuordnung()) {
        TField& f = projekt.FieldByName(SonderProjektFeld(z, slot));
        if (f.DataType() == ftBoolean)
            f.SetAsBoolean(false);
        else
            f.Clear();
    }
}

bool SondernachweisKopieren(const TMemTable& projekt, int slot, TMemTable& katalog)
{
    if (AskYesNo(Q("Soll der angegebene Sondernachweis\r\nin die Datenbank übernommen werden?"), Q("Bestätigung")) !=
        mrYes)
        return false;
    if (projekt.FieldByName(SonderFeld(Q("Bezeichnung"), slot)).AsString().trimmed().isEmpty()) {
        ShowError(Q("Der Sondernachweis muss einen Namen haben!"), Q("Fehler"));
        return false;
    }
    // From here the catalogue holds a half-made row. If filling or posting it fails, it is
    // cancelled while still in edit or insert state and the exception goes on to the caller, so no
    // open row is left behind.
    katalog.Append();
    try {
        SondernachweisInKatalog(projekt, slot, katalog);
        katalog.Post();
    } catch (...) {
        if (Bearbeitet(katalog))
            katalog.Cancel();
        throw;
    }
    return true;
}
