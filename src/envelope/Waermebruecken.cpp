#include "envelope/Waermebruecken.h"

#include "model/ProjektDokument.h"
#include "platform/db/MemTable.h"
#include "platform/os/Numbers.h"
#include "platform/os/Prompt.h"

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

float single(const TMemTable& t, const QString& name)
{
    const TField* f = t.FindField(name);
    return f && !f->IsNull() ? float(f->AsFloat()) : 0.0f;
}

TField& field(TMemTable& t, const char* name) { return t.FieldByName(S(name)); }

TPromptRequest question(const char* textUtf8)
{
    TPromptRequest ask;
    ask.caption = QStringLiteral("Bestätigung");
    ask.text = S(textUtf8);
    ask.type = mtConfirmation;
    ask.buttons = mbYesNo;
    ask.defaultAnswer = mrNo;
    return ask;
}

// The lower index of the track segment (0 or 1) and the fraction within it.
void segment(int pos, int& lower, float& fraction)
{
    if (pos >= 50) {
        lower = 1;
        fraction = float(pos - 50) / 50.0f;
    } else {
        lower = 0;
        fraction = float(pos) / 50.0f;
    }
}

void copyField(TMemTable& dest, const char* destName, const TMemTable& source, const char* sourceName)
{
    const TField* from = source.FindField(S(sourceName));
    TField& to = field(dest, destName);
    if (!from || from->IsNull())
        to.Clear();
    else
        to.SetValue(from->Value());
}

}  // namespace

QStringList PsiFieldNames()
{
    QStringList names;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            names << QStringLiteral("Psi%1%2").arg(i).arg(j);
    return names;
}

TPsiTabelle PsiTabelleOf(const TMemTable& wb)
{
    TPsiTabelle t;
    for (int i = 0; i < 3; ++i) {
        t.X[i] = single(wb, QStringLiteral("X%1").arg(i + 1));
        t.Y[i] = single(wb, QStringLiteral("Y%1").arg(i + 1));
        for (int j = 0; j < 3; ++j)
            t.Psi[i][j] = single(wb, QStringLiteral("Psi%1%2").arg(i + 1).arg(j + 1));
    }
    return t;
}

TInterpolation Interpolate(const TPsiTabelle& t, int h, int v)
{
    int j = 0, i = 0;
    float fh = 0, fv = 0;
    segment(h, j, fh);
    segment(v, i, fv);
    TInterpolation r;
    r.Y = t.Y[j] + (t.Y[j + 1] - t.Y[j]) * fh;
    r.X = t.X[i] + (t.X[i + 1] - t.X[i]) * fv;
    const float a = t.Psi[i][j] + (t.Psi[i][j + 1] - t.Psi[i][j]) * fh;
    const float b = t.Psi[i + 1][j] + (t.Psi[i + 1][j + 1] - t.Psi[i + 1][j]) * fh;
    r.Psi = a + fv * (b - a);
    return r;
}

QString TInterpolation::YText() const { return FormatFloat(Y, 3); }
QString TInterpolation::XText() const { return FormatFloat(X, 0); }
QString TInterpolation::PsiText() const { return FormatFloat(Psi, 3); }

void WbrueckenTabelleChange(TMemTable& wb, TField* changed, const std::function<void(TField&)>& spreadSheet)
{
    const double laenge = single(wb, QStringLiteral("Laenge"));
    const TField& anzahl = field(wb, "Anzahl");
    const double n = anzahl.IsNull() ? 0.0 : double(anzahl.AsInteger());
    const double psi = single(wb, QStringLiteral("WBVFaktor"));
    field(wb, "Verlust").SetAsFloat(laenge * n * psi);
    if (changed && changed->FieldName() == QStringLiteral("Laenge") && spreadSheet)
        spreadSheet(*changed);
}

void PsiChange(TField& psi)
{
    TMemTable& wb = psi.DataSet();
    if (!field(wb, "WBDataUsed").AsBoolean())
        return;
    TDetachedChange quiet(psi);
    if (Prompt().Ask(question("Es sind Daten in die Berechnung von Psi eingetragen.\r\n"
                              "Sollen diese Daten wirklich gelöscht werden?")) == mrYes) {
        field(wb, "WBDataUsed").SetAsBoolean(false);
        return;
    }
    psi.SetAsFloat(single(wb, QStringLiteral("Psi2")));
}

bool WBUeberschreibenErlaubt(const TMemTable& wb)
{
    const TField* guid = wb.FindField(QStringLiteral("GUID"));
    if (!guid || guid->AsString().isEmpty())
        return true;
    return Prompt().Ask(question("Diese Wärmebrücke wurde aus dem QIV Ostravindel importiert.\r\n"
                                 "Soll die Wärmebrücke überschrieben werden?")) != mrNo;
}

void WBHolen(TMemTable& wb, const TMemTable& db, float psi)
{
    TProjektDokument::KbmEdit(wb);
    field(wb, "WBVFaktor").SetAsFloat(psi);
    copyField(wb, "Typ1", db, "Bezeichnung");
    copyField(wb, "Typ2", db, "Bezeichnung2");
    copyField(wb, "Bild", db, "Bild");
    copyField(wb, "Beschreibung", db, "Beschreibung");
    field(wb, "GUID").Clear();
}

bool WBAblegen(TMemTable& wb, TMemTable& db)
{
    if (Prompt().Ask(question("Soll die angegebene Wärmebrücke in die Wärmebrücken-Datenbank übernommen werden?")) !=
        mrYes)
        return false;
    if (wb.State() == dsEdit || wb.State() == dsInsert)
        wb.Post();
    if (field(wb, "Typ1").AsString().trimmed().isEmpty()) {
        ShowError(S("Die Wärmebrücke muss einen Eintrag unter \"Beschreibung\" haben!"));
        return false;
    }
    db.Append();
    field(db, "Psi22").SetAsFloat(single(wb, QStringLiteral("WBVFaktor")));
    copyField(db, "Beschreibung", wb, "Beschreibung");
    copyField(db, "Bild", wb, "Bild");
    copyField(db, "WBData", wb, "WBData");
    field(db, "WBDataUsed").SetAsBoolean(field(wb, "WBDataUsed").AsBoolean());
    copyField(db, "Bezeichnung", wb, "Typ1");
    copyField(db, "Bezeichnung2", wb, "Typ2");
    db.Post();
    return true;
}

QString WBServerNichtInstalliertText()
{
    return QString::fromUtf8("Der QIV Ostravindel ist nicht installiert.\r\n"
                             "Bitte installieren Sie den QIV Ostravindel für die Berechnung von Wärmebrücken.");
}
