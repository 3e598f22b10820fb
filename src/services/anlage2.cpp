#include "services/anlage2.h"

#include "model/IniList.h"
#include "platform/os/Helpers.h"

#include <algorithm>

namespace {

#define S QStringLiteral

QVariant Wert(const TRowRef& row, const QString& name)
{
    const int index = row.FieldIndex(name);
    return index < 0 ? QVariant() : row.Value(index);
}

int Zahl(const TRowRef& row, const QString& name) { return Wert(row, name).toInt(); }
QString Text(const TRowRef& row, const QString& name) { return Wert(row, name).toString(); }

// Boolean columns default to TRUE in the description files where they are empty.
bool Schalter(const TRowRef& row, const QString& name, bool leer)
{
    const QVariant v = Wert(row, name);
    return v.isNull() ? leer : v.toBool();
}

bool IstArt(const TRowRef& row, int typ, int funktion)
{
    return Zahl(row, S("Typ")) == typ && Zahl(row, S("Funktion")) == funktion;
}

} // namespace

QString AnlagenTypCode(int typ)
{
    static const QStringList codes{S("TW"), S("L"), S("H"), S("K"), S("REG")};
    return typ >= 1 && typ <= 5 ? codes[typ - 1] : QString();
}

QString AnlagenTypName(int typ)
{
    static const QStringList names{S("TW"), S("RLT"), S("H"), S("K"), S("Reg")};
    return typ >= 1 && typ <= 5 ? names[typ - 1] : QString();
}

QString AnlagenFunktionCode(int funktion)
{
    static const QStringList codes{S("0"), S("k"), S("g"), S("U"), S("V"), S("S"), S("E")};
    return funktion >= 0 && funktion <= 6 ? codes[funktion] : QString();
}

QString AnlagenFunktionName(int funktion)
{
    static const QStringList names{S("Keine Funktion"), S("Kreis"),       S("Erzeugungseinheit"), S("Übergabe"),
                                   S("Verteilung"),     S("Speicherung"), S("Erzeugung")};
    return funktion >= 0 && funktion <= 6 ? names[funktion] : QString();
}

QString TypPageName(int typ, int funktion)
{
    if (typ < 1 || typ > 5 || funktion < 1 || funktion > 6 || typ == 5)
        return S("00");
    return AnlagenFunktionCode(funktion) + AnlagenTypCode(typ);
}

QString TypPageHeading(const QString& page)
{
    static const QHash<QString, QString> headings{
        {S("UTW"), S("Komponente Übergabe Trinkwarmwasser")},
        {S("UH"), S("Komponente Übergabe Heizung")},
        {S("UL"), S("Komponente Übergabe Lüftung")},
        {S("UK"), S("Komponente Übergabe Kälte")},
        {S("VTW"), S("Komponente Verteilung Trinkwarmwasser")},
        {S("VH"), S("Komponente Verteilung Heizung")},
        {S("VL"), S("Komponente Verteilung Lüftung")},
        {S("VK"), S("Komponente Verteilung Kälte")},
        {S("STW"), S("Komponente Speicher Trinkwasser")},
        {S("SH"), S("Komponente Speicher Heizung")},
        {S("SK"), S("Komponente Speicherung Kälte")},
        {S("ETW"), S("Komponente Erzeuger Trinkwassererwärmung")},
        {S("EH"), S("Komponente Erzeuger Heizung")},
        {S("EL"), S("Komponente Erzeuger Lüftung")},
        {S("EK"), S("Komponente Erzeugung Kälte")},
        {S("gTW"), S("Erzeugungseinheit Trinkwarmwasser")},
        {S("gH"), S("Erzeugungseinheit Heizung")},
        {S("gL"), S("Erzeugungseinheit RLT")},
        {S("gK"), S("Erzeugungseinheit Kälte")},
        {S("kTW"), S("Kreis Trinkwarmwasser")},
        {S("kH"), S("Kreis Heizung")},
        {S("kL"), S("Kreis RLT")},
        {S("kK"), S("Kreis Kälte")},
    };
    return headings.value(page);
}

QVector<TRowRef> AnlagenArten(const TMemTable& arten, bool wohngebaeude, int typ, int funktion)
{
    QVector<TRowRef> result;
    const QString projekt = wohngebaeude ? S("bForWG") : S("bForNWG");
    for (const TRowRef& row : arten.Rows(rsAllRows))
        if (IstArt(row, typ, funktion) && Schalter(row, projekt, true))
            result.append(row);
    std::stable_sort(result.begin(), result.end(), [](const TRowRef& a, const TRowRef& b) {
        return Zahl(a, S("OrderNr")) < Zahl(b, S("OrderNr"));
    });
    return result;
}

TRowRef FindAnlagenArt(const TMemTable& arten, int typ, int funktion, int subTyp)
{
    const QString name = S("g") + AnlagenTypCode(typ) + QString::number(subTyp);
    for (const TRowRef& row : arten.Rows(rsAllRows)) {
        if (funktion == 2) {
            if (Text(row, S("Name")) == name)
                return row;
        } else if (IstArt(row, typ, funktion) && Zahl(row, S("SubTyp")) == subTyp) {
            return row;
        }
    }
    return {};
}

QVector<TRowRef> AnlagenSlots(const TMemTable& details, int typ, int funktion, int subTyp)
{
    QVector<TRowRef> result;
    for (const TRowRef& row : details.Rows(rsAllRows))
        if (IstArt(row, typ, funktion) && Zahl(row, S("SubTyp")) == subTyp)
            result.append(row);
    std::stable_sort(result.begin(), result.end(),
                     [](const TRowRef& a, const TRowRef& b) { return Zahl(a, S("WNr")) < Zahl(b, S("WNr")); });
    return result;
}

QVector<TRowRef> AnlagenInputs(const TMemTable& inputs, const QString& dataPage)
{
    QVector<TRowRef> result;
    if (dataPage.isEmpty())
        return result;
    for (const TRowRef& row : inputs.Rows(rsAllRows))
        if (Text(row, S("DataPage")) == dataPage)
            result.append(row);
    std::stable_sort(result.begin(), result.end(), [](const TRowRef& a, const TRowRef& b) {
        return Zahl(a, S("TabStop")) < Zahl(b, S("TabStop"));
    });
    return result;
}

QVector<int> ErlaubteEnergietraeger(const QString& etr)
{
    QVector<int> result;
    for (int k = 1; k <= 22 && k <= etr.size(); ++k)
        if (etr.at(k - 1) == QLatin1Char('1'))
            result.append(k);
    return result;
}

QString MultiChoiceText(const QVector<TEingabeItem>& items, qint64 bits)
{
    QStringList chosen;
    for (int i = 0; i < items.size() && i < 63; ++i)
        if (bits & (qint64(1) << i))
            chosen.append(items[i].shortText.isEmpty() ? items[i].text : items[i].shortText);
    return chosen.isEmpty() ? S("kein Zuschlag") : chosen.join(S(" + "));
}

QVector<TEingabe> AnlagenInputLayout(const TLayoutQuelle& quelle)
{
    QVector<TEingabe> result;
    TIniList combo;
    combo.SetText(Text(quelle.art, S("ComboData")));
    const QString page = Text(quelle.art, S("DataPage"));
    QString hint;
    for (const TRowRef& row : quelle.inputs) {
        const int typ = Zahl(row, S("Typ"));
        if (typ < eaLabel || typ > eaMultiChoice)
            continue;
        TEingabe e;
        e.art = TEingabeArt(typ);
        e.name = Text(row, S("Name"));
        e.label = Text(row, S("Label"));
        // A row without a hint keeps the one before it.
        if (!Text(row, S("Hint")).isEmpty())
            hint = Text(row, S("Hint"));
        e.hint = hint;
        e.field = Text(row, S("Field"));
        e.tag = Zahl(row, S("Tag"));
        const int rowNr = Zahl(row, S("Row"));
        const int col = Zahl(row, S("Col"));
        const int size = Zahl(row, S("Size"));
        int x = col * 107 + 7;
        int y = rowNr * 40 + (e.art == eaCheck ? 17 : 22);
        int w = size * 107 - 6;
        int h = e.art == eaCheck ? 24 : 22;
        if (Zahl(row, S("Left")) > 0)
            x = Zahl(row, S("Left"));
        if (Zahl(row, S("Top")) > 0)
            y = Zahl(row, S("Top"));
        if (Zahl(row, S("Width")) > 0)
            w = Zahl(row, S("Width"));
        if (Zahl(row, S("Height")) > 0)
            h = Zahl(row, S("Height"));
        e.rect = QRect(ScaleByDpi(x), ScaleByDpi(y), ScaleByDpi(w), ScaleByDpi(h));
        if (e.art == eaEdit && (e.tag == -1 || e.tag == -2)) {
            e.bindung = e.tag == -1 ? ebProjekt : ebVariante;
            e.modifiedOnExit = true;
        }
        if (e.art == eaChoice || e.art == eaMultiChoice) {
            QStringList lines;
            combo.ReadSection(Text(row, S("IniSection")), lines);
            for (const QString& line : lines) {
                const int eq = line.indexOf(QLatin1Char('='));
                if (eq <= 0)
                    continue;
                const QString key = line.left(eq);
                const QString value = line.mid(eq + 1);
                TEingabeItem item;
                if (e.art == eaChoice) {
                    item.text = key;
                    item.value = value;
                } else {
                    item.text = GetSeparatedField(QLatin1Char(';'), value, 1);
                    item.shortText = GetSeparatedField(QLatin1Char(';'), value, 2);
                    if (item.text.isEmpty())
                        item.text = key;
                    item.value = e.items.size();
                }
                e.items.append(item);
            }
        }
        if (e.art == eaSpin) {
            e.spinMin = 0;
            if (e.tag == 1)
                e.spinMax = 100;
            if (e.field.compare(S("Baujahr"), Qt::CaseInsensitive) == 0) {
                e.spinMin = quelle.baujahrMin;
                e.spinMax = quelle.baujahrMax;
            }
            if (page == S("ETW4") || page == S("EH5")) {
                if (e.field.compare(S("I1"), Qt::CaseInsensitive) == 0) {
                    e.spinMin = 0;
                    e.spinMax = 90;
                } else if (e.field.compare(S("I2"), Qt::CaseInsensitive) == 0) {
                    e.spinMin = -90;
                    e.spinMax = 90;
                }
            }
            if (page == S("EREG1"))
                e.spinMax = 10000;
        }
        if (e.art == eaLookup) {
            e.keyField = Text(row, S("KeyField"));
            e.listField = Text(row, S("ListField"));
            e.listSource = Zahl(row, S("ListSource"));
        }
        if (e.art != eaLabel && e.art != eaCheck) {
            e.hasCaption = true;
            e.captionRect = QRect(e.rect.x(), e.rect.y() - ScaleByDpi(17), e.rect.width(), ScaleByDpi(18));
            if (!e.name.isEmpty())
                e.captionName = S("lbl") + e.name;
        }
        result.append(e);
    }
    if (Schalter(quelle.art, S("UseE"), false)) {
        TEingabe e;
        e.art = eaCarrier;
        e.name = S("dbcbEnergie");
        e.field = S("Energie");
        e.label = S("Energieträger");
        e.hint = S("verwendeter Energieträger");
        e.rect = QRect(ScaleByDpi(328), ScaleByDpi(22), ScaleByDpi(101), ScaleByDpi(22));
        e.hasCaption = true;
        e.captionRect = QRect(e.rect.x(), e.rect.y() - ScaleByDpi(17), e.rect.width(), ScaleByDpi(16));
        for (int k : ErlaubteEnergietraeger(Text(quelle.art, S("ETR"))))
            e.items.append({k < quelle.carrierNames.size() ? quelle.carrierNames[k] : QString::number(k), k, {}});
        result.append(e);
    }
    return result;
}
