#include "model/Varianten.h"

#include "model/ProjektDokument.h"
#include "platform/os/Errors.h"

namespace {

const QString Varianten = QStringLiteral("VARIANTEN");
const QString Stammdaten = QStringLiteral("Stammdaten");

// -1 when no registry line carries the number.
int IndexOrMinus(const TProjektDokument& doc, int varNr)
{
    const QString wanted = QString::number(varNr);
    int found = -1;
    for (int i = 0; i < doc.VariantenListe.size(); ++i) {
        TVarEintrag e;
        if (FindVarEintrag(doc, doc.VariantenListe[i], e) && e.Nummer == wanted)
            found = i;
    }
    return found;
}

bool RowActive(const TProjektDokument& doc, int varNr)
{
    if (!doc.PTabellen)
        return false;
    const TMemTable& lookup = doc.PTabellen->VariantenLookup;
    for (const TRowRef& row : lookup.Rows(rsAllRows)) {
        const QVariant nr = row.Value(QStringLiteral("Nr"));
        if (!nr.isNull() && nr.toInt() == varNr)
            return row.Value(QStringLiteral("Active")).toBool();
    }
    return false;
}

} // namespace

int TVarEintrag::Nr() const
{
    bool ok = false;
    const int nr = Nummer.toInt(&ok);
    return ok ? nr : -1;
}

bool ParseVarEintrag(const QString& line, TVarEintrag& eintrag)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return false;
    eintrag.Name = line.left(eq).trimmed();
    eintrag.Wert = line.mid(eq + 1);
    const qsizetype slash = eintrag.Wert.indexOf(QLatin1Char('/'));
    eintrag.Nummer = slash < 0 ? QString() : eintrag.Wert.left(slash).trimmed();
    eintrag.Ueberschrift = slash < 0 ? QString() : eintrag.Wert.mid(slash + 1);
    return true;
}

bool FindVarEintrag(const TProjektDokument& doc, const QString& varName, TVarEintrag& eintrag)
{
    for (const QString& line : doc.VarIndexListe)
        if (ParseVarEintrag(line, eintrag) && eintrag.Name.compare(varName.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

int VNrOf(const TProjektDokument& doc, const QString& varName)
{
    TVarEintrag e;
    const int nr = FindVarEintrag(doc, varName, e) ? e.Nr() : -1;
    if (nr < 0)
        EInternException::Throw(QStringLiteral("Interner Fehler! VNrOf findet keinen Eintrag!"));
    return nr;
}

int VIndexOf(const TProjektDokument& doc, int varNr)
{
    const int index = IndexOrMinus(doc, varNr);
    if (index < 0)
        EInternException::Throw(QStringLiteral("Interner Fehler! VIndexOf findet keinen Eintrag!"));
    return index;
}

bool VIsValid(const TProjektDokument& doc, int varNr)
{
    return IndexOrMinus(doc, varNr) >= 0;
}

bool VIsActive(const TProjektDokument& doc, int varNr)
{
    if (varNr <= 0)
        return true;
    if (!VIsValid(doc, varNr))
        return false;
    return RowActive(doc, varNr);
}

bool VIsActive(const TProjektDokument& doc, const QString& varName)
{
    if (varName.compare(Stammdaten, Qt::CaseInsensitive) == 0)
        return true;
    return RowActive(doc, VNrOf(doc, varName));
}

QString VNameOf(const TProjektDokument& doc, int varNr)
{
    TVarEintrag e;
    for (const QString& line : doc.VarIndexListe)
        if (ParseVarEintrag(line, e) && e.Nr() == varNr)
            return e.Name;
    return QString();
}

QString VUeberschrift(const TProjektDokument& doc, int varNr)
{
    TVarEintrag e;
    FindVarEintrag(doc, doc.VariantenListe[VIndexOf(doc, varNr)], e);
    return e.Ueberschrift;
}

int NewVarNr(const TProjektDokument& doc)
{
    for (int nr = 1; nr < VariantCount; ++nr) {
        if (!VIsValid(doc, nr))
            return nr;
    }
    EInternException::Throw(QStringLiteral("Fehler bei Suche nach neuer Var-Nr."));
}

void AllVariantsDirty(TProjektDokument& doc, bool dirty)
{
    doc.VarIsDirty.fill(dirty);
}

void ReloadVariantenListen(TProjektDokument& doc)
{
    doc.VariantenListe.clear();
    doc.VarIndexListe.clear();
    doc.ProjektIniFile.ReadSectionKeys(Varianten, doc.VariantenListe);
    doc.ProjektIniFile.ReadSection(Varianten, doc.VarIndexListe);
}
